// The records of a score file the converter wrote, for the tests of its inputs.
#pragma once

#include "core/score.h"
#include "files/document_file.h"
#include "files/score_text.h"

#include <gtest/gtest.h>
#include <vector>

inline std::vector<QString> ReadScore(const QString& path) {
    std::vector<QString> partition(kRecordCount);
    const DocumentRead read = ReadDocumentText(path);
    EXPECT_TRUE(read.ok) << path.toStdString();
    EXPECT_TRUE(SplitScoreText(read.text, partition).formatValid);
    return partition;
}

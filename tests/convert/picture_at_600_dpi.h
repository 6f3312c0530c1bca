// The converter's picture of a score at 600 dpi: its PNG, or its PDF's first page rendered by pdftoppm; and
// the score file it is made from.
#pragma once

#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/score_file.h"
#include "support/build_folders.h"
#include "support/program_run.h"
#include "support/test_app.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Converts `score` into `stem`.png (at --width 9000) or `stem`.pdf rendered as `stem`.png, and reads it; a
// failing program fails the test and gives a null picture.
inline QImage PictureAt600Dpi(const QString& score, const QString& stem, bool pdf) {
    const QString converter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");
    const QString png = stem + QStringLiteral(".png");
    if (pdf) {
        const QString document = stem + QStringLiteral(".pdf");
        EXPECT_EQ(RunProgram(converter, {score, document}).exitCode, 0);
        EXPECT_EQ(RunProgram(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                              QStringLiteral("-gray"), QStringLiteral("-singlefile"), document, stem})
                      .exitCode,
                  0);
    } else {
        EXPECT_EQ(RunProgram(converter, {score, png, QStringLiteral("--width"), QStringLiteral("9000"),
                                         QStringLiteral("--dpi"), QStringLiteral("600")})
                      .exitCode,
                  0);
    }
    QImageReader::setAllocationLimit(512);
    return QImageReader(png).read();
}

// Which picture a case measures.
struct PictureOutput {
    const char* name;
    bool pdf;
};

// A new score of `t` with record 0 `properties` and records 2.. `events`, saved as `name` in its folder.
inline QString SavedScore(TestApp& t, const QString& properties, const QStringList& events,
                          const QString& name) {
    InitialiseState(t.app, false);
    t.app.score.Partition[0] = properties;
    for (int i = 0; i < events.size(); ++i) {
        t.app.score.Partition[2 + i] = events[i];
    }
    const QString score = t.Path(name);
    SaveScore(FilesScopeOf(t.app), score, false);
    return score;
}

// Reading a score file once before the converter opens it, to refuse what holds no score.
#include "convert/score_input.h"

#include "core/score.h"
#include "files/document_file.h"
#include "files/score_text.h"

#include <vector>

QString ScoreInputProblem(const QString& path) {
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok) {
        return QStringLiteral("cannot read the score %1: %2").arg(path, read.error);
    }
    if (read.text.isEmpty()) {
        return QStringLiteral("%1 holds no score: its text is empty").arg(path);
    }
    std::vector<QString> records(kRecordCount);
    if (!SplitScoreText(read.text, records).formatValid) {
        return QStringLiteral("%1 holds no score: not a valid score format (records of a score end with "
                              "\u00a7 within 600 characters, 5001 of them)")
            .arg(path);
    }
    return QString();
}

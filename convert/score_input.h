// Whether a score file holds a score: the converter draws or plays only what the editor would open without
// its format message.
#pragma once

#include <QString>

// Why the document at `path` holds no score (unreadable, empty, or records not closed within their 600
// characters, or fewer records than a score has), or the empty text.
QString ScoreInputProblem(const QString& path);

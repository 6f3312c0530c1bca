// The document information of a PDF written by Qt: its title and author set by an incremental update.
#pragma once

#include <QByteArray>
#include <QString>

// `pdf` with an update appended whose information dictionary gives `title`, `author` and `creator`; `pdf`
// unchanged when its trailer cannot be read.
QByteArray WithDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author,
                            const QString& creator);

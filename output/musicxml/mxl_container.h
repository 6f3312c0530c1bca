// The compressed MusicXML file (.mxl): a zip archive holding "META-INF/container.xml", which names the
// score document, and the document itself, deflated.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The name the score document has inside the archives this program writes.
inline const QString kMxlScoreName = QStringLiteral("score.musicxml");

// The archive holding `document` as kMxlScoreName; nothing with `error` set when libzip fails.
std::optional<QByteArray> MxlArchive(const QByteArray& document, QString& error);

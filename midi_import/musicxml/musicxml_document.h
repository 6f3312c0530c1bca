// The MusicXML document inside a file's bytes: the document itself, or the score an .mxl archive names.
#pragma once

#include <QByteArray>
#include <QString>

// No score needs more: a full score of 4,998 notes written by a notation program is a few megabytes.
inline constexpr qint64 kMusicXmlMaxBytes = 32 * 1024 * 1024;

struct MusicXmlUnpacked {
    QByteArray xml;
    QString error; // what kept the document out, empty when it was read
};

// The document of `fileBytes`: an .mxl archive (a zip) gives the score its container names, any other
// file is taken as the document. Every member's size is checked before it is inflated, and no member
// nor document over kMusicXmlMaxBytes is read.
MusicXmlUnpacked MusicXmlDocumentOf(const QByteArray& fileBytes);

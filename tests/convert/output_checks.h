// Whether a converter output is a whole file: a PNG that loads, a MIDI file whose chunks fill it exactly.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

inline bool IsWholeMidiFile(const QByteArray& bytes) {
    if (!bytes.startsWith("MThd")) {
        return false;
    }
    qsizetype at = 0;
    while (at + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at + 4);
        at += 8 + qsizetype(length);
    }
    return at == bytes.size();
}

// NOTE: the pictures of long scores are larger than QImageReader's default allocation limit.
inline bool IsWholePng(const QByteArray& bytes) {
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n") || !bytes.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8))) {
        return false;
    }
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, "PNG");
    reader.setAllocationLimit(2048);
    const QImage image = reader.read();
    return !image.isNull();
}

// Reading the rich-text fixtures and turning LibreOffice's plain text into the form our reader gives.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline QString FixturePath(const QString& relative) {
    return QStringLiteral(BRIS_SOURCE_DIR "/tests/platform/fixtures/") + relative;
}

inline QByteArray ReadFixture(const QString& relative) {
    QFile file(FixturePath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// LibreOffice's text export ends each paragraph with LF where our reader gives CR LF for \par.
inline QString LibreOfficeTextWithCrLf(const QByteArray& utf8) {
    QString text = QString::fromUtf8(utf8);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

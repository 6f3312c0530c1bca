// The system clipboard's text through QClipboard.
#include "platform/qt/qt_text_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

QString QtTextClipboard::Text() {
    return QGuiApplication::clipboard()->text();
}

void QtTextClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

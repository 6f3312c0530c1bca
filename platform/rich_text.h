// The rich-text (RTF) writer and reader through which every file of the system passes.
#pragma once

#include <QByteArray>
#include <QString>

// A complete RTF document in code page 1252 with one plain font whose plain text is exactly plainText,
// whatever it holds: ReadRichText gives it back unchanged, and other rich-text readers see CR LF as a
// paragraph break.
QByteArray WriteRichText(const QString& plainText);

// The plain text of an RTF document, as a rich-text control shows it: paragraph breaks as CR LF, formatting
// and non-text parts dropped. A document that does not start with "{\rtf" is read as its own text: UTF-8
// when it is valid UTF-8, cp1252 otherwise. Any input is safe: no crash, bounded nesting, linear time.
QString ReadRichText(const QByteArray& document);

// The document information of a PDF: Qt writes a title and a creator but no author, so a new information
// dictionary is appended as an incremental update (a new object, a one-entry cross-reference section and a
// trailer pointing back to the previous one).
#include "platform/paint/pdf_info.h"

#include <QRegularExpression>
#include <optional>

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray TextString(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex() + '>';
}

std::optional<long long> LastNumberAfter(const QByteArray& pdf, const QByteArray& key) {
    const qsizetype at = pdf.lastIndexOf(key);
    if (at < 0) {
        return std::nullopt;
    }
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = number.match(QString::fromLatin1(pdf.mid(at + key.size(), 40)));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toLongLong();
}

} // namespace

QByteArray WithDocumentInfo(const QByteArray& pdf, const QString& title, const QString& author,
                            const QString& creator) {
    const std::optional<long long> size = LastNumberAfter(pdf, "/Size");
    const std::optional<long long> root = LastNumberAfter(pdf, "/Root");
    const std::optional<long long> previous = LastNumberAfter(pdf, "startxref");
    if (!size || !root || !previous) {
        return pdf;
    }
    QByteArray out = pdf;
    if (!out.endsWith('\n')) {
        out.append('\n');
    }
    const long long object = *size;
    const qsizetype objectAt = out.size();
    out.append(QByteArray::number(object) + " 0 obj\n<<\n/Title " + TextString(title) + "\n/Author " +
               TextString(author) + "\n/Creator " + TextString(creator) + "\n>>\nendobj\n");
    const qsizetype xrefAt = out.size();
    out.append("xref\n" + QByteArray::number(object) + " 1\n" +
               QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n");
    out.append("trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Info " +
               QByteArray::number(object) + " 0 R\n/Root " + QByteArray::number(*root) + " 0 R\n/Prev " +
               QByteArray::number(*previous) + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) +
               "\n%%EOF\n");
    return out;
}

// Building the web page of a score from its records and the last layout.
#include "output/html_page.h"

#include "core/loose_value.h"
#include "core/score.h"
#include "platform/cp1252.h"
#include "render/layout_state.h"

#include <cmath>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The three texts of one layout line: holes blown, the dashed line, holes drawn.
struct TabLines {
    QString top = QStringLiteral("| ");
    QString middle = QStringLiteral("|-");
    QString bottom = QStringLiteral("| ");

    void Append(const QString& t, const QString& m, const QString& b) {
        top += t;
        middle += m;
        bottom += b;
    }
};

// Closes the line's texts and appends their block to the page.
void FlushBlock(QString& page, const TabLines& lines) {
    page += kLineEnd;
    page += lines.top + QStringLiteral("|") + kLineEnd;
    page += lines.middle + QStringLiteral("|") + kLineEnd;
    page += lines.bottom + QStringLiteral("|") + kLineEnd;
    page += kLineEnd + kLineEnd;
}

QString Field(ScoreState& score, int record, EventField field, ErrorReporter& errors) {
    return ExtractNote(score, record, field, errors).ToText();
}

bool FieldTrue(ScoreState& score, int record, EventField field, ErrorReporter& errors) {
    return TextToBool(Field(score, record, field, errors)).value_or(false);
}

// The holes of a record that is neither a rest nor slurred; the widths under them count the holes
// text as typed, at most five characters.
void AppendHoles(TabLines& lines, const QString& holes, int breath) {
    const int w = std::min<int>(int(holes.size()), 5);
    const QString escaped = HtmlEscaped(holes);
    if (breath == 1) {
        lines.Append(escaped, QString(w, QLatin1Char('-')), QString(w, QLatin1Char(' ')));
    } else if (breath == 2) {
        lines.Append(QString(w, QLatin1Char(' ')), QString(w, QLatin1Char('-')), escaped);
    }
}

QString Property(const ScoreState& score, int field, ErrorReporter& errors, SettingsSource& settings) {
    return HtmlEscaped(ExtractPropriété(score, field, errors, settings).ToText());
}

} // namespace

QString HtmlEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

int HtmlDurationWidth(int kind, bool dotted) {
    int width = 0;
    switch (kind) {
    case 0:
        width = 8;
        break;
    case 1:
        width = 4;
        break;
    case 2:
        width = 2;
        break;
    case 3:
    case 4:
    case 5:
        width = 1;
        break;
    default:
        width = 0;
    }
    return dotted ? int(std::nearbyint(width * 1.5)) : width;
}

QString HtmlPageText(ScoreState& score, const LayoutState& layout, ErrorReporter& errors,
                     SettingsSource& settings) {
    const QString title = Property(score, 0, errors, settings);
    const QString author = Property(score, 1, errors, settings);
    const QString comments = Property(score, 2, errors, settings);
    QString page = QStringLiteral("<HTML><HEAD><META charset=\"windows-1252\"><TITLE>") + author +
                   QStringLiteral(" - ") + title + QStringLiteral("</TITLE></HEAD><BODY>");
    page += QStringLiteral("<H1>") + title + QStringLiteral("</H1>") + kLineEnd;
    page += QStringLiteral("<H3>") + author + QStringLiteral("</H3>") + QStringLiteral("<PRE>") + kLineEnd;
    page += kLineEnd;
    page += comments + kLineEnd;

    TabLines lines;
    int currentLine = 1;
    const int last = std::min<int>(layout.LastEvent, kLastRecord);
    for (int j = 2; j <= last; ++j) {
        const int line = layout.EventPlace[j].Line;
        if (line != currentLine) {
            FlushBlock(page, lines);
            lines = TabLines{QString(), QString(), QString()};
            currentLine = line;
        }
        if (layout.BarPlace[j].X != 0) {
            lines.Append(QStringLiteral("| "), QStringLiteral("|-"), QStringLiteral("| "));
        }
        const bool rest = FieldTrue(score, j, EventField::Rest, errors);
        const bool slur = FieldTrue(score, j, EventField::Slur, errors);
        if (!rest && !slur) {
            AppendHoles(lines, Field(score, j, EventField::Holes, errors),
                        TextToInt(Field(score, j, EventField::Breath, errors)).value_or(0));
        }
        const int kind = TextToInt(Field(score, j, EventField::Kind, errors)).value_or(-1);
        const int width = HtmlDurationWidth(kind, FieldTrue(score, j, EventField::Dotted, errors));
        lines.Append(QString(width, QLatin1Char(' ')), QString(width, QLatin1Char('-')),
                     QString(width, QLatin1Char(' ')));
    }
    FlushBlock(page, lines);
    page += QStringLiteral("</PRE></BODY></HTML>");
    return page;
}

QByteArray HtmlPageBytes(const QString& page) {
    QByteArray bytes;
    bytes.reserve(page.size());
    for (qsizetype i = 0; i < page.size(); ++i) {
        const char16_t c = page[i].unicode();
        if (const std::optional<uchar> b = ToCp1252(c)) {
            bytes += char(*b);
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < page.size() && page[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, page[i + 1].unicode());
            ++i;
        }
        bytes += "&#" + QByteArray::number(uint(code)) + ';';
    }
    return bytes;
}

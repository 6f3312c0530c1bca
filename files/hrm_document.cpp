// Reading the sections, symbols and tablature cells of a version-1 score.
#include "files/hrm_document.h"

#include "core/score.h"

namespace {

constexpr char16_t kSectionEnd = u'%';
const QString kFiller = QStringLiteral("X");

// Characters `first`..`first + count - 1` (from 1) of `text`, those it holds.
QString Chars(const QString& text, int first, int count) {
    return text.mid(first - 1, count);
}

// A number filled up with "X"; 0 when what remains is no whole number.
int FilledNumber(QString text) {
    text.remove(kFiller);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

std::vector<QString> Chunks(const QString& text, int length) {
    std::vector<QString> chunks;
    for (qsizetype at = 0; text.size() - at >= kHrmLeastRemaining; at += length) {
        chunks.push_back(text.mid(at, length));
    }
    return chunks;
}

QString Section(const std::vector<QString>& sections, size_t index) {
    return index < sections.size() ? sections[index] : QString();
}

} // namespace

std::vector<QString> SplitHrmSections(const QString& text) {
    std::vector<QString> sections;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype end = text.indexOf(QChar(kSectionEnd), at);
        if (end < 0) {
            sections.push_back(text.mid(at));
            break;
        }
        sections.push_back(text.mid(at, end - at));
        at = end + 1;
        if (text.size() - at <= 2) {
            break;
        }
    }
    return sections;
}

HrmSymbol ParseHrmSymbol(const QString& symbol) {
    HrmSymbol parsed;
    parsed.column = FilledNumber(Chars(symbol, 2, 2));
    parsed.lineBreak = Chars(symbol, 4, 2) == QString(2, QChar(kFieldSeparator));
    if (!parsed.lineBreak) {
        parsed.y = FilledNumber(Chars(symbol, 4, 4));
    }
    parsed.name = Chars(symbol, 8, 10);
    parsed.dotted = Chars(symbol, 18, 2) == QStringLiteral("py");
    return parsed;
}

HrmCell HrmDocument::Cell(int column, int line) const {
    HrmCell cell;
    if (column < 1 || column > kHrmCellsPerLine || line < 1 ||
        static_cast<size_t>(line) > tablatureBlocks.size()) {
        return cell;
    }
    const QString text = Chars(tablatureBlocks[static_cast<size_t>(line - 1)],
                               (column - 1) * kHrmCellLength + 1, kHrmCellLength);
    const QString holeText = text.left(2);
    if (holeText.size() < 2 || holeText == QStringLiteral("XX")) {
        return cell;
    }
    cell.empty = false;
    QString holes = holeText;
    if (holes.endsWith(kFiller)) {
        holes.chop(1);
    }
    bool isNumber = !holes.isEmpty();
    for (const QChar c : holes) {
        isNumber = isNumber && c >= u'0' && c <= u'9';
    }
    // NOTE: only a hole number is kept: any other text (a field separator among it) would break the record.
    cell.holes = isNumber ? holes : QString();
    const QChar digit = text.size() > 2 ? text[2] : QChar();
    cell.breath = digit >= u'0' && digit <= u'9' ? digit.digitValue() : 0;
    return cell;
}

HrmDocument ReadHrmText(const QString& text) {
    const std::vector<QString> sections = SplitHrmSections(text);
    HrmDocument document;
    document.title = Section(sections, 0);
    document.author = Section(sections, 1);
    document.symbols = Chunks(Section(sections, 2), kHrmSymbolLength);
    document.tablatureBlocks = Chunks(Section(sections, 3), kHrmBlockLength);
    document.information = Section(sections, 5);
    return document;
}

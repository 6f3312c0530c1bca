// Reading the tokens of a text tab.
#include "midi_import/text_tab/tab_tokens.h"

#include <optional>

namespace {

// ReadHole also refuses more than two digits, so a limit above 99 would need that test changed
// too.
constexpr int kHighestHole = 16;

// The typewriter apostrophe and the curly one (U+2019) both count, so a tab that passed through a
// word processor keeps its bends.
bool IsBend(QChar c) {
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// A bar line ends a token even with no blank before it: "4|5" reads as a note, a bar and a note.
bool EndsToken(QChar c) {
    return c.isSpace() || c == QLatin1Char('|');
}

// A hole number 1..kHighestHole at `i`, which moves past it.
std::optional<QString> ReadHole(const QString& line, qsizetype& i) {
    const qsizetype start = i;
    // isDigit also accepts the digits of other scripts, hence the ASCII limit.
    while (i < line.size() && line[i].isDigit() && line[i].unicode() < 128) {
        ++i;
    }
    if (i == start || i - start > 2) {
        return std::nullopt;
    }
    const QString hole = line.mid(start, i - start);
    const int number = hole.toInt();
    if (number < 1 || number > kHighestHole) {
        return std::nullopt;
    }
    // Writing the number back drops a leading zero: "04" gives "4".
    return QString::number(number);
}

// The holes of "(3 4)" from the opening parenthesis at `i`.
std::optional<QStringList> ReadChord(const QString& line, qsizetype& i) {
    ++i;
    QStringList holes;
    for (;;) {
        while (i < line.size() && line[i].isSpace()) {
            ++i;
        }
        if (i < line.size() && line[i] == QLatin1Char(')')) {
            ++i;
            break;
        }
        // ReadHole finds no digit at the end of the line, so a chord that is never closed leaves
        // the loop here. "(34)" fails too, being read as hole 34: the holes need a blank between
        // them.
        const std::optional<QString> hole = ReadHole(line, i);
        if (!hole) {
            return std::nullopt;
        }
        holes << *hole;
    }
    // "()" and "(4)" get this far but are not chords.
    if (holes.size() < 2) {
        return std::nullopt;
    }
    return holes;
}

// The note token starting at `i`, which moves past it; nothing when it is not one.
std::optional<TabNote> ReadNote(const QString& line, qsizetype& i) {
    const qsizetype start = i;
    TabNote note;
    if (line[i] == QLatin1Char('-')) {
        note.breath = 2;
        ++i;
    } else if (line[i] == QLatin1Char('+')) {
        ++i;
    }
    if (i >= line.size()) {
        return std::nullopt;
    }
    if (line[i] == QLatin1Char('(')) {
        const std::optional<QStringList> holes = ReadChord(line, i);
        if (!holes) {
            return std::nullopt;
        }
        note.holes = *holes;
    } else {
        const std::optional<QString> hole = ReadHole(line, i);
        if (!hole) {
            return std::nullopt;
        }
        note.holes << *hole;
        // An overblow is blown and an overdraw drawn, whatever sign stands before the hole.
        if (i < line.size() && line[i] == QLatin1Char('o')) {
            ++i;
            note.breath = 1;
            if (i < line.size() && line[i] == QLatin1Char('d')) {
                ++i;
                note.breath = 2;
            }
            note.overblow = line.mid(start, i - start);
        }
    }
    // An overblow takes no bends. In "4o'" this loop is skipped, the apostrophe then fails the
    // EndsToken test and the whole token is refused.
    while (i < line.size() && IsBend(line[i]) && note.overblow.isEmpty()) {
        ++note.bends;
        ++i;
    }
    if (i < line.size() && line[i] == QLatin1Char('w')) {
        note.effect = 2;
        ++i;
    } else if (i < line.size() && line[i] == QLatin1Char('/')) {
        note.effect = 3;
        ++i;
    }
    // One effect mark at most, and nothing after it: "4x" and "4w/" are refused rather than read
    // in part.
    if (i < line.size() && !EndsToken(line[i])) {
        return std::nullopt;
    }
    return note;
}

// Known and unknown tokens stay apart until ReadTabText has compared their numbers, since a title
// line throws both away.
struct LineTokens {
    std::vector<TabItem> items;
    std::vector<TabProblem> unknown;
};

// Each turn of the loop moves `i` forward: a failed token starts on a character that is neither
// blank nor bar line, so its run holds at least one.
LineTokens ReadLine(const QString& line, int lineNumber) {
    LineTokens tokens;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        if (line[i] == QLatin1Char('|')) {
            tokens.items.push_back({TabItem::Kind::Bar, {}});
            ++i;
            continue;
        }
        const qsizetype start = i;
        std::optional<TabNote> note = ReadNote(line, i);
        if (!note) {
            // The whole run of characters up to the next blank or bar line is the unknown token.
            i = start;
            // A failed chord is cut at its first blank: "(3 4" gives the unknown token "(3", then
            // 4 as a note of its own.
            while (i < line.size() && !EndsToken(line[i])) {
                ++i;
            }
            tokens.unknown.push_back({lineNumber, static_cast<int>(start) + 1, line.mid(start, i - start)});
            continue;
        }
        note->line = lineNumber;
        note->column = static_cast<int>(start) + 1;
        tokens.items.push_back({TabItem::Kind::Note, *note});
    }
    return tokens;
}

} // namespace

TabText ReadTabText(const QString& text) {
    TabText tab;
    QString normalised = text;
    // The pairs go first. Were the lone "\r" replaced before them, each "\r\n" would become two
    // line ends and every line would seem to be followed by a blank one.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    bool seenContent = false;
    bool blankBefore = false;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.trimmed().isEmpty()) {
            // Blank lines above the first content do not count, and several in a row set the flag
            // just once, for a single NewLine.
            blankBefore = seenContent;
            continue;
        }
        LineTokens tokens = ReadLine(line, n + 1);
        // Bar lines count as known tokens. "My song 4" has 2 unknown of 3, and 4 > 3 makes it the
        // title; "Blues |" has 1 of 2, and 2 > 2 fails, so it is read as music.
        if (!seenContent && 2 * tokens.unknown.size() > tokens.items.size() + tokens.unknown.size()) {
            // A first line that is more than half not tablature is the title.
            tab.title = line.trimmed();
            seenContent = true;
            blankBefore = false;
            continue;
        }
        // The test on the items keeps a blank line between the title and the first notes from
        // opening a new line.
        if (blankBefore && !tab.items.empty()) {
            tab.items.push_back({TabItem::Kind::NewLine, {}});
        }
        blankBefore = false;
        seenContent = true;
        tab.items.insert(tab.items.end(), tokens.items.begin(), tokens.items.end());
        tab.unknown.insert(tab.unknown.end(), tokens.unknown.begin(), tokens.unknown.end());
    }
    return tab;
}

QString HolesText(const QStringList& holes) {
    return holes.join(QLatin1Char('-'));
}

// The text tabs harmonica players trade ("4 -4 5 -5 | 6 -6'"), read into notes, bar lines and new lines.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One written note: its holes, breath, bends and effect mark, and where it stood in the text.
struct TabNote {
    QStringList holes; // one hole, or the holes of a chord "(3 4)"
    int breath = 1;    // 1 blow ("4", "+4"), 2 draw ("-4")
    int bends = 0;     // semitones of bend, one "'" each
    int effect = 0;    // 2 wah-wah ("w"), 3 slide ("/"); a bend is counted in `bends`
    QString overblow;  // the token as written when it was an overblow "4o" or an overdraw "6od"
    int line = 0;      // from 1
    int column = 0;    // from 1
};

struct TabItem {
    enum class Kind { Note, Bar, NewLine };
    Kind kind = Kind::Note;
    TabNote note;
};

// A token the reader does not know, with its place.
struct TabProblem {
    int line = 0;
    int column = 0;
    QString token;
};

struct TabText {
    QString title;              // the first line when more than half its tokens are not tablature
    std::vector<TabItem> items; // a NewLine item for each blank line between notes
    std::vector<TabProblem> unknown;
};

// Reads `text`: tokens separated by blanks; "|" a bar line; a blank line a new line of the score.
TabText ReadTabText(const QString& text);

// The holes text of a record for a note's holes: "4", or "3-4" for several.
QString HolesText(const QStringList& holes);

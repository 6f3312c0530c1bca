// The text of a version-1 score (.hrm): its sections ended by "%", its symbols of 20 characters and its
// tablature of 30 cells of 3 characters a line.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

constexpr int kHrmSymbolLength = 20;
constexpr int kHrmCellLength = 3;
constexpr int kHrmCellsPerLine = 30;
constexpr int kHrmBlockLength = kHrmCellsPerLine * kHrmCellLength;
// Symbols and tablature blocks are read while at least this many characters remain.
constexpr int kHrmLeastRemaining = 11;

// The sections of the text. After each "%" reading stops when two characters or fewer remain; a last
// section without its "%" ends with the text.
std::vector<QString> SplitHrmSections(const QString& text);

struct HrmSymbol {
    int column = 0;         // characters 2-3, 0 when not a number
    bool lineBreak = false; // "¤¤" in characters 4-5
    int y = 0;              // characters 4-7 in twips, 0 when not a number
    QString name;           // characters 8-17
    bool dotted = false;    // "py" in characters 18-19
};
HrmSymbol ParseHrmSymbol(const QString& symbol);

struct HrmCell {
    bool empty = true; // "XX", or a cell the tablature does not hold
    QString holes;     // the hole number; empty when the two characters are no number
    int breath = 0;    // the version-1 breath digit (1 draw, 2 blow); 0 when not a digit
};

// The parts of the score that the import reads.
struct HrmDocument {
    QString title;                        // section 1
    QString author;                       // section 2
    QString information;                  // section 6
    std::vector<QString> symbols;         // section 3, 20 characters each (the last may be shorter)
    std::vector<QString> tablatureBlocks; // section 4, 90 characters a line of the old score

    // Cell `column` (1..30) of line `line` (from 1).
    HrmCell Cell(int column, int line) const;
};

HrmDocument ReadHrmText(const QString& text);

// What each symbol of a version-1 score does, step by step as the import commits it.
#include "files/hrm_walk.h"

#include "core/note_buffer.h"
#include "core/score.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTwipsPerPosition = 60;
constexpr int16_t kSimpleBar = 1;

struct Pending {
    int16_t accidental = 0; // 1 sharp, 2 flat, 3 natural; 0 none
    int16_t position = 0;
};

std::optional<int16_t> NoteKind(const QString& name, bool& rest) {
    rest = false;
    if (name == QStringLiteral("Ronde$$$$$"))
        return 0;
    if (name == QStringLiteral("Blanche$$$"))
        return 1;
    if (name == QStringLiteral("Noire$$$$$"))
        return 2;
    if (name == QStringLiteral("Croche$$$$"))
        return 3;
    if (name == QStringLiteral("DblCroche$"))
        return 4;
    rest = true;
    if (name == QStringLiteral("Soupir$$$$"))
        return 2;
    if (name == QStringLiteral("DemiSoupir"))
        return 3;
    rest = false;
    return std::nullopt;
}

int16_t AccidentalOf(const QString& name) {
    if (name == QStringLiteral("Dièse$$$$$"))
        return 1;
    if (name == QStringLiteral("Bémol$$$$$"))
        return 2;
    if (name == QStringLiteral("Bécar$$$$$"))
        return 3;
    return 0;
}

int16_t PositionOfY(int y) {
    return RoundToInt16(static_cast<double>(y) / kTwipsPerPosition - 1).value_or(0);
}

// What selecting the still empty record does to the buffer.
void ClearForEmptyRecord(NoteBufferRecord& buffer) {
    buffer.Holes.clear();
    buffer.Breath = 0;
    buffer.BarLine = 0;
    buffer.Text.clear();
    buffer.Rest = false;
}

void SetKey(std::array<bool, 8>& key, int index) {
    if (index >= 1 && index <= 7) {
        key[static_cast<size_t>(index)] = true;
    }
}

class Walker {
public:
    Walker(const HrmDocument& document, const NoteBufferRecord& buffer, const std::array<bool, 8>& sharps,
           const std::array<bool, 8>& flats)
        : document_(document) {
        walk_.buffer = buffer;
        walk_.KeySharps = sharps;
        walk_.KeyFlats = flats;
    }

    HrmWalk Run() {
        for (const QString& text : document_.symbols) {
            Walk(ParseHrmSymbol(text));
        }
        return std::move(walk_);
    }

private:
    void Walk(const HrmSymbol& symbol) {
        HrmStep step;
        step.percent = HrmProgress(symbol.column, line_, static_cast<int>(document_.tablatureBlocks.size()));
        NoteBufferRecord& buffer = walk_.buffer;
        ClearForEmptyRecord(buffer);
        if (symbol.lineBreak) {
            ++line_;
            pending_ = {};
            lineStart_ = true;
            walk_.steps.push_back(step);
            return;
        }
        buffer.Position = PositionOfY(symbol.y);
        ResolvePending(buffer.Position);
        bool rest = false;
        const std::optional<int16_t> kind = NoteKind(symbol.name, rest);
        if (const int16_t accidental = AccidentalOf(symbol.name); accidental != 0) {
            pending_ = {accidental, buffer.Position};
            walk_.steps.push_back(step);
            return;
        }
        if (symbol.name == QStringLiteral("Ligne$$$$$")) {
            buffer.BarLine = kSimpleBar;
            buffer.Accidental = 0;
            CarryBar();
            walk_.steps.push_back(step);
            return;
        }
        if (kind) {
            buffer.Kind = *kind;
            buffer.Rest = rest;
        }
        buffer.Dotted = symbol.dotted;
        ReadTablature(symbol.column);
        if (lineStart_) {
            buffer.Accidental = 0;
            lineStart_ = false;
        }
        step.note = buffer;
        walk_.steps.push_back(step);
        lastNote_ = static_cast<int>(walk_.steps.size()) - 1;
        ClearCommitted(buffer);
        pending_ = {};
    }

    // An accidental met before: the note at its position takes it; at another position a sharp or flat
    // belongs to the key signature and a natural is dropped.
    void ResolvePending(int16_t position) {
        if (pending_.accidental == 0) {
            return;
        }
        if (position == pending_.position) {
            walk_.buffer.Accidental = pending_.accidental;
        } else if (pending_.accidental == 1) {
            SetKey(walk_.KeySharps, KeyLetterIndex(pending_.position, 1));
        } else if (pending_.accidental == 2) {
            SetKey(walk_.KeyFlats, KeyLetterIndex(pending_.position, 2));
        }
        pending_ = {};
    }

    // The bar line after the note before the "Ligne".
    void CarryBar() {
        if (lastNote_ < 0) {
            walk_.signatureBarLine = kSimpleBar;
            return;
        }
        walk_.steps[static_cast<size_t>(lastNote_)].note->BarLine = kSimpleBar;
    }

    void ReadTablature(int column) {
        const HrmCell cell = document_.Cell(column, line_);
        if (cell.empty) {
            return;
        }
        NoteBufferRecord& buffer = walk_.buffer;
        // NOTE: version-1 breath codes are 1 draw and 2 blow; any other digit is no breath.
        buffer.Breath = cell.breath == 1 ? 2 : cell.breath == 2 ? 1 : 0;
        buffer.Holes = cell.holes;
    }

    const HrmDocument& document_;
    HrmWalk walk_;
    Pending pending_;
    int line_ = 1;
    bool lineStart_ = false;
    int lastNote_ = -1;
};

} // namespace

int HrmProgress(int column, int line, int blocks) {
    if (blocks <= 0) {
        return 0;
    }
    const double percent = (30.0 * line - 30.0 + column) * 100.0 / (30.0 * blocks);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

HrmWalk WalkHrmSymbols(const HrmDocument& document, const NoteBufferRecord& buffer,
                       const std::array<bool, 8>& sharps, const std::array<bool, 8>& flats) {
    return Walker(document, buffer, sharps, flats).Run();
}

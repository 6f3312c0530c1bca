// Quantisation of a track's notes to the values of the score's records.
#include "midi_import/quantise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr int kStraightStep = 3; // a sixteenth
constexpr int kTripletStep = 2;  // a sixteenth of a triplet
// The longest bar the signature dialog offers: 16 whole notes.
constexpr int kLongestBar = 16 * 4 * kUnitsPerQuarter;

struct Value {
    int units;
    Piece piece;
};

// Longest first: the decomposition prefers long values.
constexpr std::array<Value, 13> kValues = {{
    {72, {0, true, false}},
    {48, {0, false, false}},
    {36, {1, true, false}},
    {24, {1, false, false}},
    {18, {2, true, false}},
    {16, {1, false, true}},
    {12, {2, false, false}},
    {9, {3, true, false}},
    {8, {2, false, true}},
    {6, {3, false, false}},
    {4, {3, false, true}},
    {3, {4, false, false}},
    {2, {4, false, true}},
}};

// For every length up to the longest bar, the first value of a decomposition into the fewest records.
class Decomposition {
public:
    explicit Decomposition(bool triplets) {
        constexpr int kNone = 1 << 20;
        std::vector<int> count(kLongestBar + 1, kNone);
        count[0] = 0;
        first_.assign(kLongestBar + 1, -1);
        for (int length = 1; length <= kLongestBar; ++length) {
            for (size_t v = 0; v < kValues.size(); ++v) {
                const Value& value = kValues[v];
                if (value.piece.triplet && !triplets) {
                    continue;
                }
                if (value.units <= length && count[length - value.units] + 1 < count[length]) {
                    count[length] = count[length - value.units] + 1;
                    first_[length] = static_cast<int>(v);
                }
            }
        }
    }
    // The values of `length` units in order; a length no value sum reaches (one unit) takes the
    // shortest value.
    std::vector<Piece> Of(int length) const {
        std::vector<Piece> pieces;
        while (length > 0) {
            const int v = first_[static_cast<size_t>(length)];
            if (v < 0) {
                pieces.push_back(kValues.back().piece);
                break;
            }
            pieces.push_back(kValues[static_cast<size_t>(v)].piece);
            length -= kValues[static_cast<size_t>(v)].units;
        }
        return pieces;
    }

private:
    std::vector<int> first_;
};

const Decomposition& StraightValues() {
    static const Decomposition values(false);
    return values;
}

const Decomposition& AllValues() {
    static const Decomposition values(true);
    return values;
}

bool IsValue(int64_t units) {
    return std::any_of(kValues.begin(), kValues.end(), [units](const Value& v) { return v.units == units; });
}

double DistanceToStep(double x, int step) {
    return std::fabs(x - step * std::round(x / step));
}

// How far a time is from any place a record can start.
double Residual(double x) {
    return std::min(DistanceToStep(x, kStraightStep), DistanceToStep(x, kTripletStep));
}

int64_t BeatOf(double x) {
    return static_cast<int64_t>(std::floor(x / kUnitsPerQuarter));
}

// Each quarter takes the grid, sixteenths or triplets, that its starts and ends lie nearer to.
class BeatGrids {
public:
    void Add(double x) {
        Errors& errors = beats_[BeatOf(x)];
        errors.straight += DistanceToStep(x, kStraightStep);
        errors.triplet += DistanceToStep(x, kTripletStep);
    }
    int StepAt(double x) const {
        const auto found = beats_.find(BeatOf(x));
        const bool triplet = found != beats_.end() && found->second.triplet + 1e-6 < found->second.straight;
        return triplet ? kTripletStep : kStraightStep;
    }
    int64_t Snap(double x) const {
        const int step = StepAt(x);
        return static_cast<int64_t>(std::llround(x / step)) * step;
    }

private:
    struct Errors {
        double straight = 0;
        double triplet = 0;
    };
    std::map<int64_t, Errors> beats_;
};

// A melody note in score units before snapping, with the grace notes written before it.
struct Placed {
    double start = 0;
    double end = 0;
    int pitch = 0;
    std::vector<int> graces;
    // Sounding up to the next note (or its grace notes) but for a thirty-second: the note lasts to it.
    bool legato = false;
};

// Grace notes are short notes close before the next one. Their time is taken from the note after them, or
// from the note before them, or added to the bar: whichever puts the notes around them on the grid.
std::vector<Placed> PlaceNotes(const std::vector<MelodyNote>& notes, int ticksPerQuarter) {
    const auto units = [ticksPerQuarter](int64_t ticks) {
        return static_cast<double>(ticks) * kUnitsPerQuarter / ticksPerQuarter;
    };
    const auto isGrace = [&](size_t i) {
        return i + 1 < notes.size() && notes[i].length * 8 <= ticksPerQuarter &&
               (notes[i + 1].start - notes[i].start) * 8 <= ticksPerQuarter;
    };
    std::vector<Placed> placed;
    int64_t offset = 0;
    size_t i = 0;
    while (i < notes.size()) {
        size_t main = i;
        while (isGrace(main)) {
            ++main;
        }
        const MelodyNote& note = notes[main];
        Placed p;
        p.pitch = note.pitch;
        for (size_t g = i; g < main; ++g) {
            p.graces.push_back(notes[g].pitch);
        }
        p.start = units(note.start - offset);
        if (main > i) {
            const int64_t graceStart = notes[i].start;
            const int64_t ioi = note.start - graceStart;
            const int64_t after = main + 1 < notes.size() ? notes[main + 1].start : note.start + note.length;
            const double fromMain = Residual(units(note.start - offset)) + Residual(units(after - offset));
            const double fromNote = Residual(units(graceStart - offset)) + Residual(units(after - offset));
            const double added = Residual(units(graceStart - offset)) + Residual(units(after - offset - ioi));
            constexpr double kPrefer = 1e-6;
            if (fromNote + kPrefer < fromMain || added + kPrefer < fromMain) {
                p.start = units(graceStart - offset);
                if (added + kPrefer < fromNote) {
                    offset += ioi;
                }
            }
        }
        p.end = units(note.start + note.length - offset);
        if (main + 1 < notes.size()) {
            p.legato = (notes[main + 1].start - (note.start + note.length)) * 8 <= ticksPerQuarter;
        }
        placed.push_back(std::move(p));
        i = main + 1;
    }
    return placed;
}

} // namespace

Melody MelodyOf(std::vector<SmfNote> notes, int ticksPerQuarter) {
    std::stable_sort(notes.begin(), notes.end(),
                     [](const SmfNote& a, const SmfNote& b) { return a.start < b.start; });
    const int64_t together = std::max(1, ticksPerQuarter / 48);
    Melody melody;
    size_t i = 0;
    while (i < notes.size()) {
        size_t highest = i;
        size_t j = i + 1;
        while (j < notes.size() && notes[j].start - notes[i].start <= together) {
            if (notes[j].pitch > notes[highest].pitch) {
                highest = j;
            }
            ++j;
        }
        melody.chordNotesLeftOut += static_cast<int>(j - i - 1);
        melody.notes.push_back({notes[highest].start, notes[highest].length, notes[highest].pitch});
        i = j;
    }
    return melody;
}

std::vector<ScoreEvent> QuantiseMelody(const std::vector<MelodyNote>& notes, int ticksPerQuarter,
                                       int64_t barUnits, int& leftOut) {
    leftOut = 0;
    const std::vector<Placed> placed = PlaceNotes(notes, ticksPerQuarter);
    BeatGrids grids;
    for (const Placed& p : placed) {
        grids.Add(p.start);
        if (!p.legato) {
            grids.Add(p.end);
        }
    }
    std::vector<ScoreEvent> events;
    int64_t cursor = 0;
    int64_t lastNote = -1; // index in events
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const int64_t start = std::max<int64_t>(0, grids.Snap(p.start));
        if (lastNote >= 0) {
            ScoreEvent& previous = events[static_cast<size_t>(lastNote)];
            if (start <= previous.start) {
                leftOut += 1 + static_cast<int>(p.graces.size());
                continue;
            }
            if (previous.start + previous.length > start) {
                previous.length = start - previous.start;
                cursor = start;
            }
        }
        if (start > cursor) {
            events.push_back({cursor, start - cursor, -1, false});
        }
        for (const int grace : p.graces) {
            events.push_back({start, 0, grace, true});
        }
        int64_t end = p.legato ? grids.Snap(placed[i + 1].start) : grids.Snap(p.end);
        if (end <= start) {
            end = start + grids.StepAt(p.start);
        }
        lastNote = static_cast<int64_t>(events.size());
        events.push_back({start, end - start, p.pitch, false});
        cursor = end;
    }
    if (barUnits > 0 && cursor % barUnits != 0) {
        events.push_back({cursor, barUnits - cursor % barUnits, -1, false});
    }
    return events;
}

void ForEachPiece(int64_t start, int64_t length, int64_t barUnits,
                  const std::function<bool(const Piece&)>& take) {
    if (barUnits <= 0 || barUnits > kLongestBar) {
        barUnits = 4 * kUnitsPerQuarter;
    }
    const int64_t end = start + length;
    int64_t at = start;
    while (at < end) {
        const int64_t barEnd = (at / barUnits + 1) * barUnits;
        int64_t partEnd = std::min(end, barEnd);
        const bool straight = at % kStraightStep == 0 && partEnd % kStraightStep == 0;
        // Triplets are written beat by beat, but for a value that fills the part alone.
        if (!straight && !IsValue(partEnd - at)) {
            partEnd = std::min(partEnd, (at / kUnitsPerQuarter + 1) * kUnitsPerQuarter);
        }
        const bool partStraight = at % kStraightStep == 0 && partEnd % kStraightStep == 0;
        const Decomposition& values = partStraight ? StraightValues() : AllValues();
        for (const Piece& piece : values.Of(static_cast<int>(partEnd - at))) {
            if (!take(piece)) {
                return;
            }
        }
        at = partEnd;
    }
}

int64_t UnitsOf(const Piece& piece) {
    if (piece.kind == 5) {
        return 0;
    }
    for (const Value& value : kValues) {
        if (value.piece.kind == piece.kind && value.piece.dotted == piece.dotted &&
            value.piece.triplet == piece.triplet) {
            return value.units;
        }
    }
    return 0;
}

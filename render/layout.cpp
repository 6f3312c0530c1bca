// The score layout: one pass over the records, then the justification of the full lines.
#include "render/layout.h"

#include "core/arithmetic.h"
#include "core/errors.h"
#include "platform/surface.h"
#include "render/layout_accidentals.h"
#include "render/layout_fields.h"
#include "render/layout_justify.h"
#include "render/layout_memo.h"
#include "render/layout_slots.h"

#include <QString>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

constexpr int kAccidentalRoom = 100;

// What the whole pass works with, fixed before the first record.
struct LayoutGeometry {
    int lineStartX = 0;
    int rightLimit = 0;
    int barLength = 0; // sixteenths
    int beatWidth = 0;
    int beamGroupEighths = 0;
    SlotTable slotTable{0};
};

// Where the pass stands between two records.
struct PassPosition {
    int x = 0;
    int16_t line = 0;
    float beat = 0; // sixteenths from the start of the bar
    int16_t barNumber = 0;
    bool newLine = true;
    int lineFirst = 1; // the first record of the current line
};

int KeySignCount(const ScoreState& score) {
    int count = 0;
    for (int k = 1; k <= 7; ++k) {
        count += (score.KeySharps[k] ? 1 : 0) + (score.KeyFlats[k] ? 1 : 0);
    }
    return count;
}

int BarLength(const ScoreState& score) {
    if (score.TimeSigUnit == 0) {
        return 0;
    }
    return static_cast<int>(RoundHalfEven(16.0 / score.TimeSigUnit * score.TimeSigBeats));
}

LayoutGeometry PrepareLayout(LayoutState& layout, const ScoreState& score, const DisplayState& display,
                             int surfaceWidth) {
    const int signs = KeySignCount(score);
    layout.KeySigWidth = static_cast<int16_t>(500 + 90 * signs);
    layout.KeySigExtra = static_cast<int16_t>(20 * signs);
    LayoutGeometry geometry;
    geometry.lineStartX = display.LeftMargin + layout.KeySigWidth + layout.KeySigExtra;
    geometry.rightLimit = surfaceWidth - display.RightMargin;
    geometry.barLength = BarLength(score);
    geometry.beatWidth = score.BeatWidth;
    geometry.slotTable = SlotTable(score.BeatWidth);
    geometry.beamGroupEighths = 2 * score.StrongBeatEighths;
    return geometry;
}

// The last record of the current line, from `index` back to `lineFirst`, that has a bar line after
// it; -1 when the line holds no bar line.
int LastBarOnLine(const LayoutState& layout, int index, int lineFirst) {
    for (int j = index; j >= lineFirst; --j) {
        if (layout.BarPlace[j + 1].X != 0) {
            return j;
        }
    }
    return -1;
}

class LayoutPass {
public:
    LayoutPass(LayoutState& layout, ScoreState& score, ErrorReporter& errors, const LayoutGeometry& geometry)
        : layout_(layout), score_(score), errors_(errors), geometry_(geometry), reader_(layout.ReadRecords),
          accidentals_(score.KeySharps, score.KeyFlats) {}

    // Runs records 1.. up to the first empty one; false when a bar does not fit on a line of its own.
    bool Run();
    // The last record the pass read.
    int LastRead() const { return lastRead_; }
    // Leaves the split buffer as splitting every record read would have left it.
    void RestoreSplitBuffer() const { reader_.RestoreSplitBuffer(score_); }
    int FieldsRestored() const { return reader_.FieldsRestored(); }
    bool ReadLongRecord() const { return reader_.ReadLongRecord(); }
    // The journal's length when the pass stopped for a bar too wide, before it said so.
    qsizetype JournalBeforeStop() const { return journalBeforeStop_; }

private:
    bool RunRecords();
    int16_t OffBeat(float beat);
    void StartLineIfNeeded(int index);
    void PlaceRecord(int index);
    void CloseBarIfDue(int index, const LayoutFields& fields);

    LayoutState& layout_;
    ScoreState& score_;
    ErrorReporter& errors_;
    const LayoutGeometry& geometry_;
    LayoutFieldReader reader_;
    BarAccidentals accidentals_;
    PassPosition at_;
    int lastRead_ = 0;
    qsizetype journalBeforeStop_ = 0;
    // Results of Reste for the beats of a bar, while it cannot fail; kUnknown until asked.
    static constexpr int16_t kUnknown = INT16_MIN;
    static constexpr int kCachedBeats = 512;
    std::array<int16_t, kCachedBeats> offBeats_ = MakeUnknownBeats();
    static std::array<int16_t, kCachedBeats> MakeUnknownBeats() {
        std::array<int16_t, kCachedBeats> beats;
        beats.fill(kUnknown);
        return beats;
    }
    // The naturals in force right after the bar line that follows each record.
    std::vector<uint8_t> naturalsAfterBar_ = std::vector<uint8_t>(kRecordCount);
};

bool LayoutPass::Run() {
    const bool complete = RunRecords();
    accidentals_.Store(layout_);
    return complete;
}

bool LayoutPass::RunRecords() {
    int index = 1;
    while (index <= kLastRecord) {
        if (score_.Partition[index].isEmpty()) {
            layout_.LastEvent = static_cast<int16_t>(index - 1);
            layout_.LastLine = layout_.EventPlace[index - 1].Line;
            return true;
        }
        StartLineIfNeeded(index);
        PlaceRecord(index);
        if (at_.x < geometry_.rightLimit) {
            ++index;
            continue;
        }
        // The line ends at its last bar line; what follows it is laid out again on the next line.
        const int barRecord = LastBarOnLine(layout_, index, at_.lineFirst);
        if (barRecord < 0) {
            journalBeforeStop_ = errors_.Journal().size();
            errors_.ReportError(21, QStringLiteral("Brisalto"),
                                QStringLiteral("Zone d'affichange trop petite."));
            return false;
        }
        index = barRecord + 1;
        at_.beat = 0;
        at_.newLine = true;
        accidentals_.CloseBar();
        accidentals_.SetNaturals(naturalsAfterBar_[barRecord]);
    }
    return true;
}

int16_t LayoutPass::OffBeat(float beat) {
    // Reste takes the beat to the nearest sixteenth, halves to the even one. With a positive divisor
    // and a beat of a bar it reports nothing, so its result for each beat is kept for the pass.
    const int64_t rounded = RoundHalfEven(beat);
    if (geometry_.beamGroupEighths <= 0 || rounded < 0 || rounded >= kCachedBeats) {
        return Reste(beat, geometry_.beamGroupEighths, errors_);
    }
    int16_t& known = offBeats_[rounded];
    if (known == kUnknown) {
        known = Reste(beat, geometry_.beamGroupEighths, errors_);
    }
    return known;
}

void LayoutPass::StartLineIfNeeded(int index) {
    if (!at_.newLine) {
        return;
    }
    at_.x = geometry_.lineStartX;
    ++at_.line;
    layout_.LineCount = at_.line;
    at_.newLine = false;
    at_.lineFirst = index;
}

void LayoutPass::PlaceRecord(int index) {
    reader_.Read(score_, index, errors_);
    lastRead_ = std::max(lastRead_, index);
    const LayoutFields& fields = reader_.Values();
    if (fields.accidental != 0) {
        at_.x += kAccidentalRoom;
    }
    layout_.EventPlace[index] = {at_.x, at_.line};
    // Beam groups start on the strong beats, counted before this record's own duration.
    const int16_t offBeat = OffBeat(at_.beat);
    layout_.BeamStart[index] = offBeat == 0;
    const SlotSize slot = geometry_.slotTable.For(fields.kind, fields.dotted);
    at_.beat += CountedDuration(slot.duration, fields.triplet);
    accidentals_.Apply(layout_, index, fields.position, fields.accidental);
    at_.x += slot.width;
    CloseBarIfDue(index, fields);
}

void LayoutPass::CloseBarIfDue(int index, const LayoutFields& fields) {
    BarSlot& bar = layout_.BarPlace[index + 1];
    // A bar-line code closes the bar after this record, full or not.
    if (fields.barLine == 0 && at_.beat < geometry_.barLength) {
        bar.X = 0;
        bar.Line = 0;
        return;
    }
    ++at_.barNumber;
    bar = {at_.x, at_.line, at_.barNumber};
    at_.beat = 0;
    accidentals_.CloseBar();
    naturalsAfterBar_[index] = accidentals_.Naturals();
    at_.x += geometry_.beatWidth;
}

} // namespace

void LayoutScore(LayoutState& layout, ScoreState& score, const DisplayState& display, ErrorReporter& errors,
                 int surfaceWidth) {
    // A key asks for the layout several times over the same records.
    if (RepeatsLastLayout(layout, score, display, surfaceWidth)) {
        return;
    }
    const qsizetype journalBefore = errors.Journal().size();
    layout.MadeFrom.Valid = false;
    const LayoutGeometry geometry = PrepareLayout(layout, score, display, surfaceWidth);
    LayoutPass pass(layout, score, errors, geometry);
    const bool complete = pass.Run();
    if (complete) {
        // A score whose signature record is missing has no lines of its own to stretch.
        if (pass.LastRead() >= 2) {
            JustifyLines(layout, geometry.rightLimit, pass.LastRead());
        }
        layout.ScrollMaximum = static_cast<int16_t>(layout.LineCount - 1);
    }
    pass.RestoreSplitBuffer();
    // A layout that reported something reports it again when asked again, except a surface too narrow:
    // that is said once, not at every one of the requests a key makes.
    const qsizetype journalQuietUpTo = complete ? errors.Journal().size() : pass.JournalBeforeStop();
    if (!pass.ReadLongRecord() && journalQuietUpTo == journalBefore) {
        RememberLayout(layout, score, display, surfaceWidth, pass.FieldsRestored());
    }
}

void LayoutScore(LayoutState& layout, ScoreState& score, const DisplayState& display, ErrorReporter& errors,
                 const Surface& surface) {
    LayoutScore(layout, score, display, errors, surface.Width());
}

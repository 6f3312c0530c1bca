// The memory of the last layout's inputs: records compared by the text they share, not letter by letter.
#include "render/layout_memo.h"

#include "render/layout_state.h"

#include <algorithm>

namespace {

bool SameText(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a.isEmpty());
}

bool SameScalars(const LayoutInputs& made, const ScoreState& score, const DisplayState& display,
                 int surfaceWidth) {
    return made.SurfaceWidth == surfaceWidth && made.LeftMargin == display.LeftMargin &&
           made.RightMargin == display.RightMargin && made.TimeSigBeats == score.TimeSigBeats &&
           made.TimeSigUnit == score.TimeSigUnit && made.StrongBeatEighths == score.StrongBeatEighths &&
           made.BeatWidth == score.BeatWidth && made.KeySharps == score.KeySharps &&
           made.KeyFlats == score.KeyFlats;
}

} // namespace

bool LayoutIsCurrent(const LayoutState& layout, const ScoreState& score, const DisplayState& display,
                     int surfaceWidth) {
    const LayoutInputs& made = layout.MadeFrom;
    if (!made.Valid || !SameScalars(made, score, display, surfaceWidth) ||
        made.Partition.size() != score.Partition.size()) {
        return false;
    }
    return std::equal(made.Partition.begin(), made.Partition.end(), score.Partition.begin(), SameText);
}

bool RepeatsLastLayout(LayoutState& layout, ScoreState& score, const DisplayState& display,
                       int surfaceWidth) {
    if (!LayoutIsCurrent(layout, score, display, surfaceWidth)) {
        return false;
    }
    const LayoutInputs& made = layout.MadeFrom;
    std::copy_n(made.NoteFieldsAfter.begin(), made.FieldsRestored, score.NoteFields.begin());
    layout.KeySigWidth = made.KeySigWidth;
    layout.KeySigExtra = made.KeySigExtra;
    return true;
}

void RememberLayout(LayoutState& layout, const ScoreState& score, const DisplayState& display,
                    int surfaceWidth, int fieldsRestored) {
    LayoutInputs& made = layout.MadeFrom;
    made.Valid = true;
    made.SurfaceWidth = surfaceWidth;
    made.LeftMargin = display.LeftMargin;
    made.RightMargin = display.RightMargin;
    made.TimeSigBeats = score.TimeSigBeats;
    made.TimeSigUnit = score.TimeSigUnit;
    made.StrongBeatEighths = score.StrongBeatEighths;
    made.BeatWidth = score.BeatWidth;
    made.KeySharps = score.KeySharps;
    made.KeyFlats = score.KeyFlats;
    made.Partition = score.Partition;
    made.FieldsRestored = fieldsRestored;
    made.NoteFieldsAfter = score.NoteFields;
    made.KeySigWidth = layout.KeySigWidth;
    made.KeySigExtra = layout.KeySigExtra;
}

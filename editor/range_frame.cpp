// Where the dotted selection frames of the range dialog stand on the score view.
#include "editor/range_frame.h"

#include "core/score.h"
#include "render/display_state.h"
#include "render/layout_state.h"

namespace {

int FrameTop(const LayoutState& layout, const DisplayState& display, int record) {
    return (layout.EventPlace[record].Line - display.FirstVisibleLine) * display.LineHeight +
           display.TopMargin - 300;
}

QRect FrameOfOne(const LayoutState& layout, const DisplayState& display, int BeatWidth, int record) {
    return QRect(layout.EventPlace[record].X - 100, FrameTop(layout, display, record), BeatWidth + 200,
                 display.LineHeight);
}

bool IsRecord(int record) {
    return record >= 0 && record <= kLastRecord;
}

} // namespace

RangeFrames ShowRangeFrame(const LayoutState& layout, const DisplayState& display, int BeatWidth,
                           int startNote, int endNote) {
    RangeFrames frames;
    const int s = startNote + 1;
    const int e = endNote + 1;
    if (!IsRecord(s) || !IsRecord(e))
        return frames;
    const EventSlot& start = layout.EventPlace[s];
    const EventSlot& end = layout.EventPlace[e];
    frames.firstVisible = true;
    if (start.Line == end.Line) {
        frames.first = QRect(start.X - 100, FrameTop(layout, display, s),
                             end.X + 2 * BeatWidth - start.X + 100, display.LineHeight);
        return frames;
    }
    frames.first = FrameOfOne(layout, display, BeatWidth, s);
    frames.second = FrameOfOne(layout, display, BeatWidth, e);
    frames.secondVisible = true;
    return frames;
}

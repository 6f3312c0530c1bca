// The score redraw and the drawing of one text line: clef, key signature, records and staff.
#include "render/redraw.h"

#include "platform/engraving.h"
#include "render/beams.h"
#include "render/draw_event.h"
#include "render/glyphs.h"
#include "render/layout.h"
#include "render/score_header.h"

#include <cmath>

namespace {

// The wait message grows by a dot every 21 redraw requests and starts again after the fourth dot.
void AnimateWaitMessage(RedrawScope& scope) {
    DrawState& draw = scope.draw;
    scope.shell.ShowScoreView(false);
    scope.shell.SetBusyCursor(true);
    ++draw.WaitTicks;
    if (draw.WaitTicks > 20) {
        draw.WaitTicks = 0;
        draw.WaitText += QLatin1Char('.');
        if (draw.WaitText.endsWith(QStringLiteral("...."))) {
            draw.WaitText.chop(4);
        }
    }
    scope.shell.SetWaitText(draw.WaitText);
}

void PaintViewBackground(Surface& surface, bool ForOutput, Color color) {
    // Paper and pictures stay white: only the score view takes the window colours.
    if (ForOutput) {
        return;
    }
    surface.SetBackColor(color);
    surface.Clear();
}

bool RecordEmpty(const ScoreState& score, int index) {
    return index < 0 || index > kLastRecord || score.Partition[index].isEmpty();
}

// The signs at their full size take a little more than the layout's 90 twips each: they start over the end
// of the clef and use the key's extra room, so that the first note keeps its place.
int KeySignX(int left, int width) {
    return left + 490 + (width - 500) * 11 / 9;
}

void DrawKeySignature(RedrawScope& scope, Surface& surface, int lineTop) {
    const int left = scope.display.LeftMargin;
    const auto& y = scope.display.KeySigY;
    int width = 500;
    for (int i = 1; i <= 7; ++i) {
        if (scope.score.KeySharps[i]) {
            DrawSharp(surface, KeySignX(left, width), lineTop + y[i]);
            width += 90;
        }
        if (scope.score.KeyFlats[i]) {
            DrawFlat(surface, KeySignX(left, width), lineTop + y[8 - i]);
            width += 90;
        }
    }
    scope.layout.KeySigWidth = static_cast<int16_t>(width);
}

// The records of line n in order, then the groups still pending at the end of the line.
void DrawLineRecords(RedrawScope& scope, Surface& surface, int n) {
    int first = 1;
    while (first <= kLastRecord && !RecordEmpty(scope.score, first) &&
           scope.layout.EventPlace[first].Line != n) {
        ++first;
    }
    DrawingScope drawing = scope.Drawing();
    if (first <= kLastRecord && !RecordEmpty(scope.score, first)) {
        for (int i = first;
             i <= kLastRecord && !RecordEmpty(scope.score, i) && scope.layout.EventPlace[i].Line <= n; ++i) {
            DrawEvent(drawing, surface, i);
        }
    }
    // The last bar of the score may end without a bar line: its eighths wait in the beam group.
    DrawTripletMark(drawing, surface);
    DrawBeamGroup(drawing, surface);
}

// The last line's staff stops at the final bar line only while the cursor stands on a record of the score.
void SetLastLineStaffEnd(RedrawScope& scope, const Surface& surface) {
    const int last = scope.layout.LastEvent;
    const int finalBar = (last + 1 >= 0 && last + 1 < int(scope.layout.BarPlace.size()))
                             ? scope.layout.BarPlace[last + 1].X
                             : 0;
    if (finalBar != 0 && scope.score.CurrentNote <= last) {
        scope.draw.StaffEndX = finalBar;
    } else {
        scope.draw.StaffEndX = surface.Width() - scope.display.RightMargin;
    }
}

void DrawStaff(RedrawScope& scope, Surface& surface, int lineTop) {
    using namespace engraving;
    const int left = scope.display.LeftMargin;
    const int half = kStaffLine / 2;
    for (int j = 0; j < 5; ++j) {
        const int y = lineTop + 360 + 120 * j;
        surface.FillRect(left, y - half, scope.draw.StaffEndX, y + kStaffLine - half, kBlack);
    }
    surface.FillRect(left, lineTop + 360 - half, left + kThinBar, lineTop + 840 + half, kBlack);
}

// The number of the bar that begins at record `first`: one more than the bars closed before it, a bar line
// standing right after the signature closing no bar.
int BarNumberAt(const LayoutState& layout, int first) {
    for (int j = first; j > 2; --j) {
        if (j < int(layout.BarPlace.size()) && layout.BarPlace[j].X != 0) {
            const bool emptyFirstBar = layout.BarPlace.size() > 2 && layout.BarPlace[2].X != 0;
            return layout.BarPlace[j].Number + 1 - (emptyFirstBar ? 1 : 0);
        }
    }
    return 1;
}

// The first record of line n, or 0 when the line holds none.
int FirstRecordOfLine(const ScoreState& score, const LayoutState& layout, int n) {
    for (int i = 1; i <= kLastRecord && !RecordEmpty(score, i); ++i) {
        if (layout.EventPlace[i].Line == n) {
            return i;
        }
    }
    return 0;
}

} // namespace

int LineTop(const DisplayState& display, int n) {
    return display.TopMargin + (n - display.FirstVisibleLine) * display.LineHeight;
}

int VisibleLineSpan(const DisplayState& display, int height) {
    if (display.LineHeight == 0) {
        return 0;
    }
    const double span = double(height - display.TopMargin - display.BottomMargin) / display.LineHeight - 1;
    return static_cast<int>(std::nearbyint(span));
}

void RedrawScore(RedrawScope& scope, Surface& surface, bool ForOutput) {
    if (scope.core.ImportBusy) {
        AnimateWaitMessage(scope);
        return;
    }
    scope.shell.ShowScoreView(true);
    scope.shell.SetBusyCursor(false);
    if (scope.shell.IsMinimised()) {
        return;
    }
    surface.Clear();
    surface.SetPenWidth(scope.draw.PenWidth);
    if (!scope.core.CurrentFile.isEmpty()) {
        scope.shell.SetCaption(scope.core.CurrentFile);
    }
    if (!scope.core.ScoreLoaded) {
        PaintViewBackground(surface, ForOutput, kInactiveTitleBarColor);
        scope.shell.EnablePositionSlider(false);
        return;
    }
    PaintViewBackground(surface, ForOutput, kWindowBackgroundColor);
    scope.shell.EnablePositionSlider(true);

    LayoutScore(scope.layout, scope.score, scope.display, scope.errors, surface);
    scope.shell.SetScrollMaximum(scope.layout.ScrollMaximum);
    scope.shell.SetPositionSliderMaximum(scope.layout.LastEvent - 1);

    const int span = VisibleLineSpan(scope.display, surface.Height());
    const int first = scope.display.FirstVisibleLine;
    for (int n = first; n <= first + span; ++n) {
        DrawScoreLine(scope, surface, n);
    }
    if (ForOutput) {
        scope.draw.LastDrawnLine = static_cast<int16_t>(first + span);
    } else if (scope.core.EditFocus) {
        // NOTE: the keyboard goes back to the edit box only while it owns it; an open dialog keeps it.
        scope.shell.FocusEditBox();
    }
}

void DrawScoreLine(RedrawScope& scope, Surface& surface, int n) {
    if (n > scope.layout.LineCount) {
        return;
    }
    if (n == 0) {
        DrawHeader(scope, surface);
        return;
    }
    const int lineTop = LineTop(scope.display, n);
    // The clef at its design size, its curl on the G line.
    surface.DrawPicture(Picture::ClefSol, scope.display.LeftMargin + 100 - engraving::kTrebleClef.left,
                        lineTop + 720 + engraving::kTrebleClef.top);
    DrawKeySignature(scope, surface, lineTop);
    DrawLineRecords(scope, surface, n);
    const int first = FirstRecordOfLine(scope.score, scope.layout, n);
    if (n > 1 && first != 0) {
        DrawingScope drawing = scope.Drawing();
        DrawBarNumber(drawing, surface, lineTop, BarNumberAt(scope.layout, first));
    }
    if (n >= scope.layout.LineCount) {
        SetLastLineStaffEnd(scope, surface);
    }
    DrawStaff(scope, surface, lineTop);
}

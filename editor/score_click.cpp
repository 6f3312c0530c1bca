// The hit-testing of the score view and what a click there does.
#include "editor/score_click.h"

#include "core/arithmetic.h"
#include "core/main_view.h"
#include "editor/cursor.h"
#include "editor/cursor_view.h"
#include "editor/dialog_commands.h"
#include "editor/editor_scope.h"
#include "editor/range_selection.h"

#include <algorithm>
#include <cmath>

namespace {

// Chords and texts stand 200 twips above a line's top, in the bottom of the band before it.
constexpr int kChordRowHeight = 200;

bool Empty(const ScoreState& score, int index) {
    return index > kLastRecord || score.Partition[index].isEmpty();
}

int16_t ClampToInt16(double value) {
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

// The first record of line L, or 0 when an empty record comes first.
int FirstRecordOfLine(const ScoreState& score, const LayoutState& layout, int L) {
    for (int index = 2; index <= kLastRecord; ++index) {
        if (Empty(score, index)) {
            return 0;
        }
        if (layout.EventPlace[index].Line == L) {
            return index;
        }
    }
    return 0;
}

// The rightmost record of the line that starts left of x; the empty slot after the last event counts
// when the last layout placed it on this line.
int RecordLeftOf(const ScoreState& score, const LayoutState& layout, int first, int L, int x) {
    int chosen = 1;
    for (int index = first; index <= kLastRecord; ++index) {
        const EventSlot& place = layout.EventPlace[index];
        const bool slot = Empty(score, index);
        if (place.Line > L || (slot && place.Line != L)) {
            break;
        }
        if (x <= place.X) {
            break;
        }
        chosen = index;
        if (slot) {
            break;
        }
    }
    return chosen;
}

} // namespace

ScoreClick HitTestScoreView(const ScoreState& score, const LayoutState& layout, const DisplayState& display,
                            ErrorReporter& errors, int x, int y) {
    ScoreClick click;
    const int height = display.LineHeight;
    const int16_t offset = ClampToInt16(std::nearbyint(double(y) - display.TopMargin));
    int L = Entier(offset, height, errors) + display.FirstVisibleLine;
    if (y - (L - display.FirstVisibleLine) * height - display.TopMargin > height - kChordRowHeight) {
        ++L;
        click.Chord = true;
    }
    click.Line = L;
    const int first = FirstRecordOfLine(score, layout, L);
    if (first != 0) {
        click.Record = RecordLeftOf(score, layout, first, L, x);
    }
    if (click.Record < 2) {
        click.target = L > 0 ? ClickTarget::Signature : ClickTarget::Heading;
        return click;
    }
    click.target = ClickTarget::Note;
    click.OpensSlot =
        click.Record < kLastRecord && Empty(score, click.Record + 1) && !Empty(score, click.Record);
    return click;
}

void ScoreViewMouseUp(EditorScope& scope, int button, int x, int y) {
    if (!scope.core.ScoreLoaded) {
        scope.cursor.ShowEditBox(false);
        return;
    }
    scope.core.EditFocus = true;
    scope.cursor.StartBlinkTimer();
    const ScoreClick click = HitTestScoreView(scope.score, scope.layout, scope.display, scope.errors, x, y);
    if (click.OpensSlot) {
        NewNote(scope);
    }
    if (click.target != ClickTarget::Note) {
        scope.core.EditFocus = false;
        if (click.target == ClickTarget::Signature) {
            OpenSignatureDialog(scope.scoreDialog);
        } else {
            MenuPropriétés(scope.scoreDialog);
        }
        return;
    }
    // A right click keeps the notes chosen with Shift: its "Edition" menu acts on them.
    if (button != kRightButton) {
        ClearSelection(scope.editor, scope.cursor);
    }
    SelectNote(scope, click.Record, true);
    scope.cursor.FocusEditBox();
    if (click.Chord) {
        scope.view.ProcessEvents();
        MenuInsérerAccord(scope.scoreDialog);
    }
    if (button == kRightButton) {
        scope.cursor.PopUpEditionMenu();
    }
}

void EditBoxMouseUp(CursorView& cursor, int button) {
    if (button == kRightButton) {
        cursor.PopUpEditionMenu();
    }
}

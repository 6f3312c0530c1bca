// SelectNote, ScrollToCurrentNote and the new slots of the score view.
#include "editor/cursor.h"

#include "core/event_record.h"
#include "core/hints.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor_view.h"
#include "editor/editor_scope.h"
#include "editor/status_bar.h"
#include "render/layout.h"
#include "render/layout_memo.h"

#include <cmath>

namespace {

constexpr int kSelectHint = 2;

bool IsRecordIndex(int index) {
    return index >= 0 && index <= kLastRecord;
}

void MoveEditBoxTo(EditorScope& scope, int index) {
    if (scope.core.ImportBusy) {
        return;
    }
    const EventSlot& place = scope.layout.EventPlace[index];
    const DisplayState& display = scope.display;
    scope.cursor.MoveEditBox(place.X, (place.Line - display.FirstVisibleLine) * display.LineHeight +
                                          display.TopMargin);
}

// The places the edit box and the status bar read follow the records as they are now: a record changed
// since the last layout may have moved the ones after it. The layout remembers what it was made from, so
// only a changed record costs a layout. An empty slot keeps the place its new-note layout gave it,
// which no later layout touches; a batch under the wait message moves no edit box.
void LayOutBeforeSelecting(EditorScope& scope, int index) {
    if (scope.core.ImportBusy || scope.score.Partition[index].isEmpty() ||
        LayoutIsCurrent(scope.layout, scope.score, scope.display, scope.cursor.ViewWidth())) {
        return;
    }
    LayOutScoreView(scope.cursorLayout);
}

void ShowEditBox(EditorScope& scope, bool visible) {
    scope.cursor.ShowEditBox(visible);
}

// A slot on a line the last layout did not reach is written and redrawn, so that its line is drawn.
void CommitSlotBeyondLastLine(EditorScope& scope, int index) {
    if (scope.layout.EventPlace[index].Line <= scope.layout.LastLine) {
        return;
    }
    scope.core.Interactive = false;
    ValidateNote(scope, false, true);
    scope.core.Interactive = true;
    LoadNoteBuffer(scope.score, index, scope.editor.NoteBuffer);
}

void ShowSelection(EditorScope& scope, int index) {
    ShowHint(scope.view, kSelectHint);
    ShowEditBox(scope, true);
    DrawEditBox(scope.editBox);
    if (scope.core.EditFocus) {
        scope.cursor.FocusEditBox();
    }
    scope.view.SetStatusPanel(kLinePanel, LinePanelText(scope.layout.EventPlace[index].Line));
    scope.view.SetStatusPanel(kNotePanel, NotePanelText(scope.score.CurrentNote));
    if (scope.display.RepaintOnChange == 1) {
        scope.view.RedrawScore();
    }
    scope.cursor.SetPositionSlider(index - 1);
}

// The hole number that starts Holes ("4" of "4-5"), 0 when it starts with no digit.
int LeadingHole(const QString& holes) {
    int hole = 0;
    for (const QChar c : holes) {
        if (!c.isDigit()) {
            break;
        }
        hole = hole * 10 + c.digitValue();
        if (hole > 999) {
            break;
        }
    }
    return hole;
}

void ShowOnHarmonica(EditorScope& scope) {
    const NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    if (!scope.core.HarmoShown || buffer.Rest || !scope.hooks.ShowHoleOnHarmonica) {
        return;
    }
    scope.hooks.ShowHoleOnHarmonica(LeadingHole(buffer.Holes), buffer.Breath, buffer.Effect == 1);
}

// Whether the selection first lays out records changed since the last layout.
enum class Places { Current, AsDrawn };

void SelectNoteAt(EditorScope& scope, int index, bool Show, Places places) {
    if (!IsRecordIndex(index)) {
        return;
    }
    // A record no layout has placed yet gets its place now rather than a new slot after it.
    if (places == Places::Current || scope.layout.EventPlace[index].X == 0) {
        LayOutBeforeSelecting(scope, index);
    }
    if (scope.layout.EventPlace[index].X == 0) {
        // NewNote selects its slot: a slot the layout could not place (a bar too wide stopped it) must
        // not open another one for ever.
        if (!scope.editor.OpeningSlot) {
            scope.editor.OpeningSlot = true;
            NewNote(scope);
            scope.editor.OpeningSlot = false;
        }
        return;
    }
    scope.editor.EntryChanged = false;
    // A sign auto-note gave another note says nothing about this one.
    if (index != scope.editor.ModelSignRecord)
        scope.editor.ModelSignRecord = 0;
    ShowEditBox(scope, false);
    MoveEditBoxTo(scope, index);
    scope.score.CurrentNote = static_cast<int16_t>(index);
    LoadNoteBuffer(scope.score, index, scope.editor.NoteBuffer);
    CommitSlotBeyondLastLine(scope, index);
    if (Show) {
        ShowSelection(scope, index);
    }
    ShowEditBox(scope, true);
    ShowOnHarmonica(scope);
    scope.cursor.NoteShown();
}

} // namespace

void LoadNoteBuffer(const ScoreState& score, int index, NoteBufferRecord& buffer) {
    if (!IsRecordIndex(index)) {
        return;
    }
    const QString& record = score.Partition[index];
    if (record.isEmpty()) {
        buffer.Holes.clear();
        buffer.Breath = 0;
        buffer.BarLine = 0;
        buffer.Text.clear();
        buffer.Rest = false;
        return;
    }
    const EventFields e = ReadEventRecord(record);
    // A member whose field the record does not give keeps what the buffer held: the buffer goes on
    // mirroring the last record that gave it.
    const auto keep = [&](EventField f, auto& member, const auto& value) {
        if (e.Has(f)) {
            member = value;
        }
    };
    keep(EventField::Kind, buffer.Kind, e.Kind);
    keep(EventField::Position, buffer.Position, e.Position);
    keep(EventField::Holes, buffer.Holes, e.Holes);
    keep(EventField::Breath, buffer.Breath, e.Breath);
    keep(EventField::Dotted, buffer.Dotted, e.Dotted);
    keep(EventField::Rest, buffer.Rest, e.Rest);
    keep(EventField::Accidental, buffer.Accidental, e.Accidental);
    keep(EventField::Triplet, buffer.Triplet, e.Triplet);
    keep(EventField::Text, buffer.Text, e.Text);
    keep(EventField::Effect, buffer.Effect, e.Effect);
    keep(EventField::BarLine, buffer.BarLine, e.BarLine);
    keep(EventField::Chord, buffer.Chord, e.Chord);
    keep(EventField::Slur, buffer.Slur, e.Slur);
}

void SelectNote(EditorScope& scope, int index, bool Show) {
    SelectNoteAt(scope, index, Show, Places::Current);
}

void ReselectWrittenNote(EditorScope& scope, int index) {
    SelectNoteAt(scope, index, true, Places::AsDrawn);
}

void ScrollToCurrentNote(CursorLayoutScope& scope) {
    if (scope.display.LineHeight <= 0) {
        return;
    }
    const int current = scope.score.CurrentNote;
    const int line = IsRecordIndex(current) ? scope.layout.EventPlace[current].Line : 0;
    const int shown =
        static_cast<int>(std::nearbyint(double(scope.cursor.ViewHeight()) / scope.display.LineHeight));
    const int first = scope.display.FirstVisibleLine;
    if (line < first) {
        scope.cursor.SetScrollValue(line);
    }
    if (line > first + shown - 1) {
        scope.cursor.SetScrollValue(line - 1);
    }
}

void LayOutScoreView(CursorLayoutScope& scope) {
    const int width = scope.cursor.ViewWidth();
    LayoutScore(scope.layout, scope.score, scope.display, scope.errors, width);
    scope.cursor.SetScrollMaximum(scope.layout.ScrollMaximum);
}

void DrawEditBox(EditBoxScope& scope) {
    if (scope.core.ImportBusy) {
        return;
    }
    scope.cursor.PaintEditBox();
    scope.UpdateEditToolbar();
}

// SelectNote, ScrollToCurrentNote and the new slots of the score view.
#include "editor/cursor.h"

#include "app/application.h"
#include "core/event_record.h"
#include "core/hints.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor_view.h"
#include "editor/status_bar.h"
#include "render/layout.h"

#include <cmath>

namespace {

// The width the layout of a new slot uses while there is no score view (a window of 800 pixels).
constexpr int kWidthWithoutView = 12000;
constexpr int kSelectHint = 2;

bool IsRecordIndex(int index) {
    return index >= 0 && index <= kLastRecord;
}

void MoveEditBoxTo(Application& app, int index) {
    if (app.core.ImportBusy || !app.cursorView) {
        return;
    }
    const EventSlot& place = app.layout.EventPlace[index];
    const DisplayState& display = app.display;
    app.cursorView->MoveEditBox(place.X, (place.Line - display.FirstVisibleLine) * display.LineHeight +
                                             display.TopMargin);
}

void ShowEditBox(Application& app, bool visible) {
    if (app.cursorView) {
        app.cursorView->ShowEditBox(visible);
    }
}

// A slot on a line the last layout did not reach is written and redrawn, so that its line is drawn.
void CommitSlotBeyondLastLine(Application& app, int index) {
    if (app.layout.EventPlace[index].Line <= app.layout.LastLine) {
        return;
    }
    app.core.Interactive = false;
    ValidateNote(app, false, true);
    app.core.Interactive = true;
    LoadNoteBuffer(app.score, index, app.editor.NoteBuffer);
}

void ShowSelection(Application& app, int index) {
    ShowHint(app.view, kSelectHint);
    ShowEditBox(app, true);
    DrawEditBox(app);
    if (app.core.EditFocus && app.cursorView) {
        app.cursorView->FocusEditBox();
    }
    if (app.view) {
        app.view->SetStatusPanel(kLinePanel, LinePanelText(app.layout.EventPlace[index].Line));
        app.view->SetStatusPanel(kNotePanel, NotePanelText(app.score.CurrentNote));
    }
    if (app.display.RepaintOnChange == 1 && app.view) {
        app.view->RedrawScore();
    }
    if (app.cursorView) {
        app.cursorView->SetPositionSlider(index - 1);
    }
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

void ShowOnHarmonica(Application& app) {
    const NoteBufferRecord& buffer = app.editor.NoteBuffer;
    if (!app.core.HarmoShown || buffer.Rest || !app.hooks.ShowHoleOnHarmonica) {
        return;
    }
    app.hooks.ShowHoleOnHarmonica(LeadingHole(buffer.Holes), buffer.Breath, buffer.Effect == 1);
}

void SelectNoteAt(Application& app, int index, bool Show) {
    if (!IsRecordIndex(index)) {
        return;
    }
    if (app.layout.EventPlace[index].X == 0) {
        // NewNote selects its slot: a slot the layout could not place (a bar too wide stopped it) must
        // not open another one for ever.
        if (!app.editor.OpeningSlot) {
            app.editor.OpeningSlot = true;
            NewNote(app);
            app.editor.OpeningSlot = false;
        }
        return;
    }
    app.editor.EntryChanged = false;
    ShowEditBox(app, false);
    MoveEditBoxTo(app, index);
    app.score.CurrentNote = static_cast<int16_t>(index);
    LoadNoteBuffer(app.score, index, app.editor.NoteBuffer);
    CommitSlotBeyondLastLine(app, index);
    if (Show) {
        ShowSelection(app, index);
    }
    ShowEditBox(app, true);
    ShowOnHarmonica(app);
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

void SelectNote(Application& app, int index, bool Show) {
    SelectNoteAt(app, index, Show);
}

void ScrollToCurrentNote(Application& app) {
    if (!app.cursorView || app.display.LineHeight <= 0) {
        return;
    }
    const int current = app.score.CurrentNote;
    const int line = IsRecordIndex(current) ? app.layout.EventPlace[current].Line : 0;
    const int shown =
        static_cast<int>(std::nearbyint(double(app.cursorView->ViewHeight()) / app.display.LineHeight));
    const int first = app.display.FirstVisibleLine;
    if (line < first) {
        app.cursorView->SetScrollValue(line);
    }
    if (line > first + shown - 1) {
        app.cursorView->SetScrollValue(line - 1);
    }
}

void LayOutScoreView(Application& app) {
    const int width = app.cursorView ? app.cursorView->ViewWidth() : kWidthWithoutView;
    LayoutScore(app.layout, app.score, app.display, app.errors, width);
    if (app.cursorView) {
        app.cursorView->SetScrollMaximum(app.layout.ScrollMaximum);
    }
}

void DrawEditBox(Application& app) {
    if (app.core.ImportBusy) {
        return;
    }
    if (app.cursorView) {
        app.cursorView->PaintEditBox();
    }
    app.hooks.UpdateEditToolbar();
}

// The keys of the note edit box: what each released key does to the note being entered, and its commit.
#include "editor/note_entry.h"

#include "app/application.h"
#include "core/hints.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/edit_ops.h"
#include "platform/key_codes.h"

namespace {

constexpr int kNoHint = 0;
constexpr int kHintHoles = 3;  // "Appuyer sur les touches numériques ..."
constexpr int kHintBreath = 4; // "Appuyer sur la barre espace ..."
constexpr int kHintCommit = 5; // "Cliquez sur le bouton 'Ok' ..."
constexpr int kTopPosition = 1;
constexpr int kBottomPosition = 18;
constexpr int16_t kBend = 1;

void SelectNoteShown(Application& app, int index) {
    if (app.view)
        app.view->SelectNote(index, true);
}

// Up and Down: the note moves one step; its hole, breath and bend no longer fit it.
int MoveNote(Application& app, int step) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    app.editor.EntryChanged = true;
    const int position = buffer.Position + step;
    if (position >= kTopPosition && position <= kBottomPosition)
        buffer.Position = static_cast<int16_t>(position);
    buffer.Breath = 0;
    buffer.Holes.clear();
    if (buffer.Effect == kBend)
        buffer.Effect = 0;
    ValidateNote(app, false, false);
    return kHintHoles;
}

// Space: no arrow, blow, draw, and round again.
int CycleBreath(Application& app) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    app.editor.EntryChanged = true;
    buffer.Breath = buffer.Breath == 0 ? 1 : buffer.Breath == 1 ? 2 : 0;
    CommitAsSettingSays(app);
    return kHintCommit;
}

// A keypad digit: holes take one or two digits; a third empties them and the next starts anew.
int TypeHoleDigit(Application& app, int digit) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    app.editor.EntryChanged = true;
    if (buffer.Holes.size() > 1)
        buffer.Holes.clear();
    else
        buffer.Holes += QString::number(digit);
    CommitAsSettingSays(app);
    return kHintBreath;
}

int MoveLeft(Application& app) {
    ScoreState& score = app.score;
    if (score.CurrentNote > 2)
        --score.CurrentNote;
    SelectNoteShown(app, score.CurrentNote);
    CommitAsSettingSays(app);
    return kHintHoles;
}

// Backspace: the record under the cursor goes and the cursor lands on the one before it.
int DeleteBackward(Application& app) {
    const int16_t index = app.score.CurrentNote;
    DeleteTime(app, index);
    if (index > 2)
        SelectNoteShown(app, index - 1);
    return kNoHint;
}

// Delete: the record under the cursor goes and the cursor stays at its index, on the record that
// followed. With Shift held the menu's Shift+Del has already deleted it.
int DeleteForward(Application& app, int Shift) {
    if (!(Shift & kShiftBit)) {
        const int16_t index = app.score.CurrentNote;
        DeleteTime(app, index);
        SelectNoteShown(app, index);
        // After the last event nothing followed: committing the empty slot would bring the deleted note
        // back, without its tablature.
        if (app.score.Partition[index].isEmpty())
            return kNoHint;
    }
    CommitAsSettingSays(app);
    return kNoHint;
}

// The key's own effect and commit; the hint it leaves.
int RunKey(Application& app, int KeyCode, int Shift) {
    switch (KeyCode) {
    case kKeyUp:
        return MoveNote(app, -1);
    case kKeyDown:
        return MoveNote(app, +1);
    case kKeySpace:
        return CycleBreath(app);
    case kKeyRight:
        ValidateNote(app, true, app.editor.EntryChanged);
        return kHintHoles;
    case kKeyLeft:
        return MoveLeft(app);
    case kKeyReturn:
        ValidateNote(app, true, true);
        return kNoHint;
    case kKeyBack:
        return DeleteBackward(app);
    case kKeyDelete:
        return DeleteForward(app, Shift);
    default:
        break;
    }
    if (IsKeypadDigit(KeyCode))
        return TypeHoleDigit(app, KeypadDigit(KeyCode));
    CommitAsSettingSays(app);
    return kNoHint;
}

} // namespace

void CommitAsSettingSays(Application& app) {
    switch (app.display.RepaintOnChange) {
    case 1:
        ValidateNote(app, false, true);
        break;
    case 0:
        ValidateNote(app, false, false);
        break;
    default:
        break;
    }
}

void EditBoxKeyUp(Application& app, int KeyCode, int Shift) {
    // The hint follows the commit, whose re-selection of the note shows the hint of the cursor.
    const int hint = RunKey(app, KeyCode, Shift);
    if (hint != kNoHint)
        ShowHint(app.view, hint);
    if (app.view) {
        app.view->ScrollToCurrentNote();
        app.view->DrawEditBox();
    }
}

// The keys of the note edit box: what each key pressed does to the note being entered, and its commit.
#include "editor/note_entry.h"

#include "core/hints.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/edit_ops.h"
#include "editor/editor_scope.h"
#include "editor/range_selection.h"
#include "platform/key_codes.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kNoHint = 0;
constexpr int kHintHoles = 3;  // "Appuyer sur les touches numériques ..."
constexpr int kHintBreath = 4; // "Appuyer sur la barre espace ..."
constexpr int kHintCommit = 5; // "Cliquez sur le bouton 'Ok' ..."
constexpr int kTopPosition = 1;
constexpr int kBottomPosition = 18;
constexpr int16_t kBend = 1;

void SelectNoteShown(EditorScope& scope, int index) {
    SelectNote(scope, index, true);
}

// Up and Down: the note moves one step; its hole, breath and bend no longer fit it.
int MoveNote(EditorScope& scope, int step) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    scope.editor.EntryChanged = true;
    const int position = buffer.Position + step;
    if (position >= kTopPosition && position <= kBottomPosition)
        buffer.Position = static_cast<int16_t>(position);
    buffer.Breath = 0;
    buffer.Holes.clear();
    if (buffer.Effect == kBend)
        buffer.Effect = 0;
    ValidateNote(scope, false, false);
    return kHintHoles;
}

// Space: no arrow, blow, draw, and round again.
int CycleBreath(EditorScope& scope) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    scope.editor.EntryChanged = true;
    buffer.Breath = buffer.Breath == 0 ? 1 : buffer.Breath == 1 ? 2 : 0;
    CommitAsSettingSays(scope);
    return kHintCommit;
}

// A keypad digit: holes take one or two digits; a third empties them and the next starts anew.
int TypeHoleDigit(EditorScope& scope, int digit) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    scope.editor.EntryChanged = true;
    if (buffer.Holes.size() > 1)
        buffer.Holes.clear();
    else
        buffer.Holes += QString::number(digit);
    CommitAsSettingSays(scope);
    return kHintBreath;
}

int MoveLeft(EditorScope& scope) {
    ScoreState& score = scope.score;
    if (score.CurrentNote > 2)
        --score.CurrentNote;
    SelectNoteShown(scope, score.CurrentNote);
    CommitAsSettingSays(scope);
    return kHintHoles;
}

// Backspace: the record under the cursor goes and the cursor lands on the one before it.
int DeleteBackward(EditorScope& scope) {
    const int16_t index = scope.score.CurrentNote;
    DeleteTime(scope, index);
    if (index > 2)
        SelectNoteShown(scope, index - 1);
    return kNoHint;
}

// Delete: the record under the cursor goes and the cursor stays at its index, on the record that
// followed. With Shift held the menu's Shift+Del has already deleted it.
int DeleteForward(EditorScope& scope, int Shift) {
    if (!(Shift & kShiftBit)) {
        const int16_t index = scope.score.CurrentNote;
        DeleteTime(scope, index);
        SelectNoteShown(scope, index);
        // After the last event nothing followed: committing the empty slot would bring the deleted note
        // back, without its tablature.
        if (scope.score.Partition[index].isEmpty())
            return kNoHint;
    }
    CommitAsSettingSays(scope);
    return kNoHint;
}

// Home and End go to the first and the last event, then commit as Left does.
int MoveToEnd(EditorScope& scope, bool last) {
    SelectNoteShown(scope, last ? std::max(2, FirstEmptyRecord(scope.score) - 1) : 2);
    CommitAsSettingSays(scope);
    return kHintHoles;
}

// Shift with Left, Right, Home or End chooses a range of notes; false for any other key.
bool ChooseRange(EditorScope& scope, int KeyCode, int Shift) {
    if (!(Shift & kShiftBit))
        return false;
    const int cursor = scope.score.CurrentNote;
    switch (KeyCode) {
    case kKeyLeft:
        ExtendSelection(scope, cursor - 1);
        return true;
    case kKeyRight:
        ExtendSelection(scope, cursor + 1);
        return true;
    case kKeyHome:
        ExtendSelection(scope, 2);
        return true;
    case kKeyEnd:
        ExtendSelection(scope, FirstEmptyRecord(scope.score) - 1);
        return true;
    default:
        return false;
    }
}

// A key that moves the cursor commits the notes as they were: the score stays as clean as it was unless
// a record changed (an assistant filling in a note, a new slot written).
template <typename Move> int KeepingTheScore(EditorScope& scope, Move move) {
    const bool wasDirty = scope.core.Dirty;
    const std::vector<QString> before = scope.score.Partition;
    const int hint = move();
    if (!wasDirty && scope.score.Partition == before)
        scope.core.Dirty = false;
    return hint;
}

int AdvanceRight(EditorScope& scope) {
    ValidateNote(scope, true, scope.editor.EntryChanged);
    return kHintHoles;
}

// The key's own effect and commit; the hint it leaves.
int RunKey(EditorScope& scope, int KeyCode, int Shift) {
    if (ChooseRange(scope, KeyCode, Shift))
        return kNoHint;
    // Any other key lets the range go.
    ClearSelection(scope.editor, scope.cursor);
    switch (KeyCode) {
    case kKeyHome:
        return KeepingTheScore(scope, [&] { return MoveToEnd(scope, false); });
    case kKeyEnd:
        return KeepingTheScore(scope, [&] { return MoveToEnd(scope, true); });
    case kKeyUp:
        return MoveNote(scope, -1);
    case kKeyDown:
        return MoveNote(scope, +1);
    case kKeySpace:
        return CycleBreath(scope);
    case kKeyRight:
        return KeepingTheScore(scope, [&] { return AdvanceRight(scope); });
    case kKeyLeft:
        return KeepingTheScore(scope, [&] { return MoveLeft(scope); });
    case kKeyReturn:
        ValidateNote(scope, true, true);
        return kNoHint;
    case kKeyBack:
        return DeleteBackward(scope);
    case kKeyDelete:
        return DeleteForward(scope, Shift);
    default:
        break;
    }
    if (IsKeypadDigit(KeyCode))
        return TypeHoleDigit(scope, KeypadDigit(KeyCode));
    CommitAsSettingSays(scope);
    return kNoHint;
}

bool IsEmptySlot(const ScoreState& score, int index) {
    return index >= 2 && index < static_cast<int>(score.Partition.size()) && score.Partition[index].isEmpty();
}

} // namespace

void CommitAsSettingSays(EditorScope& scope) {
    switch (scope.display.RepaintOnChange) {
    case 1:
        ValidateNote(scope, false, true);
        break;
    case 0:
        ValidateNote(scope, false, false);
        break;
    default:
        break;
    }
}

void EditBoxKeyDown(EditorScope& scope, int KeyCode, int Shift, bool AutoRepeat) {
    // A held Right or Enter walks to the empty slot after the last note and waits there: only a press of
    // its own opens the next slot.
    const bool advances = KeyCode == kKeyRight || KeyCode == kKeyReturn;
    if (AutoRepeat && advances && !(Shift & kShiftBit) && IsEmptySlot(scope.score, scope.score.CurrentNote))
        return;
    // The hint follows the commit, whose re-selection of the note shows the hint of the cursor.
    const int hint = RunKey(scope, KeyCode, Shift);
    if (hint != kNoHint)
        ShowHint(scope.view, hint);
    ScrollToCurrentNote(scope.cursorLayout);
    DrawEditBox(scope.editBox);
}

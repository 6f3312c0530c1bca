// The edit cursor: moving it to a record (SelectNote), loading that record into NoteBuffer, scrolling the
// view to it and opening new slots for it.
#pragma once

#include "core/note_buffer.h"
#include "core/score.h"
#include "editor/cursor_layout_scope.h"
#include "editor/edit_box_scope.h"
#include "editor/note_slot.h"

struct EditorScope;

// Moves the cursor to record `index` and loads the record into NoteBuffer; with Show the hint, the edit
// box drawing, the toolbar and the status bar follow. A record without a place opens a new slot instead.
void SelectNote(EditorScope& scope, int index, bool Show);
// SelectNote (index, True) after an in-place commit of that record that did not redraw the score: the
// edit box stays where the score on screen shows the record, and the score is not laid out until it is
// drawn again.
void ReselectWrittenNote(EditorScope& scope, int index);
// Scrolls the score view so that the cursor's line is visible: a line above the view becomes the first
// visible line, a line below it the second.
void ScrollToCurrentNote(CursorLayoutScope& scope);
// Lays the score out for the score view's width without drawing, so that a new slot gets its place.
void LayOutScoreView(CursorLayoutScope& scope);
// Draws NoteBuffer in the edit box, then refreshes the edit toolbar; nothing during a MIDI import.
void DrawEditBox(EditBoxScope& scope);

// Loads record `index` into `buffer`: every field the record has, numbers and booleans converted; a field
// that is missing or does not convert leaves its member as it was. An empty record clears the holes,
// breath, bar line, text and rest only.
void LoadNoteBuffer(const ScoreState& score, int index, NoteBufferRecord& buffer);

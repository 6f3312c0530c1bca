// Choosing a range of notes with the mouse: a drag from one note to another, or Shift and a click, frame
// the notes as Shift and the arrows do, for the range commands and the loop.
#pragma once

struct EditorScope;

// The record of the note under (x, y) twips of the score view, or 0 when the point is on no note (the
// heading, the clef, a line without events).
int NoteUnder(EditorScope& scope, int x, int y);
// The mouse held down on note `anchor` has moved to (x, y): the range runs from the anchor to the note now
// under it, with the cursor there. False, and nothing chosen, while the mouse has not left the anchor or
// stands on no note.
bool DragSelection(EditorScope& scope, int anchor, int x, int y);
// Shift and a click at (x, y): the range runs from where it started (the cursor, when none had) to the
// note clicked. False when the click is on no note, which is then an ordinary click.
bool ShiftClickSelection(EditorScope& scope, int x, int y);

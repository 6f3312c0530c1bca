// The drawing of the note being entered in the edit box pctEdit: note or rest, tablature, dot, effect,
// the staff and the ledger lines.
#pragma once

#include "core/note_buffer.h"
#include "platform/surface.h"
#include "render/drawing_scope.h"

// The edit box's size and background (light yellow: red 255, green 255, blue 221).
constexpr int kEditBoxWidth = 300;
constexpr int kEditBoxHeight = 2000;
constexpr Color kEditBoxColor = 0xDDFFFF;
// The background of the note being heard during playback: pale green (red 200, green 240, blue 200).
constexpr Color kPlayedNoteColor = 0xC8F0C8;

// Draws `buffer` on `surface`, whose top is a line top of the score, over `background`; nothing during a
// MIDI import.
// `record` is the record the box stands on (the current note when negative).
void DrawEditBox(DrawingScope& scope, const NoteBufferRecord& buffer, Surface& surface,
                 Color background = kEditBoxColor, int record = -1);
// Whether record `record` of the score holds the note of `buffer` and the score draws it in a beam group or
// under a triplet figure: the box then lets the score show through, so that the note keeps its beam and
// figure instead of being drawn alone with a flag, and DrawEditBox paints the background only.
bool EditBoxSeesThrough(DrawingScope& scope, const NoteBufferRecord& buffer, int record);
// Paints the edit box's background only.
void ClearEditBox(Surface& surface, Color background = kEditBoxColor);

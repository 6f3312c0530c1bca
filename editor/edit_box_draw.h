// The drawing of the note being entered in the edit box pctEdit: note or rest, tablature, dot, effect,
// the staff and the ledger lines.
#pragma once

#include "core/note_buffer.h"
#include "platform/surface.h"
#include "render/drawing_scope.h"

#include <functional>
#include <optional>

// What the edit box draws with, when it draws; none shows the background only.
using DrawingScopeSource = std::function<std::optional<DrawingScope>()>;

// The edit box's size and background (light yellow: red 255, green 255, blue 221).
constexpr int kEditBoxWidth = 300;
constexpr int kEditBoxHeight = 2000;
constexpr Color kEditBoxColor = 0xDDFFFF;
// The background of the note being heard during playback: pale green (red 200, green 240, blue 200).
constexpr Color kPlayedNoteColor = 0xC8F0C8;

// Draws `buffer` on `surface`, whose top is a line top of the score, over `background`; nothing during a
// MIDI import.
void DrawEditBox(const DrawingScope& scope, const NoteBufferRecord& buffer, Surface& surface,
                 Color background = kEditBoxColor);
// Paints the edit box's background only.
void ClearEditBox(Surface& surface, Color background = kEditBoxColor);

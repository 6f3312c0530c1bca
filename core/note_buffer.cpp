// What the commit of a note leaves of the note being entered.
#include "core/note_buffer.h"

void ClearCommitted(NoteBufferRecord& buffer) {
    buffer.Holes.clear();
    buffer.Breath = 0;
    buffer.Accidental = 0;
    buffer.BarLine = 0;
    buffer.Chord.clear();
    buffer.Dotted = false;
    buffer.Slur = false;
    buffer.Effect = 0;
}

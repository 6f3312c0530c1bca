// The melody's note events, appended as hex text to TrackEvents.
#pragma once

#include <QString>
#include <cstdint>

// Appends to `TrackEvents` the bytes of one note on the first channel: the delay before it, note on
// (90, 12 x octave + semitone, velocity 5F), its duration, note off (80, the same note, velocity 50).
// Delay and duration are 0..kMaxVarLen ticks; the note 0..127.
void AddNoteEvent(QString& TrackEvents, int semitone, int32_t duration, int octave, int32_t delay);

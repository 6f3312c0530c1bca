// One melody note as hex text.
#include "midi/note_event.h"

#include "midi/hex_text.h"

void AddNoteEvent(QString& TrackEvents, int semitone, int32_t duration, int octave, int32_t delay) {
    const int note = 12 * octave + semitone;
    TrackEvents.append(QLatin1Char(' '));
    AppendVarLen(TrackEvents, delay);
    TrackEvents.append(QLatin1String(" 90 "));
    AppendHexByte(TrackEvents, note);
    TrackEvents.append(QLatin1String(" 5F "));
    AppendVarLen(TrackEvents, duration);
    TrackEvents.append(QLatin1String(" 80 "));
    AppendHexByte(TrackEvents, note);
    TrackEvents.append(QLatin1String(" 50"));
}

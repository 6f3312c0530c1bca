// The preview of one listed entry: its melody at its own times.
#include "midi_import/track_preview.h"

#include "core/score.h"
#include "midi/hex_text.h"
#include "midi/midi_file.h"
#include "midi/midi_state.h"
#include "midi_import/quantise.h"
#include "midi_import/store_import.h"
#include "midi_import/track_import.h"

#include <algorithm>

namespace {

constexpr int kPreviewTicksPerQuarter = 480;

int32_t PreviewTicks(int64_t ticks, int ticksPerQuarter) {
    // Multiplied before dividing: 48 ticks at 96 a quarter give 48 * 480 / 96 = 240, while
    // dividing first would give 0. The 64-bit product leaves room for long times.
    const int64_t scaled = ticks * kPreviewTicksPerQuarter / ticksPerQuarter;
    return static_cast<int32_t>(std::clamp<int64_t>(scaled, 0, kMaxVarLen));
}

} // namespace

// Each note is written as a delay, a note on, a length and a note off. `soundEnd`, in the file's
// ticks, is where the last note stopped, and the next delay is measured from there.
QString PreviewTrackEvents(const SmfFile& file, const ImportEntry& entry, int most) {
    const Melody melody = MelodyOf(NotesOf(file, entry), file.ticksPerQuarter);
    QString events;
    int64_t soundEnd = 0;
    int count = 0;
    for (size_t i = 0; i < melody.notes.size() && count < most; ++i, ++count) {
        const MelodyNote& note = melody.notes[i];
        // A note ends where the next one starts.
        const int64_t end = i + 1 < melody.notes.size()
                                ? std::min(note.start + note.length, melody.notes[i + 1].start)
                                : note.start + note.length;
        // Never before the end of the last note, so the delay cannot be negative.
        const int64_t from = std::max(soundEnd, note.start);
        events.append(QLatin1Char(' '));
        AppendVarLen(events, PreviewTicks(from - soundEnd, file.ticksPerQuarter));
        events.append(QLatin1String(" 90 "));
        // MIDI data bytes have their high bit clear; a set bit would be read as a status byte.
        AppendHexByte(events, note.pitch & 0x7F);
        events.append(QLatin1String(" 5F "));
        AppendVarLen(events, PreviewTicks(std::max<int64_t>(end - from, 0), file.ticksPerQuarter));
        events.append(QLatin1String(" 80 "));
        AppendHexByte(events, note.pitch & 0x7F);
        events.append(QLatin1String(" 50"));
        soundEnd = std::max(from, end);
    }
    return events;
}

int16_t PreviewTrack(MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                     const SmfFile& file, const ImportEntry& entry, const QString& path) {
    // The same limit as the import, applied here to notes rather than records.
    midi.TrackEvents = PreviewTrackEvents(file, entry, kImportCapacity);
    midi.TrackCountText = QStringLiteral("02");
    // The preview plays at the file's speed; the score keeps its own.
    const int16_t kept = score.Tempo;
    score.Tempo = static_cast<int16_t>(FileTempo(file));
    const int16_t written = WriteMidiFile(midi, score, errors, writer, path);
    // Put back whether or not the file was written, so no return may come between the change and
    // this line.
    score.Tempo = kept;
    return written;
}

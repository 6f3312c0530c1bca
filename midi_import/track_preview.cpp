// The preview of one channel: its notes end to end.
#include "midi_import/track_preview.h"

#include "midi/hex_text.h"
#include "midi/midi_file.h"
#include "midi/midi_state.h"
#include "midi_import/midi_bytes.h"

namespace {

constexpr int kContinuation = 0x80;

} // namespace

QString PreviewTrackEvents(QByteArrayView data, int channel) {
    const MidiBytes bytes(data);
    const int on = NoteOnStatus(channel);
    const int off = NoteOffStatus(channel);
    QString events;
    int64_t i = 1;
    while (i <= bytes.Size()) {
        if (bytes.At(i) != on) {
            ++i;
            continue;
        }
        const int note = bytes.At(i + 1);
        int first = bytes.At(i + 3);
        int64_t last = i + 3;
        QString delta;
        if (bytes.At(i + 4) != off) {
            ++last;
            AppendHexByte(delta, first | kContinuation);
            delta.append(QLatin1Char(' '));
            first = bytes.At(last);
        }
        // NOTE: the delta's last byte is written without its continuation bit, so that a byte read from a
        // damaged file still ends the variable-length number and the preview file stays well formed.
        AppendHexByte(delta, first & ~kContinuation);
        events.append(QLatin1String(" 00 90 "));
        AppendHexByte(events, note & 0x7F);
        events.append(QLatin1String(" 5F "));
        events.append(delta);
        events.append(QLatin1String(" 80 "));
        AppendHexByte(events, note & 0x7F);
        events.append(QLatin1String(" 50"));
        i = last + 5;
    }
    return events;
}

int16_t PreviewTrack(MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                     QByteArrayView bytes, int channel, const QString& path) {
    midi.TrackEvents = PreviewTrackEvents(bytes, channel);
    midi.TrackCountText = QStringLiteral("02");
    return WriteMidiFile(midi, score, errors, writer, path);
}

// PreviewTrack: the notes of one channel of a MIDI file, one after the other without rests, written as
// a MIDI file of their own for the media player.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>

class ErrorReporter;
class FileWriter;
struct MidiState;
struct ScoreState;

// The melody events of the preview: each note-on of the channel becomes a note on channel 1 at velocity
// 5F lasting the delta read after it (one or two bytes), released at velocity 50.
QString PreviewTrackEvents(QByteArrayView bytes, int channel);

// Fills TrackEvents and TrackCountText ("02") and writes the preview file at `path` (WriteMidiFile).
// Gives 0, or -1 when the file could not be written (reported) or the channel has no note.
int16_t PreviewTrack(MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                     QByteArrayView bytes, int channel, const QString& path);

// PreviewTrack: the melody of one listed entry of a MIDI file, as the import reads it (the highest note of
// each chord, the rests between), written as a MIDI file of its own for the media player.
#pragma once

#include "midi_import/smf_reader.h"
#include "midi_import/track_listing.h"

#include <QString>
#include <cstdint>

class ErrorReporter;
class FileWriter;
struct MidiState;
struct ScoreState;

// The melody events of the preview on channel 1, at 480 ticks a quarter: each note after the silence
// before it, at velocity 5F, released at velocity 50. At most `most` notes.
QString PreviewTrackEvents(const SmfFile& file, const ImportEntry& entry, int most);

// Fills TrackEvents and TrackCountText ("02") and writes the preview file at `path` (WriteMidiFile) at
// the file's first tempo. Gives 0, or -1 when the file could not be written (reported) or the entry has
// no note.
int16_t PreviewTrack(MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                     const SmfFile& file, const ImportEntry& entry, const QString& path);

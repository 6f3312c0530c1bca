// The fixed parts of the MIDI file as hex text: the header chunk, the conductor track, the set-up that
// opens each track and the chunk heading with its length.
#pragma once

#include <QString>

// 4D 54 68 64, length 6, format 1, the track count, and the division of 480 ticks a quarter note.
QString HeaderChunkText(const QString& trackCountText);
// The 31 bytes of the first track: the tempo event of `tempo` beats a minute, an empty name, the time
// signature `beats`/`unit` (with 24 MIDI clocks a click and 8 thirty-seconds a quarter), the end.
QString ConductorTrackText(int tempo, int beats, int unit);

// The 93 bytes that open a track: its name "Piste N", then for its two channels a pitch-bend range of 8
// semitones, the wheel centred, the programs, the volume, the pan centred and controllers 93, 91, 92
// and 95 at 0.
struct TrackSetup {
    int trackNumber = 1;  // the digit of the name
    int firstChannel = 0; // 0-based; the second channel is the next one
    int programA = 0;
    int programB = 0;
    int volume = 0;
};
QString TrackSetupText(const TrackSetup& setup);
// The program byte of an instrument code (its number from 1, in hex): that number minus 1, kept in 0..127.
int ProgramByte(const QString& instrumentCode);
// The volume byte of a volume code (two hex digits), kept in 0..127.
int VolumeByte(const QString& volumeCode);

// "4D 54 72 6B " and the chunk length (the set-up, the end of track and the events of an events text
// `eventChars` characters long once its last character was dropped) as four bytes.
QString TrackHeadingText(qsizetype eventChars);

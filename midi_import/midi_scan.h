// ScanMidiFile: the track count and the track names of a MIDI file, found by looking for meta events
// anywhere in its bytes.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

struct MidiScan {
    int64_t MidiFileSize = 0;
    // The end-of-track markers met.
    int MidiTrackCount = 0;
    // Entry k: the name met after k end-of-track markers (empty when none); as many entries as tracks, and
    // one more for a name after the last marker.
    std::vector<QString> MidiTrackNames;

    // Entry k, or the empty text.
    QString TrackName(int k) const;
};

// Every byte FF is read as the start of a meta event: FF 2F counts a track, FF 03 n reads a name of n
// characters (cp1252). A name cut off by the end of the file keeps the characters that are there.
MidiScan ScanMidiFile(QByteArrayView bytes);

// The entries the import dialog lists: the name of track k (k = 1 .. MidiTrackCount - 1), or "Piste "
// and k. A file of a single track (format 0) lists that track as entry 1.
std::vector<QString> ListedTracks(const MidiScan& scan);
// The caption of the file: the name of track 0, or `fileName` when it has none.
QString FileLabel(const MidiScan& scan, const QString& fileName);

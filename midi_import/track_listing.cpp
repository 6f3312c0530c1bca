// Listing the tracks and channels of a MIDI file.
#include "midi_import/track_listing.h"

#include "files/instruments.h"

#include <algorithm>

namespace {

// Counted from 0: this is channel 10 of General MIDI, kept for percussion.
constexpr int kPercussionChannel = 9;

// The General MIDI name the options dialog gives a program, or its number.
QString ProgramName(int program) {
    // Programs count from 0 and the list from 1: program 0 looks for "01 - ". With the dash in the
    // prefix, "10 - " cannot match an entry "100 - ".
    const QString number = QStringLiteral("%1 - ").arg(program + 1, 2, 10, QLatin1Char('0'));
    for (const QString& entry : InstrumentList()) {
        if (entry.startsWith(number)) {
            return entry.mid(number.size());
        }
    }
    return QStringLiteral("Programme %1").arg(program + 1);
}

// The name written in the track wins, then the percussion channel, then the program. A negative
// program counts as program 0. `channel` is used as an index, so it must not be negative.
QString InstrumentOf(const SmfTrack& track, int channel) {
    if (!track.instrumentName.isEmpty()) {
        return track.instrumentName;
    }
    if (channel == kPercussionChannel) {
        return QStringLiteral("Percussions");
    }
    const int program = track.programs[static_cast<size_t>(channel)];
    return ProgramName(std::max(program, 0));
}

// NotesOf selects by `entry.track` and `entry.channel`, so both are filled in before the notes are
// counted.
ImportEntry EntryOf(const SmfFile& file, int track, int channel) {
    const SmfTrack& t = file.tracks[static_cast<size_t>(track)];
    ImportEntry entry;
    entry.track = track;
    entry.channel = channel;
    entry.name = t.name.trimmed().isEmpty() ? QStringLiteral("Piste %1").arg(track + 1) : t.name.trimmed();
    int firstChannel = -1;
    // Starts at the highest MIDI note so that the first note replaces it. ListEntries asks only
    // for tracks and channels that hold notes.
    entry.lowest = 127;
    for (const SmfNote& note : NotesOf(file, entry)) {
        ++entry.notes;
        entry.lowest = std::min<int>(entry.lowest, note.pitch);
        entry.highest = std::max<int>(entry.highest, note.pitch);
        if (firstChannel < 0) {
            firstChannel = note.channel;
        }
    }
    // An entry for a whole track has no channel of its own, so the instrument is that of its first
    // note's channel.
    entry.instrument = InstrumentOf(t, std::max(firstChannel, 0));
    if (channel >= 0) {
        entry.name += QStringLiteral(", canal %1").arg(channel + 1);
    }
    return entry;
}

} // namespace

std::vector<ImportEntry> ListEntries(const SmfFile& file) {
    std::vector<ImportEntry> entries;
    // A file with one track of format 0 may carry all its parts there, told apart by channel
    // alone.
    const bool byChannel = file.format == 0 && file.tracks.size() == 1;
    for (size_t t = 0; t < file.tracks.size(); ++t) {
        const SmfTrack& track = file.tracks[t];
        if (track.notes.empty()) {
            continue;
        }
        if (!byChannel) {
            // `t` is the index in the file, silent tracks included, so NotesOf finds the same
            // track again.
            entries.push_back(EntryOf(file, static_cast<int>(t), -1));
            continue;
        }
        std::array<bool, 16> used{};
        for (const SmfNote& note : track.notes) {
            used[note.channel] = true;
        }
        // Entries come in channel order, not in the order in which the channels first play.
        for (int c = 0; c < 16; ++c) {
            if (used[static_cast<size_t>(c)]) {
                entries.push_back(EntryOf(file, static_cast<int>(t), c));
            }
        }
    }
    return entries;
}

// A track index out of range gives no notes, and a negative channel gives all the notes of the
// track.
std::vector<SmfNote> NotesOf(const SmfFile& file, const ImportEntry& entry) {
    if (entry.track < 0 || static_cast<size_t>(entry.track) >= file.tracks.size()) {
        return {};
    }
    const std::vector<SmfNote>& all = file.tracks[static_cast<size_t>(entry.track)].notes;
    if (entry.channel < 0) {
        return all;
    }
    std::vector<SmfNote> notes;
    std::copy_if(all.begin(), all.end(), std::back_inserter(notes),
                 [&](const SmfNote& n) { return n.channel == entry.channel; });
    return notes;
}

QString NoteName(int pitch) {
    static const char* const kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // 60 gives 60 % 12 = 0 and 60 / 12 - 1 = 4, so C4; 61 gives C#4. The pitch must not be
    // negative, as it picks the name.
    return QStringLiteral("%1%2").arg(QLatin1String(kNames[pitch % 12])).arg(pitch / 12 - 1);
}

QString EntryText(const ImportEntry& entry) {
    return QStringLiteral("%1 : %2, %3 notes, de %4 à %5")
        .arg(entry.name, entry.instrument)
        .arg(entry.notes)
        .arg(NoteName(entry.lowest), NoteName(entry.highest));
}

QString FileLabel(const SmfFile& file, const QString& fileName) {
    // The first track is asked even when it holds no notes, since many files keep only the title
    // of the piece there.
    const QString first = file.tracks.empty() ? QString() : file.tracks.front().name.trimmed();
    return first.isEmpty() ? fileName : first;
}

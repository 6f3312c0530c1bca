// What the import dialog works on: the file chosen, its scan, the list of its tracks, and the preview
// and import of the track a list entry stands for.
#pragma once

#include "midi_import/midi_scan.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class ErrorReporter;
class FileWriter;
struct MidiImportScope;
struct MidiState;
struct ScoreState;

// List entry k (from 1) stands for track k, read on channel k (0-based channel k - 1): the editor's own
// files, LilyPond's and MuseScore's put the notes of their k-th track on their k-th channel.
constexpr int ChannelOfEntry(int entry) {
    return entry - 1;
}

class MidiImportSession {
public:
    // Reads the file and scans it; false (and nothing listed) when it cannot be read.
    bool Open(const QString& path);
    // Takes the bytes of a file already read, named `path`.
    void Take(const QString& path, QByteArray bytes);

    const QString& Path() const { return path_; }
    // The name shown in lblFichier: the name of track 0, or the file's name without its folder.
    const QString& Label() const { return label_; }
    const std::vector<QString>& Listed() const { return listed_; }

    // Writes the preview of list entry `entry` to `previewPath`; 0, or -1 (reported or no note).
    int16_t Preview(int entry, MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                    const QString& previewPath) const;
    // Imports list entry `entry` into the score, record 0 named `name`; the number of events written.
    int Import(int entry, MidiImportScope& scope, const QString& name) const;

private:
    QString path_;
    QByteArray bytes_;
    QString label_;
    std::vector<QString> listed_;
};

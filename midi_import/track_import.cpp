// The two passes of ImportTrack over the bytes of a MIDI file.
#include "midi_import/track_import.h"

#include "core/score.h"
#include "midi_import/midi_bytes.h"

namespace {

constexpr int kMeta = 0xFF;
// The empty fields after the 13 event fields.
constexpr int kTrailingFields = 13;

enum class Pass { Measure, Write };

QString BoolWord(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString EventRecord(const EventKind& kind, int position, bool sharp, bool rest) {
    const QChar sep(kFieldSeparator);
    QString record = QString::number(kind.kind) + sep + QString::number(position) + sep + sep +
                     QStringLiteral("0") + sep + (sharp ? QStringLiteral("1") : QStringLiteral("0")) + sep +
                     BoolWord(kind.dotted) + sep + BoolWord(rest) + sep + BoolWord(false) + sep + sep +
                     QStringLiteral("0") + sep + QStringLiteral("0") + sep + sep + BoolWord(false) + sep;
    record.append(QString(kTrailingFields, sep));
    return record;
}

// A note-on status of any channel, or a meta event, ends a run of running-status notes.
// NOTE: `b` stands for the delta before the next note, so the run also ends when the byte after it is a
// status byte: read as a note, the FF of the end of track would add a note that the file does not hold.
bool EndsRunningNotes(int b, int next) {
    return (b >> 4) == 0x9 || b == kMeta || next >= 0x80;
}

class TrackReader {
public:
    TrackReader(QByteArrayView data, int channel, ImportedTrack& track)
        : bytes_(data), on_(NoteOnStatus(channel)), off_(NoteOffStatus(channel)), track_(track) {}

    // One pass over the bytes; false when the writing pass reached the record limit.
    bool Run(Pass pass) {
        bool running = false;
        int64_t i = 1;
        while (i <= bytes_.Size()) {
            const int b = bytes_.At(i);
            if (running) {
                if (EndsRunningNotes(b, bytes_.At(i + 1))) {
                    return true;
                }
            } else if (b != on_) {
                ++i;
                continue;
            } else if (pass == Pass::Write && bytes_.At(i - 1) != 0) {
                WriteRest(bytes_.At(i - 1));
            }
            // The event: note, velocity, delta of one or two bytes, then the note-off's status or note.
            const int note = bytes_.At(i + 1);
            int64_t delta = bytes_.At(i + 3);
            int64_t x = i + 4;
            if (const int next = bytes_.At(x); next != off_ && next != on_ && next != note) {
                delta = delta * 256 + next;
                ++x;
            }
            if (bytes_.At(x) == note) {
                running = true;
            }
            i = running ? x + 2 : x + 4;
            if (pass == Pass::Measure) {
                RangeOfNote(track_.ranges, note);
                RangeOfDelta(track_.ranges, delta);
            } else if (!WriteNote(note, delta)) {
                return false;
            }
        }
        return true;
    }

private:
    int NextRecord() const { return 2 + static_cast<int>(track_.records.size()); }

    void WriteRest(int deltaByte) {
        const EventKind kind = KindFromDelta(track_.ranges, deltaByte);
        track_.records.push_back(ImportedRestRecord(kind));
        track_.lastKind = kind;
        track_.lastPosition = 1;
        track_.lastSharp = false;
        track_.lastRest = true;
    }

    bool WriteNote(int note, int64_t delta) {
        const StaffNote staff = PositionOfNote(track_.ranges, note);
        const EventKind kind = KindFromDelta(track_.ranges, delta);
        track_.records.push_back(ImportedNoteRecord(kind, staff));
        track_.lastKind = kind;
        track_.lastPosition = staff.position;
        track_.lastSharp = staff.sharp;
        track_.lastRest = false;
        return NextRecord() <= kLastImportedNoteRecord;
    }

    MidiBytes bytes_;
    int on_;
    int off_;
    ImportedTrack& track_;
};

} // namespace

QString ImportedNoteRecord(const EventKind& kind, const StaffNote& note) {
    return EventRecord(kind, note.position, note.sharp, false);
}

QString ImportedRestRecord(const EventKind& kind) {
    return EventRecord(kind, 1, false, true);
}

ImportedTrack ImportTrack(QByteArrayView data, int channel) {
    ImportedTrack track;
    TrackReader reader(data, channel, track);
    reader.Run(Pass::Measure);
    ChooseOctaveBase(track.ranges);
    reader.Run(Pass::Write);
    return track;
}

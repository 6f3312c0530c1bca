// The records of an imported track.
#include "midi_import/track_import.h"

#include "core/score.h"
#include "midi_import/spelling.h"

#include <cmath>

namespace {

// The fields written one by one end with 13 separators; these 13 bring the record to its 26
// fields.
constexpr int kTrailingFields = 13;
constexpr int kRestPosition = 1;
constexpr int kDefaultTempo = 120;
constexpr int kLongestSignature = 16;
constexpr int kSmallestUnitPower = 4; // the sixteenth

QString BoolWord(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Each field is closed by a separator, the last one included, and two separators in a row leave an
// empty field. Adding or dropping one shifts all the fields after it.
QString EventRecord(const Piece& piece, int position, int sign, bool rest, bool slur) {
    const QChar sep(kFieldSeparator);
    QString record = QString::number(piece.kind) + sep + QString::number(position) + sep + sep +
                     QStringLiteral("0") + sep + QString::number(sign) + sep + BoolWord(piece.dotted) + sep +
                     BoolWord(rest) + sep + BoolWord(piece.triplet) + sep + sep + QStringLiteral("0") + sep +
                     QStringLiteral("0") + sep + sep + BoolWord(slur) + sep;
    record.append(QString(kTrailingFields, sep));
    return record;
}

} // namespace

int FileTempo(const SmfFile& file) {
    if (file.tempos.empty()) {
        return kDefaultTempo;
    }
    // Only the first tempo counts: 500000 microseconds a quarter give 60000000 / 500000 = 120.
    const double bpm = 60000000.0 / file.tempos.front().microsecondsPerQuarter;
    // The upper bound lets PreviewTrack store the result in an int16_t.
    return static_cast<int>(std::clamp<long>(std::lround(bpm), 1, 32767));
}

namespace {

// Strong beats: every dotted quarter in compound times, every beat otherwise.
int StrongBeatEighths(int beats, int unit) {
    // 6/8, 9/8 and 12/8 are compound and give 3 eighths; 3/8 is left out by `beats > 3` and gives
    // 1.
    if (unit == 8 && beats % 3 == 0 && beats > 3) {
        return 3;
    }
    // 4/4 gives 8 / 4 = 2 and 2/2 gives 4. For sixteenths 8 / 16 would truncate to 0, so the
    // result is held at 1.
    return unit <= 8 ? 8 / unit : 1;
}

void ReadSignatures(const SmfFile& file, ImportedTrack& track) {
    int beats = 4;
    int unit = 4;
    if (!file.timeSignatures.empty()) {
        const SmfTimeSignature& first = file.timeSignatures.front();
        // The file stores the unit as a power of two: 6/8 comes as 6 and 3, and 1 << 3 is 8. A
        // signature out of range is dropped whole and 4/4 stays. Zero beats must not pass, as the
        // bar length is computed from them.
        if (first.beats >= 1 && first.beats <= kLongestSignature && first.unitPower <= kSmallestUnitPower) {
            beats = first.beats;
            unit = 1 << first.unitPower;
        }
    }
    SetTrackSignature(track, beats, unit, file.keySignatures.empty() ? 0 : file.keySignatures.front().fifths);
}

// The staff place of every note, the track moved by whole octaves and the notes still outside folded.
std::vector<Spelled> PlaceOnStaff(const std::vector<ScoreEvent>& events, ImportedTrack& track) {
    // Same size and order as `events`, so that ImportTrack can pair them by index; the places of
    // rests keep their default value.
    std::vector<Spelled> spelled(events.size());
    std::vector<int> positions;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].pitch >= 0) {
            spelled[i] = SpellPitch(events[i].pitch, track.fifths);
            positions.push_back(spelled[i].position);
        }
    }
    // The shift is chosen from all the notes together, so this needs a pass of its own before any
    // note is moved.
    track.octaveShift = OctaveShiftInto(positions);
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].pitch < 0) {
            continue;
        }
        // An octave is seven staff places, and places count downwards: a shift of +1 (up) takes a
        // note from 12 to 5.
        spelled[i].position -= 7 * track.octaveShift;
        // A black key just outside the staff may be inside under its other name (A flat, not G sharp).
        if (spelled[i].alteration != 0 && FoldIntoStaff(spelled[i].position) != spelled[i].position) {
            // The place has already been shifted, so the pitch needs the same shift, at 12
            // semitones an octave, before it is spelled again.
            const std::optional<Spelled> other =
                SpellPitchWith(events[i].pitch + 12 * track.octaveShift, -spelled[i].alteration);
            // The other name is taken only when it needs no folding; otherwise the first spelling
            // stays and is folded below.
            if (other && FoldIntoStaff(other->position) == other->position) {
                spelled[i] = *other;
            }
        }
        const int moved = spelled[i].position;
        spelled[i].position = FoldIntoStaff(moved);
        // Counts the notes that folding displaced. Neither the shift of the whole track nor a
        // change of name adds to it.
        track.notesMoved += spelled[i].position != moved ? 1 : 0;
    }
    return spelled;
}

// Appends the records of one track, event by event, and keeps the state that runs across events:
// the signs in force and the time written so far. It holds a reference to the track, whose
// `fifths` must be set before the writer is made.
class RecordWriter {
public:
    // A negative capacity becomes 0; cast directly to size_t it would turn into a huge limit.
    RecordWriter(ImportedTrack& track, int capacity, int64_t barUnits)
        : track_(track), capacity_(static_cast<size_t>(std::max(capacity, 0))), barUnits_(barUnits),
          signs_(track.fifths) {}

    bool Full() const { return track_.records.size() >= capacity_; }

    // False when the score filled up before the event was whole.
    bool Write(const ScoreEvent& event, const Spelled& spelled) {
        if (event.grace) {
            return Piece5(spelled);
        }
        bool first = true;
        bool whole = true;
        // An event may become several records. When the score fills between two of them, those
        // already stored remain and `whole` tells the caller that the event was cut.
        ForEachPiece(event.start, event.length, barUnits_, [&](const Piece& piece) {
            if (Full()) {
                whole = false;
                return false;
            }
            if (event.pitch < 0) {
                signs_.Rest(kRestPosition);
                Store(ImportedRestRecord(piece), piece, kRestPosition, 0, true);
            } else {
                const int sign = signs_.SignFor(spelled);
                // Each piece after the first is tied to the one before: a note cut in three stores
                // False, True, True.
                Store(ImportedNoteRecord(piece, spelled.position, sign, !first), piece, spelled.position,
                      sign, false);
            }
            first = false;
            // Bar ends are found by adding up the pieces written, not from event.start, so
            // silences have to come as events too. The bar is closed after the piece that fills
            // it, which puts the next sign in the new bar.
            time_ += UnitsOf(piece);
            if (barUnits_ > 0 && time_ % barUnits_ == 0) {
                signs_.CloseBar();
            }
            return true;
        });
        return whole;
    }

private:
    // Writes a grace note as a single record of kind 5. It leaves `time_` alone, since a grace
    // note takes no time from the bar.
    bool Piece5(const Spelled& spelled) {
        if (Full()) {
            return false;
        }
        const Piece grace{5, false, false};
        const int sign = signs_.SignFor(spelled);
        Store(ImportedNoteRecord(grace, spelled.position, sign, false), grace, spelled.position, sign, false);
        return true;
    }

    // The one place where a record is added, so the `last` values of the track always match its
    // last record.
    void Store(QString record, const Piece& piece, int position, int sign, bool rest) {
        track_.records.push_back(std::move(record));
        track_.lastPiece = piece;
        track_.lastPosition = position;
        track_.lastSign = sign;
        track_.lastRest = rest;
    }

    ImportedTrack& track_;
    size_t capacity_;
    int64_t barUnits_;
    SignWriter signs_;
    int64_t time_ = 0;
};

} // namespace

// Sets the values and builds the record from them in one go, so the two agree. `unit` must not be
// 0, as StrongBeatEighths divides by it. Five empty fields separate the key from the strong beat,
// and five more close the record.
void SetTrackSignature(ImportedTrack& track, int beats, int unit, int fifths, int openingBar) {
    track.beats = beats;
    track.unit = unit;
    track.fifths = fifths;
    track.strongBeatEighths = StrongBeatEighths(track.beats, track.unit);
    const QChar sep(kFieldSeparator);
    track.signatureRecord = QStringLiteral("10") + sep + QString::number(track.beats) + sep +
                            QString::number(track.unit) + sep + KeyDigits(track.fifths) + sep +
                            QString(5, sep) + QString::number(track.strongBeatEighths) + sep +
                            QString::number(openingBar) + sep + QString(5, sep);
}

QString ImportedNoteRecord(const Piece& piece, int position, int sign, bool slur) {
    return EventRecord(piece, position, sign, false, slur);
}

// Rests have a fixed place, no sign and no tie, even when one silence is cut into several pieces.
QString ImportedRestRecord(const Piece& piece) {
    return EventRecord(piece, kRestPosition, 0, true, false);
}

// The signatures come first, because the bar length, the spelling and the signs depend on them.
// The melody is then taken from the entry's notes, quantised, placed on the staff and written
// until the records reach `capacity`.
ImportedTrack ImportTrack(const SmfFile& file, const ImportEntry& entry, int capacity) {
    ImportedTrack track;
    track.damage = file.damage;
    track.tempo = FileTempo(file);
    ReadSignatures(file, track);
    // A bar in score units: 4/4 gives 4 quarters and 6/8 gives 6 * 4 / 8 = 3 quarters.
    const int64_t barUnits = int64_t(track.beats) * 4 * kUnitsPerQuarter / track.unit;
    const Melody melody = MelodyOf(NotesOf(file, entry), file.ticksPerQuarter);
    int onSameStart = 0;
    const std::vector<ScoreEvent> events =
        QuantiseMelody(melody.notes, file.ticksPerQuarter, barUnits, onSameStart);
    // Two sources: notes dropped under a higher one, and notes that quantising brought onto the
    // same start.
    track.chordNotesLeftOut = melody.chordNotesLeftOut + onSameStart;
    const std::vector<Spelled> spelled = PlaceOnStaff(events, track);
    RecordWriter writer(track, capacity, barUnits);
    // Shared by both loops: the second starts at the event that failed, so a note written only in
    // part counts as not fitted.
    size_t i = 0;
    for (; i < events.size(); ++i) {
        const bool whole = writer.Write(events[i], spelled[i]);
        if (!whole) {
            break;
        }
        track.notes += events[i].pitch >= 0 ? 1 : 0;
    }
    for (; i < events.size(); ++i) {
        track.notesNotFitted += events[i].pitch >= 0 ? 1 : 0;
    }
    return track;
}

// One sentence for each thing that was changed or lost. With none, the text is empty and the
// dialog shows no message.
QString ImportSummary(const ImportedTrack& track) {
    QStringList said;
    if (!track.damage.isEmpty()) {
        said << QStringLiteral("Le fichier est endommagé (%1) : seul ce qui précède a été lu.")
                    .arg(track.damage);
    }
    if (track.chordNotesLeftOut > 0) {
        said << QStringLiteral(
                    "%1 notes jouées avec une note plus haute (accords) ont été laissées de côté : "
                    "la note la plus haute est gardée.")
                    .arg(track.chordNotesLeftOut);
    }
    if (track.octaveShift != 0) {
        said << QStringLiteral("La piste a été déplacée de %1 octave(s) vers %2 pour tenir sur la portée.")
                    .arg(std::abs(track.octaveShift))
                    .arg(track.octaveShift > 0 ? QStringLiteral("le haut") : QStringLiteral("le bas"));
    }
    if (track.notesMoved > 0) {
        said << QStringLiteral("%1 notes hors de la portée ont été ramenées sur la portée par octaves.")
                    .arg(track.notesMoved);
    }
    if (track.notesNotFitted > 0) {
        said << QStringLiteral("%1 notes n'ont pas tenu dans la partition, qui est pleine.")
                    .arg(track.notesNotFitted);
    }
    if (said.isEmpty()) {
        return QString();
    }
    // The count is added after the test for emptiness; put in earlier, it would make every import
    // give a message.
    said.prepend(QStringLiteral("%1 notes importées.").arg(track.notes));
    return said.join(QLatin1Char('\n'));
}

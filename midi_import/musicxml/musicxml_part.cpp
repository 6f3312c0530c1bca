// The notes, rests, signatures, bar lines, chords and texts of one MusicXML staff as the score's records.
#include "midi_import/musicxml/musicxml_part.h"

#include "core/note_buffer.h"
#include "core/score.h"
#include "midi_import/musicxml/musicxml_chords.h"
#include "midi_import/musicxml/musicxml_tab.h"
#include "midi_import/quantise.h"
#include "midi_import/spelling.h"
#include "models/assistants.h"

#include <QMap>
#include <algorithm>
#include <utility>

namespace {

// Rests have no pitch, so they share this one position, in the record, in the sign writer and in
// the track's last position alike.
constexpr int kRestPosition = 1;
constexpr int kDefaultTempo = 120;
// Follows the kinds 0 to 4 that KindOfType gives for whole to 16th.
constexpr int kGraceKind = 5;
// Twice the records a score holds: what an import can write, and the notes after it counted.
constexpr size_t kEventLimit = 2 * kLastSlot;
constexpr int kStepSemitones[7] = {0, 2, 4, 5, 7, 9, 11};

// The MIDI number, with C4 at 60. F sharp 5 is step 3, octave 5, alter 1: 12 * 6 + 5 + 1 = 78. The
// step must be within 0 to 6, which the reader's StepOf ensures.
int PitchOf(const MxPitch& pitch) {
    return 12 * (pitch.octave + 1) + kStepSemitones[pitch.step] + pitch.alter;
}

// The staff position of a written step: C5, the C of the third space, is position 9.
int PositionOf(const MxPitch& pitch) {
    // Positions fall as the pitch rises, seven to an octave: D5 is 8, B5 is 3 and C4 is 9 + 7 =
    // 16. The alteration has no part in it.
    return 9 - 7 * (pitch.octave - 5) - pitch.step;
}

// A note or rest between the walk, which fills in its rhythm, pitch and marks, and WriteRecords,
// which turns it into record text.
struct Event {
    Piece piece;
    bool rest = false;
    bool slur = false;
    Spelled spelled;
    // The sounding pitch as the file writes it, -1 for a rest. Chord notes and ties are compared
    // by it, and it does not follow the note when PlaceOnStaff moves its position.
    int pitch = -1;
    QString holes;
    int breath = 0;
    int effect = 0;
    QString text;
    QString chord;
    // The units digit tells the bar (2 double, 3 closing, 4 opening repeat, 5 closing and
    // opening), the tens how often a closing repeat is taken: 13 is a closing repeat taken once.
    int barLine = 0;
    int measure = 0;
    // Set when the holes come from a lyric or from the tied note before; WriteRecords then leaves
    // the model out.
    bool tabbed = false;
};

// What the score cannot hold, each kind with the bars it touched, in the order first met.
class NotHeld {
public:
    void Add(const QString& what, const QString& bar) {
        if (!bars_.contains(what))
            order_ << what;
        // Comparing with the last bar alone is enough to drop repeats, because the walk reports
        // bars in document order: 3, 3, 4 is kept as 3, 4.
        QStringList& bars = bars_[what];
        if (bars.isEmpty() || bars.back() != bar)
            bars << bar;
    }
    QStringList Lines() const {
        QStringList lines;
        for (const QString& what : order_)
            lines
                << QStringLiteral("%1 (mesures %2)").arg(what, bars_.value(what).join(QStringLiteral(", ")));
        return lines;
    }

private:
    // QMap sorts by its keys, so the order in which the kinds were met has to be kept apart.
    QStringList order_;
    QMap<QString, QStringList> bars_;
};

// A note type's record kind; `shorter`/`longer` tell a value the score does not write.
int KindOfType(const QString& type, bool& shorter, bool& longer) {
    static const QStringList kTypes = {QStringLiteral("whole"), QStringLiteral("half"),
                                       QStringLiteral("quarter"), QStringLiteral("eighth"),
                                       QStringLiteral("16th")};
    const int kind = static_cast<int>(kTypes.indexOf(type));
    if (kind >= 0)
        return kind;
    // A value outside the list takes the nearest kind there is: a breve gives 0 (whole) with
    // `longer` set, a 32nd gives 4 (16th) with `shorter` set.
    longer =
        type == QLatin1String("breve") || type == QLatin1String("long") || type == QLatin1String("maxima");
    shorter = !longer;
    return longer ? 0 : 4;
}

// Walk reads the part's items in order and hands them to Note, Forward, Barline or Attribute.
// Events are added through Push alone, which stamps them with the current measure and the chord
// and text waiting. The entry and the part are held by reference and must outlive the walk.
struct StaffWalk {
    StaffWalk(const MusicXmlEntry& entry, const MxPart& part) : entry(entry), part(part) {}

    const MusicXmlEntry& entry;
    const MxPart& part;
    std::vector<Event> events;
    NotHeld notHeld;
    int divisions = 1;
    // -1 until the first note or rest on the staff, whose voice is then kept for the whole part,
    // whatever its number.
    int voice = -1;
    int tempo = 0;
    bool haveKey = false;
    int fifths = 0;
    bool haveTime = false;
    int beats = 4;
    int beatType = 4;
    bool noteSeen = false;
    int chordNotesLeftOut = 0;
    int notesPastTheLimit = 0;
    // A chord or words stand before their note in the file, so they wait here for the next event
    // pushed.
    QString pendingChord;
    QString pendingText;
    int measure = 0;
    bool slurOpen = false;

    // In a part with one staff the item's staff number is ignored, so an odd number there loses
    // nothing.
    bool OnStaff(int staff) const { return part.staves <= 1 || staff == entry.staff; }
    // Valid only during Walk: once its loop has ended, `measure` is one past the last measure.
    QString Bar() const { return part.measures[static_cast<size_t>(measure)].number; }

    // Past what any score holds the events are only counted: a file may write any length of silence.
    bool Full() const { return events.size() >= kEventLimit; }

    void Push(Event event) {
        if (Full()) {
            // Rests past the limit are dropped without a trace; notes are counted, and reach the
            // track as notes that did not fit.
            notesPastTheLimit += event.rest ? 0 : 1;
            return;
        }
        event.measure = measure;
        // The exchange empties what was waiting, so a chord or text lands on one event and is not
        // repeated on the next.
        event.chord = std::exchange(pendingChord, QString());
        event.text = std::exchange(pendingText, QString());
        events.push_back(std::move(event));
    }

    // A length in divisions written as rests of the score's values.
    void PushRests(int duration) {
        // With 4 divisions a quarter, a duration of 6 is one and a half quarters. The product is
        // taken in 64 bits since the reader lets a duration reach a million. The result is at
        // least 1, so callers must keep out lengths that should give nothing.
        const int64_t units =
            std::max<int64_t>(1, int64_t(duration) * kUnitsPerQuarter / std::max(1, divisions));
        ForEachPiece(0, units, units, [this](const Piece& piece) {
            Event rest;
            rest.piece = piece;
            rest.rest = true;
            Push(rest);
            return !Full();
        });
    }

    void Attribute(const MxItem& item) {
        switch (item.kind) {
        case MxItem::Kind::Divisions:
            divisions = std::max(1, item.value);
            break;
        case MxItem::Kind::Key:
            // The first key holds for the whole track. A later, different one is reported but not
            // applied, so the signs are still worked out against the first. The time signature
            // below follows the same rule.
            if (haveKey && item.value != fifths)
                notHeld.Add(QStringLiteral("un changement d'armure"), Bar());
            if (!haveKey)
                fifths = std::clamp(item.value, -7, 7);
            haveKey = true;
            break;
        case MxItem::Kind::Time:
            if (haveTime && (item.value != beats || item.value2 != beatType))
                notHeld.Add(QStringLiteral("un changement de mesure"), Bar());
            if (!haveTime) {
                beats = std::clamp(item.value, 1, 16);
                beatType = item.value2;
            }
            haveTime = true;
            break;
        case MxItem::Kind::Clef:
            // A clef before the first note taken is the opening clef, not a change.
            if (noteSeen && OnStaff(item.staff))
                notHeld.Add(QStringLiteral("un changement de clé"), Bar());
            break;
        case MxItem::Kind::Tempo:
            // The first tempo met is kept, and later ones are passed over without a report.
            if (tempo == 0)
                tempo = item.value;
            break;
        case MxItem::Kind::Harmony:
            if (OnStaff(item.staff)) {
                const std::optional<QString> chord = ChordTextOfHarmony(item.harmony);
                if (!chord)
                    notHeld.Add(QStringLiteral("des accords que le dialogue des accords ne construit pas"),
                                Bar());
                // A chord that cannot be built also clears the one waiting, which would otherwise
                // land on a note it was not written for.
                pendingChord = chord.value_or(QString());
            }
            break;
        case MxItem::Kind::Words:
            if (OnStaff(item.staff))
                pendingText = pendingText.isEmpty() ? item.text : pendingText + QLatin1Char(' ') + item.text;
            break;
        default:
            break;
        }
    }

    // The highest note of a chord is kept: a higher chord note takes the place of the one before it.
    void ChordNote(const MxNote& note) {
        // One note of a chord is kept whichever is highest, so each further note counts as one
        // left out: C5, E5, G5 ends as G5 with a count of 2.
        ++chordNotesLeftOut;
        if (events.empty() || events.back().rest || note.rest)
            return;
        Event& top = events.back();
        const int pitch = PitchOf(note.pitch);
        // Only pitch and spelling are replaced. The rhythm, slur, holes and texts stay those of
        // the chord's first note.
        if (pitch > top.pitch) {
            top.pitch = pitch;
            top.spelled = {PositionOf(note.pitch), note.pitch.alter};
        }
    }

    // A note tied to the one before carries no tab of its own: it is the same note, played on.
    void TakeTabOfTiedNote(Event& event) const {
        // The copy needs the same sounding pitch and a note before that is itself tabbed. Marking
        // this one tabbed carries the holes along a chain of ties: the third note takes them from
        // the second.
        if (events.empty() || events.back().rest || events.back().pitch != event.pitch ||
            !events.back().tabbed)
            return;
        event.holes = events.back().holes;
        event.breath = events.back().breath;
        event.effect = events.back().effect;
        event.tabbed = true;
    }

    Piece PieceOf(const MxNote& note) {
        Piece piece;
        // A grace note returns early, so its dots and tuplet are neither kept nor reported.
        if (note.grace) {
            piece.kind = kGraceKind;
            return piece;
        }
        bool shorter = false;
        bool longer = false;
        piece.kind = KindOfType(note.type, shorter, longer);
        if (shorter)
            notHeld.Add(QStringLiteral("des valeurs plus brèves que la double croche"), Bar());
        if (longer)
            notHeld.Add(QStringLiteral("des valeurs plus longues que la ronde"), Bar());
        piece.dotted = note.dots > 0;
        if (note.dots > 1)
            notHeld.Add(QStringLiteral("des doubles points"), Bar());
        // Three in the time of two is the one tuplet a record holds. Others, such as 5 in the time
        // of 4, keep their plain type and are reported.
        if (note.actual == 3 && note.normal == 2)
            piece.triplet = true;
        else if (note.actual != note.normal)
            notHeld.Add(QStringLiteral("des n-olets autres que les triolets"), Bar());
        return piece;
    }

    void Note(const MxNote& note) {
        if (!OnStaff(note.staff))
            return;
        if (voice < 0)
            voice = note.voice;
        // The voice is tested before the chord mark, so a chord in another voice cannot change the
        // last event of the voice taken.
        if (note.voice != voice) {
            if (!note.rest)
                notHeld.Add(QStringLiteral("une deuxième voix"), Bar());
            return;
        }
        if (note.chord) {
            ChordNote(note);
            return;
        }
        noteSeen = true;
        // A rest without a type, as a rest for a whole measure is often written, is known only by
        // its duration.
        if (note.rest && note.type.isEmpty()) {
            PushRests(note.duration);
            return;
        }
        Event event;
        event.piece = PieceOf(note);
        event.rest = note.rest;
        if (!note.rest) {
            // A tie, or a slur over several notes: each note after the first is slurred to the one before.
            event.slur = !note.grace && (note.tieStop || note.slurStop || slurOpen);
            // Updated after event.slur is set, so the note that opens a slur is not itself
            // slurred. Over start, middle and stop the events get false, true, true, and slurOpen
            // goes true, true, false.
            slurOpen = (slurOpen || note.slurStart) && !note.slurStop;
            event.pitch = PitchOf(note.pitch);
            event.spelled = {PositionOf(note.pitch), note.pitch.alter};
            if (std::abs(note.pitch.alter) > 1) {
                notHeld.Add(QStringLiteral("des doubles dièses ou doubles bémols"), Bar());
                // One sign cannot write a double alteration, so the sounding pitch is spelled
                // again within the key. F double sharp 5 has pitch 79, the same as G5.
                event.spelled = SpellPitch(event.pitch, fifths);
            }
            // A note's own lyric goes before the holes of the note it is tied to.
            const std::optional<LyricTab> tab = LyricTabOf(note.lyric);
            if (tab) {
                event.holes = tab->holes;
                event.breath = tab->breath;
                event.effect = tab->effect;
                event.tabbed = true;
            } else if (note.tieStop) {
                TakeTabOfTiedNote(event);
            }
        }
        Push(event);
    }

    // A forward in the voice taken is time that voice leaves silent.
    void Forward(const MxItem& item) {
        // The length is tested here because PushRests would turn zero into a rest. A forward met
        // before the voice is chosen is left out.
        if (OnStaff(item.staff) && voice >= 0 && item.note.voice == voice && item.value > 0)
            PushRests(item.value);
    }

    // Bar lines: a measure's closing bar on its last event, a repeat opening the next measure there too
    // (or after the signature, before the first event).
    void Barline(const MxBarline& bar, int& openingBar, int lastEvent) {
        if (bar.ending)
            notHeld.Add(QStringLiteral("des fins alternatives"), Bar());
        if (bar.left) {
            if (!bar.forwardRepeat)
                return;
            int& code = lastEvent < 0 ? openingBar : events[static_cast<size_t>(lastEvent)].barLine;
            // A closing repeat already there becomes a double one and keeps its count, 13 giving
            // 15; any other code is replaced by a plain opening repeat, 4.
            code = code % 10 == 3 ? code + 2 : 4;
            return;
        }
        // A closing bar before the first event has no record to stand on and is dropped.
        if (lastEvent < 0)
            return;
        int& code = events[static_cast<size_t>(lastEvent)].barLine;
        // `times` counts the playings, the code the repeats: absent or 2 gives 13, 3 gives 23, and
        // 11 or more stops at 103.
        if (bar.backwardRepeat)
            code = 3 + 10 * std::clamp(bar.times > 1 ? bar.times - 1 : 1, 1, 10);
        else if (bar.style == QLatin1String("light-heavy"))
            code = 3;
        else if (bar.style == QLatin1String("light-light") || bar.style == QLatin1String("heavy-light"))
            code = 2;
    }

    // Time is not tracked. Backups fall through to Attribute, which ignores them, and this works
    // because a single voice is kept, its events following one another in the document. The loop
    // runs on the member `measure`, which Bar and Push read.
    void Walk(int& openingBar) {
        for (measure = 0; measure < static_cast<int>(part.measures.size()); ++measure) {
            // The last event of the measures before. A left bar line goes there even when notes of
            // this measure have already been read; at -1 it goes to the opening bar.
            const int before = static_cast<int>(events.size()) - 1;
            for (const MxItem& item : part.measures[static_cast<size_t>(measure)].items) {
                if (item.kind == MxItem::Kind::Note)
                    Note(item.note);
                else if (item.kind == MxItem::Kind::Forward)
                    Forward(item);
                else if (item.kind == MxItem::Kind::Barline)
                    Barline(item.bar, openingBar,
                            item.bar.left ? before : static_cast<int>(events.size()) - 1);
                else
                    Attribute(item);
            }
        }
    }
};

// The whole track moved by octaves onto the staff, then the notes still outside folded one by one.
void PlaceOnStaff(std::vector<Event>& events, ImportedTrack& track) {
    std::vector<int> positions;
    for (const Event& e : events)
        if (!e.rest)
            positions.push_back(e.spelled.position);
    // One shift is found for all the notes together, so the melody keeps its shape wherever it
    // can; rests have no say in it.
    track.octaveShift = OctaveShiftInto(positions);
    for (Event& e : events) {
        if (e.rest)
            continue;
        // An octave is seven positions: with a shift of 1, C4 at 16 moves to 9, where C5 is
        // written. Only notes that FoldIntoStaff moves further count in notesMoved.
        const int moved = e.spelled.position - 7 * track.octaveShift;
        e.spelled.position = FoldIntoStaff(moved);
        track.notesMoved += e.spelled.position != moved ? 1 : 0;
    }
}

// The holes auto-tab gives the note from the model's cell of its sounding pitch.
void TabFromModel(Event& e, ModelState& model) {
    // The model is asked by staff position, so PlaceOnStaff must have run first. The alteration is
    // passed as 1 for a sharp, 2 for a flat and 0 for neither.
    TabFromNote(model, e.spelled.position, e.spelled.alteration > 0 ? 1 : e.spelled.alteration < 0 ? 2 : 0);
    e.holes = model.AutoTabHoles;
    // When no holes are found, breath and effect are written as 0 whatever the model holds.
    e.breath = e.holes.isEmpty() ? 0 : model.AutoTabBreath;
    e.effect = !e.holes.isEmpty() && model.AutoTabBend != 0 ? 1 : 0;
}

// `sign` is the accidental to print as the sign writer decided it, which need not be the note's
// alteration: the key or an earlier sign in the bar may already give it.
QString RecordOf(const Event& e, int sign) {
    NoteBufferRecord buffer;
    buffer.Kind = static_cast<int16_t>(e.piece.kind);
    buffer.Position = static_cast<int16_t>(e.rest ? kRestPosition : e.spelled.position);
    buffer.Holes = e.holes;
    buffer.Breath = static_cast<int16_t>(e.breath);
    buffer.Accidental = static_cast<int16_t>(sign);
    buffer.Dotted = e.piece.dotted;
    buffer.Rest = e.rest;
    buffer.Triplet = e.piece.triplet;
    buffer.Text = e.text;
    buffer.Effect = static_cast<int16_t>(e.effect);
    buffer.BarLine = static_cast<int16_t>(e.barLine);
    buffer.Chord = e.chord;
    buffer.Slur = e.slur;
    return EventRecordText(buffer);
}

void WriteRecords(std::vector<Event>& events, MusicXmlTrack& out, int capacity, ModelState* model) {
    ImportedTrack& track = out.track;
    // The signs are worked out against track.fifths, so the track's signature has to be set before
    // this function is called.
    SignWriter signs(track.fifths);
    int measure = events.empty() ? 0 : events.front().measure;
    size_t i = 0;
    for (; i < events.size() && static_cast<int>(track.records.size()) < capacity; ++i) {
        Event& e = events[i];
        if (!e.rest && !e.tabbed && model)
            TabFromModel(e, *model);
        // The bar is closed before the sign of its first new event is chosen, since an accidental
        // lasts only to the end of its bar.
        if (e.measure != measure) {
            signs.CloseBar();
            measure = e.measure;
        }
        int sign = 0;
        if (e.rest)
            signs.Rest(kRestPosition);
        else
            sign = signs.SignFor(e.spelled);
        track.records.push_back(RecordOf(e, sign));
        track.notes += e.rest ? 0 : 1;
        track.lastPiece = e.piece;
        track.lastPosition = e.rest ? kRestPosition : e.spelled.position;
        track.lastSign = sign;
        track.lastRest = e.rest;
    }
    // `i` goes on from where the capacity stopped the first loop. The count adds to the notes
    // already lost past the walk's limit.
    for (; i < events.size(); ++i)
        track.notesNotFitted += events[i].rest ? 0 : 1;
}

// Every voice on the staff is counted, a chord as one note, so the listing can show more notes
// than an import of one voice brings in.
int NotesOnStaff(const MxPart& part, int staff) {
    int notes = 0;
    for (const MxMeasure& measure : part.measures)
        for (const MxItem& item : measure.items)
            if (item.kind == MxItem::Kind::Note && !item.note.rest && !item.note.chord &&
                (part.staves <= 1 || item.note.staff == staff))
                ++notes;
    return notes;
}

} // namespace

std::vector<MusicXmlEntry> MusicXmlEntries(const MxScore& score) {
    std::vector<MusicXmlEntry> entries;
    for (size_t p = 0; p < score.parts.size(); ++p) {
        const MxPart& part = score.parts[p];
        for (int staff = 1; staff <= part.staves; ++staff) {
            // An unnamed part is called by its place, from 1. With two staves the second part's
            // entries read "Partie 2, portée 1" and "Partie 2, portée 2".
            QString name = part.name.isEmpty() ? QStringLiteral("Partie %1").arg(p + 1) : part.name;
            if (part.staves > 1)
                name += QStringLiteral(", portée %1").arg(staff);
            entries.push_back({static_cast<int>(p), staff, name, NotesOnStaff(part, staff)});
        }
    }
    return entries;
}

QStringList MusicXmlListing(const std::vector<MusicXmlEntry>& entries) {
    QStringList lines;
    for (size_t i = 0; i < entries.size(); ++i)
        lines << QStringLiteral("%1. %2 (%3 notes)").arg(i + 1).arg(entries[i].name).arg(entries[i].notes);
    return lines;
}

// The order matters: the walk gives the signature and the opening bar, the signature gives the key
// for the signs, and the notes must be on the staff before the records take their positions.
// `entry.part` must be an index into `score.parts`; it is not checked.
MusicXmlTrack ImportMusicXmlEntry(const MxScore& score, const MusicXmlEntry& entry, int capacity,
                                  ModelState* model) {
    MusicXmlTrack out;
    out.title = score.title;
    out.composer = score.composer;
    StaffWalk walk(entry, score.parts[static_cast<size_t>(entry.part)]);
    int openingBar = 0;
    walk.Walk(openingBar);
    // A power of two shares no bit with the number below it: 8 & 7 is 0 and 8 is kept, while 6 & 5
    // is 4 and the unit falls back to 4.
    const int unit = walk.beatType >= 1 && walk.beatType <= 16 && (walk.beatType & (walk.beatType - 1)) == 0
                         ? walk.beatType
                         : 4;
    SetTrackSignature(out.track, walk.beats, unit, walk.fifths, openingBar);
    // The upper bound is the largest value of a signed 16-bit number. Without a tempo in the file
    // the default is taken.
    out.track.tempo = walk.tempo > 0 ? std::clamp(walk.tempo, 1, 32767) : kDefaultTempo;
    out.track.chordNotesLeftOut = walk.chordNotesLeftOut;
    out.track.notesNotFitted = walk.notesPastTheLimit;
    PlaceOnStaff(walk.events, out.track);
    WriteRecords(walk.events, out, capacity, model);
    out.notHeld = walk.notHeld.Lines();
    return out;
}

QString MusicXmlImportSummary(const MusicXmlTrack& track) {
    QString summary = ImportSummary(track.track);
    if (track.notHeld.isEmpty())
        return summary;
    // ImportSummary may have nothing to say; the note count then stands in, so that the list of
    // what was left out does not open the message.
    if (summary.isEmpty())
        summary = QStringLiteral("%1 notes importées.").arg(track.track.notes);
    return summary + QStringLiteral("\nLa partition ne peut pas écrire : ") +
           track.notHeld.join(QStringLiteral(" ; ")) + QLatin1Char('.');
}

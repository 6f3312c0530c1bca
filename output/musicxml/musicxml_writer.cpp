// Writing the score as MusicXML: every note, mark and text of the records, escaped as XML.
#include "output/musicxml/musicxml_writer.h"

#include "core/event_record.h"
#include "core/score.h"
#include "core/staff_pitch.h"
#include "midi/event_values.h"
#include "output/musicxml/musicxml_values.h"
#include "output/musicxml/xml_text_writer.h"
#include "output/text_tab/tab_pitch.h"
#include "output/text_tab/tab_writing.h"
#include "render/layout_state.h"

#include <array>

namespace {

// Record 0 holds the properties and record 1 supplies the bar line that opens the first measure,
// so the notes start at 2.
constexpr int kFirstEvent = 2;
constexpr int kPropertyTitle = 0;
constexpr int kPropertyAuthor = 1;
constexpr int kPropertyHarmonica = 3;
// NoteTypeOfKind calls this kind an eighth. What makes it a grace note is the grace element and
// the absence of a duration.
constexpr int kGraceKind = 5;
constexpr int kHarmonicaProgram = 23; // General MIDI, counted from 1
// MusicXML accepts octaves 0 to 9 only, so an event outside them is reported as skipped rather
// than written.
constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 9;
// The part list and the part must carry the same id, or a reader cannot connect the music with its
// declaration. kInstrumentId ties the instrument to its MIDI settings in the same way.
const QString kPartId = QStringLiteral("P1");
const QString kInstrumentId = QStringLiteral("P1-I1");
constexpr std::array<const char*, 7> kSteps = {"C", "D", "E", "F", "G", "A", "B"};

// The sign drawn beside the note, empty when there is none. The sounding pitch does not depend on
// it: Event takes that from AlterInForce.
QString AccidentalName(int accidental) {
    switch (accidental) {
    case 1:
        return QStringLiteral("sharp");
    case 2:
        return QStringLiteral("flat");
    case 3:
        return QStringLiteral("natural");
    default:
        return QString();
    }
}

// Writes one document in one forward pass. The tie, slur and tuplet members carry what one event
// decided to the next and are never reset, so an instance serves for a single Write. It keeps a
// reference to the source, which must outlive it.
class ScoreWriter {
public:
    ScoreWriter(const MusicXmlSource& source, QByteArray& bytes) : s_(source), xml_(bytes) {}

    // The order of the elements is fixed by the MusicXML DTD: work, movement title,
    // identification, part list, part. The list returned is filled by Event while Measures runs,
    // so it is complete only at the end.
    QStringList Write() {
        const RecordFields properties(s_.score.Partition[0]);
        xml_.StartDocument();
        xml_.Dtd(QStringLiteral("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 3.1 "
                                "Partwise//EN\" \"http://www.musicxml.org/dtds/partwise.dtd\">"));
        xml_.StartElement(QStringLiteral("score-partwise"));
        xml_.Attribute(QStringLiteral("version"), QStringLiteral("3.1"));
        xml_.StartElement(QStringLiteral("work"));
        xml_.TextElement(QStringLiteral("work-title"), properties.Text(kPropertyTitle));
        xml_.EndElement();
        xml_.TextElement(QStringLiteral("movement-title"), properties.Text(kPropertyTitle));
        xml_.StartElement(QStringLiteral("identification"));
        xml_.StartElement(QStringLiteral("creator"));
        xml_.Attribute(QStringLiteral("type"), QStringLiteral("composer"));
        xml_.Characters(properties.Text(kPropertyAuthor));
        xml_.EndElement();
        xml_.StartElement(QStringLiteral("encoding"));
        xml_.TextElement(QStringLiteral("software"), QStringLiteral("Brisalto"));
        xml_.EndElement();
        xml_.EndElement();
        PartList(properties.Text(kPropertyHarmonica));
        xml_.StartElement(QStringLiteral("part"));
        xml_.Attribute(QStringLiteral("id"), kPartId);
        Measures();
        xml_.EndElement();
        xml_.EndElement();
        xml_.EndDocument();
        return skipped_;
    }

private:
    void PartList(const QString& harmonica) {
        // An unnamed harmonica still needs a part name, and the same fallback serves as the
        // instrument name.
        const QString name = harmonica.isEmpty() ? QStringLiteral("Harmonica") : harmonica;
        xml_.StartElement(QStringLiteral("part-list"));
        xml_.StartElement(QStringLiteral("score-part"));
        xml_.Attribute(QStringLiteral("id"), kPartId);
        xml_.TextElement(QStringLiteral("part-name"), name);
        xml_.StartElement(QStringLiteral("score-instrument"));
        xml_.Attribute(QStringLiteral("id"), kInstrumentId);
        xml_.TextElement(QStringLiteral("instrument-name"), name);
        xml_.EndElement();
        xml_.StartElement(QStringLiteral("midi-instrument"));
        xml_.Attribute(QStringLiteral("id"), kInstrumentId);
        xml_.TextElement(QStringLiteral("midi-channel"), QStringLiteral("1"));
        // MusicXML counts programs from 1, as the constant does; the byte in a MIDI message would
        // be one less.
        xml_.TextElement(QStringLiteral("midi-program"), QString::number(kHarmonicaProgram));
        xml_.EndElement();
        xml_.EndElement();
        xml_.EndElement();
    }

    // Stops at the first empty record, so records after a gap are not exported. Gives 1 when
    // record 2 is empty, which Measures recognises as a score without events.
    int LastEvent() const {
        int last = kFirstEvent - 1;
        while (last + 1 < kRecordCount && !s_.score.Partition[last + 1].isEmpty()) {
            ++last;
        }
        return last;
    }

    // A bar is placed with the record that follows it, so the bar after r is found at r + 1, and a
    // nonzero X means there is one. The size test keeps the last record from reading past the
    // array.
    bool BarAfter(int r) const {
        return r + 1 < static_cast<int>(s_.layout.BarPlace.size()) && s_.layout.BarPlace[r + 1].X != 0;
    }

    // Cuts the events into measures where the layout placed bars. With records 2 to 5 and a bar
    // placed at record 4, measure 1 holds records 2 and 3 and measure 2 holds 4 and 5. One measure
    // is open whenever Event runs, since Event writes into it.
    void Measures() {
        const int last = LastEvent();
        int number = 1;
        OpenMeasure(number, ReadEventRecord(s_.score.Partition[1]).BarLine);
        // Key, time, clef and tempo are written once, in the first measure and ahead of its notes,
        // so that they apply from the start.
        Attributes();
        Tempo();
        // Each record is read once: as the next one, then as the one written.
        EventFields e =
            last >= kFirstEvent ? ReadEventRecord(s_.score.Partition[kFirstEvent]) : EventFields{};
        for (int r = kFirstEvent; r <= last; ++r) {
            EventFields next = r < last ? ReadEventRecord(s_.score.Partition[r + 1]) : EventFields{};
            Event(r, e, next);
            // The last event closes its measure even when no bar follows it in the layout,
            // otherwise the element would stay open.
            if (BarAfter(r) || r == last) {
                // The same code serves both sides of the bar. Code 14 closes this measure with a
                // backward repeat played 2 times, then opens the next one with a forward repeat.
                CloseMeasure(e.BarLine);
                if (r < last) {
                    OpenMeasure(++number, e.BarLine);
                }
            }
            e = std::move(next);
        }
        // Without events the loop never closed the measure opened above. Code 0 ends it with a
        // plain bar, leaving a valid measure that holds only the attributes and the tempo.
        if (last < kFirstEvent) {
            CloseMeasure(0);
        }
    }

    // Leaves the measure element open for its events; CloseMeasure ends it. A left bar line must
    // come first in the measure, before attributes and notes.
    void OpenMeasure(int number, int codeBefore) {
        xml_.StartElement(QStringLiteral("measure"));
        xml_.Attribute(QStringLiteral("number"), QString::number(number));
        const MusicXmlBar bar = BarOfCode(codeBefore);
        if (!bar.openingStyle.isEmpty()) {
            xml_.StartElement(QStringLiteral("barline"));
            xml_.Attribute(QStringLiteral("location"), QStringLiteral("left"));
            xml_.TextElement(QStringLiteral("bar-style"), bar.openingStyle);
            if (bar.forwardRepeat) {
                // An empty element takes its attributes after it is written and needs no
                // EndElement: the one below closes the bar line.
                xml_.EmptyElement(QStringLiteral("repeat"));
                xml_.Attribute(QStringLiteral("direction"), QStringLiteral("forward"));
            }
            xml_.EndElement();
        }
    }

    void CloseMeasure(int code) {
        const MusicXmlBar bar = BarOfCode(code);
        // Testing the style is enough to keep every repeat, because BarOfCode gives a style to
        // each backward repeat. Code 32 gives "light-light" and 4 times; code 30, which has no
        // style of its own, gets "light-heavy".
        if (!bar.closingStyle.isEmpty()) {
            xml_.StartElement(QStringLiteral("barline"));
            xml_.Attribute(QStringLiteral("location"), QStringLiteral("right"));
            xml_.TextElement(QStringLiteral("bar-style"), bar.closingStyle);
            if (bar.backwardTimes > 0) {
                xml_.EmptyElement(QStringLiteral("repeat"));
                xml_.Attribute(QStringLiteral("direction"), QStringLiteral("backward"));
                xml_.Attribute(QStringLiteral("times"), QString::number(bar.backwardTimes));
            }
            xml_.EndElement();
        }
        // Ends the measure begun by OpenMeasure, whether or not a bar line was written.
        xml_.EndElement();
    }

    // All durations in the document are counted in these divisions, so they must stay in step with
    // what EventTicks returns: 480 is one quarter note.
    void Attributes() {
        xml_.StartElement(QStringLiteral("attributes"));
        xml_.TextElement(QStringLiteral("divisions"), QString::number(kMusicXmlDivisions));
        const MusicXmlKey key = KeyOfSignature(s_.score.KeySharps, s_.score.KeyFlats);
        xml_.StartElement(QStringLiteral("key"));
        // A standard key is one signed number: sharps count up, flats down, so two flats give -2.
        // A signature with a gap, such as C sharp without F sharp, cannot be put that way and is
        // listed as step and alteration pairs.
        if (key.standard) {
            xml_.TextElement(QStringLiteral("fifths"), QString::number(key.fifths));
        } else {
            for (int k = 0; k < key.count; ++k) {
                xml_.TextElement(QStringLiteral("key-step"), key.steps[k]);
                xml_.TextElement(QStringLiteral("key-alter"), QString::number(key.alters[k]));
            }
        }
        xml_.EndElement();
        // A signature with a zero or negative part is left out, since readers could make no
        // measure length of it.
        if (s_.score.TimeSigBeats > 0 && s_.score.TimeSigUnit > 0) {
            xml_.StartElement(QStringLiteral("time"));
            xml_.TextElement(QStringLiteral("beats"), QString::number(s_.score.TimeSigBeats));
            xml_.TextElement(QStringLiteral("beat-type"), QString::number(s_.score.TimeSigUnit));
            xml_.EndElement();
        }
        xml_.StartElement(QStringLiteral("clef"));
        xml_.TextElement(QStringLiteral("sign"), QStringLiteral("G"));
        xml_.TextElement(QStringLiteral("line"), QStringLiteral("2"));
        xml_.EndElement();
        xml_.EndElement();
    }

    void Tempo() {
        // A tempo of zero or less falls back to 120, used in both elements: the metronome is what
        // the reader sees, the sound element is what playback follows.
        const int tempo = s_.score.Tempo > 0 ? s_.score.Tempo : 120;
        xml_.StartElement(QStringLiteral("direction"));
        xml_.Attribute(QStringLiteral("placement"), QStringLiteral("above"));
        xml_.StartElement(QStringLiteral("direction-type"));
        xml_.StartElement(QStringLiteral("metronome"));
        xml_.TextElement(QStringLiteral("beat-unit"), QStringLiteral("quarter"));
        xml_.TextElement(QStringLiteral("per-minute"), QString::number(tempo));
        xml_.EndElement();
        xml_.EndElement();
        xml_.EmptyElement(QStringLiteral("sound"));
        xml_.Attribute(QStringLiteral("tempo"), QString::number(tempo));
        xml_.EndElement();
    }

    void Words(const QString& text) {
        xml_.StartElement(QStringLiteral("direction"));
        xml_.Attribute(QStringLiteral("placement"), QStringLiteral("above"));
        xml_.StartElement(QStringLiteral("direction-type"));
        xml_.TextElement(QStringLiteral("words"), text);
        xml_.EndElement();
        xml_.EndElement();
    }

    // Keeps the part of the chord text before the first "%". "F#m7/D" gives root F with alteration
    // 1, kind "minor-seventh" shown as "m7", and bass D.
    void Harmony(const QString& chordText) {
        const QString name = chordText.section(QLatin1Char('%'), 0, 0);
        const std::optional<MusicXmlHarmony> h = HarmonyOfChordName(name);
        // A name that does not parse loses only its chord symbol: the note is still written and
        // nothing is added to the skipped list.
        if (!h) {
            return;
        }
        xml_.StartElement(QStringLiteral("harmony"));
        xml_.StartElement(QStringLiteral("root"));
        xml_.TextElement(QStringLiteral("root-step"), h->rootStep);
        if (h->rootAlter != 0) {
            xml_.TextElement(QStringLiteral("root-alter"), QString::number(h->rootAlter));
        }
        xml_.EndElement();
        xml_.StartElement(QStringLiteral("kind"));
        if (!h->kindText.isEmpty()) {
            // The attribute has to be written before Characters, because the start tag is finished
            // once text follows it.
            xml_.Attribute(QStringLiteral("text"), h->kindText);
        }
        xml_.Characters(h->kind);
        xml_.EndElement();
        if (!h->bassStep.isEmpty()) {
            xml_.StartElement(QStringLiteral("bass"));
            xml_.TextElement(QStringLiteral("bass-step"), h->bassStep);
            if (h->bassAlter != 0) {
                xml_.TextElement(QStringLiteral("bass-alter"), QString::number(h->bassAlter));
            }
            xml_.EndElement();
        }
        xml_.EndElement();
    }

    // The leading :: is required: inside the class the plain name would find this member instead
    // of the function it forwards to.
    int AlterInForce(int r, int position) const { return ::AlterInForce(s_.layout, r, position); }

    // Whether record r sounds on: the next record is slurred to it at the same pitch.
    bool TiedToNext(int r, const EventFields& e, const EventFields& next) const {
        // Equal positions are not enough: an F followed by an F sharp shares the staff position
        // but must be slurred, not tied. Record r + 1 is looked up only after `next` proved to be
        // a slurred note.
        return !e.Rest && next.Slur && !next.Rest && next.Position == e.Position &&
               AlterInForce(r + 1, next.Position) == AlterInForce(r, e.Position);
    }

    // Writes everything one record produces: its text, its chord, then the note. Its children
    // follow the order the MusicXML DTD demands, from grace and pitch through duration, tie, type,
    // dot and accidental to notations and lyric, so a new element has to be inserted at its proper
    // place.
    void Event(int r, const EventFields& e, const EventFields& next) {
        const bool grace = e.Kind == kGraceKind;
        const int32_t duration = EventTicks(e.Kind, e.Dotted, e.Triplet);
        const StaffStep step = StepOfPosition(e.Position);
        // Everything is checked before the first element is written, so a skipped record leaves no
        // half-built note. Rests need a valid position too.
        if (!e.Has(EventField::Kind) || !e.Has(EventField::Position) || duration <= 0 ||
            step.octave < kLowestOctave || step.octave > kHighestOctave) {
            // Counted from the first event, so record 2 is reported as "note 1".
            skipped_ << QStringLiteral("note %1").arg(r - 1);
            return;
        }
        // Text and chord are siblings of the note and must precede it, since a reader attaches
        // them to the moment reached in the measure.
        if (!e.Text.isEmpty()) {
            Words(e.Text);
        }
        if (!e.Chord.isEmpty()) {
            Harmony(e.Chord);
        }
        // What the previous event started must be stopped here. Both flags are read before they
        // are overwritten below for the next event.
        const bool tieStop = tiedFromPrevious_;
        const bool tieStart = TiedToNext(r, e, next);
        const bool slurStop = slurFromPrevious_;
        // A slurred next note gets either a tie or a slur, never both. For C, C slurred, D
        // slurred, the first note starts a tie, the second stops it and starts a slur, and the
        // third stops the slur.
        const bool slurStart = !e.Rest && next.Slur && !next.Rest && !tieStart;
        tiedFromPrevious_ = tieStart;
        slurFromPrevious_ = slurStart;

        xml_.StartElement(QStringLiteral("note"));
        if (grace) {
            xml_.EmptyElement(QStringLiteral("grace"));
        }
        if (e.Rest) {
            xml_.EmptyElement(QStringLiteral("rest"));
        } else {
            xml_.StartElement(QStringLiteral("pitch"));
            xml_.TextElement(QStringLiteral("step"), QString::fromLatin1(kSteps[step.step]));
            // The alteration that sounds at this record, written even when no sign is drawn beside
            // the note, because MusicXML readers do not derive the pitch from the key.
            if (const int alter = AlterInForce(r, e.Position); alter != 0) {
                xml_.TextElement(QStringLiteral("alter"), QString::number(alter));
            }
            xml_.TextElement(QStringLiteral("octave"), QString::number(step.octave));
            xml_.EndElement();
        }
        // A grace note takes no time in the measure, and MusicXML forbids a duration beside the
        // grace element.
        if (!grace) {
            xml_.TextElement(QStringLiteral("duration"), QString::number(duration));
        }
        Tie(tieStop, tieStart);
        // NOTE: no voice and no syllabic: their defaults (voice 1, a single syllable) are what is written.
        if (const QString type = NoteTypeOfKind(e.Kind); !type.isEmpty()) {
            xml_.TextElement(QStringLiteral("type"), type);
        }
        if (e.Dotted) {
            xml_.EmptyElement(QStringLiteral("dot"));
        }
        if (const QString accidental = AccidentalName(e.Accidental); !accidental.isEmpty() && !e.Rest) {
            xml_.TextElement(QStringLiteral("accidental"), accidental);
        }
        // Must be set before Tuplet, which uses it to end a group early. A grace note next counts
        // as the end, because Tuplet leaves grace notes out of groups.
        nextIsTriplet_ = next.Triplet && next.Kind != kGraceKind;
        const TupletMark tuplet = Tuplet(e, duration, grace);
        // Every note of the group needs the 3:2 ratio, including those inside that carry no start
        // or stop mark.
        if (tuplet != TupletMark::None) {
            xml_.StartElement(QStringLiteral("time-modification"));
            xml_.TextElement(QStringLiteral("actual-notes"), QStringLiteral("3"));
            xml_.TextElement(QStringLiteral("normal-notes"), QStringLiteral("2"));
            xml_.EndElement();
        }
        // The tablature goes out twice, as a fingering in the notations and as a lyric under the
        // staff. An empty text leaves out both.
        const QString tab = TabOfEvent(s_.score, s_.layout, s_.model, r, e);
        Notations(tieStop, tieStart, slurStop, slurStart, tuplet, tab);
        if (!tab.isEmpty()) {
            xml_.StartElement(QStringLiteral("lyric"));
            xml_.Attribute(QStringLiteral("number"), QStringLiteral("1"));
            xml_.TextElement(QStringLiteral("text"), tab);
            xml_.EndElement();
        }
        xml_.EndElement();
    }

    // These elements say how the note sounds; the matching "tied" marks in Notations draw the
    // curve. A note in the middle of a chain gets both, the stop first.
    void Tie(bool stop, bool start) {
        if (stop) {
            xml_.EmptyElement(QStringLiteral("tie"));
            xml_.Attribute(QStringLiteral("type"), QStringLiteral("stop"));
        }
        if (start) {
            xml_.EmptyElement(QStringLiteral("tie"));
            xml_.Attribute(QStringLiteral("type"), QStringLiteral("start"));
        }
    }

    // StartStop is a group of a single note. Inside differs from None in that the note still gets
    // its time modification, though no mark.
    enum class TupletMark { None, Start, Inside, Stop, StartStop };

    // Triplet notes gather in groups that last two of the first note's own lengths (three triplet notes of
    // it).
    TupletMark Tuplet(const EventFields& e, int32_t duration, bool grace) {
        if (!e.Triplet || grace) {
            if (tupletOpen_) {
                // NOTE: a group cut short by a note that is not a triplet was closed by its last note.
                tupletOpen_ = false;
            }
            return TupletMark::None;
        }
        // The first triplet note fixes the length to fill. With notes of 160 ticks that is 3 x 160
        // = 480, reached by the third note.
        const bool starting = !tupletOpen_;
        if (starting) {
            tupletOpen_ = true;
            tupletFilled_ = 0;
            tupletLength_ = 3 * duration;
        }
        tupletFilled_ += duration;
        // Reaching or passing the length ends the group, so mixed values work: 160 then 320 fills
        // 480 with two notes. Otherwise the group ends early when no triplet note follows, so that
        // every start has its stop.
        const bool closing = tupletFilled_ >= tupletLength_ || !nextIsTriplet_;
        if (closing) {
            tupletOpen_ = false;
        }
        return starting && closing ? TupletMark::StartStop
               : starting          ? TupletMark::Start
               : closing           ? TupletMark::Stop
                                   : TupletMark::Inside;
    }

    // Gathers the marks that are drawn rather than played into the one notations element of the
    // note.
    void Notations(bool tieStop, bool tieStart, bool slurStop, bool slurStart, TupletMark tuplet,
                   const QString& tab) {
        // Avoids an empty notations element. A note inside a tuplet has no mark of its own, so it
        // counts as nothing to write.
        if (!tieStop && !tieStart && !slurStop && !slurStart && tab.isEmpty() &&
            (tuplet == TupletMark::None || tuplet == TupletMark::Inside)) {
            return;
        }
        xml_.StartElement(QStringLiteral("notations"));
        // Slurs and tuplets carry a number that pairs a start with its stop. One number is enough
        // because neither is ever nested here.
        const auto mark = [this](const char* name, const char* type) {
            xml_.EmptyElement(QString::fromLatin1(name));
            xml_.Attribute(QStringLiteral("type"), QString::fromLatin1(type));
            if (QLatin1String(name) == QLatin1String("tuplet") ||
                QLatin1String(name) == QLatin1String("slur")) {
                xml_.Attribute(QStringLiteral("number"), QStringLiteral("1"));
            }
        };
        if (tieStop) {
            mark("tied", "stop");
        }
        if (tieStart) {
            mark("tied", "start");
        }
        // Stops come before starts, so that a note joining two slurs ends the first before
        // beginning the second under the same number.
        if (slurStop) {
            mark("slur", "stop");
        }
        if (slurStart) {
            mark("slur", "start");
        }
        if (tuplet == TupletMark::Start || tuplet == TupletMark::StartStop) {
            mark("tuplet", "start");
        }
        if (tuplet == TupletMark::Stop || tuplet == TupletMark::StartStop) {
            mark("tuplet", "stop");
        }
        if (!tab.isEmpty()) {
            xml_.StartElement(QStringLiteral("technical"));
            xml_.TextElement(QStringLiteral("fingering"), tab);
            xml_.EndElement();
        }
        xml_.EndElement();
    }

    const MusicXmlSource& s_;
    XmlTextWriter xml_;
    QStringList skipped_;
    // These two describe the link from the last written event to the current one; false at the
    // start, since the first event has nothing before it.
    bool tiedFromPrevious_ = false;
    bool slurFromPrevious_ = false;
    bool tupletOpen_ = false;
    bool nextIsTriplet_ = false;
    // Ticks filled and ticks to fill in the current group, meaningful only while tupletOpen_ is
    // true and set again when a group starts.
    int32_t tupletFilled_ = 0;
    int32_t tupletLength_ = 0;
};

} // namespace

MusicXmlDocument WriteMusicXml(const MusicXmlSource& source) {
    MusicXmlDocument document;
    // About 800 bytes a note: the document grows without being moved.
    document.bytes.reserve(4096 + 800 * FirstEmptyRecord(source.score));
    // The writer appends straight into document.bytes, so `document` must stay in place until
    // Write has returned.
    ScoreWriter writer(source, document.bytes);
    document.skipped = writer.Write();
    return document;
}

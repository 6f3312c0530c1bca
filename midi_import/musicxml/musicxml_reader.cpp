// Reading a partwise MusicXML document with Qt's stream reader, element by element.
#include "midi_import/musicxml/musicxml_reader.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace {

using Xml = QXmlStreamReader;

// name() is the local name, so a namespace prefix in the document makes no difference.
bool Is(const Xml& xml, const char* name) {
    return xml.name() == QLatin1String(name);
}

// A number of the document, rounded; values past what any score holds are held at a million either way
// (a file may write any number, and an int cannot take them all).
int Rounded(double value, int fallback) {
    constexpr double kLargest = 1e6;
    // Infinity and NaN are caught first, as clamping does not remove a NaN. The clamp then comes
    // before the rounding, so the cast to int cannot overflow.
    if (!std::isfinite(value))
        return fallback;
    return static_cast<int>(std::lround(std::clamp(value, -kLargest, kLargest)));
}

// Reading through a double accepts decimals: "2.5" gives 3 and "-0.5" gives -1, halves going away
// from zero. Empty or unreadable text gives the fallback.
int IntOf(const QString& text, int fallback = 0) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? Rounded(value, fallback) : fallback;
}

// Reading the text leaves the reader on the element's end tag, where the caller's loop can go on
// to the next sibling.
int ReadInt(Xml& xml, int fallback = 0) {
    return IntOf(xml.readElementText(Xml::SkipChildElements), fallback);
}

QString ReadText(Xml& xml) {
    return xml.readElementText(Xml::SkipChildElements).trimmed();
}

int StepOf(const QString& letter) {
    static const QString kSteps = QStringLiteral("CDEFGAB");
    const int step = letter.isEmpty() ? -1 : static_cast<int>(kSteps.indexOf(letter.at(0).toUpper()));
    // An unknown letter counts as C. The result stays within 0 to 6, which PitchOf relies on to
    // index its table.
    return step < 0 ? 0 : step;
}

// The loop shared by the readers here: each child must be consumed up to its end tag, by reading
// its text or by skipping it. A child left open would have the next readNextStartElement go down
// into it or stop at its end, and the rest of the parent would be misread.
void ReadPitch(Xml& xml, MxPitch& pitch) {
    while (xml.readNextStartElement()) {
        // An unpitched note gives the place it is drawn at, which is read as if it were its pitch.
        if (Is(xml, "step") || Is(xml, "display-step"))
            pitch.step = StepOf(ReadText(xml));
        else if (Is(xml, "alter"))
            pitch.alter = ReadInt(xml);
        else if (Is(xml, "octave") || Is(xml, "display-octave"))
            pitch.octave = ReadInt(xml, 4);
        else
            xml.skipCurrentElement();
    }
}

void ReadTimeModification(Xml& xml, MxNote& note) {
    while (xml.readNextStartElement()) {
        if (Is(xml, "actual-notes"))
            note.actual = ReadInt(xml, 1);
        else if (Is(xml, "normal-notes"))
            note.normal = ReadInt(xml, 1);
        else
            xml.skipCurrentElement();
    }
}

void ReadNotations(Xml& xml, MxNote& note) {
    while (xml.readNextStartElement()) {
        const auto type = xml.attributes().value(QLatin1String("type"));
        if (Is(xml, "tied") && type == QLatin1String("stop"))
            note.tieStop = true;
        if (Is(xml, "slur")) {
            // A note may end one slur and begin another, so each flag is only ever raised; a later
            // slur element does not clear it.
            note.slurStart = note.slurStart || type == QLatin1String("start");
            note.slurStop = note.slurStop || type == QLatin1String("stop");
        }
        xml.skipCurrentElement();
    }
}

void ReadLyric(Xml& xml, MxNote& note) {
    // Fixed before the loop, so several text elements of one lyric are joined, while a later verse
    // is skipped once the note has a lyric.
    const bool first = note.lyric.isEmpty();
    while (xml.readNextStartElement()) {
        if (Is(xml, "text") && first)
            note.lyric += ReadText(xml);
        else
            xml.skipCurrentElement();
    }
}

// The children set independent fields, and what depends on several of them, such as a chord note
// in another voice, is left to StaffWalk.
MxNote ReadNote(Xml& xml) {
    MxNote note;
    while (xml.readNextStartElement()) {
        if (Is(xml, "grace")) {
            note.grace = true;
            xml.skipCurrentElement();
        } else if (Is(xml, "chord")) {
            note.chord = true;
            xml.skipCurrentElement();
        } else if (Is(xml, "pitch") || Is(xml, "unpitched")) {
            ReadPitch(xml, note.pitch);
        } else if (Is(xml, "rest")) {
            note.rest = true;
            xml.skipCurrentElement();
        } else if (Is(xml, "duration")) {
            note.duration = ReadInt(xml);
        } else if (Is(xml, "tie")) {
            // The tie here and the tied mark among the notations raise the same flag, so a file
            // that writes only one of them is still understood.
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("stop"))
                note.tieStop = true;
            xml.skipCurrentElement();
        } else if (Is(xml, "type")) {
            note.type = ReadText(xml);
        } else if (Is(xml, "dot")) {
            ++note.dots;
            xml.skipCurrentElement();
        } else if (Is(xml, "time-modification")) {
            ReadTimeModification(xml, note);
        } else if (Is(xml, "voice")) {
            note.voice = ReadInt(xml, 1);
        } else if (Is(xml, "staff")) {
            note.staff = ReadInt(xml, 1);
        } else if (Is(xml, "notations")) {
            ReadNotations(xml, note);
        } else if (Is(xml, "lyric")) {
            ReadLyric(xml, note);
        } else {
            xml.skipCurrentElement();
        }
    }
    return note;
}

// Signatures and clefs become items in the measure's list, at their place among the notes, so that
// StaffWalk can tell an opening one from a change.
void ReadAttributes(Xml& xml, MxMeasure& measure, MxPart& part) {
    while (xml.readNextStartElement()) {
        if (Is(xml, "divisions")) {
            MxItem item{MxItem::Kind::Divisions};
            item.value = ReadInt(xml, 1);
            measure.items.push_back(item);
        } else if (Is(xml, "key")) {
            MxItem item{MxItem::Kind::Key};
            while (xml.readNextStartElement()) {
                if (Is(xml, "fifths"))
                    item.value = ReadInt(xml);
                else
                    xml.skipCurrentElement();
            }
            measure.items.push_back(item);
        } else if (Is(xml, "time")) {
            MxItem item{MxItem::Kind::Time};
            while (xml.readNextStartElement()) {
                if (Is(xml, "beats"))
                    item.value = ReadInt(xml, 4);
                else if (Is(xml, "beat-type"))
                    item.value2 = ReadInt(xml, 4);
                else
                    xml.skipCurrentElement();
            }
            measure.items.push_back(item);
        } else if (Is(xml, "staves")) {
            // The staves belong to the part, not to a place in the measure. At least 1 is kept
            // because MusicXmlEntries lists staves from 1 up to this number, and 0 would hide the
            // part.
            part.staves = std::max(1, ReadInt(xml, 1));
        } else if (Is(xml, "clef")) {
            MxItem item{MxItem::Kind::Clef};
            // A clef without a number belongs to the first staff.
            item.staff = IntOf(xml.attributes().value(QLatin1String("number")).toString(), 1);
            while (xml.readNextStartElement()) {
                if (Is(xml, "sign"))
                    item.text += ReadText(xml);
                else if (Is(xml, "line"))
                    item.value = ReadInt(xml);
                else if (Is(xml, "clef-octave-change"))
                    item.value2 = ReadInt(xml);
                else
                    xml.skipCurrentElement();
            }
            measure.items.push_back(item);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// A metronome mark in quarters a minute.
int MetronomeTempo(Xml& xml) {
    double unit = 1.0;
    double perMinute = 0;
    while (xml.readNextStartElement()) {
        if (Is(xml, "beat-unit")) {
            const QString name = ReadText(xml);
            unit = name == QLatin1String("half")     ? 2.0
                   : name == QLatin1String("whole")  ? 4.0
                   : name == QLatin1String("eighth") ? 0.5
                   : name == QLatin1String("16th")   ? 0.25
                                                     : 1.0;
        } else if (Is(xml, "beat-unit-dot")) {
            // The dot multiplies the unit already read, as it follows beat-unit in the document: a
            // dotted quarter at 60 gives 1.5 * 60 = 90 quarters a minute, a half at 60 gives 120.
            unit *= 1.5;
            xml.skipCurrentElement();
        } else if (Is(xml, "per-minute")) {
            // Text that is not a number, such as "ca. 120", reads as 0, and ReadDirection then
            // drops the mark.
            perMinute = xml.readElementText(Xml::SkipChildElements).trimmed().toDouble();
        } else {
            xml.skipCurrentElement();
        }
    }
    return Rounded(perMinute * unit, 0);
}

// A sound element without a tempo arrives here as 0 and must leave no item.
void PushTempo(MxMeasure& measure, int tempo) {
    if (tempo <= 0)
        return;
    MxItem item{MxItem::Kind::Tempo};
    item.value = tempo;
    measure.items.push_back(item);
}

void ReadDirection(Xml& xml, MxMeasure& measure) {
    // The staff comes after the words and marks it applies to, so the items are held back until
    // the whole direction is read and then all get its staff.
    std::vector<MxItem> found;
    int staff = 1;
    while (xml.readNextStartElement()) {
        if (Is(xml, "direction-type")) {
            while (xml.readNextStartElement()) {
                if (Is(xml, "words")) {
                    MxItem item{MxItem::Kind::Words};
                    item.text = ReadText(xml);
                    if (!item.text.isEmpty())
                        found.push_back(item);
                } else if (Is(xml, "metronome")) {
                    MxItem item{MxItem::Kind::Tempo};
                    item.value = MetronomeTempo(xml);
                    if (item.value > 0)
                        found.push_back(item);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (Is(xml, "sound")) {
            // The attribute is copied before the element is skipped, because skipping moves the
            // reader on and its attributes are lost.
            const QString tempo = xml.attributes().value(QLatin1String("tempo")).toString();
            xml.skipCurrentElement();
            if (!tempo.isEmpty()) {
                MxItem item{MxItem::Kind::Tempo};
                item.value = IntOf(tempo);
                found.push_back(item);
            }
        } else if (Is(xml, "staff")) {
            staff = ReadInt(xml, 1);
        } else {
            xml.skipCurrentElement();
        }
    }
    for (MxItem& item : found) {
        item.staff = staff;
        measure.items.push_back(item);
    }
}

void ReadHarmony(Xml& xml, MxMeasure& measure) {
    MxItem item{MxItem::Kind::Harmony};
    while (xml.readNextStartElement()) {
        if (Is(xml, "root") || Is(xml, "bass")) {
            // Kept before going down: inside the loop the reader stands on the children and no
            // longer tells root from bass.
            const bool root = Is(xml, "root");
            while (xml.readNextStartElement()) {
                if (Is(xml, "root-step") || Is(xml, "bass-step"))
                    (root ? item.harmony.rootStep : item.harmony.bassStep) = ReadText(xml);
                else if (Is(xml, "root-alter") || Is(xml, "bass-alter"))
                    (root ? item.harmony.rootAlter : item.harmony.bassAlter) = ReadInt(xml);
                else
                    xml.skipCurrentElement();
            }
        } else if (Is(xml, "kind")) {
            item.harmony.kind = ReadText(xml);
        } else if (Is(xml, "staff")) {
            item.staff = ReadInt(xml, 1);
        } else {
            xml.skipCurrentElement();
        }
    }
    // A harmony without a root, such as one written as a function, gives no item, so a chord
    // already waiting in StaffWalk stays.
    if (!item.harmony.rootStep.isEmpty())
        measure.items.push_back(item);
}

void ReadBarline(Xml& xml, MxMeasure& measure) {
    MxItem item{MxItem::Kind::Barline};
    // A bar line without a location counts as a right one, the place MusicXML gives it by default.
    item.bar.left = xml.attributes().value(QLatin1String("location")) == QLatin1String("left");
    while (xml.readNextStartElement()) {
        if (Is(xml, "bar-style")) {
            item.bar.style = ReadText(xml);
        } else if (Is(xml, "repeat")) {
            const auto attributes = xml.attributes();
            item.bar.forwardRepeat = attributes.value(QLatin1String("direction")) == QLatin1String("forward");
            item.bar.backwardRepeat =
                attributes.value(QLatin1String("direction")) == QLatin1String("backward");
            // 0 when the attribute is absent, which StaffWalk takes as a single repeat.
            item.bar.times = IntOf(attributes.value(QLatin1String("times")).toString());
            xml.skipCurrentElement();
        } else if (Is(xml, "ending")) {
            item.bar.ending = true;
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    measure.items.push_back(item);
}

// Serves backup and forward alike. The voice is put in the item's note, where StaffWalk's Forward
// looks for it.
void ReadDuration(Xml& xml, MxMeasure& measure, MxItem::Kind kind) {
    MxItem item{kind};
    while (xml.readNextStartElement()) {
        if (Is(xml, "duration"))
            item.value = ReadInt(xml);
        else if (Is(xml, "staff"))
            item.staff = ReadInt(xml, 1);
        else if (Is(xml, "voice"))
            item.note.voice = ReadInt(xml, 1);
        else
            xml.skipCurrentElement();
    }
    measure.items.push_back(item);
}

// The items keep the document's order, on which the walk depends for chords, ties and pending
// texts. The part is passed along because the attributes may set its number of staves.
MxMeasure ReadMeasure(Xml& xml, MxPart& part) {
    MxMeasure measure;
    measure.number = xml.attributes().value(QLatin1String("number")).toString();
    while (xml.readNextStartElement()) {
        if (Is(xml, "note")) {
            MxItem item{MxItem::Kind::Note};
            item.note = ReadNote(xml);
            measure.items.push_back(item);
        } else if (Is(xml, "attributes")) {
            ReadAttributes(xml, measure, part);
        } else if (Is(xml, "backup")) {
            ReadDuration(xml, measure, MxItem::Kind::Backup);
        } else if (Is(xml, "forward")) {
            ReadDuration(xml, measure, MxItem::Kind::Forward);
        } else if (Is(xml, "direction")) {
            ReadDirection(xml, measure);
        } else if (Is(xml, "harmony")) {
            ReadHarmony(xml, measure);
        } else if (Is(xml, "barline")) {
            ReadBarline(xml, measure);
        } else if (Is(xml, "sound")) {
            const int tempo = IntOf(xml.attributes().value(QLatin1String("tempo")).toString());
            xml.skipCurrentElement();
            PushTempo(measure, tempo);
        } else {
            xml.skipCurrentElement();
        }
    }
    return measure;
}

void ReadPartList(Xml& xml, QHash<QString, QString>& names, QStringList& order) {
    while (xml.readNextStartElement()) {
        if (!Is(xml, "score-part")) {
            xml.skipCurrentElement();
            continue;
        }
        // The id ties this entry to its part element. A part without a name here keeps an empty
        // one, and MusicXmlEntries makes one up from its place.
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        order << id;
        while (xml.readNextStartElement()) {
            if (Is(xml, "part-name"))
                names.insert(id, ReadText(xml));
            else
                xml.skipCurrentElement();
        }
    }
}

void ReadWork(Xml& xml, MxScore& score) {
    while (xml.readNextStartElement()) {
        if (Is(xml, "work-title"))
            score.title = ReadText(xml);
        else
            xml.skipCurrentElement();
    }
}

void ReadIdentification(Xml& xml, MxScore& score) {
    while (xml.readNextStartElement()) {
        if (Is(xml, "creator") && xml.attributes().value(QLatin1String("type")) == QLatin1String("composer"))
            score.composer = ReadText(xml);
        else
            xml.skipCurrentElement();
    }
}

// The names are looked up as each part opens, which works because the part list stands before the
// parts. Each part joins the score before its measures are read, and every measure is added as
// soon as it is done, so damage further on does not cost what came earlier.
void ReadScore(Xml& xml, MxScore& score) {
    QHash<QString, QString> names;
    QStringList order;
    QString movementTitle;
    while (xml.readNextStartElement()) {
        if (Is(xml, "work")) {
            ReadWork(xml, score);
        } else if (Is(xml, "movement-title")) {
            movementTitle = ReadText(xml);
        } else if (Is(xml, "identification")) {
            ReadIdentification(xml, score);
        } else if (Is(xml, "part-list")) {
            ReadPartList(xml, names, order);
        } else if (Is(xml, "part")) {
            MxPart part;
            part.id = xml.attributes().value(QLatin1String("id")).toString();
            part.name = names.value(part.id);
            score.parts.push_back(std::move(part));
            while (xml.readNextStartElement()) {
                if (Is(xml, "measure"))
                    score.parts.back().measures.push_back(ReadMeasure(xml, score.parts.back()));
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // The work's title goes first and the movement's only fills a gap. This waits for the end of
    // the loop so that the order of the two elements does not matter.
    if (score.title.isEmpty())
        score.title = movementTitle;
}

// Moves to the root element; false with `error` set when the document is not one to read.
bool FindRoot(Xml& xml, QString& error) {
    while (!xml.atEnd()) {
        xml.readNext();
        // A DTD alone is accepted, as many MusicXML files carry a DOCTYPE line. One that declares
        // entities is refused before any content that could expand them is read.
        if (xml.isDTD() && !xml.entityDeclarations().isEmpty()) {
            error = QStringLiteral("le document déclare des entités, ce qu'aucune partition ne fait.");
            return false;
        }
        if (xml.isStartElement()) {
            if (Is(xml, "score-partwise"))
                return true;
            error =
                Is(xml, "score-timewise")
                    ? QStringLiteral("les partitions MusicXML mesure par mesure (timewise) ne sont pas lues.")
                    : QStringLiteral("ce document n'est pas une partition MusicXML.");
            return false;
        }
    }
    // Reached when the document ends or breaks before any element, as empty input does.
    error = QStringLiteral("ce document n'est pas une partition MusicXML.");
    return false;
}

} // namespace

// The score and the error can both be filled. After an XML error readNextStartElement gives false,
// so the nested loops unwind and what they gathered stays; the caller decides whether it is
// enough. When the root is refused, the score is left empty.
MxRead ReadMusicXml(const QByteArray& bytes) {
    MxRead read;
    Xml xml(bytes);
    if (!FindRoot(xml, read.error))
        return read;
    ReadScore(xml, read.score);
    if (xml.hasError() && read.error.isEmpty()) {
        read.error = QStringLiteral("le document XML est endommagé à la ligne %1, colonne %2.")
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber());
    }
    return read;
}

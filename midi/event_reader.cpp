// The fields of an event record that sound, read with the typed event reader.
#include "midi/event_reader.h"

#include "core/event_record.h"
#include "core/score.h"

#include <QStringView>
#include <algorithm>
#include <optional>

MidiEventFields ReadMidiEvent(const QString& record) {
    // The holes and the text do not sound: they are left uncopied.
    constexpr EventFieldSet kSounding{EventField::Kind,  EventField::Position, EventField::Dotted,
                                      EventField::Rest,  EventField::Triplet,  EventField::BarLine,
                                      EventField::Chord, EventField::Slur};
    const EventFields fields = ReadEventRecord(record, RecordReach::Whole, kSounding);
    // What the record does not give sounds as 0 or false: no value is taken from another record.
    MidiEventFields e;
    e.playable = fields.Has(EventField::Kind) && fields.Has(EventField::Position);
    e.kind = fields.Kind;
    e.position = fields.Position;
    e.dotted = fields.Dotted;
    e.rest = fields.Rest;
    e.triplet = fields.Triplet;
    e.barCode = fields.BarLine;
    e.hasChord = !fields.Chord.isEmpty();
    e.slur = fields.Slur;
    return e;
}

qsizetype FindChar(QStringView text, char16_t c, qsizetype from) {
    const char16_t* begin = text.utf16();
    const char16_t* end = begin + text.size();
    const char16_t* found = std::find(begin + from, end, c);
    return found == end ? -1 : found - begin;
}

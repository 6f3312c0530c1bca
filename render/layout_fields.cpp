// Reading the layout's fields from the records with the typed event reader.
#include "render/layout_fields.h"

#include "core/event_record.h"

#include <algorithm>

const PlacedRecord& LayoutFieldReader::Known(const QString& record, int index) {
    PlacedRecord& known = known_[index];
    if (known.text.constData() == record.constData() && known.text.size() == record.size()) {
        return known;
    }
    // The layout places records by these alone; the texts are left uncopied.
    constexpr EventFieldSet kPlaced{EventField::Kind,   EventField::Position, EventField::Accidental,
                                    EventField::Dotted, EventField::Triplet,  EventField::BarLine};
    const EventFields e = ReadEventRecord(record, RecordReach::Split, kPlaced);
    known.text = record;
    known.values = {e.Kind, e.Position, e.Accidental, e.BarLine, e.Dotted, e.Triplet};
    known.given = {};
    for (const EventField f : {EventField::Kind, EventField::Position, EventField::Accidental,
                               EventField::Dotted, EventField::Triplet, EventField::BarLine}) {
        if (e.Has(f)) {
            known.given.Add(f);
        }
    }
    known.fieldCount = static_cast<int16_t>(std::min(e.FieldCount, kNoteFieldCount));
    known.truncated = e.Truncated;
    return known;
}

void LayoutFieldReader::Read(ScoreState& score, int index, ErrorReporter& errors) {
    // The records lie apart in memory: ask for the next ones while this one is read.
    if (index + 2 < kRecordCount) {
        __builtin_prefetch(score.Partition[index + 2].constData());
    }
    const PlacedRecord& e = Known(score.Partition[index], index);
    const int count = e.fieldCount;
    lastWithCount_[count] = static_cast<int16_t>(index);
    readWithCount_[count] = ++reads_;
    if (e.truncated) {
        readLong_ = true;
        ExtractNoteAll(score, index, errors);
    }
    // The layout counts a field that is missing or does not convert as it counted it for the record
    // before: a short record continues the one before it.
    const auto carry = [&e](EventField f, auto& value, auto given) {
        if (e.given.Has(f)) {
            value = given;
        }
    };
    carry(EventField::Kind, values_.kind, e.values.kind);
    carry(EventField::Position, values_.position, e.values.position);
    carry(EventField::Accidental, values_.accidental, e.values.accidental);
    carry(EventField::Dotted, values_.dotted, e.values.dotted);
    carry(EventField::Triplet, values_.triplet, e.values.triplet);
    carry(EventField::BarLine, values_.barLine, e.values.barLine);
}

void LayoutFieldReader::RestoreSplitBuffer(ScoreState& score) const {
    // Entry k holds field k of the record read last among those with more than k fields.
    int32_t latestRead = 0;
    int latestRecord = 0;
    for (int field = kNoteFieldCount - 1; field >= 0; --field) {
        if (readWithCount_[field + 1] > latestRead) {
            latestRead = readWithCount_[field + 1];
            latestRecord = lastWithCount_[field + 1];
        }
        if (latestRead > 0) {
            score.NoteFields[field] =
                RecordFields(score.Partition[latestRecord], RecordReach::Split).Text(field);
        }
    }
}

int LayoutFieldReader::FieldsRestored() const {
    for (int count = kNoteFieldCount; count > 0; --count) {
        if (readWithCount_[count] > 0) {
            return count;
        }
    }
    return 0;
}

// Reading the layout's fields from the records with the typed event reader.
#include "render/layout_fields.h"

#include "core/event_record.h"

#include <algorithm>

void LayoutFieldReader::Read(ScoreState& score, int index, ErrorReporter& errors) {
    // The records lie apart in memory: ask for the next ones while this one is read.
    if (index + 2 < kRecordCount) {
        __builtin_prefetch(score.Partition[index + 2].constData());
    }
    const EventFields e = ReadEventRecord(score.Partition[index], RecordReach::Split);
    const int count = std::min(e.FieldCount, kNoteFieldCount);
    lastWithCount_[count] = static_cast<int16_t>(index);
    readWithCount_[count] = ++reads_;
    if (e.Truncated) {
        readLong_ = true;
        ExtractNoteAll(score, index, errors);
    }
    // The layout counts a field that is missing or does not convert as it counted it for the record
    // before: a short record continues the one before it.
    if (e.Has(EventField::Kind)) {
        values_.kind = e.Kind;
    }
    if (e.Has(EventField::Position)) {
        values_.position = e.Position;
    }
    if (e.Has(EventField::Accidental)) {
        values_.accidental = e.Accidental;
    }
    if (e.Has(EventField::Dotted)) {
        values_.dotted = e.Dotted;
    }
    if (e.Has(EventField::Triplet)) {
        values_.triplet = e.Triplet;
    }
    if (e.Has(EventField::BarLine)) {
        values_.barLine = e.BarLine;
    }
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

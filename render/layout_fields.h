// The six fields the layout reads from each record, with the values it keeps from record to record.
#pragma once

#include "core/score.h"
#include "render/layout_records.h"

#include <array>
#include <cstdint>
#include <vector>

class ErrorReporter;

// Reads the records the layout walks, each once, with the typed event reader. A field the record does
// not give keeps the value it had for the record read before; the reader also notes which records a
// split into NoteFields would have left in the buffer.
class LayoutFieldReader {
public:
    // `known`, indexed by record, keeps what each record gave until its text changes.
    explicit LayoutFieldReader(std::vector<PlacedRecord>& known) : known_(known) {}

    // Reads non-empty record `index`. An over-long record is also split for real, so that it reports
    // its failure exactly as a split does.
    void Read(ScoreState& score, int index, ErrorReporter& errors);
    const LayoutFields& Values() const { return values_; }

    // Leaves NoteFields as splitting every record read, in the order read, would have left them.
    void RestoreSplitBuffer(ScoreState& score) const;
    // The split buffer fields 0..n-1 that RestoreSplitBuffer sets from the records read.
    int FieldsRestored() const;
    // Whether a record was long enough to be split for real.
    bool ReadLongRecord() const { return readLong_; }

private:
    // The entry of record `index`, read again if its text changed.
    const PlacedRecord& Known(const QString& record, int index);

    std::vector<PlacedRecord>& known_;
    // For each field count 0..kNoteFieldCount: the record read last with that many fields and when
    // it was read (0 for none).
    std::array<int16_t, kNoteFieldCount + 1> lastWithCount_{};
    std::array<int32_t, kNoteFieldCount + 1> readWithCount_{};
    int32_t reads_ = 0;
    bool readLong_ = false;
    LayoutFields values_;
};

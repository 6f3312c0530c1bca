// The six fields the layout reads from each record, taken straight from the record's characters.
#pragma once

#include "core/score.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

class ErrorReporter;

// The converted fields of the record last read. A field that does not convert keeps the value it had.
struct LayoutFields {
    int16_t kind = 0;
    int16_t position = 0;
    int16_t accidental = 0;
    int16_t barLine = 0;
    bool dotted = false;
    bool triplet = false;
};

// Reads records the way a split into NoteFields followed by the conversions would, without copying
// the fields: a field the record does not have is read again from the text it last held, as the split
// buffer would still hold it.
class LayoutFieldReader {
public:
    // Starts from what the split buffer holds now.
    explicit LayoutFieldReader(const ScoreState& score);

    // Reads non-empty record `index` and converts its fields. Over-long records are also split for
    // real, so that they report their failure exactly as a split does.
    void Read(ScoreState& score, int index, ErrorReporter& errors);
    const LayoutFields& Values() const { return values_; }

    // Leaves NoteFields as splitting every record read, in the order read, would have left them.
    void RestoreSplitBuffer(ScoreState& score) const;
    // The split buffer fields 0..n-1 that RestoreSplitBuffer sets from the records read.
    int FieldsRestored() const;
    // Whether a record was long enough to be split for real.
    bool ReadLongRecord() const { return readLong_; }

private:
    static constexpr int kTracked = 6;
    std::array<QString, kTracked> startTexts_;
    std::array<QStringView, kTracked> texts_;
    // For each field count 0..kNoteFieldCount: the record read last with that many fields and when
    // it was read (0 for none).
    std::array<int16_t, kNoteFieldCount + 1> lastWithCount_{};
    std::array<int32_t, kNoteFieldCount + 1> readWithCount_{};
    int32_t reads_ = 0;
    bool readLong_ = false;
    LayoutFields values_;
};

// Whether reading `record` first sets every field the layout reads, whatever the split buffer held.
bool LayoutFieldsAllSetBy(const QString& record);

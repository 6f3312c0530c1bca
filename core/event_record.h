// One reading of a score record: its fields cut once, and an event record's 13 fields typed.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

// The fields of an event record, in their order in the record.
enum class EventField : uint8_t {
    Kind,
    Position,
    Holes,
    Breath,
    Accidental,
    Dotted,
    Rest,
    Triplet,
    Text,
    Effect,
    BarLine,
    Chord,
    Slur,
};
inline constexpr int kEventFieldCount = 13;

// The fields of the signature, record 1, that hold something; the others are always empty.
enum class SignatureField : uint8_t {
    Kind = 0,
    Beats = 1,
    Unit = 2,
    Key = 3,
    StrongBeats = 9,
    BarLine = 10,
};

// A record's kind, its field 0: an event's written duration, or the signature (record 1 only).
enum class RecordKind : int16_t {
    Ronde = 0,
    Blanche = 1,
    Noire = 2,
    Croche = 3,
    DoubleCroche = 4,
    Appogiature = 5,
    Signature = 10,
};
// The code field 0 holds for a kind.
constexpr int16_t KindCode(RecordKind kind) {
    return static_cast<int16_t>(kind);
}

// How far a reading looks into a record: the whole of it, or only the characters the split into
// NoteFields reads (the split stops before the 1000th character).
enum class RecordReach : uint8_t { Whole, Split };

// A record cut at its separators, once. The text after the last separator is no field.
class RecordFields {
public:
    static constexpr int kCutFields = 32; // the longest records written have 26 fields

    explicit RecordFields(const QString& record, RecordReach reach = RecordReach::Whole);

    // The number of fields within reach (fields past kCutFields counted, not cut).
    int Count() const { return count_; }
    bool Present(int field) const { return field >= 0 && field < std::min(count_, kCutFields); }
    bool Present(EventField field) const { return Present(static_cast<int>(field)); }
    // Field `field`, empty when the record does not hold it.
    QStringView View(int field) const;
    QString Text(int field) const { return View(field).toString(); }
    QStringView View(EventField field) const { return View(static_cast<int>(field)); }
    QString Text(EventField field) const { return Text(static_cast<int>(field)); }
    QStringView View(SignatureField field) const { return View(static_cast<int>(field)); }
    QString Text(SignatureField field) const { return Text(static_cast<int>(field)); }
    // Whether the record goes on past the reach.
    bool Truncated() const { return truncated_; }

private:
    // A separator at `at` ends a field.
    void CutAfter(qsizetype at) {
        ++count_;
        if (count_ <= kCutFields) {
            starts_[count_] = static_cast<int32_t>(at + 1);
        }
    }

    QString record_; // shares the record's text
    std::array<int32_t, kCutFields + 1> starts_{};
    int count_ = 0;
    bool truncated_ = false;
};

// The 13 fields of an event record, each converted once with the shared conversions (numbers rounded
// to 16 bits, booleans "Vrai"/"Faux"/"True"/"False" in any case or a number). A field the record
// does not hold, or that does not convert, reads 0, false or empty; Has() tells which ones the record
// gave, so that a reader that keeps the previous value says so where it reads.
struct EventFields {
    int16_t Kind = 0;
    int16_t Position = 0;
    QString Holes;
    int16_t Breath = 0;
    int16_t Accidental = 0;
    bool Dotted = false;
    bool Rest = false;
    bool Triplet = false;
    QString Text;
    int16_t Effect = 0;
    int16_t BarLine = 0;
    QString Chord;
    bool Slur = false;

    // The number of fields within reach, and whether the record went on past the reach.
    int FieldCount = 0;
    bool Truncated = false;

    // Whether the record holds field `f` and, for a number or a boolean, it converts.
    bool Has(EventField f) const { return (given_ & (1u << static_cast<unsigned>(f))) != 0; }
    void MarkGiven(EventField f) { given_ |= static_cast<uint16_t>(1u << static_cast<unsigned>(f)); }

private:
    uint16_t given_ = 0;
};

// A set of event fields.
class EventFieldSet {
public:
    constexpr EventFieldSet() = default;
    constexpr EventFieldSet(std::initializer_list<EventField> fields) {
        for (const EventField f : fields) {
            bits_ |= static_cast<uint16_t>(1u << static_cast<unsigned>(f));
        }
    }
    static constexpr EventFieldSet All() {
        EventFieldSet all;
        all.bits_ = (1u << kEventFieldCount) - 1;
        return all;
    }
    constexpr bool Has(EventField f) const { return (bits_ & (1u << static_cast<unsigned>(f))) != 0; }
    constexpr void Add(EventField f) { bits_ |= static_cast<uint16_t>(1u << static_cast<unsigned>(f)); }

private:
    uint16_t bits_ = 0;
};

// The record's fields; only those `wanted` are converted (the others read 0, false or empty and are not
// given), so that a reader of a few numbers copies no text.
EventFields ReadEventRecord(const QString& record, RecordReach reach = RecordReach::Whole,
                            EventFieldSet wanted = EventFieldSet::All());

// The conversions of one field, with the plain forms the editor writes read directly.
bool FieldToInt(QStringView text, int16_t& value);
bool FieldToBool(QStringView text, bool& value);

// Reading the layout's fields from the records without splitting them into NoteFields.
#include "render/layout_fields.h"

#include "core/loose_value.h"

#include <algorithm>

namespace {

// The split stops before this character of a record, as ExtractNoteAll does.
constexpr qsizetype kSplitReadLimit = 1000;

// The record fields the layout reads, in the order of the tracked slots.
constexpr std::array<int, 6> kTrackedFields = {0, 1, 4, 5, 7, 10};
enum Slot { kKind, kPosition, kAccidental, kDotted, kTriplet, kBarLine };
// Slot of each field 0..10, -1 for the fields the layout does not read.
constexpr std::array<int, 11> kSlotOfField = {kKind, kPosition, -1, -1, kAccidental, kDotted,
                                              -1,    kTriplet,  -1, -1, kBarLine};

qsizetype SplitLength(const QString& record) {
    return std::min(record.size(), kSplitReadLimit - 1);
}

// The general conversions, out of the way of the plain fields that nearly every record holds.
[[gnu::noinline]] void GeneralToInt(QStringView text, int16_t& value) {
    if (const std::optional<int16_t> converted = TextToInt(text.toString())) {
        value = *converted;
    }
}

[[gnu::noinline]] void GeneralToBool(QStringView text, bool& value) {
    if (const std::optional<bool> converted = TextToBool(text.toString())) {
        value = *converted;
    }
}

// Sets `value` when the field converts, leaves it otherwise. Short plain numbers are read here.
inline void ConvertInt(QStringView text, int16_t& value) {
    const char16_t* c = reinterpret_cast<const char16_t*>(text.data());
    const qsizetype size = text.size();
    if (size == 1 && c[0] >= u'0' && c[0] <= u'9') {
        value = static_cast<int16_t>(c[0] - u'0');
        return;
    }
    const bool negative = size > 0 && c[0] == u'-';
    const qsizetype first = negative ? 1 : 0;
    if (size - first < 1 || size - first > 4) {
        GeneralToInt(text, value);
        return;
    }
    int number = 0;
    for (qsizetype i = first; i < size; ++i) {
        if (c[i] < u'0' || c[i] > u'9') {
            GeneralToInt(text, value);
            return;
        }
        number = number * 10 + (c[i] - u'0');
    }
    value = static_cast<int16_t>(negative ? -number : number);
}

inline bool Is(QStringView text, const char16_t (&word)[5]) {
    const char16_t* c = reinterpret_cast<const char16_t*>(text.data());
    return text.size() == 4 && c[0] == word[0] && c[1] == word[1] && c[2] == word[2] && c[3] == word[3];
}

inline void ConvertBool(QStringView text, bool& value) {
    if (Is(text, u"Faux")) {
        value = false;
    } else if (Is(text, u"Vrai")) {
        value = true;
    } else {
        GeneralToBool(text, value);
    }
}

// Field `field` of a record, as the split would cut it.
QStringView FieldText(const QString& record, int field) {
    const qsizetype length = SplitLength(record);
    qsizetype start = 0;
    int current = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (record[i] != QChar(kFieldSeparator)) {
            continue;
        }
        if (current == field) {
            return QStringView(record).sliced(start, i - start);
        }
        ++current;
        start = i + 1;
    }
    return {};
}

} // namespace

LayoutFieldReader::LayoutFieldReader(const ScoreState& score) {
    for (int slot = 0; slot < kTracked; ++slot) {
        startTexts_[slot] = score.NoteFields[kTrackedFields[slot]];
        texts_[slot] = startTexts_[slot];
    }
}

void LayoutFieldReader::Read(ScoreState& score, int index, ErrorReporter& errors) {
    // The records lie apart in memory: ask for the next ones while this one is read.
    if (index + 2 < kRecordCount) {
        __builtin_prefetch(score.Partition[index + 2].constData());
    }
    const QString& record = score.Partition[index];
    const char16_t* chars = reinterpret_cast<const char16_t*>(record.constData());
    const qsizetype length = SplitLength(record);
    qsizetype start = 0;
    qsizetype i = 0;
    int field = 0;
    // The fields the layout reads all come before field 11; the rest of the record is only counted.
    for (; i < length && field < static_cast<int>(kSlotOfField.size()); ++i) {
        if (chars[i] != kFieldSeparator) {
            continue;
        }
        if (kSlotOfField[field] >= 0) {
            texts_[kSlotOfField[field]] = QStringView(chars + start, i - start);
        }
        ++field;
        start = i + 1;
    }
    field += static_cast<int>(std::count(chars + i, chars + length, kFieldSeparator));
    const int count = std::min(field, kNoteFieldCount);
    lastWithCount_[count] = static_cast<int16_t>(index);
    readWithCount_[count] = ++reads_;
    if (record.size() >= kSplitReadLimit) {
        readLong_ = true;
        ExtractNoteAll(score, index, errors);
    }

    ConvertInt(texts_[kKind], values_.kind);
    ConvertInt(texts_[kPosition], values_.position);
    ConvertInt(texts_[kAccidental], values_.accidental);
    ConvertBool(texts_[kDotted], values_.dotted);
    ConvertBool(texts_[kTriplet], values_.triplet);
    ConvertInt(texts_[kBarLine], values_.barLine);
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
            score.NoteFields[field] = FieldText(score.Partition[latestRecord], field).toString();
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

bool LayoutFieldsAllSetBy(const QString& record) {
    const qsizetype length = SplitLength(record);
    const auto separators =
        std::count(record.constData(), record.constData() + length, QChar(kFieldSeparator));
    return separators > kTrackedFields.back();
}

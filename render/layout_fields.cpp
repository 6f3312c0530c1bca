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

// Short plain numbers are read here; anything else goes through the general conversion.
std::optional<int16_t> FieldToInt(QStringView text) {
    const qsizetype size = text.size();
    const bool negative = size > 0 && text[0] == u'-';
    const qsizetype digits = size - (negative ? 1 : 0);
    if (digits >= 1 && digits <= 4) {
        int value = 0;
        bool plain = true;
        for (qsizetype i = negative ? 1 : 0; i < size && plain; ++i) {
            const char16_t c = text[i].unicode();
            plain = c >= u'0' && c <= u'9';
            value = value * 10 + (c - u'0');
        }
        if (plain) {
            return static_cast<int16_t>(negative ? -value : value);
        }
    }
    return TextToInt(text.toString());
}

std::optional<bool> FieldToBool(QStringView text) {
    if (text == QStringView(u"Faux")) {
        return false;
    }
    if (text == QStringView(u"Vrai")) {
        return true;
    }
    return TextToBool(text.toString());
}

template <typename T, typename Convert> void KeepIfConverts(T& value, QStringView text, Convert convert) {
    if (const auto converted = convert(text)) {
        value = *converted;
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
    const QString& record = score.Partition[index];
    const QChar* chars = record.constData();
    const qsizetype length = SplitLength(record);
    qsizetype start = 0;
    int field = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (chars[i] != QChar(kFieldSeparator)) {
            continue;
        }
        if (field < static_cast<int>(kSlotOfField.size()) && kSlotOfField[field] >= 0) {
            texts_[kSlotOfField[field]] = QStringView(chars + start, i - start);
        }
        ++field;
        start = i + 1;
    }
    std::fill_n(lastFiller_.begin(), std::min(field, kNoteFieldCount), static_cast<int16_t>(index));
    if (record.size() >= kSplitReadLimit) {
        ExtractNoteAll(score, index, errors);
    }

    KeepIfConverts(values_.kind, texts_[kKind], FieldToInt);
    KeepIfConverts(values_.position, texts_[kPosition], FieldToInt);
    KeepIfConverts(values_.accidental, texts_[kAccidental], FieldToInt);
    KeepIfConverts(values_.dotted, texts_[kDotted], FieldToBool);
    KeepIfConverts(values_.triplet, texts_[kTriplet], FieldToBool);
    KeepIfConverts(values_.barLine, texts_[kBarLine], FieldToInt);
}

void LayoutFieldReader::RestoreSplitBuffer(ScoreState& score) const {
    for (int field = 0; field < kNoteFieldCount; ++field) {
        if (lastFiller_[field] > 0) {
            score.NoteFields[field] = FieldText(score.Partition[lastFiller_[field]], field).toString();
        }
    }
}

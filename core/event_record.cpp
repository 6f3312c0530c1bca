// Cutting a record once and typing an event record's fields.
#include "core/event_record.h"

#include "core/loose_value.h"
#include "core/score.h"

#include <algorithm>

namespace {

// The split into NoteFields stops before this character.
constexpr qsizetype kSplitReadLimit = 1000;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsWord(QStringView text, const char16_t (&word)[5]) {
    const char16_t* c = text.utf16();
    return text.size() == 4 && c[0] == word[0] && c[1] == word[1] && c[2] == word[2] && c[3] == word[3];
}

} // namespace

RecordFields::RecordFields(const QString& record, RecordReach reach) : record_(record) {
    const qsizetype reachable = reach == RecordReach::Split ? kSplitReadLimit - 1 : record.size();
    const qsizetype length = std::min(record.size(), reachable);
    truncated_ = record.size() > length;
    const char16_t* chars = reinterpret_cast<const char16_t*>(record.constData());
    for (qsizetype i = 0; i < length; ++i) {
        if (chars[i] != kFieldSeparator) {
            continue;
        }
        ++count_;
        if (count_ <= kCutFields) {
            starts_[count_] = static_cast<int32_t>(i + 1);
        }
    }
}

QStringView RecordFields::View(int field) const {
    if (!Present(field)) {
        return {};
    }
    const qsizetype begin = starts_[field];
    // Each field ends just before the start of the next one, at its separator.
    return QStringView(record_).sliced(begin, starts_[field + 1] - 1 - begin);
}

bool FieldToInt(QStringView text, int16_t& value) {
    const char16_t* c = text.utf16();
    const qsizetype size = text.size();
    const bool negative = size > 0 && c[0] == u'-';
    const qsizetype first = negative ? 1 : 0;
    if (size - first >= 1 && size - first <= 4 && std::all_of(c + first, c + size, IsDigit)) {
        int number = 0;
        for (qsizetype i = first; i < size; ++i) {
            number = number * 10 + (c[i] - u'0');
        }
        value = static_cast<int16_t>(negative ? -number : number);
        return true;
    }
    const std::optional<int16_t> converted = TextToInt(text.toString());
    if (converted) {
        value = *converted;
    }
    return converted.has_value();
}

bool FieldToBool(QStringView text, bool& value) {
    if (IsWord(text, u"Faux") || IsWord(text, u"Vrai")) {
        value = text[0] == u'V';
        return true;
    }
    const std::optional<bool> converted = TextToBool(text.toString());
    if (converted) {
        value = *converted;
    }
    return converted.has_value();
}

EventFields ReadEventRecord(const QString& record, RecordReach reach) {
    const RecordFields fields(record, reach);
    EventFields e;
    e.FieldCount = fields.Count();
    e.Truncated = fields.Truncated();
    const auto number = [&](EventField f, int16_t& member) {
        if (fields.Present(static_cast<int>(f)) && FieldToInt(fields.View(static_cast<int>(f)), member)) {
            e.MarkGiven(f);
        }
    };
    const auto flag = [&](EventField f, bool& member) {
        if (fields.Present(static_cast<int>(f)) && FieldToBool(fields.View(static_cast<int>(f)), member)) {
            e.MarkGiven(f);
        }
    };
    const auto text = [&](EventField f, QString& member) {
        if (fields.Present(static_cast<int>(f))) {
            member = fields.Text(static_cast<int>(f));
            e.MarkGiven(f);
        }
    };
    number(EventField::Kind, e.Kind);
    number(EventField::Position, e.Position);
    text(EventField::Holes, e.Holes);
    number(EventField::Breath, e.Breath);
    number(EventField::Accidental, e.Accidental);
    flag(EventField::Dotted, e.Dotted);
    flag(EventField::Rest, e.Rest);
    flag(EventField::Triplet, e.Triplet);
    text(EventField::Text, e.Text);
    number(EventField::Effect, e.Effect);
    number(EventField::BarLine, e.BarLine);
    text(EventField::Chord, e.Chord);
    flag(EventField::Slur, e.Slur);
    return e;
}

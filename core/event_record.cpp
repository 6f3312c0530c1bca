// Cutting a record once and typing an event record's fields.
#include "core/event_record.h"

#include "core/loose_value.h"
#include "core/score.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    qsizetype i = 0;
#if defined(__SSE2__)
    // Every layout and playback reads each record: eight characters are compared at a time.
    const __m128i separator = _mm_set1_epi16(static_cast<short>(kFieldSeparator));
    for (; i + 8 <= length; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        // Two bits a character that is a separator.
        unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, separator)));
        while (found != 0) {
            CutAfter(i + __builtin_ctz(found) / 2);
            found &= found - 1;
            found &= found - 1;
        }
    }
#endif
    for (; i < length; ++i) {
        if (chars[i] == kFieldSeparator) {
            CutAfter(i);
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

EventFields ReadEventRecord(const QString& record, RecordReach reach, EventFieldSet wanted) {
    const RecordFields fields(record, reach);
    EventFields e;
    e.FieldCount = fields.Count();
    e.Truncated = fields.Truncated();
    const auto read = [&](EventField f) { return wanted.Has(f) && fields.Present(static_cast<int>(f)); };
    const auto number = [&](EventField f, int16_t& member) {
        if (read(f) && FieldToInt(fields.View(static_cast<int>(f)), member)) {
            e.MarkGiven(f);
        }
    };
    const auto flag = [&](EventField f, bool& member) {
        if (read(f) && FieldToBool(fields.View(static_cast<int>(f)), member)) {
            e.MarkGiven(f);
        }
    };
    const auto text = [&](EventField f, QString& member) {
        if (read(f)) {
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

// One pass over an event record, keeping the fields that sound.
#include "midi/event_reader.h"

#include "core/loose_value.h"
#include "core/score.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kFieldsRead = 13;

// Plain digits, the form the editor writes, are read here; anything else goes through the general
// conversion.
std::optional<int> Number(QStringView field) {
    if (!field.isEmpty() && field.size() <= 4) {
        int value = 0;
        bool digits = true;
        for (QChar c : field) {
            digits = digits && c.unicode() >= u'0' && c.unicode() <= u'9';
            value = value * 10 + (c.unicode() - u'0');
        }
        if (digits)
            return value;
    }
    const std::optional<int16_t> value = TextToInt(field.toString());
    if (!value)
        return std::nullopt;
    return *value;
}

bool Flag(QStringView field) {
    if (field == u"Faux")
        return false;
    if (field == u"Vrai")
        return true;
    return TextToBool(field.toString()).value_or(false);
}

} // namespace

MidiEventFields ReadMidiEvent(const QString& record) {
    std::array<QStringView, kFieldsRead> fields{};
    const QStringView text(record);
    qsizetype start = 0;
    for (int k = 0; k < kFieldsRead; ++k) {
        const qsizetype end = FindChar(text, kFieldSeparator, start);
        if (end < 0)
            break;
        fields[k] = text.sliced(start, end - start);
        start = end + 1;
    }
    MidiEventFields e;
    const std::optional<int> kind = Number(fields[0]);
    const std::optional<int> position = Number(fields[1]);
    e.playable = kind && position;
    e.kind = kind.value_or(0);
    e.position = position.value_or(0);
    e.dotted = Flag(fields[5]);
    e.rest = Flag(fields[6]);
    e.triplet = Flag(fields[7]);
    e.barCode = Number(fields[10]).value_or(0);
    e.hasChord = !fields[11].isEmpty();
    e.slur = Flag(fields[12]);
    return e;
}

std::optional<QStringView> EventField(const QString& record, int field) {
    const QStringView text(record);
    qsizetype start = 0;
    for (int k = 0;; ++k) {
        const qsizetype end = FindChar(text, kFieldSeparator, start);
        if (end < 0)
            return std::nullopt;
        if (k == field)
            return text.sliced(start, end - start);
        start = end + 1;
    }
}

qsizetype FindChar(QStringView text, char16_t c, qsizetype from) {
    const char16_t* begin = text.utf16();
    const char16_t* end = begin + text.size();
    const char16_t* found = std::find(begin + from, end, c);
    return found == end ? -1 : found - begin;
}

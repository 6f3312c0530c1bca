// One pass over an event record, keeping the fields that sound.
#include "midi/event_reader.h"

#include "core/loose_value.h"
#include "core/score.h"

#include <QStringView>
#include <array>
#include <optional>

namespace {

constexpr int kFieldsRead = 13;

std::optional<int> Number(QStringView field) {
    const std::optional<int16_t> value = TextToInt(field.toString());
    if (!value)
        return std::nullopt;
    return *value;
}

bool Flag(QStringView field) {
    return TextToBool(field.toString()).value_or(false);
}

} // namespace

MidiEventFields ReadMidiEvent(const QString& record) {
    std::array<QStringView, kFieldsRead> fields{};
    const QStringView text(record);
    qsizetype start = 0;
    for (int k = 0; k < kFieldsRead; ++k) {
        const qsizetype end = text.indexOf(QChar(kFieldSeparator), start);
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

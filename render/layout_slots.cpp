// The widths and durations of the kinds of records.
#include "render/layout_slots.h"

#include "core/event_record.h"

#include <iterator>

namespace {

struct KindSlot {
    int widthUnits; // in tenths of the spacing unit
    int dottedWidthUnits;
    float duration;
};

SlotSize Scaled(int tenths, int beatWidth, float duration) {
    return {static_cast<int>(RoundHalfEven(tenths * static_cast<double>(beatWidth) / 10.0)), duration};
}

} // namespace

SlotSize SlotFor(int kind, bool dotted, int beatWidth) {
    // Eighths and sixteenths take the same room, and only the three longest kinds widen when dotted;
    // every duration lengthens by half.
    static constexpr KindSlot kSlots[] = {
        {100, 150, 16}, // ronde
        {60, 90, 8},    // blanche
        {40, 60, 4},    // noire
        {20, 20, 2},    // croche
        {20, 20, 1},    // double croche
        {18, 18, 0},    // appogiature
    };
    if (kind == KindCode(RecordKind::Signature)) {
        return Scaled(30, beatWidth, 0);
    }
    if (kind < 0 || kind >= static_cast<int>(std::size(kSlots))) {
        return {};
    }
    const KindSlot& slot = kSlots[kind];
    if (!dotted) {
        return Scaled(slot.widthUnits, beatWidth, slot.duration);
    }
    return Scaled(slot.dottedWidthUnits, beatWidth, slot.duration * 1.5f);
}

float CountedDuration(float duration, bool triplet) {
    if (!triplet) {
        return duration;
    }
    return static_cast<float>(duration * 2.0 / 3.0 + 0.001);
}

SlotTable::SlotTable(int beatWidth) : beatWidth_(beatWidth) {
    for (int kind = 0; kind < kKinds; ++kind) {
        slots_[kind] = {SlotFor(kind, false, beatWidth), SlotFor(kind, true, beatWidth)};
    }
}

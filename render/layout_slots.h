// The width each record takes on its line and the time it counts in its bar.
#pragma once

#include <array>
#include <cstdint>

// Width in twips; duration in sixteenths.
struct SlotSize {
    int width = 0;
    float duration = 0;
};

// The slot of a record of kind `kind` for the spacing unit `beatWidth`. Kinds the program never writes
// take no room and no time.
SlotSize SlotFor(int kind, bool dotted, int beatWidth);
// The slots of every kind for one spacing unit, worked out once per layout.
class SlotTable {
public:
    explicit SlotTable(int beatWidth);
    SlotSize For(int kind, bool dotted) const {
        if (kind >= 0 && kind < kKinds) {
            return slots_[kind][dotted ? 1 : 0];
        }
        return SlotFor(kind, dotted, beatWidth_);
    }

private:
    static constexpr int kKinds = 11; // 0..5 and the signature, 10
    std::array<std::array<SlotSize, 2>, kKinds> slots_{};
    int beatWidth_;
};

// What a duration counts in the bar: two thirds of it, and a little more so that three triplets
// close the beat, for a triplet note.
float CountedDuration(float duration, bool triplet);
// The nearest integer, halves to the even one; |value| below 2^63.
inline int64_t RoundHalfEven(double value) {
    int64_t rounded = static_cast<int64_t>(value); // towards zero
    const double fraction = value - static_cast<double>(rounded);
    if (fraction > 0.5 || (fraction == 0.5 && (rounded & 1) != 0)) {
        ++rounded;
    } else if (fraction < -0.5 || (fraction == -0.5 && (rounded & 1) != 0)) {
        --rounded;
    }
    return rounded;
}

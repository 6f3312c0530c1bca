// The repeat step of the score walk.
#include "midi/repeats.h"

#include <cstdlib>

namespace {

constexpr int kSignatureRecord = 1;

// The count is the tens of the code, as the bar line draws it: codes 103 and 105 repeat ten times.
int RepeatCount(int code) {
    return std::abs(code) / 10;
}

bool StartsSection(int code) {
    return code == 4 || std::abs(code) % 10 == 5;
}

} // namespace

int FollowRepeat(RepeatWalk& walk, int record, int barCode, const std::function<int(int)>& barCodeOf) {
    if (barCode <= 9)
        return record;
    if (walk.passCounter == 1) {
        walk.passCounter = 0;
        return record;
    }
    walk.passCounter = walk.passCounter == 0 ? RepeatCount(barCode) : walk.passCounter - 1;
    int r = record;
    do {
        --r;
    } while (r > kSignatureRecord && !StartsSection(barCodeOf(r)));
    return r;
}

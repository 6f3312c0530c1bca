// The repeat step of the score walk.
#include "midi/repeats.h"

#include <QString>
#include <cstdlib>

namespace {

constexpr int kSignatureRecord = 1;

// The count is the code's first digit, so a count of 10 (codes 103, 105) plays like 1.
int FirstDigit(int code) {
    return QString::number(code).front().digitValue();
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
    walk.passCounter = walk.passCounter == 0 ? FirstDigit(barCode) : walk.passCounter - 1;
    int r = record;
    do {
        --r;
    } while (r > kSignatureRecord && !StartsSection(barCodeOf(r)));
    return r;
}

// Repeats while the score is walked: a bar code with a repeat count sends the walk back to the start of
// the repeated section until the section has been played count + 1 times.
#pragma once

#include <functional>

// The pass counter is shared by the whole score.
struct RepeatWalk {
    int passCounter = 0;
};

// After record `record` whose bar-line code is `barCode`: the record the walk goes on after (the next
// record played is the one after it). `record` itself when no repeat applies. A code over 9 repeats:
// on the last pass the counter falls to 0 and the walk goes on; otherwise the counter is set from the
// code's tens (or counts down) and the walk goes back to the nearest earlier record whose code
// is 4 or ends with 5, or to the signature record 1. `barCodeOf` gives the code of an earlier record.
int FollowRepeat(RepeatWalk& walk, int record, int barCode, const std::function<int(int)>& barCodeOf);

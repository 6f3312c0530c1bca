// Partition > "Transposer...": the score moved by an interval and spelled for the new key, in one undo step.
#pragma once

#include "editor/transpose.h"

struct Application;

// What the interval would do to the score as it is laid out now.
TransposePlan PlanScoreTransposition(Application& app, TransposeInterval interval);
// Transposes the score: one undo copy, the records and the key rewritten, the score drawn again; the
// notes that left the staff are told in a message.
void TransposeScore(Application& app, TransposeInterval interval);

// What a snapshot of the score and the undo captions touch: UndoEnabled, the score and the undo history.
#pragma once

#include "core/app_state.h"
#include "core/score.h"
#include "editor/edit_ops_state.h"

struct UndoScope {
    const CoreState& core;
    const ScoreState& score;
    EditOpsState& editOps;
};

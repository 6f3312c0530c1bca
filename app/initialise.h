// The reset of the whole application state, for a new, opened or imported score and at start-up.
#pragma once

#include "core/hints.h"

struct Application;

// Empties the harmonica model and shows on the status bar that there is none.
void ResetModel(Application& app);
// Empties the layout tables, the beam and triplet groups in progress and the MIDI tables, and reads the MIDI
// instrument and volume codes, for a new score.
void ResetWorkingTables(Application& app);
// Resets the score and the global state; AtStartup adds the recovery question and the start-up panes.
void InitialiseState(Application& app, bool AtStartup);

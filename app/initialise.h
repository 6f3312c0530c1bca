// The reset of the whole application state, for a new, opened or imported score and at start-up.
#pragma once

#include "core/hints.h"

struct Application;

// Resets the score and the global state; AtStartup adds the recovery question and the start-up panes.
void InitialiseState(Application& app, bool AtStartup);

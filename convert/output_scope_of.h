// The output scope of the converter's application: no window, the messages kept by its prompts.
#pragma once

#include "output/output_scope.h"

struct Application;

OutputScope OutputScopeOf(Application& app, OutputHost& host);

// The options dialog's scope, built from the application.
#pragma once

#include "files/options.h"

struct Application;

OptionsScope OptionsScopeOf(Application& app);

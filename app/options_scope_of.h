// The options dialog's scope of the application.
#pragma once

#include "files/options.h"

struct Application;

OptionsScope& OptionsScopeOf(Application& app);
// The options dialog's scope built over the application's parts (the application's own is built once).
OptionsScope OptionsScopeOver(Application& app);

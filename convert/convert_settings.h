// The settings file as the converter needs it: every value readable, and a line height it can draw with.
#pragma once

#include <QString>

class SettingsSource;
class ConsolePrompts;

// Why the settings read through `settings` cannot serve a conversion (a value the reader reports as
// missing or runaway, an empty file, a line height outside the options dialog's range), or the empty
// text. `prompts` are those the settings report through.
QString SettingsProblem(SettingsSource& settings, ConsolePrompts& prompts, const QString& path);

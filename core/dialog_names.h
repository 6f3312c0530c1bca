// The folder the file dialogs start in and the extension a typed file name gets.
#pragma once

#include <QString>

struct CoreState;
class SettingsSource;

// The folder of the score being edited, else of the most recent score, else the user's home folder:
// never the program folder, which an installed copy cannot write to.
QString DialogFolder(const CoreState& core, SettingsSource& settings);
// `path` with `extension` (".bsl") added when its file name has none; the empty text stays empty.
QString WithDefaultExtension(const QString& path, const QString& extension);
// `path` ending in `extension` (any case), added when it ends otherwise; the empty text stays empty.
QString WithExtension(const QString& path, const QString& extension);

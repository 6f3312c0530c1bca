// The five checks of the components this platform's editor needs, in the order of the report.
#pragma once

#include "brisprobe/probe_run.h"

#include <functional>
#include <vector>

// Whether the media player can sound here: the synthesizer, its General MIDI soundfont and an audio output.
using MediaCheck = std::function<bool()>;

// The real media check: the editor's player module in `moduleFolder` loads, as playback loads it, and its
// player has an audio output.
bool CheckPlayerModule(const QString& moduleFolder);

// The checks in order: the file dialog, the rich-text reader and writer, the toolbar and status bar, the
// media player (`media`) and the writable program folder `programFolder`.
std::vector<ComponentCheck> ComponentChecks(const QString& programFolder, MediaCheck media);

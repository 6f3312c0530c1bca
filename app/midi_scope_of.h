// The MIDI and playback scopes of the application.
#pragma once

#include "midi/export.h"
#include "midi/midi_context.h"
#include "midi/playback.h"

struct Application;

// The application's parts; its file writer, or the real one when none was set.
MidiContext MidiContextOf(Application& app);
// Playback over the application, driving `shell`.
PlaybackContext PlaybackContextOf(Application& app, PlaybackShell& shell);
MidiExportScope MidiExportScopeOf(Application& app);

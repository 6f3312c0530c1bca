// "Exporter..." > "Fichier midi (.mid)": the score's MIDI file wherever the user chooses.
#pragma once

#include "core/app_state.h"
#include "core/edit_cursor.h"
#include "midi/midi_context.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"

#include <functional>

// The one call the export makes upward: the backup taken first.
struct MidiExportHooks {
    const std::function<void()>& SaveBackup;
};

// What the export asks, writes and moves.
struct MidiExportScope {
    // LastAnswer keeps the answer to the question about replacing a file.
    CoreState& core;
    FileDialogs& fileDialogs;
    Prompts& prompts;
    EditCursor& cursor;
    MidiExportHooks hooks;
    MidiContext build;
};

// Takes the backup, asks for the file (and whether to replace one that exists), writes the MIDI file
// from record 2 with the repeats at the score's own tempo, and puts the cursor on the first event.
void MenuExportMid(MidiExportScope& scope);

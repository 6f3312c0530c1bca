// The MIDI and playback scopes built from the application's parts.
#include "app/midi_scope_of.h"

#include "app/application.h"

MidiContext MidiContextOf(Application& app) {
    return MidiContext{app.midi, app.score, app.layout, app.errors, app.prompts, *app.fileWriter};
}

PlaybackContext PlaybackContextOf(Application& app, PlaybackShell& shell) {
    return PlaybackContext{app.playback,
                           app.core,
                           app.score,
                           app.display,
                           app.layout,
                           app.midi,
                           app.errors,
                           *app.view,
                           *app.editCursor,
                           PlaybackHooks{app.hooks.SaveBackup, app.hooks.ShowHoleOnHarmonica},
                           MidiContextOf(app),
                           PlaybackFilePath(app.programFolder),
                           shell};
}

MidiExportScope MidiExportScopeOf(Application& app) {
    return MidiExportScope{app.core,
                           app.fileDialogs,
                           app.prompts,
                           *app.editCursor,
                           MidiExportHooks{app.hooks.SaveBackup},
                           MidiContextOf(app)};
}

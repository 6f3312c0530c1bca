// The options dialog's scope: the settings, the display, MIDI and assistant globals it applies, and the
// services it asks through.
#include "app/options_scope_of.h"

#include "app/application.h"

OptionsScope& OptionsScopeOf(Application& app) {
    return app.fileScopes.options;
}

OptionsScope OptionsScopeOver(Application& app) {
    DisplayState& d = app.display;
    MidiState& midi = app.midi;
    return OptionsScope{app.core,
                        app.score,
                        app.errors,
                        app.prompts,
                        *app.settings,
                        *app.view,
                        *app.editCursor,
                        *app.choosers,
                        app.programFolder,
                        OptionsGlobals{d.LeftMargin,
                                       d.RightMargin,
                                       d.TopMargin,
                                       d.BottomMargin,
                                       d.LineHeight,
                                       d.ShowBarNumbers,
                                       d.TabDigitColor,
                                       d.TabArrowColor,
                                       d.EffectColor,
                                       d.ChordTextColor,
                                       d.BarNumberColor,
                                       d.NotationType,
                                       d.RepaintOnChange,
                                       midi.MainInstrumentCode,
                                       midi.AccInstrumentCode,
                                       midi.MainVolumeCode,
                                       midi.AccVolumeCode,
                                       app.model.AutoTabOn,
                                       app.model.AutoNoteOn,
                                       app.model.ModelBuildOn}};
}

// The reset of the MIDI generation's state and the reading of its instrument codes.
#include "midi/midi_state.h"

#include "core/hints.h"
#include "core/settings_source.h"

void ResetMidiState(MidiState& midi) {
    midi.TrackEvents.clear();
    midi.AccompEvents.clear();
    midi.ChordTable.clear();
    midi.AccompLeadIn = 0;
    midi.TimeMap.clear();
    midi.TrackCountText = QStringLiteral("03");
}

namespace {

void ReadInstrument(QString& code, SettingsSource& settings, int index) {
    const QString read = InstrumentCode(settings.ExtractParamètre(index).ToText());
    if (!read.isEmpty())
        code = read;
}

} // namespace

void ReadMidiCodes(MidiState& midi, SettingsSource& settings) {
    ReadInstrument(midi.MainInstrumentCode, settings, MainInstrument);
    midi.MainVolumeCode = settings.ExtractParamètre(MainVolume).ToText();
    ReadInstrument(midi.AccInstrumentCode, settings, AccInstrument);
    midi.AccVolumeCode = settings.ExtractParamètre(AccVolume).ToText();
}

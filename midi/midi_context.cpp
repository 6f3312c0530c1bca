// The MIDI context of the application.
#include "midi/midi_context.h"

#include "app/application.h"
#include "platform/atomic_file.h"

MidiContext MidiContextOf(Application& app) {
    FileWriter& writer = app.fileWriter ? *app.fileWriter : DefaultFileWriter();
    return MidiContext{app.midi, app.score, app.layout, app.errors, app.prompts, writer};
}

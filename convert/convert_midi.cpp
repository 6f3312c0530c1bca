// brisalto-convert's MIDI output: the file the editor's MIDI export writes.
#include "convert/convert_sound.h"

#include "app/application.h"
#include "app/midi_scope_of.h"
#include "convert/console_services.h"
#include "convert/score_layout.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"
#include "midi/midi_state.h"

namespace {

// The score's first event.
constexpr int16_t kFirstEventRecord = 2;

} // namespace

bool WriteScoreMidi(Application& app, const QString& path, int widthTwips, QString& error) {
    LayOutScoreAsShown(app, widthTwips);
    if (app.settings != nullptr) {
        ReadMidiCodes(app.midi, *app.settings);
    }
    MidiContext context = MidiContextOf(app);
    if (CreateMidi(context, path, true, kFirstEventRecord, false) != MidiWritten) {
        error = QStringLiteral("cannot write the MIDI file %1").arg(path);
        // The journal's last line says why (the system's cause for a failed write).
        QString why = LastJournalCause(app.errors.Journal());
        // A failed write's report is the editor's sentence, " : ", then the system's cause: the cause alone
        // keeps the message in one language.
        if (const qsizetype cause = why.lastIndexOf(QStringLiteral(" : ")); cause >= 0) {
            why = why.mid(cause + 3);
        }
        if (!why.isEmpty()) {
            error += QStringLiteral(": ") + why;
        }
        return false;
    }
    return true;
}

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
    ReadMidiCodes(app.midi, *app.settings);
    MidiContext context = MidiContextOf(app);
    if (CreateMidi(context, path, true, kFirstEventRecord, false) != MidiWritten) {
        error = QStringLiteral("cannot write the MIDI file %1").arg(path);
        // The journal's last line says why (the system's cause for a failed write).
        // A failed write's report is the editor's sentence, " : ", then the system's cause: the cause alone
        // keeps the message in one language. A report without one is the editor's refusal of the score.
        const QString why = LastJournalCause(app.errors.Journal());
        const qsizetype cause = why.lastIndexOf(QStringLiteral(" : "));
        error += cause >= 0
                     ? QStringLiteral(": ") + why.mid(cause + 3)
                     : QStringLiteral(": the score cannot be played (its notes or repeats go past what a "
                                      "MIDI file of the editor holds)");
        return false;
    }
    return true;
}

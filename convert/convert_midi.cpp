// brisalto-convert's MIDI output: the file the editor's MIDI export writes.
#include "convert/convert_sound.h"

#include "app/application.h"
#include "app/midi_scope_of.h"
#include "convert/score_layout.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"
#include "midi/midi_state.h"

namespace {

// The score's first event.
constexpr int16_t kFirstEventRecord = 2;

// The description of the journal's last report, without its "* source - ".
QString LastJournalLine(const QString& journal) {
    const QStringList lines = journal.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        return QString();
    }
    const QString& last = lines.last();
    const qsizetype dash = last.indexOf(QStringLiteral(" - "));
    return dash < 0 ? last : last.mid(dash + 3);
}

} // namespace

bool WriteScoreMidi(Application& app, const QString& path, int widthTwips, QString& error) {
    LayOutScoreAsShown(app, widthTwips);
    ReadMidiCodes(app.midi, *app.settings);
    MidiContext context = MidiContextOf(app);
    if (CreateMidi(context, path, true, kFirstEventRecord, false) != MidiWritten) {
        error = QStringLiteral("cannot write the MIDI file %1").arg(path);
        // The journal's last line says why (the system's cause for a failed write).
        const QString why = LastJournalLine(app.errors.Journal());
        if (!why.isEmpty()) {
            error += QStringLiteral(": ") + why;
        }
        return false;
    }
    return true;
}

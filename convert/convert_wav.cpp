// brisalto-convert's WAV output: the MIDI export file rendered with the General MIDI soundfont.
#include "convert/convert_sound.h"

#include "platform/fluidsynth/wav_render.h"

#include <QTemporaryDir>

bool WriteScoreWav(Application& app, const QString& path, int widthTwips, QString& error) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        error = QStringLiteral("cannot make a temporary folder for the MIDI file");
        return false;
    }
    const QString midiPath = folder.filePath(QStringLiteral("score.mid"));
    if (!WriteScoreMidi(app, midiPath, widthTwips, error)) {
        error = QStringLiteral("cannot make the MIDI file to render %1 (%2)").arg(path, error);
        return false;
    }
    return RenderMidiFileToWav(midiPath, path, error);
}

// brisalto-convert's WAV output: the MIDI export file rendered with the General MIDI soundfont.
#include "convert/convert_sound.h"

#include "platform/fluidsynth/midi_timing.h"
#include "platform/fluidsynth/wav_render.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

bool WriteScoreWav(Application& app, const QString& path, int widthTwips, int maxMinutes, QString& error) {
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
    QFile file(midiPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the MIDI file to render %1").arg(path);
        return false;
    }
    const QByteArray midi = file.readAll();
    // Refused before a second is rendered: ten megabytes a minute would fill the disk.
    const std::optional<MidiTiming> timing = ReadMidiTiming(midi);
    if (timing && timing->EndSeconds() > maxMinutes * 60.0) {
        error = QStringLiteral("the sound of %1 would last %2 minutes, longer than the %3 allowed: "
                               "--max-minutes N raises the limit")
                    .arg(path)
                    .arg(std::ceil(timing->EndSeconds() / 60.0))
                    .arg(maxMinutes);
        return false;
    }
    return RenderMidiToWav(midi, path, error);
}

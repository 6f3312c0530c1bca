// The MIDI file played on FluidSynth's sample clock into its file renderer, stopped after the last event.
#include "platform/fluidsynth/wav_render.h"

#include "platform/fluidsynth/fluid_engine.h"
#include "platform/fluidsynth/midi_timing.h"

#include "platform/atomic_file.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

namespace {

// Keeps FluidSynth's last error message in the QString `data` points to.
void KeepFluidMessage(int, const char* message, void* data) {
    *static_cast<QString*>(data) = QString::fromLocal8Bit(message);
}

// Renders blocks while the file plays, up to `frames` frames. False when a block fails.
bool RenderBlocks(fluid_file_renderer_t* renderer, fluid_player_t* player, qint64 frames, int blockFrames) {
    for (qint64 done = 0; done < frames && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
         done += blockFrames) {
        if (fluid_file_renderer_process_block(renderer) != FLUID_OK) {
            return false;
        }
    }
    return true;
}

// Renders into the file `wavPath`; messages name `shownPath`, the file the user asked for.
bool RenderWith(FluidEngine& engine, const QByteArray& midi, const MidiTiming& timing, const QString& wavPath,
                const QString& shownPath, QString& error) {
    fluid_settings_t* settings = engine.Settings();
    fluid_settings_setstr(settings, "audio.file.name", QFile::encodeName(wavPath).constData());
    fluid_settings_setstr(settings, "audio.file.type", "wav");
    fluid_settings_setstr(settings, "audio.file.format", "s16");
    double rate = 44100;
    fluid_settings_getnum(settings, "synth.sample-rate", &rate);
    int blockFrames = 64;
    fluid_settings_getint(settings, "audio.period-size", &blockFrames);

    fluid_player_t* player = new_fluid_player(engine.Synth());
    if (player == nullptr ||
        fluid_player_add_mem(player, midi.constData(), size_t(midi.size())) != FLUID_OK) {
        if (player != nullptr) {
            delete_fluid_player(player);
        }
        error = QStringLiteral("FluidSynth cannot read the MIDI data");
        return false;
    }
    // The file writer's own failures (a full disk) come only through the log.
    QString fluidError;
    fluid_set_log_function(FLUID_ERR, KeepFluidMessage, &fluidError);
    // Its messages name the file it was given: the user knows the one asked for.
    const auto told = [&] { return QString(fluidError).replace(wavPath, shownPath); };
    fluid_file_renderer_t* renderer = new_fluid_file_renderer(engine.Synth());
    if (renderer == nullptr) {
        SilenceFluidLog();
        delete_fluid_player(player);
        error = QStringLiteral("cannot write the sound file %1").arg(shownPath);
        if (!fluidError.isEmpty()) {
            error += QStringLiteral(": ") + told();
        }
        return false;
    }
    fluid_player_play(player);
    const qint64 frames = qint64(std::ceil((timing.EndSeconds() + kWavReleaseSeconds) * rate));
    const bool rendered = RenderBlocks(renderer, player, frames, std::max(blockFrames, 1));
    // Deleting the renderer closes the file and writes its length into the header.
    delete_fluid_file_renderer(renderer);
    fluid_player_stop(player);
    delete_fluid_player(player);
    SilenceFluidLog();
    if (!rendered) {
        error = QStringLiteral("cannot write the sound file %1").arg(shownPath);
        if (!fluidError.isEmpty()) {
            error += QStringLiteral(": ") + told();
        }
    }
    return rendered;
}

// Whether the RIFF file at `path` is as long as its header says: the renderer writes the length last, and
// a disk that filled up on the way leaves a file shorter than that, or a header never completed.
bool IsWholeRiffFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        return false;
    }
    const quint32 length = qFromLittleEndian<quint32>(head.constData() + 4);
    return file.size() == qint64(length) + 8;
}

} // namespace

bool RenderMidiToWav(const QByteArray& midi, const QString& wavPath, QString& error, FileWriter& writer) {
    const std::optional<MidiTiming> timing = ReadMidiTiming(midi);
    if (!timing) {
        error = QStringLiteral("the data is not a MIDI file");
        return false;
    }
    FluidEngine engine;
    if (!engine.Ready()) {
        error = engine.Error();
        return false;
    }
    // FluidSynth writes only to a file it names itself: it is given the replacement's own temporary file,
    // beside the target, so that only what will be kept is written there, and a failure or a kill leaves
    // the previous file as it was and nothing else.
    std::unique_ptr<FileReplacement> file = writer.Begin(wavPath, error);
    if (!file) {
        error = QStringLiteral("cannot write the sound file %1: %2").arg(wavPath, error);
        return false;
    }
    const QString rendered = file->WritablePath();
    if (rendered.isEmpty()) {
        error = QStringLiteral("cannot write the sound file %1: no file to render into").arg(wavPath);
        return false;
    }
    if (!RenderWith(engine, midi, *timing, rendered, wavPath, error)) {
        return false;
    }
    if (!IsWholeRiffFile(rendered)) {
        error = QStringLiteral("cannot write the sound file %1: the rendering was cut short").arg(wavPath);
        return false;
    }
    if (!file->Commit()) {
        error = QStringLiteral("cannot write the sound file %1: %2").arg(wavPath, file->ErrorString());
        return false;
    }
    return true;
}

bool RenderMidiFileToWav(const QString& midiPath, const QString& wavPath, QString& error,
                         FileWriter& writer) {
    QFile file(midiPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the MIDI file %1").arg(midiPath);
        return false;
    }
    return RenderMidiToWav(file.readAll(), wavPath, error, writer);
}

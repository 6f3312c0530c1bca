// The loop of the chosen notes handed to the player, and its passes followed.
#include "midi/loop_playback.h"

#include "midi/loop_file.h"
#include "midi/playback.h"
#include "platform/atomic_file.h"
#include "platform/media_player.h"

namespace {

// Writes the loop's bytes at the playback file's path; false after reporting code 3 or 2.
bool WriteLoop(PlaybackContext& context, const QByteArray& bytes) {
    QString why;
    std::unique_ptr<FileReplacement> file = context.build.fileWriter.Begin(context.file, why);
    if (file && file->Write(bytes.constData(), bytes.size()) && file->Commit())
        return true;
    context.errors.ReportError(file ? 2 : 3, QStringLiteral("Brisalto"),
                               QStringLiteral("Impossible d'écrire dans le fichier midi ") + context.file +
                                   QStringLiteral(" : ") + (file ? file->ErrorString() : why),
                               context.file);
    return false;
}

bool GiveLoop(PlaybackContext& context, MediaPlayer& player, int first, int last) {
    PlaybackState& playback = context.playback;
    player.SetFile(QString());
    LoopOptions options;
    options.passes = 0;
    options.tempoFactor = TempoFactorOf(context.shell.TempoFactorText());
    options.countIn = playback.LoopCountIn;
    options.click = playback.LoopClick;
    MidiContext midi = context.build;
    LoopFile loop;
    if (!BuildLoopFile(midi, first, last, options, loop) || !WriteLoop(context, loop.bytes))
        return false;
    if (!player.SetFile(context.file)) {
        context.errors.ReportError(9, QStringLiteral("Brisalto"),
                                   QStringLiteral("Lecture impossible: le lecteur ne peut pas ouvrir ") +
                                       context.file);
        return false;
    }
    playback.Looping = true;
    playback.LoopFirst = static_cast<int16_t>(first);
    playback.LoopLast = static_cast<int16_t>(last);
    playback.LoopCountInSeconds = loop.countInSeconds;
    playback.LoopPassSeconds = loop.passSeconds;
    context.shell.ShowLoopPass(LoopPassText(loop.countInSeconds, loop.passSeconds, 0));
    return true;
}

} // namespace

void MenuJouerEnBoucle(PlaybackContext& context, int first, int last) {
    // A new loop replaces what plays or is paused.
    context.playback.Paused = false;
    PlayWithWindow(context, [&context, first, last](MediaPlayer& player) {
        return GiveLoop(context, player, first, last);
    });
}

void LoopTempoFactorChanged(PlaybackContext& context) {
    if (context.playback.Playing && context.playback.Looping)
        MenuJouerEnBoucle(context, context.playback.LoopFirst, context.playback.LoopLast);
}

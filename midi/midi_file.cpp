// The MIDI file: the build from the score and the writing of its bytes.
#include "midi/midi_file.h"

#include "core/errors.h"
#include "core/loose_value.h"
#include "core/score.h"
#include "midi/accompaniment.h"
#include "midi/hex_text.h"
#include "midi/midi_context.h"
#include "midi/midi_state.h"
#include "midi/score_walk.h"
#include "midi/tempo_scope.h"
#include "midi/track_texts.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kFallbackTempo = 90;
const QString kSource = QStringLiteral("Brisalto");

// The melody track: the set-up of channels 1 and 2, the events and the end of track. False when there
// are no events to close the track after.
bool WriteMelodyTrack(const MidiState& midi, QByteArray& bytes) {
    const QString& events = midi.TrackEvents;
    if (events.isEmpty())
        return false;
    const QStringView kept = QStringView(events).chopped(1);
    const TrackSetup setup{1, 0, ProgramByte(midi.MainInstrumentCode), 0x10, VolumeByte(midi.MainVolumeCode)};
    QString track = TrackHeadingText(kept.size());
    track.reserve(track.size() + 300 + events.size() + 16);
    track.append(QLatin1Char(' '));
    track.append(TrackSetupText(setup));
    track.append(kept);
    track.append(QLatin1String("0 00 FF 2F 00 "));
    WriteHexBytes(bytes, track);
    return true;
}

// The journal says what failed and why; the message box shows the path.
void ReportFileFailure(ErrorReporter& errors, int16_t code, const QString& path, const QString& why) {
    const QString what = code == 3 ? QStringLiteral("Impossible de créer le fichier midi ")
                                   : QStringLiteral("Impossible d'écrire dans le fichier midi ");
    errors.ReportError(code, kSource, what + path + QStringLiteral(" : ") + why, path);
}

} // namespace

MidiFileImage MakeMidiFile(MidiState& midi, ScoreState& score, ErrorReporter& errors) {
    MidiFileImage image;
    WriteHexBytes(image.header, HeaderChunkText(midi.TrackCountText));
    image.tracks.reserve(midi.TrackEvents.size() / 3 + 512);
    WriteHexBytes(image.tracks, ConductorTrackText(score.Tempo, score.TimeSigBeats, score.TimeSigUnit));
    if (!WriteMelodyTrack(midi, image.tracks)) {
        image.failureCode = 2;
        return image;
    }
    if (midi.TrackCountText != QStringLiteral("02"))
        WriteAccompanimentTrack(midi, score, errors, image.tracks);
    return image;
}

int16_t WriteMidiFile(MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                      const QString& path) {
    if (score.Tempo == 0)
        score.Tempo = kFallbackTempo;
    const MidiFileImage image = MakeMidiFile(midi, score, errors);
    if (image.failureCode != 0) {
        ReportFileFailure(errors, image.failureCode, path, QStringLiteral("aucune note à jouer"));
        return -1;
    }
    QString why;
    std::unique_ptr<FileReplacement> file = writer.Begin(path, why);
    if (!file) {
        ReportFileFailure(errors, 3, path, why);
        return -1;
    }
    if (!file->Write(image.header.constData(), image.header.size())) {
        ReportFileFailure(errors, 3, path, file->ErrorString());
        return -1;
    }
    if (!file->Write(image.tracks.constData(), image.tracks.size())) {
        ReportFileFailure(errors, 5, path, file->ErrorString());
        return -1;
    }
    if (!file->Commit()) {
        ReportFileFailure(errors, 2, path, file->ErrorString());
        return -1;
    }
    midi.TrackEvents.clear();
    return 0;
}

int16_t CreateMidi(MidiContext& context, const QString& path, bool Repeats, int16_t StartRecord,
                   bool UseTempoFactor, double tempoFactor) {
    if (!context.midi.RepeatsAllowed)
        Repeats = false;
    const TempoScope tempo(context.score, UseTempoFactor, tempoFactor);
    switch (WalkScore(context, Repeats, StartRecord)) {
    case WalkOutcome::Finished:
        break;
    case WalkOutcome::NeverEnds:
        return MidiNeverEnds;
    case WalkOutcome::Failed:
    case WalkOutcome::Abandoned:
        return MidiFailed;
    }
    MidiState& midi = context.midi;
    const bool hasChords = midi.ChordTable.size() >= 2;
    midi.TrackCountText = hasChords ? QStringLiteral("03") : QStringLiteral("02");
    const int16_t written = WriteMidiFile(midi, context.score, context.errors, context.fileWriter, path);
    return written == 0 ? MidiWritten : MidiFailed;
}

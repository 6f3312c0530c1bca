// Writing an imported track into Partition.
#include "midi_import/store_import.h"

#include "core/note_buffer.h"
#include "files/properties.h"
#include "midi/midi_state.h"
#include "midi_import/import_scope.h"

namespace {

constexpr int kTrailingPropertyFields = 13;

QString WithoutSeparators(QString text) {
    text.remove(QChar(kFieldSeparator));
    text.remove(QChar(kRecordSeparator));
    return text;
}

} // namespace

QString ImportedPropertiesRecord(const QString& name, int tempo, int beatWidth, const QString& author) {
    const QChar sep(kFieldSeparator);
    // The title keeps the length the properties dialog allows.
    return WithoutSeparators(name).left(kTitleLimit) + sep + WithoutSeparators(author).left(kTitleLimit) +
           QString(2, sep) + QStringLiteral("C") +
           QString(2, sep) + QString::number(tempo) + sep + QString::number(beatWidth) + sep +
           QString(kTrailingPropertyFields, sep);
}

int StoreImportedTrack(MidiImportScope& scope, const ImportedTrack& track, const QString& name,
                       const QString& author) {
    ScoreState& score = scope.score;
    scope.midi.TrackCountText = QStringLiteral("02");
    for (int i = 2; i <= kLastRecord; ++i) {
        score.Partition[i].clear();
    }
    int index = 2;
    for (const QString& record : track.records) {
        if (index > kLastSlot) {
            break;
        }
        score.Partition[index++] = record;
    }
    score.Tempo = static_cast<int16_t>(track.tempo);
    score.Partition[0] = ImportedPropertiesRecord(name, score.Tempo, score.BeatWidth, author);
    score.Partition[1] = track.signatureRecord;
    score.TimeSigBeats = static_cast<int16_t>(track.beats);
    score.TimeSigUnit = static_cast<int16_t>(track.unit);
    score.StrongBeatEighths = static_cast<int16_t>(track.strongBeatEighths);
    score.KeySharps.fill(false);
    score.KeyFlats.fill(false);
    for (int k = 1; k <= 7; ++k) {
        score.KeySharps[static_cast<size_t>(k)] = k <= track.fifths;
        score.KeyFlats[static_cast<size_t>(k)] = k <= -track.fifths;
    }
    if (!track.records.empty()) {
        NoteBufferRecord& buffer = scope.buffer;
        buffer.Kind = static_cast<int16_t>(track.lastPiece.kind);
        buffer.Dotted = track.lastPiece.dotted;
        buffer.Position = static_cast<int16_t>(track.lastPosition);
        buffer.Accidental = static_cast<int16_t>(track.lastSign);
        buffer.Rest = track.lastRest;
    }
    return index - 2;
}

// Writing an imported track into Partition.
#include "midi_import/store_import.h"

#include "core/note_buffer.h"
#include "core/score.h"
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

QString ImportedPropertiesRecord(const QString& name, int tempo, int beatWidth) {
    const QChar sep(kFieldSeparator);
    // The title keeps the length the properties dialog allows.
    return WithoutSeparators(name).left(kTitleLimit) + QString(3, sep) + QStringLiteral("C") +
           QString(2, sep) + QString::number(tempo) + sep + QString::number(beatWidth) + sep +
           QString(kTrailingPropertyFields, sep);
}

int StoreImportedTrack(MidiImportScope& scope, const ImportedTrack& track, const QString& name) {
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
    score.Partition[0] = ImportedPropertiesRecord(name, score.Tempo, score.BeatWidth);
    if (!track.records.empty()) {
        NoteBufferRecord& buffer = scope.buffer;
        buffer.Kind = track.lastKind.kind;
        buffer.Dotted = track.lastKind.dotted;
        buffer.Position = track.lastPosition;
        buffer.Accidental = track.lastSharp ? 1 : 0;
        buffer.Rest = track.lastRest;
    }
    return index - 2;
}

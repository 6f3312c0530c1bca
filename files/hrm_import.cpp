// ImportHrm: the walk over the symbols committed into the score.
#include "files/hrm_import.h"

#include "core/app_state.h"
#include "core/errors.h"
#include "core/record_text.h"
#include "core/score.h"
#include "files/document_file.h"
#include "files/hrm_walk.h"
#include "files/properties.h"

#include <QStringList>

namespace {

const QString kSource = QStringLiteral("Brisalto");
constexpr int16_t kImportTempo = 120;
constexpr int kKeyField = 3;
constexpr int kSignatureBarField = 10;

// A field cannot hold the separators of fields and records: they would shift the fields after it, or
// split the record when the score is saved. It keeps the length the properties dialog allows, so that
// record 0 stays short enough to be read back from a score file.
QString FieldText(QString text, int limit) {
    text.remove(QChar(kFieldSeparator));
    text.remove(QChar(kRecordSeparator));
    return text.left(limit);
}

void StoreSignature(ScoreState& score, const HrmWalk& walk) {
    score.KeySharps = walk.KeySharps;
    score.KeyFlats = walk.KeyFlats;
    QString record = score.Partition[1].isEmpty() ? kDefaultSignatureRecord : score.Partition[1];
    // NOTE: the key also goes into record 1: the drawing of the signature reads the key from there, and a
    // save would otherwise lose it.
    record = WithField(record, kKeyField, KeyDigits(walk.KeySharps, walk.KeyFlats));
    if (walk.signatureBarLine != 0) {
        record = WithField(record, kSignatureBarField, QString::number(walk.signatureBarLine));
    }
    score.Partition[1] = record;
}

// The last event of the score goes: the last symbols of a version-1 score make no note of the piece.
void RemoveLastEvent(ScoreState& score) {
    const int end = FirstEmptyRecord(score);
    if (end > 2 && end <= kRecordCount) {
        score.Partition[static_cast<size_t>(end - 1)].clear();
    }
}

} // namespace

QString HrmPropertiesRecord(const QString& title, const QString& author, const QString& information) {
    const QChar sep(kFieldSeparator);
    return FieldText(title, kTitleLimit) + sep + FieldText(author, kAuthorLimit) + sep + sep + sep +
           FieldText(information, kInformationLimit) + sep + QString::number(kImportTempo) + sep;
}

void ImportHrm(HrmImportScope& scope, const QString& path) {
    scope.host.OpenWaitWindow();
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok) {
        scope.errors.ReportError(16, kSource, read.error, path);
        scope.host.CloseWaitWindow();
        return;
    }
    ImportHrmText(scope, read.text);
}

void ImportHrmText(HrmImportScope& scope, const QString& text) {
    ScoreState& score = scope.score;
    const HrmDocument document = ReadHrmText(text);
    score.Partition[0] = HrmPropertiesRecord(document.title, document.author, document.information);
    score.Tempo = kImportTempo;
    for (int i = 2; i <= kLastRecord; ++i) {
        score.Partition[static_cast<size_t>(i)].clear();
    }
    // The imported score replaces the one before: its key is only what the old score's accidentals give.
    const HrmWalk walk = WalkHrmSymbols(document, scope.buffer, {}, {});
    StoreSignature(score, walk);
    int index = 2;
    bool full = false;
    for (const HrmStep& step : walk.steps) {
        scope.host.SetProgress(step.percent);
        if (!step.note) {
            continue;
        }
        if (index > kLastSlot) {
            full = true;
            continue;
        }
        score.CurrentNote = static_cast<int16_t>(index);
        scope.buffer = *step.note;
        scope.host.CommitNote();
        ++index;
    }
    scope.buffer = walk.buffer;
    if (full) {
        // The notes past the limit are left out, as note entry would refuse them.
        scope.errors.ReportError(22, kSource,
                                 QStringLiteral("Limite de ") + QString::number(kNoteLimit) +
                                     QStringLiteral(" notes atteinte."));
    }
    scope.core.Interactive = false;
    RemoveLastEvent(score);
    scope.core.Interactive = true;
    if (index > 2) {
        scope.core.Dirty = true;
    }
    scope.host.CloseWaitWindow();
    scope.core.ScoreLoaded = true;
}

// Writing the score to a .bsl file and reading one back into Partition and the state mirrored from it.
#include "files/score_file.h"

#include "core/score.h"
#include "core/signature_record.h"
#include "files/document_file.h"
#include "files/file_menu.h"
#include "files/files_scope.h"
#include "files/score_text.h"
#include "platform/atomic_file.h"

#include <optional>

namespace {

const QString kSource = QStringLiteral("Brisalto");
const QString kBackupFileName = QStringLiteral("backup.bsl");
constexpr int kKeyDigits = 7;

// The record 1 field as text, or nothing when the record has no such field.
std::optional<QString> SignatureText(FilesScope& scope, SignatureField field) {
    const LooseValue value = ExtractNote(scope.score, 1, field, scope.errors);
    if (value.IsNumber()) {
        return std::nullopt;
    }
    return value.ToText();
}

// A backup is read without a reset: the mirrored values start from what a new score holds, so that
// nothing of the score it replaces stays behind.
void ResetMirroredState(FilesScope& scope) {
    ScoreState& score = scope.score;
    score.KeySharps.fill(false);
    score.KeyFlats.fill(false);
    score.StrongBeatEighths = 2;
    score.Tempo = 120;
    if (auto width = scope.settings.ExtractParamètre(DefaultBeatWidth).ToInt()) {
        score.BeatWidth = *width;
    }
}

void ReadKeySignature(FilesScope& scope) {
    const std::optional<QString> digits = SignatureText(scope, SignatureField::Key);
    if (!digits) {
        return;
    }
    for (int j = 1; j <= kKeyDigits && j <= digits->size(); ++j) {
        const QChar digit = digits->at(j - 1);
        if (digit == u'1') {
            scope.score.KeySharps[j] = true;
        } else if (digit == u'2') {
            scope.score.KeyFlats[j] = true;
        }
    }
}

void ReadStrongBeats(FilesScope& scope) {
    const std::optional<QString> field = SignatureText(scope, SignatureField::StrongBeats);
    if (!field) {
        return;
    }
    if (field->isEmpty()) {
        scope.score.StrongBeatEighths = 2;
    } else if (auto eighths = TextToInt(*field)) {
        scope.score.StrongBeatEighths = *eighths;
    }
}

// Tempo and spacing from record 0; an empty or non-numeric field keeps the value held.
void ReadTempoAndSpacing(FilesScope& scope) {
    if (auto tempo = ExtractPropriété(scope.score, 5, scope.errors, scope.settings).ToInt()) {
        scope.score.Tempo = *tempo;
    }
    if (auto width = ExtractPropriété(scope.score, 6, scope.errors, scope.settings).ToInt()) {
        scope.score.BeatWidth = *width;
    }
}

} // namespace

void ReadScoreText(FilesScope& scope, const QString& text) {
    if (!SplitScoreText(text, scope.score.Partition).formatValid) {
        scope.errors.ReportError(17, kSource, QStringLiteral("Format de fichier incorrect."));
    }
    // The layout needs the time signature from the first time it places the score.
    ReadTimeSignature(scope.score);
    ReadKeySignature(scope);
    ReadStrongBeats(scope);
    ReadTempoAndSpacing(scope);
}

bool SaveScore(FilesScope& scope, const QString& path, bool IsBackup) {
    if (!IsBackup && path.right(kBackupFileName.size()) == kBackupFileName) {
        MenuEnregistrerSous(scope);
        return false;
    }
    const QString error = WriteDocumentText(scope.writer, path, ScoreText(scope.score));
    if (!error.isEmpty()) {
        if (IsBackup) {
            scope.errors.Beep();
        } else {
            scope.errors.ReportError(15, kSource, error);
        }
        return false;
    }
    if (!IsBackup) {
        scope.core.CurrentFile = path;
        scope.core.Dirty = false;
        scope.hooks.AddRecentFile(path);
    }
    scope.view.ProcessEvents();
    scope.view.RedrawScore();
    return true;
}

void OpenScore(FilesScope& scope, const QString& path, bool IsBackup) {
    if (!IsBackup) {
        scope.hooks.InitialiseState(false);
    }
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok) {
        scope.errors.ReportError(16, kSource, read.error, path);
        return;
    }
    scope.core.CurrentFile = path;
    if (IsBackup) {
        ResetMirroredState(scope);
    }
    ReadScoreText(scope, read.text);
    scope.view.SetTempoLabel(QString::number(scope.score.Tempo));
    if (!IsBackup) {
        scope.hooks.LoadModelOfScore();
    }
    scope.hooks.CompleteModelFromScore();
    if (!IsBackup) {
        scope.hooks.AddRecentFile(path);
    }
    scope.core.ScoreLoaded = true;
    scope.core.Dirty = false;
    scope.view.RedrawScore();
    scope.view.ProcessEvents();
    scope.cursor.SelectNote(2, true);
}

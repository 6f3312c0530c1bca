// Writing the score to a .bsl file and reading one back into Partition and the state mirrored from it.
#include "files/score_file.h"

#include "app/application.h"
#include "core/main_view.h"
#include "core/score.h"
#include "core/signature_record.h"
#include "files/document_file.h"
#include "files/file_menu.h"
#include "files/score_text.h"
#include "platform/atomic_file.h"

#include <optional>

namespace {

const QString kSource = QStringLiteral("Brisalto");
const QString kBackupFileName = QStringLiteral("backup.bsl");
constexpr int kKeyDigits = 7;

FileWriter& WriterOf(Application& app) {
    return app.fileWriter ? *app.fileWriter : DefaultFileWriter();
}

// The record 1 field as text, or nothing when the record has no such field.
std::optional<QString> SignatureField(Application& app, int field) {
    const LooseValue value = ExtractNote(app.score, 1, field, app.errors);
    if (value.IsNumber()) {
        return std::nullopt;
    }
    return value.ToText();
}

// A backup is read without a reset: the mirrored values start from what a new score holds, so that
// nothing of the score it replaces stays behind.
void ResetMirroredState(Application& app) {
    ScoreState& score = app.score;
    score.KeySharps.fill(false);
    score.KeyFlats.fill(false);
    score.StrongBeatEighths = 2;
    score.Tempo = 120;
    if (app.settings) {
        if (auto width = app.settings->ExtractParamètre(DefaultBeatWidth).ToInt()) {
            score.BeatWidth = *width;
        }
    }
}

void ReadKeySignature(Application& app) {
    const std::optional<QString> digits = SignatureField(app, 3);
    if (!digits) {
        return;
    }
    for (int j = 1; j <= kKeyDigits && j <= digits->size(); ++j) {
        const QChar digit = digits->at(j - 1);
        if (digit == u'1') {
            app.score.KeySharps[j] = true;
        } else if (digit == u'2') {
            app.score.KeyFlats[j] = true;
        }
    }
}

void ReadStrongBeats(Application& app) {
    const std::optional<QString> field = SignatureField(app, 9);
    if (!field) {
        return;
    }
    if (field->isEmpty()) {
        app.score.StrongBeatEighths = 2;
    } else if (auto eighths = TextToInt(*field)) {
        app.score.StrongBeatEighths = *eighths;
    }
}

// Tempo and spacing from record 0; an empty or non-numeric field keeps the value held.
void ReadTempoAndSpacing(Application& app) {
    if (!app.settings) {
        return;
    }
    if (auto tempo = ExtractPropriété(app.score, 5, app.errors, *app.settings).ToInt()) {
        app.score.Tempo = *tempo;
    }
    if (auto width = ExtractPropriété(app.score, 6, app.errors, *app.settings).ToInt()) {
        app.score.BeatWidth = *width;
    }
}

} // namespace

void ReadScoreText(Application& app, const QString& text) {
    if (!SplitScoreText(text, app.score.Partition).formatValid) {
        app.errors.ReportError(17, kSource, QStringLiteral("Format de fichier incorrect."));
    }
    // The layout needs the time signature from the first time it places the score.
    ReadTimeSignature(app.score);
    ReadKeySignature(app);
    ReadStrongBeats(app);
    ReadTempoAndSpacing(app);
}

void SaveScore(Application& app, const QString& path, bool IsBackup) {
    if (!IsBackup && path.right(kBackupFileName.size()) == kBackupFileName) {
        MenuEnregistrerSous(app);
        return;
    }
    const QString error = WriteDocumentText(WriterOf(app), path, ScoreText(app.score));
    if (!error.isEmpty()) {
        if (IsBackup) {
            app.errors.Beep();
        } else {
            app.errors.ReportError(15, kSource, error);
        }
        return;
    }
    if (!IsBackup) {
        app.core.CurrentFile = path;
        app.core.Dirty = false;
        app.hooks.AddRecentFile(path);
    }
    if (app.view) {
        app.view->ProcessEvents();
        app.view->RedrawScore();
    }
}

void OpenScore(Application& app, const QString& path, bool IsBackup) {
    if (!IsBackup) {
        app.hooks.InitialiseState(false);
    }
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok) {
        app.errors.ReportError(16, kSource, read.error, path);
        return;
    }
    app.core.CurrentFile = path;
    if (IsBackup) {
        ResetMirroredState(app);
    }
    ReadScoreText(app, read.text);
    if (app.view) {
        app.view->SetTempoLabel(QString::number(app.score.Tempo));
    }
    app.hooks.CompleteModelFromScore();
    if (!IsBackup) {
        app.hooks.AddRecentFile(path);
    }
    app.core.ScoreLoaded = true;
    app.core.Dirty = false;
    if (app.view) {
        app.view->RedrawScore();
        app.view->ProcessEvents();
        app.view->SelectNote(2, true);
    }
}

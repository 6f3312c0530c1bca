// The harmonica model file: its plain text field by field, loading, saving and the open and save dialogs.
#include "models/model.h"

#include "core/loose_value.h"
#include "core/score.h"
#include "files/document_file.h"
#include "models/model_scope.h"
#include "models/model_status.h"
#include "platform/atomic_file.h"

namespace {

const QString kSource = QStringLiteral("Brisalto");
const QChar kSeparator(kFieldSeparator);
const QString kModelSaveFailure = QStringLiteral(
    "Impossible d'enregistrer le document. Vérifiez que le disque n'est pas plein ou protéger en écriture.");

// Reads the plain text one field at a time; a field is only complete once its "¤" has been met.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : text_(text) {}
    bool Next(QString& field) {
        const qsizetype end = text_.indexOf(kSeparator, pos_);
        if (end < 0)
            return false;
        field = text_.mid(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }

private:
    const QString& text_;
    qsizetype pos_ = 0;
};

void AppendField(QString& text, const QString& field) {
    text += field;
    text += kSeparator;
}

FileDialogRequest ModelDialogRequest(const QString& programFolder, const QString& title) {
    FileDialogRequest request;
    request.title = title;
    request.filter = kModelFileFilter;
    request.initialFolder = ModelFolder(programFolder);
    return request;
}

} // namespace

void ResetModelState(ModelState& model) {
    ClearModel(model);
    model.AutoNotePosition = 0;
    model.AutoNoteBreath = 0;
    model.AutoNoteAccidental = 0;
}

void ClearModel(ModelState& model) {
    for (auto& field : model.ModelTable)
        for (auto& row : field)
            row.fill(QString());
}

QString ModelFileText(const ModelState& model, const QString& name, const QString& key,
                      const QString& holes) {
    QString text;
    AppendField(text, name);
    AppendField(text, key);
    AppendField(text, holes);
    for (int note = 0; note < kModelShownNotes; ++note)
        for (int row = 1; row <= 3; ++row)
            for (int field = 1; field <= 3; ++field)
                AppendField(text, model.ModelTable[field][row][note]);
    return text;
}

QString ModelFileText(const ModelState& model) {
    return ModelFileText(model, model.ModelName, model.ModelKey, QString::number(model.ModelHoles));
}

bool ReadModelText(ModelState& model, const QString& text) {
    FieldReader reader(text);
    QString field;
    if (!reader.Next(field))
        return false;
    model.ModelName = field;
    if (!reader.Next(field))
        return false;
    model.ModelKey = field;
    if (!reader.Next(field))
        return false;
    const std::optional<int16_t> holes = TextToInt(field);
    if (!holes)
        return false;
    model.ModelHoles = *holes;
    for (int note = 0; note < kModelShownNotes; ++note)
        for (int row = 1; row <= 3; ++row)
            for (int cell = 1; cell <= 3; ++cell) {
                if (!reader.Next(field))
                    return false;
                model.ModelTable[cell][row][note] = field;
            }
    return true;
}

bool LoadModel(ModelState& model, const QString& path, bool Interactive, ErrorReporter& errors) {
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok) {
        errors.ReportError(Interactive ? 16 : 18, kSource, read.error, path);
        return false;
    }
    // Read aside: a rejected file must not leave the model half replaced.
    ModelState readModel = model;
    if (!ReadModelText(readModel, read.text)) {
        errors.ReportError(19, kSource, QStringLiteral("Format incorect ! Ouverture du modèle annulée."));
        return false;
    }
    model = std::move(readModel);
    return true;
}

bool LoadModel(ModelLoadScope& scope, const QString& path) {
    const bool loaded = LoadModel(scope.model, path, scope.core.Interactive, scope.errors);
    ShowModelStatus(scope.view, scope.model);
    return loaded;
}

QString WriteModelFile(FileWriter& writer, const QString& path, const QString& text) {
    return WriteDocumentText(writer, path, text);
}

QString ModelFolder(const QString& programFolder) {
    return programFolder + QStringLiteral("/Modèles/");
}

bool OpenModelFromDialog(ModelOpenScope& scope) {
    const QString path = scope.fileDialogs.AskOpenFile(
        ModelDialogRequest(scope.programFolder, QStringLiteral("Ouvrir un modèle")));
    if (path.isEmpty()) {
        scope.core.SaveCancelled = true;
        return false;
    }
    // Setting 17 names the model in use: a file refused leaves it on the previous one.
    if (LoadModel(scope.load, path)) {
        scope.settings.ChangeParamètre(LastModel, path);
        // The bends are measured on the model: the score shows their depths on the new one. A score just
        // opened is drawn after its model is loaded.
        scope.view.RedrawScore();
    }
    return true;
}

bool SaveModelFromDialog(ModelSaveScope& scope, const QString& text) {
    const QString path =
        scope.fileDialogs.AskSaveFile(ModelDialogRequest(scope.programFolder, QStringLiteral("Enregistrer")));
    if (path.isEmpty())
        return false;
    const QString failure = WriteModelFile(scope.writer, path, text);
    if (failure.isEmpty())
        return true;
    // The model window says so in a box of its own, not through the error journal's numbered box.
    scope.prompts.Ask(kSource, kModelSaveFailure, PromptButtons::Ok, PromptIcon::Error);
    return false;
}

// The harmonica model file (".hm2"): reading, writing, emptying the model and the open commands.
#pragma once

#include "models/model_state.h"

#include <QString>

struct ModelLoadScope;
struct ModelOpenScope;
struct ModelSaveScope;
class ErrorReporter;
class FileWriter;

inline constexpr int kModelFileFields = 156;
// The file dialogs' filter for model files.
inline const QString kModelFileFilter = QStringLiteral("Fichiers modèles(*.hm2)|*.hm2");

// The field number (from 1) in the file of the cell (note, row, field).
constexpr int ModelFileField(int note, int row, int field) {
    return 4 + 9 * note + 3 * (row - 1) + (field - 1);
}

// Empties every cell of ModelTable; name, key and hole count stay.
void ClearModel(ModelState& model);
// The model file's plain text: name, key, hole count and the 153 cells, each followed by "¤".
QString ModelFileText(const ModelState& model);
// The same with name, key and hole count as the model window's boxes hold them.
QString ModelFileText(const ModelState& model, const QString& name, const QString& key, const QString& holes);
// Reads a model file's plain text into the model field by field; false when the text ends before field
// 156 or the hole count is not a number. What was read before the fault stays in the model.
bool ReadModelText(ModelState& model, const QString& text);
// Reads the model file at `path`; false when it is refused, the model then unchanged. Failures are
// reported: code 16 (Interactive) or 18 when the file cannot be read, code 19 when it is short or
// malformed.
bool LoadModel(ModelState& model, const QString& path, bool Interactive, ErrorReporter& errors);
bool LoadModel(ModelLoadScope& scope, const QString& path);
// Writes the model file at `path` whole (the previous file stays when this fails); the empty text on
// success, otherwise why it failed.
QString WriteModelFile(FileWriter& writer, const QString& path, const QString& text);

// The folder the model dialogs open in: the program folder's "Modèles".
QString ModelFolder(const QString& programFolder);
// The "Ouvrir" button's steps up to the window: the open dialog, LoadModel and, when the model was read,
// setting 17. False when
// no file was chosen (SaveCancelled is then set).
bool OpenModelFromDialog(ModelOpenScope& scope);
// "Enregistrer": the save dialog and the file written from `text`; a failed write shows the message of
// code 15. False when no file was chosen or the write failed.
bool SaveModelFromDialog(ModelSaveScope& scope, const QString& text);

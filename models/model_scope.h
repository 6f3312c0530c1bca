// What each model command, assistant and model window reads and writes, and the services it uses.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/main_view.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "editor/cursor_view.h"
#include "models/model_state.h"
#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"
#include "render/display_state.h"
#include "render/drawing_scope.h"
#include "render/layout_state.h"

#include <QString>

// Reading a model file: Interactive picks the message of a failure, and the status bar's model panel shows
// the model read.
struct ModelLoadScope {
    ModelState& model;
    const CoreState& core;
    ErrorReporter& errors;
    MainView& view;
};

// The open dialog of a model ("Ouvrir", "Charger un modèle"): the model loaded, setting 17 naming it, and
// SaveCancelled when no file was chosen.
struct ModelOpenScope {
    ModelState& model;
    // SaveCancelled, EditFocus, and Interactive for the load.
    CoreState& core;
    ErrorReporter& errors;
    MainView& view;
    FileDialogs& fileDialogs;
    SettingsSource& settings;
    // Modèles/ is found in it.
    const QString& programFolder;

    // The part the load itself touches, made with the scope from the references above.
    ModelLoadScope load{model, core, errors, view};
};

// The save dialog of a model and the file written.
struct ModelSaveScope {
    FileDialogs& fileDialogs;
    FileWriter& writer;
    // The failed write's own box.
    Prompts& prompts;
    const QString& programFolder;
};

// The commit's assistants on NoteBuffer: completion of the model, auto-tab and auto-note.
struct NoteAssistScope {
    ModelState& model;
    // Interactive and ImportBusy: whether auto-tab may warn of a missing model.
    const CoreState& core;
    ScoreState& score;
    // NoteBuffer, which the assistants complete, and ModelSignRecord.
    EditorState& editor;
    // The accidentals in force that the last layout recorded.
    const LayoutState& layout;
    ErrorReporter& errors;
    Prompts& prompts;
    // The model panel, when completion makes a model.
    MainView& view;
};

// Completion of the model from every event of a score just read, over a layout of its own.
struct ModelCompletionScope {
    ModelState& model;
    ScoreState& score;
    const EditorState& editor;
    const DisplayState& display;
    ErrorReporter& errors;
};

// The model window: its open and save buttons, the cursor's blink it gives back on closing, and the drawing
// of its arrows.
struct ModelWindowScope {
    // The model shown, EditFocus, and the main window redrawn on "Fermer".
    ModelOpenScope open;
    ModelSaveScope save;
    CursorView& cursorView;
    DrawingScope drawing;
};

// The creation wizard: the tunings of Modèles/, its questions, the model it builds and the reference note
// it draws.
struct ModelWizardScope {
    ModelState& model;
    // EditFocus, and SaveCancelled when it closes without a model.
    CoreState& core;
    Prompts& prompts;
    MainView& view;
    const QString& programFolder;
    DrawingScope drawing;
};

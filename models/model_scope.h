// What the model commands, the assistants and the model windows read and write, and the services they use.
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
#include "render/draw_state.h"
#include "render/drawing_scope.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"

#include <QString>

struct ModelScope {
    ModelState& model;
    // Interactive, EditFocus and SaveCancelled.
    CoreState& core;
    ScoreState& score;
    // NoteBuffer, which the assistants complete.
    EditorState& editor;
    const DisplayState& display;
    // The accidentals in force that the last layout recorded.
    const LayoutState& layout;
    DrawState& draw;
    EventDrawState& eventDraw;
    ErrorReporter& errors;
    Prompts& prompts;
    FileDialogs& fileDialogs;
    FileWriter& writer;
    SettingsSource& settings;
    MainView& view;
    CursorView& cursorView;
    // Modèles/ and the tunings are found in it.
    const QString& programFolder;

    // The drawing of notes on the model windows.
    DrawingScope Drawing() const {
        return DrawingScope{score, core, display, layout, draw, eventDraw, errors, settings};
    }
};

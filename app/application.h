// The application object: every subsystem's state and the platform services, gathered in one place.
// The program builds one at start-up; each test builds a fresh one.
#pragma once

#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "app/forwarders.h"
#include "app/model_bend_depth.h"
#include "app/models_scope_of.h"
#include "app/wired.h"
#include "core/app_hooks.h"
#include "core/app_state.h"
#include "core/edit_cursor.h"
#include "core/errors.h"
#include "core/main_view.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "editor/cursor_view.h"
#include "editor/dialog_commands.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops_state.h"
#include "files/file_types.h"
#include "files/recent_files.h"
#include "midi/midi_state.h"
#include "midi/playback_state.h"
#include "models/model_state.h"
#include "platform/atomic_file.h"
#include "platform/choosers.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"
#include "platform/text_clipboard.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/drawing_core.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "render/score_view_scope.h"

#include <QString>
#include <memory>

struct Application {
    Application(QString programFolder, Prompts& prompts, FileDialogs& fileDialogs)
        : programFolder(std::move(programFolder)), executableFolder(this->programFolder), prompts(prompts),
          fileDialogs(fileDialogs), errors(prompts) {
        draw.Bends = &modelBends;
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The folder of the executable: Param.rtf, backup.bsl, Modèles/ and the other delivered files.
    QString programFolder;
    // The folder of the programs: Brisforge and Brisprobe stand beside the editor. The program folder
    // itself, except for an installed copy, whose data the user has in a folder of their own.
    QString executableFolder;
    Prompts& prompts;
    FileDialogs& fileDialogs;
    ErrorReporter errors;
    AppHooks hooks;

private:
    // The null objects, made before the services below that stand on them.
    NoSettings noSettings;
    NullMainView noView;
    NullCursorView noCursorView;
    NullEditDialogs noEditDialogs;
    NullScoreDialogs noScoreDialogs;
    NullEditCursor noEditCursor;
    NullRecentMenuView noRecentMenu;
    NoChoosers noChoosers;
    NoTextClipboard noClipboard;

public:
    // The services, each its null object until the assembly or the main window wires it.
    Wired<SettingsSource> settings{noSettings};
    Wired<MainView> view{noView};
    // The score view around the edit cursor, once there is one.
    Wired<CursorView> cursorView{noCursorView};
    // The range and bar-line dialogs of the edit commands; the null object opens nothing.
    Wired<EditDialogs> editDialogs{noEditDialogs};
    // The chord, text, properties and signature dialogs; the null object opens nothing.
    Wired<ScoreDialogs> scoreDialogs{noScoreDialogs};
    // How score files are replaced: the real writer unless a test wires a failing one.
    Wired<FileWriter> fileWriter{DefaultFileWriter()};
    // The edit cursor for the subsystems below the editor: the editor's own once the hooks are connected.
    Wired<EditCursor> editCursor{noEditCursor};
    // The recent entries of the File menu, once the main window has them.
    Wired<RecentMenuView> recentMenu{noRecentMenu};
    // The font and colour choosers of the options dialog; the null object cancels every choice.
    Wired<Choosers> choosers{noChoosers};
    // The system clipboard of the text tabs; the null object pastes nothing.
    Wired<TextClipboard> textClipboard{noClipboard};
    // The editor's edit cursor, made with the hooks for editCursor.
    std::unique_ptr<EditCursor> editorCursor;

    CoreState core;
    ScoreState score;
    EditorState editor;
    DisplayState display;
    LayoutState layout;
    DrawState draw;
    EventDrawState eventDraw;
    MidiState midi;
    PlaybackState playback;
    EditOpsState editOps;
    ModelState model;

    // The parts every drawing of the score works on: the redraw, the score views, printing and export, the
    // model windows and the edit box take them from here.
    DrawingCore drawing{score, core, display, layout, draw, eventDraw, errors, *settings};
    // What the screen's score views draw from and write.
    ScoreViewScope scoreViewScope{drawing, *view, *editCursor};
    // The editor's and the file procedures' scopes over the parts above.
    EditorScope editorScope = EditorScopeOver(*this);
    WaitMessageScope waitMessageScope{core, draw, *view};
    FileScopes fileScopes{*this};
    ModelScopes modelScopes{*this};

private:
    // The tablature's bends measured on the model above.
    ModelBendDepth modelBends{model, score};
};

// The application object: every subsystem's state and the platform services, gathered in one place.
// The program builds one at start-up; each test builds a fresh one.
#pragma once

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
#include "render/event_draw_state.h"
#include "render/layout_state.h"

#include <QString>
#include <memory>

struct Application {
    Application(QString programFolder, Prompts& prompts, FileDialogs& fileDialogs)
        : programFolder(std::move(programFolder)), executableFolder(this->programFolder), prompts(prompts),
          fileDialogs(fileDialogs), errors(prompts) {}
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
    // Set by whoever assembles the program (or the test) once they exist.
    SettingsSource* settings = nullptr;
    MainView* view = nullptr;
    // The score view around the edit cursor, once there is one.
    CursorView* cursorView = nullptr;
    // The range and bar-line dialogs of the edit commands; null opens nothing.
    EditDialogs* editDialogs = nullptr;
    // The chord, text, properties and signature dialogs; null opens nothing.
    ScoreDialogs* scoreDialogs = nullptr;
    // How score files are replaced; null means the real writer (tests put a failing one here).
    FileWriter* fileWriter = nullptr;
    // The edit cursor for the subsystems below the editor; null until the composition root wires it.
    EditCursor* editCursor = nullptr;
    // The editor's edit cursor, made with the hooks for editCursor.
    std::unique_ptr<EditCursor> editorCursor;
    // The desktop the file types are registered with at the first start; null registers nothing.
    DesktopPlaces* desktop = nullptr;
    // The recent entries of the File menu, once the main window has them.
    RecentMenuView* recentMenu = nullptr;
    // The font and colour choosers of the options dialog; null cancels every choice.
    Choosers* choosers = nullptr;
    // The system clipboard of the text tabs; null pastes nothing.
    TextClipboard* textClipboard = nullptr;
    AppHooks hooks;

    // The services above, or null objects standing in for those not wired.
    SettingsSource& Settings() { return settings ? *settings : noSettings; }
    MainView& View() { return view ? *view : noView; }
    CursorView& Cursor() { return cursorView ? *cursorView : noCursorView; }
    EditDialogs& Dialogs() { return editDialogs ? *editDialogs : noEditDialogs; }
    ScoreDialogs& ScoreDialogsOrNone() { return scoreDialogs ? *scoreDialogs : noScoreDialogs; }
    FileWriter& Writer() { return fileWriter ? *fileWriter : DefaultFileWriter(); }
    EditCursor& Cursors() { return editCursor ? *editCursor : noEditCursor; }
    RecentMenuView& RecentMenu() { return recentMenu ? *recentMenu : noRecentMenu; }
    Choosers& ChoosersOrNone() { return choosers ? *choosers : noChoosers; }
    TextClipboard& Clipboard() { return textClipboard ? *textClipboard : noClipboard; }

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

private:
    NoSettings noSettings;
    NullMainView noView;
    NullCursorView noCursorView;
    NullEditDialogs noEditDialogs;
    NullScoreDialogs noScoreDialogs;
    NullEditCursor noEditCursor;
    NullRecentMenuView noRecentMenu;
    NoChoosers noChoosers;
    NoTextClipboard noClipboard;
};

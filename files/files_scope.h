// What the file procedures read and write: the score and the flags around it, the services they ask
// through and the window they show it in. The composition root builds them; a procedure that writes
// through one takes it as &, one that only reads takes the few parts it reads as const&.
#pragma once

#include "core/app_state.h"
#include "core/edit_cursor.h"
#include "core/errors.h"
#include "core/main_view.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"

#include <QString>
#include <functional>

// The calls the file procedures make upward, and only those: the reset of the whole application for a new
// or opened score, the recent files of the File menu, the harmonica model a score names and its completion
// from the score.
struct FileHooks {
    const std::function<void(bool AtStartup)>& InitialiseState;
    const std::function<void(const QString& path)>& AddRecentFile;
    const std::function<void()>& LoadModelOfScore;
    const std::function<void()>& CompleteModelFromScore;
};

// The score file, the backup, the File menu, the command line and the companion programs.
struct FilesScope {
    CoreState& core;
    ScoreState& score;
    ErrorReporter& errors;
    SettingsSource& settings;
    Prompts& prompts;
    FileDialogs& fileDialogs;
    FileWriter& writer;
    MainView& view;
    // The editor's cursor: a loaded score selects its first event.
    EditCursor& cursor;
    FileHooks hooks;
    // The program folder: backup.bsl is there.
    const QString& programFolder;
    // The folder of the programs: Brisforge is there.
    const QString& executableFolder;
};

// The properties and signature dialogs: records 0 and 1 and the values mirrored from them.
struct RecordDialogScope {
    CoreState& core;
    ScoreState& score;
    EditorState& editor; // a signature in the edit buffer is dropped when the properties close
    ErrorReporter& errors;
    SettingsSource& settings;
    MainView& view;
    EditCursor& cursor;
    const int16_t& RepaintOnChange; // 0: the score is redrawn once more after a new signature
};

// Calls from the core into subsystems that are built on top of it (files, models, editor, menus).
// The composition root wires them; one it leaves alone does nothing.
#pragma once

#include <QString>
#include <functional>

struct AppHooks {
    // The reset of the whole application state (a new, opened or imported score; start-up).
    std::function<void(bool AtStartup)> InitialiseState = [](bool) {};
    std::function<void()> RegisterFileTypes = [] {};
    // Shows, while the file types are registered, the window that says so.
    std::function<void()> ShowFileTypeRegistration = [] {};
    // Takes back what earlier versions registered wrongly under the user's data folder.
    std::function<void()> RemoveEarlierFileTypes = [] {};
    std::function<void()> CompleteModelFromScore = [] {};
    // A score just opened: the model its harmonica text names, from the folder "Modèles".
    std::function<void()> LoadModelOfScore = [] {};
    // The note commit's model assistants on NoteBuffer before it is written at `target`: completion of the
    // model when the commit advances, then auto-tab or auto-note.
    std::function<void(bool advance, int target)> AssistNote = [](bool, int) {};
    std::function<void(const QString& path)> AddRecentFile = [](const QString&) {};
    std::function<void()> UpdateEditToolbar = [] {};
    // Shows the Assistants switches on their menu entries.
    std::function<void(bool autoTab, bool autoNote, bool modelBuild)> ShowAssistantSwitches = [](bool, bool,
                                                                                                 bool) {};
    std::function<void(const QString& path)> ImportHrm = [](const QString&) {};
    // Writes the automatic backup (backup.bsl).
    std::function<void()> SaveBackup = [] {};
    // Opens the virtual harmonica window; at start-up it is also placed near the lower right corner.
    std::function<void(bool atStartup)> ShowVirtualHarmonica = [](bool) {};
    // Highlights a hole on the virtual harmonica (breath 1 blow, 2 draw).
    std::function<void(int hole, int breath, bool bend)> ShowHoleOnHarmonica = [](int, int, bool) {};
};

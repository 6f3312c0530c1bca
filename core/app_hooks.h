// Calls from the core into subsystems that are built on top of it (files, models, editor, menus).
// Whoever assembles the program wires them; one left empty does nothing.
#pragma once

#include <QString>
#include <functional>

struct AppHooks {
    std::function<void()> LoadBackup;
    std::function<void()> RegisterFileTypes;
    std::function<void()> ClearModel;
    std::function<void()> CompleteModelFromScore;
    std::function<void(const QString& path)> AddRecentFile;
    std::function<void()> RefreshRecentMenu;
    std::function<void()> UpdateEditToolbar;
    // Shows the Assistants switches on their menu entries.
    std::function<void(bool autoTab, bool autoNote, bool modelBuild)> ShowAssistantSwitches;
    std::function<void(const QString& path)> ImportHrm;
};

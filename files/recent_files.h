// The four recent score files at the end of the File menu: settings 24..27, most recent first.
#pragma once

#include <QString>

class SettingsSource;

constexpr int kRecentFileCount = 4;
// Paths longer than this are shown shortened to their file name.
constexpr int kRecentCaptionLength = 40;

// The File menu's recent entries mnuRécent1..4, as the logic fills them.
class RecentMenuView {
public:
    virtual ~RecentMenuView() = default;
    // Entry `slot` (1..4) takes `caption` and is shown, or is hidden.
    virtual void ShowRecentEntry(int slot, const QString& caption, bool shown) = 0;
};

// No File menu: the converter, and the application before its main window exists.
class NullRecentMenuView : public RecentMenuView {
public:
    void ShowRecentEntry(int, const QString&, bool) override {}
};

struct RecentFilesScope {
    SettingsSource& settings;
    RecentMenuView& menu;
};

// The path of recent slot 1..4 (setting 23 + slot); a failed read counts as an empty slot.
QString RecentFile(SettingsSource& settings, int slot);
// The path as the menu shows it: past 40 characters, "..." and its last part from the last "/" on; a long
// path without "/" whole.
QString ShortRecentPath(const QString& path);
// The caption of entry `slot`: "&1 " for the first (its access key), "2. ", "3. ", "4. " for the others.
QString RecentCaption(int slot, const QString& path);

// Puts `path` at the head of the recent files unless it is already one of them, then shows the list.
void AddRecentFile(RecentFilesScope& scope, const QString& path);
// Shows the recent files in the File menu, hiding the empty slots.
void RefreshRecentMenu(RecentFilesScope& scope);

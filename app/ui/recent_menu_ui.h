// The four recent entries mnuRécent1..4 of the File menu: their own group between two separators, after
// "Exporter..." and before "Quitter".
#pragma once

#include "files/recent_files.h"

#include <array>

struct Application;
class fMain;
class QAction;

class RecentMenuUi : public RecentMenuView {
public:
    // Made once the other File entries are in place: the group goes just before "Quitter".
    RecentMenuUi(Application& app, fMain& window);
    ~RecentMenuUi() override;
    RecentMenuUi(const RecentMenuUi&) = delete;
    RecentMenuUi& operator=(const RecentMenuUi&) = delete;

    void ShowRecentEntry(int slot, const QString& caption, bool shown) override;

    std::array<QAction*, kRecentFileCount> mnuRécent{};

private:
    Application& app_;
};

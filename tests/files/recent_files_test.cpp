// The recent-file logic without a window: the captions of the four entries, and a settings read that fails
// offering no file.
#include "files/recent_files.h"
#include "support/memory_settings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class RecordingRecentMenu : public RecentMenuView {
public:
    void ShowRecentEntry(int slot, const QString& caption, bool shown) override {
        entries << QString::number(slot) + (shown ? QStringLiteral(" shown ") : QStringLiteral(" hidden ")) +
                       caption;
    }
    QStringList entries;
};

TEST(RecentFiles, EachEntryHasItsNumber) {
    EXPECT_EQ(RecentCaption(1, "/a/b.bsl"), QStringLiteral("&1 /a/b.bsl"));
    EXPECT_EQ(RecentCaption(2, "/a/b.bsl"), QStringLiteral("2. /a/b.bsl"));
    EXPECT_EQ(RecentCaption(3, "/a/b.bsl"), QStringLiteral("3. /a/b.bsl"));
    EXPECT_EQ(RecentCaption(4, "/a/b.bsl"), QStringLiteral("4. /a/b.bsl"));
}

TEST(RecentFiles, AFailedSettingsReadOffersNoFile) {
    NoSettings settings;
    RecordingRecentMenu menu;
    RecentFilesScope scope{settings, menu};
    RefreshRecentMenu(scope);
    EXPECT_EQ(menu.entries, QStringList({"1 hidden ", "2 hidden ", "3 hidden ", "4 hidden "}));
    EXPECT_EQ(RecentFile(settings, 1), QString());
}

TEST(RecentFiles, AddingWritesTheFourSlotsThenShowsThem) {
    MemorySettings settings;
    settings.Set(RecentFile1, "/a.bsl");
    RecordingRecentMenu menu;
    RecentFilesScope scope{settings, menu};
    AddRecentFile(scope, "/b.bsl");
    EXPECT_EQ(settings.Changes(), std::vector<int>({RecentFile1, RecentFile2, RecentFile3, RecentFile4}));
    EXPECT_EQ(menu.entries,
              QStringList({"1 shown &1 /b.bsl", "2 shown 2. /a.bsl", "3 hidden ", "4 hidden "}));
    // Already listed: nothing written, nothing shown again.
    AddRecentFile(scope, "/a.bsl");
    EXPECT_EQ(settings.Changes().size(), 4u);
    EXPECT_EQ(menu.entries.size(), 4);
}

} // namespace

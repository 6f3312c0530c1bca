// The quick-open pane on its own: the drive list read again when it takes the focus, so that a drive
// mounted meanwhile appears, with the drive of the folder still chosen.
#include "core/app_state.h"
#include "files/ui/quick_open_pane.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

TEST(QuickOpenPaneDrives, TheDriveListIsReadAgainWhenItTakesTheFocus) {
    CoreState core;
    QStringList mounted{QStringLiteral("/"), QDir::homePath()};
    int reads = 0;
    QuickOpenPane pane(core, [&] {
        ++reads;
        return mounted;
    });
    pane.resize(139, 600);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
    EXPECT_EQ(Items(pane.drvSearch), mounted);
    EXPECT_EQ(pane.drvSearch->currentText(), QDir::homePath());

    pane.lstSearch->setFocus(Qt::MouseFocusReason);
    core.EditFocus = true;
    mounted << QStringLiteral("/media/cle");
    const int before = reads;
    pane.drvSearch->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(reads, before + 1);
    EXPECT_FALSE(core.EditFocus);
    EXPECT_EQ(Items(pane.drvSearch), mounted);
    EXPECT_EQ(pane.drvSearch->currentText(), QDir::homePath());
}

} // namespace

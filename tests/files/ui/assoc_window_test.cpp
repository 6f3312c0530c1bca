// The first start's registration window: its texts, and its close after about a second.
#include "files/ui/assoc_window.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the registration window and lets the event loop run until it has deleted itself, which the
// QPointer shows by turning null.
TEST(AssocWindow, ShowsTheRegistrationForAboutOneSecond) {
    QPointer<fAssoc> window(new fAssoc);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("1er démarrage de Brisalto..."));
    EXPECT_EQ(window->lblMessage->text(), QStringLiteral("Mise à jour du registre..."));
    EXPECT_TRUE(window->lblMessage->font().bold());
    EXPECT_EQ(window->size(), QSize(213, 55));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QElapsedTimer clock;
    clock.start();
    window->Open();
    EXPECT_TRUE(window->isVisible());
    // The 10 seconds are only a limit for a slow machine; the lower bound of 900 ms below
    // tolerates a timer that fires slightly early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    EXPECT_GE(clock.elapsed(), 900);
}

} // namespace

// The About box offscreen: what it shows, its links with and without addresses, EditFocus around it.
#include "files/ui/about_box.h"

#include "core/app_state.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test opens a box through the fixture and works on it with synthetic events. The box reports
// back by two routes: the click counters and core.EditFocus.
class AboutBoxTest : public ::testing::Test {
protected:
    // The two callbacks only count, so a click on a link starts no browser or mail program. The
    // pointer returned is good only while the box is open: closing it leads to its deletion, as
    // the first test checks.
    fAPropos* Open(QString webSite, QString eMail) {
        auto* box = new fAPropos(
            &main, core,
            {std::move(webSite), std::move(eMail), [this] { ++siteClicks; }, [this] { ++mailClicks; }});
        box->Open();
        return box;
    }
    static void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // The event goes straight to the widget, so the hover does not depend on where the real cursor
    // is.
    static void Enter(QWidget* widget) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(widget, &enter);
    }

    QWidget main;
    CoreState core;
    int siteClicks = 0;
    int mailClicks = 0;
};

TEST_F(AboutBoxTest, ShowsTheVersionAndTakesTheKeyboardFromTheEditBoxUntilClosed) {
    fAPropos* box = Open(QString(), QString());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("A propos de Brisalto..."));
    EXPECT_EQ(box->size(), QSize(259, 274));
    EXPECT_EQ(box->lblVersion->text(), kVersionText);
    EXPECT_FALSE(core.EditFocus);
    // QPointer turns null when the box is destroyed, so the deletion can be seen without touching
    // freed memory.
    QPointer<fAPropos> alive(box);
    Click(box->findChild<QPushButton*>(QStringLiteral("cmdFermer")));
    EXPECT_TRUE(core.EditFocus);
    // The deletion may come only once the event loop runs, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
}

// The sentences that lead to an address: shown with it, left out with none.
QStringList ShownSentences(const fAPropos* box) {
    QStringList shown;
    // isVisibleTo asks whether a label would show if the box did, so a hidden sentence is told
    // apart from a hidden window. section(' ', -2) keeps the last two words: a sentence ending in
    // "écrire à :" gives "à :".
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (label->isVisibleTo(box) && label->text().endsWith(QStringLiteral(" :")) &&
            (label->text().contains(QStringLiteral("visitez")) ||
             label->text().contains(QStringLiteral("écrire"))))
            shown << label->text().section(QLatin1Char(' '), -2);
    return shown;
}

TEST_F(AboutBoxTest, AnAddressNotPublishedLeavesOutItsSentence) {
    fAPropos* none = Open(QString(), QString());
    EXPECT_EQ(ShownSentences(none), QStringList());
    EXPECT_FALSE(none->lblSite->isVisibleTo(none));
    EXPECT_FALSE(none->lblMail->isVisibleTo(none));
    none->close();
    fAPropos* both = Open(QStringLiteral("https://example.org/"), QStringLiteral("a@example.org"));
    EXPECT_EQ(ShownSentences(both), QStringList({"visitez :", "à :"}));
    EXPECT_TRUE(both->lblSite->isVisibleTo(both));
    both->close();
}

TEST_F(AboutBoxTest, AddressesNotPublishedShowNoLinkAndOpenNothing) {
    fAPropos* box = Open(QString(), QString());
    EXPECT_FALSE(box->lblSite->IsLink());
    EXPECT_FALSE(box->lblMail->IsLink());
    EXPECT_TRUE(box->lblSite->toolTip().isEmpty());
    Click(box->lblSite);
    Click(box->lblMail);
    EXPECT_EQ(siteClicks + mailClicks, 0);
    box->close();
}

TEST_F(AboutBoxTest, TheLinksOpenTheirAddressAndLightUpUnderTheMouse) {
    fAPropos* box = Open(QStringLiteral("https://example.org/"), QStringLiteral("a@example.org"));
    EXPECT_EQ(box->lblSite->text(), QStringLiteral("https://example.org/"));
    EXPECT_EQ(box->lblSite->toolTip(), QStringLiteral("Visiter le site"));
    EXPECT_EQ(box->lblMail->toolTip(), QStringLiteral("Envoyer un e-mail à l'auteur"));
    // The ordinary colour is read before the hover, to compare with once the mouse has left the
    // link.
    const QColor text = box->palette().color(QPalette::WindowText);
    Enter(box->lblSite);
    EXPECT_EQ(box->lblSite->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xC0));
    QTest::mouseMove(box, QPoint(5, box->height() - 5));
    // This second move, away from the link, is sent directly to the box, so the colour check does
    // not hang on the platform delivering the first one.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 100), QPointF(5, 100), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(box, &move);
    EXPECT_EQ(box->lblSite->palette().color(QPalette::WindowText), text);
    Click(box->lblSite);
    EXPECT_EQ(siteClicks, 1);
    // The site is clicked first because a click on the mail link takes the stay-on-top flag away
    // for good in this test.
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Click(box->lblMail);
    EXPECT_EQ(mailClicks, 1);
    // The mail program must come in front: the box is an ordinary window now.
    EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    box->close();
}

} // namespace

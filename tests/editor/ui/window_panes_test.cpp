// The panes of the main window: the play bar's frames and labels, the status bar, the wait message and
// window, and the slider pop-up.
#include "app/editor_scope_of.h"
#include "e2e_harness.h"

#include "app/initialise.h"
#include "editor/ui/play_toolbar.h"
#include "editor/ui/score_editor_view.h"
#include "editor/ui/slider_popup.h"
#include "editor/ui/wait_window.h"
#include "editor/wait_message.h"
#include "files/settings_file.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Drives the main window's panes through the shared harness and reads back what they show and
// where they stand. Labels, status panels and the wait message are checked directly. The slider
// pop-up blocks its caller until it closes, so those tests queue a zero timer first; it fires
// inside the pop-up's own event loop, finds the open window and acts on it. Places and sizes
// counted in fifteenths of a pixel are divided by kTwips.
constexpr int kTwips = 15;

using WindowPanesTest = EditorHarness;

// The composition root, not the view itself, makes the score editor the cursor's view.
TEST_F(WindowPanesTest, TheProgramMakesTheScoreEditorTheCursorView) {
    EXPECT_TRUE(t.app.cursorView.Is(*window.ScoreEditor()));
    // The cast matters: the CursorView part of the editor may lie at another address than the
    // editor itself, so the pointers are compared as the base type.
    EXPECT_EQ(t.app.cursorView.operator->(), static_cast<CursorView*>(window.ScoreEditor()));
    EXPECT_TRUE(t.app.editCursor.Is(*t.app.editorCursor));
}

TEST_F(WindowPanesTest, ThePlayBarShowsTheTempoAndTheVolumeSetting) {
    EXPECT_EQ(window.tPlay->lblVolume->text(), t.settings.ExtractParamètre(Volume).ToText());
    t.settings.ChangeParamètre(Volume, QStringLiteral("37"));
    // Changing the setting alone is not what the test relies on: the state is initialised again,
    // and the label then has to show the new value.
    InitialiseState(t.app, false);
    EXPECT_EQ(window.tPlay->lblVolume->text(), QStringLiteral("37"));
    EXPECT_EQ(window.VolumeLabel(), QStringLiteral("37"));

    // The tempo is the sixth field of the properties record, after the title, the author and three
    // empty fields; it is the 96 expected on the label.
    t.app.score.Partition[0] = QStringLiteral("Titre¤Auteur¤¤¤¤96¤180¤");
    t.app.score.Partition[2] = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    OpenScoreWith({});
    EXPECT_EQ(window.tPlay->lblTempo->text(), QStringLiteral("96"));
    EXPECT_EQ(window.tPlay->lblXTempo->text(), QStringLiteral("1"));
}

TEST_F(WindowPanesTest, TheFramesStandFromThePlayBarsRightEdge) {
    // Two widths show that the frames keep their distance from the right edge and not from the
    // left.
    for (int width : {1280, 900}) {
        window.resize(width, 700);
        QCoreApplication::processEvents();
        const QWidget* body = window.tPlay->fraVolume->parentWidget();
        // Whole-number division gives 123 pixels from the right edge for the volume frame, and the
        // tempo frame starts 130 pixels to the left of that.
        EXPECT_EQ(window.tPlay->fraVolume->x(), body->width() - 1850 / kTwips) << width;
        EXPECT_EQ(window.tPlay->fraTempo->x(), window.tPlay->fraVolume->x() - 1950 / kTwips) << width;
        EXPECT_TRUE(window.tPlay->fraTempo->isVisible());
        // The labels read in full inside their frames.
        for (const QLabel* label : {window.tPlay->lblTempo, window.tPlay->lblVolume})
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << width;
    }
}

TEST_F(WindowPanesTest, TheStatusBarHasFivePanels) {
    NewScore();
    // The fifth names the harmonica model.
    EXPECT_EQ(window.StatusPanel(5), QStringLiteral("Modèle : aucun"));
    // Panels are numbered from 1, and the same number ends the label's object name. A number past
    // the last panel, such as 6, gives an empty string.
    for (int panel = 1; panel <= 5; ++panel) {
        window.SetStatusPanel(panel, QStringLiteral("panneau %1").arg(panel));
        EXPECT_EQ(window.StatusPanel(panel), QStringLiteral("panneau %1").arg(panel));
        auto* label = window.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarPanel%1").arg(panel));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
    }
    EXPECT_EQ(window.StatusPanel(6), QString());
}

TEST_F(WindowPanesTest, TheWaitMessageHoldsTheWindowAndStandsInItsMiddle) {
    ShowWaitMessage(WaitMessageScopeOf(t.app), QStringLiteral("Retab de la partition en cours"));
    EXPECT_TRUE(t.app.core.ImportBusy);
    // Three blanks are added to the text given, and the label shows them too.
    EXPECT_EQ(t.app.draw.WaitText, QStringLiteral("Retab de la partition en cours   "));
    EXPECT_EQ(t.app.draw.WaitTicks, 0);
    const QLabel* label = window.lblWait;
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Retab de la partition en cours   "));
    // The label has to take the size of its text before it is centred; the two checks below use
    // that final size.
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->x(), (window.width() - label->width()) / 2);
    EXPECT_EQ(label->y(), (window.height() - label->height()) / 2);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 13.5);
    // Showing the message raised this flag, so the test lowers it again itself.
    t.app.core.ImportBusy = false;
}

TEST_F(WindowPanesTest, TheWaitWindowShowsTheHourglassUntilItCloses) {
    auto* wait = new fWait(t.app.core, &window);
    wait->SetLabel(QStringLiteral(" ReTab de la partition..."));
    wait->SetProgress(0);
    wait->Open();
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_TRUE(wait->windowTitle().isEmpty());
    EXPECT_TRUE(wait->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(wait->Progress->value(), 0);
    wait->SetProgress(40);
    EXPECT_EQ(wait->Progress->value(), 40);
    EXPECT_TRUE(wait->lblWait->font().bold());
    wait->close();
    // Closing gives the normal pointer back without waiting for the destructor, and the deletion
    // that follows leaves it that way.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    delete wait;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The pop-up waits for its slider: the test moves and releases it from inside the wait.
int16_t PopupWith(CoreState& core, QWidget* parent, int x, int y, int value,
                  std::function<void(fDéfil*)> act) {
    // Queued before the pop-up exists. ShowSliderPopup does not return until the pop-up closes, so
    // the timer fires while it is open; run in plain sequence, the action would come too late.
    QTimer::singleShot(0, [act] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* popup = dynamic_cast<fDéfil*>(widget); popup && popup->isVisible()) {
                act(popup);
                return;
            }
        ADD_FAILURE() << "no slider pop-up";
    });
    // The slider runs from -100 to 0 in steps of 1; callers choose only the place and the starting
    // value.
    return ShowSliderPopup(core, x, y, -100, 0, 1, value, parent);
}

TEST_F(WindowPanesTest, TheSliderPopupGivesTheValueWhereTheSliderIsReleased) {
    // Starts as true so that the later check for false also proves that the action ran while the
    // pop-up was open.
    bool focusWhileOpen = true;
    QRect placed;
    const int16_t result = PopupWith(t.app.core, &window, 15000, 12000, -45, [&](fDéfil* popup) {
        focusWhileOpen = t.app.core.EditFocus;
        placed = popup->frameGeometry();
        QSlider* slider = popup->Slider();
        EXPECT_EQ(slider->minimum(), -100);
        EXPECT_EQ(slider->maximum(), 0);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->value(), -45);
        EXPECT_EQ(slider->orientation(), Qt::Vertical);
        slider->setValue(-70);
        QTest::mouseRelease(slider, Qt::LeftButton);
    });
    EXPECT_EQ(result, -70);
    EXPECT_FALSE(focusWhileOpen);
    EXPECT_TRUE(t.app.core.EditFocus);
    // 360 by 1425 units make 24 by 95 pixels. The pop-up's lower right corner lies on the point
    // asked for, 15000 and 12000 units, which is pixel 1000, 800. QRect's right() and bottom()
    // name the last pixel inside, hence the + 1.
    EXPECT_EQ(placed.size(), QSize(360 / kTwips, 1425 / kTwips));
    EXPECT_EQ(placed.right() + 1, 15000 / kTwips);
    EXPECT_EQ(placed.bottom() + 1, 12000 / kTwips);
}

TEST_F(WindowPanesTest, TheSliderPopupClosesWithItsValueWhenTheSliderLosesTheFocus) {
    const int16_t result = PopupWith(t.app.core, &window, 9000, 9000, -10, [&](fDéfil* popup) {
        popup->Slider()->setValue(-20);
        // The event is made by hand and sent straight to the slider, so the test does not depend
        // on how the platform moves the focus.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(popup->Slider(), &focusOut);
    });
    EXPECT_EQ(result, -20);
}

// The tempo factor's pop-up stands clear of the value it changes; Enter closes it with the value chosen,
// Escape with the value it had.
TEST_F(WindowPanesTest, TheTempoFactorPopupLeavesItsValueInSightAndClosesWithEnter) {
    window.mnuNouveau->trigger();
    // The passes depend on their order. Return takes -70, which the label shows as 0.7; the second
    // pass opens on that value, moves to -20, and Escape has to bring 0.7 back. The text is
    // compared in the current locale, and the "0,7" here only serves the failure message.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Return, "0,7"}, std::pair{Qt::Key_Escape, "0,7"}}) {
        ClickLabel* label = window.tPlay->lblXTempo;
        QRect popupArea;
        bool closed = false;
        // The key is captured by a copy of its own because C++17 does not let a lambda capture a
        // structured binding directly. The locals taken by reference stay alive, as the click
        // below returns only after the pop-up has closed.
        QTimer::singleShot(0, [&, key = key] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* popup = dynamic_cast<fDéfil*>(widget); popup && popup->isVisible()) {
                    popupArea = popup->frameGeometry();
                    popup->Slider()->setValue(key == Qt::Key_Return ? -70 : -20);
                    QTest::keyClick(popup->Slider(), key);
                    closed = !popup->isVisible();
                    return;
                }
            ADD_FAILURE() << "no slider pop-up";
        });
        QTest::mouseClick(label, Qt::LeftButton);
        // Moved into screen coordinates, the ones the pop-up's frame was recorded in; otherwise
        // the two rectangles could not be compared.
        const QRect labelArea(label->mapToGlobal(QPoint(0, 0)), label->size());
        EXPECT_FALSE(popupArea.intersects(labelArea)) << "the pop-up covers the tempo factor";
        EXPECT_TRUE(closed) << "the key closed it";
        EXPECT_EQ(label->text(), QLocale().toString(0.7)) << expected;
    }
}

// The click outside that closes the pop-up is taken by the pop-up: the score under it opens nothing.
TEST_F(WindowPanesTest, TheClickThatClosesThePopupDoesNotReachTheScore) {
    window.mnuNouveau->trigger();
    QWidget* view = window.ScoreView();
    const QPoint emptySpace(view->width() / 2, view->height() - 20);
    QTimer::singleShot(0, [&] {
        QWindow* handle = window.windowHandle();
        // The point goes from the view through the screen to the main window's handle. Sending the
        // click to that handle leaves it to Qt to choose the receiver while a pop-up is open,
        // which is the very thing under test.
        const QPoint at = handle->mapFromGlobal(view->mapToGlobal(emptySpace));
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    });
    QTest::mouseClick(window.tPlay->lblXTempo, Qt::LeftButton);
    // Lets events still queued by the closing click arrive, so that a dialog opened late would be
    // seen by the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown<fDéfil>(), nullptr);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("fSignature")), nullptr)
        << "the signature dialog opened";
}

TEST_F(WindowPanesTest, AClickOnTheTempoOpensTheScoreProperties) {
    window.mnuNouveau->trigger();
    QTest::mouseClick(window.tPlay->lblTempo, Qt::LeftButton);
    // Found by object name among the window's children. The assertion comes before the first use
    // because findChild gives null when there is no match.
    QWidget* properties = window.findChild<QWidget*>(QStringLiteral("fPropriétés"));
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->isVisible());
    properties->close();
}

// The mouse over a label makes it bold: it keeps room for that, and the captions beside it stay whole.
TEST_F(WindowPanesTest, ABoldLabelCoversNoCaption) {
    for (ClickLabel* label : {window.tPlay->lblTempo, window.tPlay->lblXTempo, window.tPlay->lblVolume}) {
        label->setText(label == window.tPlay->lblXTempo ? QLocale().toString(0.75) : QStringLiteral("100"));
        // Sent by hand in place of moving a real pointer. The label answers by turning bold, so
        // the measurements below have to come after it.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(label, &enter);
        ASSERT_TRUE(label->font().bold()) << label->objectName().toStdString();
        QCoreApplication::processEvents();
        QWidget* frame = label->parentWidget();
        const QFontMetrics bold(label->font());
        // Measured with the bold font, which is wider than the normal one: room for the plain text
        // alone would cut the value under the mouse.
        EXPECT_GE(label->contentsRect().width(), bold.horizontalAdvance(label->text()))
            << label->objectName().toStdString();
        for (auto* caption : frame->findChildren<QLabel*>()) {
            if (caption == label)
                continue;
            EXPECT_FALSE(caption->geometry().intersects(label->geometry()))
                << caption->text().toStdString() << " under " << label->objectName().toStdString();
            EXPECT_GE(caption->contentsRect().width(),
                      caption->fontMetrics().horizontalAdvance(caption->text()))
                << caption->text().toStdString() << " cut";
        }
    }
}

TEST_F(WindowPanesTest, TheVolumeLabelOpensThePopupAndShowsTheNegatedResult) {
    window.SetVolumeLabel(QStringLiteral("45"));
    // Stays 0 if no pop-up appears, so the check for -45 then fails. The slider holds the label's
    // value negated: 45 opens it at -45, and -80 comes back as 80.
    int seen = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* popup = dynamic_cast<fDéfil*>(widget); popup && popup->isVisible()) {
                seen = popup->Slider()->value();
                popup->Slider()->setValue(-80);
                QTest::mouseRelease(popup->Slider(), Qt::LeftButton);
            }
    });
    QTest::mouseClick(window.tPlay->lblVolume, Qt::LeftButton);
    EXPECT_EQ(seen, -45);
    EXPECT_EQ(window.VolumeLabel(), QStringLiteral("80"));
}

// The tempo factor and the volume go up with the Up key on their pop-up, as the slider's top end is the
// fastest and the loudest.
struct PopupKeyCase {
    const char* name;
    // Chooses the label under test: true for the tempo factor, false for the volume.
    bool tempo;
    Qt::Key key;
    // The label's number before and after the key. Both go through the locale when set and
    // compared, so 2 is the text "2" and not "2.00".
    double before;
    double after;
};

// The harness already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PopupLabelKeys : public EditorHarness, public testing::WithParamInterface<PopupKeyCase> {};

TEST_P(PopupLabelKeys, TheLabelMovesTheWayTheKeyPoints) {
    const PopupKeyCase& c = GetParam();
    ClickLabel* label = c.tempo ? window.tPlay->lblXTempo : window.tPlay->lblVolume;
    label->setText(QLocale().toString(c.before));
    const Qt::Key key = c.key;
    QTimer::singleShot(0, [key] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* popup = dynamic_cast<fDéfil*>(widget); popup && popup->isVisible()) {
                QTest::keyClick(popup->Slider(), key);
                // The key only moves the slider; releasing the mouse on it closes the pop-up and
                // hands the value to the label.
                QTest::mouseRelease(popup->Slider(), Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no slider pop-up";
    });
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->text(), QLocale().toString(c.after));
}

// The tempo slider counts hundredths, negated: 0.5 is -50, and Up moves it to -51, shown as 0.51.
// At 2 and at 0.25 the key changes nothing, as these are the ends of the range. The volume moves
// by 1, from 45 to 46 or 44.
INSTANTIATE_TEST_SUITE_P(Keys, PopupLabelKeys,
                         testing::Values(PopupKeyCase{"TempoUp", true, Qt::Key_Up, 0.5, 0.51},
                                         PopupKeyCase{"TempoDown", true, Qt::Key_Down, 0.5, 0.49},
                                         PopupKeyCase{"TempoUpPastOne", true, Qt::Key_Up, 1, 1.01},
                                         PopupKeyCase{"TempoUpAtTwice", true, Qt::Key_Up, 2, 2},
                                         PopupKeyCase{"TempoDownAtAQuarter", true, Qt::Key_Down, 0.25, 0.25},
                                         PopupKeyCase{"VolumeUp", false, Qt::Key_Up, 45, 46},
                                         PopupKeyCase{"VolumeDown", false, Qt::Key_Down, 45, 44}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

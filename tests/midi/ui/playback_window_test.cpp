// Playback in the real main window offscreen, with the scripted player: the marker, the scroll, pause,
// the slider, the end, the failures and the play bar's pictures.
#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "editor/ui/edit_box.h"
#include "editor/ui/play_toolbar.h"
#include "editor/ui/played_note_box.h"
#include "editor/ui/score_editor_view.h"
#include "files/score_file.h"
#include "midi/playback.h"
#include "midi/playback_state.h"
#include "midi/ui/play_bar.h"
#include "midi/ui/play_pictures.h"
#include "midi/ui/playback_ui.h"
#include "midi/ui/playback_window.h"
#include "render/ui/score_view.h"
#include "support/fake_media_player.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Runs the real main window against a scripted media player, so that the test sets the time played
// and no sound is needed. A test opens a score, clicks a button of the play bar, then sets the
// player's position and state and runs the timer's tick by hand. It then compares the marker, the
// slider, the edit box and the application's playback state with the values held in the layout and
// the time map. The layout counts in twips and the widgets in pixels, hence the divisions by 15.
// The picture tests at the end need no window.
constexpr int kTwipsPerPixel = 15;

// The fields are read by their place: 0 is the kind, 1 the position, 4 the sign, 5 to 7 the
// dotted, rest and triplet flags, 12 the slur. Fields 8 and 11 are empty, but their separators
// must stay, or the slur flag would land in another field.
QString QuarterNote(int position) {
    const QChar s(kFieldSeparator);
    return QStringLiteral("2") + s + QString::number(position) + s + QStringLiteral("4") + s +
           QStringLiteral("1") + s + QStringLiteral("0") + s + QStringLiteral("Faux") + s +
           QStringLiteral("Faux") + s + QStringLiteral("Faux") + s + s + QStringLiteral("0") + s +
           QStringLiteral("0") + s + s + QStringLiteral("Faux") + s;
}

// The whole program on a test application. Nothing is played until a test clicks a button, and
// `player` stays null until the program first asks for a player.
class PlaybackWindowTest : public ::testing::Test {
protected:
    // The lambda captures `this` and reads makePlayer and audioOutput when it is called, not when
    // the fixture is built. A test can therefore change them in its body, as long as it does so
    // before the click that plays.
    PlaybackWindowTest()
        : program(t.app,
                  [this] {
                      // A null player is a case of its own: it stands for a player that cannot be
                      // made at all, as opposed to one without audio output.
                      if (!makePlayer)
                          return std::unique_ptr<MediaPlayer>();
                      auto fake = std::make_unique<FakeMediaPlayer>();
                      fake->audioOutput = audioOutput;
                      // The program owns the player; this raw pointer only lets the test script
                      // it. Each call of the factory overwrites it, so it points to the latest
                      // player made.
                      player = fake.get();
                      return std::unique_ptr<MediaPlayer>(std::move(fake));
                  }),
          window(program.window), playback(&program.playback) {
        program.StartUp(false);
        // Tests compare widget positions in pixels, so every run starts from the same window size.
        window.resize(1280, 800);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
    }
    ~PlaybackWindowTest() override {
        // Cleared before the window closes, so that the score does not count as unsaved at that
        // moment.
        t.app.core.Dirty = false;
        window.close();
    }

    // A score of `notes` quarter notes, opened and drawn.
    void OpenScore(int notes) {
        // Notes fill the records from index 2, so `notes` of them end at record notes + 1: 60
        // notes take records 2 to 61. Their positions go round 9, 10, 11, so neighbouring notes
        // stand at different heights.
        for (int i = 0; i < notes; ++i)
            t.app.score.Partition[2 + i] = QuarterNote(9 + i % 3);
        const QString path = t.Path(QStringLiteral("fixture.bsl"));
        // The records were put straight into Partition; saving and reopening them passes the score
        // through the program's own loading. The `::` on the next call is needed, since this
        // method hides the free function of the same name.
        SaveScore(FilesScopeOf(t.app), path, false);
        ::OpenScore(FilesScopeOf(t.app), path, false);
        window.RedrawScore();
        QCoreApplication::processEvents();
    }

    // The first tenth of a second in which `record` is heard.
    int TenthHearing(int record) const {
        // The map has one entry for each tenth of a second and holds the record's number less one,
        // hence the + 1. A note lasts over several entries, and the first match is its start.
        for (int tenth = 0; tenth < int(t.app.midi.TimeMap.size()); ++tenth)
            if (t.app.midi.TimeMap[tenth] + 1 == record)
                return tenth;
        // The failure is recorded but the test goes on, with tenth 0 as the answer.
        ADD_FAILURE() << "record " << record << " is never heard";
        return 0;
    }

    // Stands in for one timeout of tmrLecture. The position is in seconds, so callers divide a
    // tenth by 10.0. A play must have made the player first, for the pointer is used unchecked.
    void TickAt(double seconds, int state = PlayStatePlaying) {
        player->position = seconds;
        player->state = state;
        PlaybackTimerTick(playback->Context());
        QCoreApplication::processEvents();
    }

    bool EditBoxShown() const { return window.ScoreEditor()->Box()->Shown(); }
    QScrollBar* ScrollBar() const { return window.ScoreEditor()->View()->ScrollBar(); }
    // Only X depends on the record: the line being played is scrolled to the top, so Y is a fixed
    // 1900 twips below the top margin. The margin is read at the time of the call, so call this
    // after the tick.
    QPoint MarkerPlace(int record) const {
        return {t.app.layout.EventPlace[record].X / kTwipsPerPixel,
                (t.app.display.TopMargin + 1900) / kTwipsPerPixel};
    }

    // The order of these members matters: the program is built on t.app, and `window` and
    // `playback` refer to parts of the program. Destruction runs the other way, so the program
    // goes before the application it uses.
    TestApp t;
    bool makePlayer = true;
    bool audioOutput = true;
    FakeMediaPlayer* player = nullptr;
    EditorProgram program;
    fMain& window;
    PlaybackUi* playback;
};

TEST_F(PlaybackWindowTest, TheBarHoldsTheButtonsAndTheSliderLeftOfTheTempoFrame) {
    PlayBarControls* controls = playback->Controls();
    ASSERT_NE(window.findChild<PictureButton*>(QStringLiteral("cmdPlay")), nullptr);
    ASSERT_NE(window.findChild<PictureButton*>(QStringLiteral("cmdStop")), nullptr);
    EXPECT_EQ(controls->sldPosition->toolTip(), QStringLiteral("Position"));
    EXPECT_TRUE(controls->sldPosition->isVisible());
    // At rest the four buttons show the odd pictures 1, 3, 5 and 7. Other tests see cmdPlay turn
    // to 9 while playing, cmdPause to 11 while paused, and cmdPlay2 to 4 under the mouse.
    EXPECT_EQ(controls->cmdPlay->Picture(), 1);
    EXPECT_EQ(controls->cmdPlay2->Picture(), 3);
    EXPECT_EQ(controls->cmdPause->Picture(), 5);
    EXPECT_EQ(controls->cmdStop->Picture(), 7);
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge. The
    // gap of 200 twips is 13 pixels after integer division.
    const int sliderRight = controls->sldPosition->geometry().right() + 1;
    EXPECT_EQ(sliderRight, window.tPlay->fraTempo->x() - 200 / kTwipsPerPixel);
}

TEST_F(PlaybackWindowTest, PlayingMovesTheMarkerRecordByRecordAndScrollsAtNewLines) {
    OpenScore(60);
    ASSERT_GE(t.app.layout.EventPlace[61].Line, 2);
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->file, t.Path(QStringLiteral("Temp.mid")));
    EXPECT_EQ(player->state, PlayStatePlaying);
    EXPECT_TRUE(playback->Marker()->isVisible());
    // cmdPlay leaves the small playback window hidden though its timer runs; cmdPlay2 is the
    // button that shows it.
    EXPECT_FALSE(playback->Window()->isVisible());
    EXPECT_TRUE(playback->Window()->tmrLecture.isActive());
    EXPECT_EQ(playback->Controls()->cmdPlay->Picture(), 9);

    for (int record = 3; record <= 6; ++record) {
        TickAt(TenthHearing(record) / 10.0);
        SCOPED_TRACE(record);
        EXPECT_EQ(playback->Marker()->pos(), MarkerPlace(record));
        // The slider counts from 0 and the records from 1, so record 3 is value 2.
        EXPECT_EQ(playback->Controls()->sldPosition->value(), record - 1);
        EXPECT_FALSE(EditBoxShown());
    }
    EXPECT_EQ(ScrollBar()->value(), 1);
    int firstOfLine2 = 2;
    while (t.app.layout.EventPlace[firstOfLine2].Line < 2)
        ++firstOfLine2;
    TickAt(TenthHearing(firstOfLine2) / 10.0);
    EXPECT_EQ(ScrollBar()->value(), 2);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 2);
    EXPECT_EQ(playback->Marker()->pos(), MarkerPlace(firstOfLine2));
}

// The dark pixels of `image` in the rows from `top` to `bottom`.
int InkPixels(const QImage& image, int top, int bottom) {
    // `bottom` is left out of the count and cut to the image's height. The limit of 100 keeps the
    // highlight out: its green (200, 240, 200) has a lightness of 220.
    int ink = 0;
    for (int y = top; y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).lightness() < 100;
    return ink;
}

TEST_F(PlaybackWindowTest, TheNoteHeardIsShownWithItsHoleInItsColumn) {
    OpenScore(12);
    PlayedNoteBox* played = window.ScoreEditor()->PlayedNote();
    EXPECT_FALSE(played->isVisible());
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    for (int record = 3; record <= 5; ++record) {
        TickAt(TenthHearing(record) / 10.0);
        SCOPED_TRACE(record);
        ASSERT_TRUE(played->isVisible());
        EXPECT_EQ(played->Record(), record);
        // Over the note's column, from the top of its line, the edit box's size.
        EXPECT_EQ(played->geometry(), QRect(t.app.layout.EventPlace[record].X / kTwipsPerPixel,
                                            t.app.display.TopMargin / kTwipsPerPixel, 20, 133));
        // The grab covers the box's rectangle only, so the rows and columns below count from the
        // box's own corner.
        const QImage picture = window.ScoreEditor()->View()->grab(played->geometry()).toImage();
        EXPECT_EQ(picture.pixelColor(2, 2), QColor(200, 240, 200)) << "the highlight's pale green";
        // The same cycle as in OpenScore, where record r is note r - 2. Record 3 gives position
        // 10, whose head is looked for in rows 37 to 42: (600 - 45) / 15 up to, but without, (600
        // + 45) / 15.
        const int position = 9 + (record - 2) % 3;
        EXPECT_GT(InkPixels(picture, (60 * position - 45) / 15, (60 * position + 45) / 15), 20) << "the head";
        EXPECT_GT(InkPixels(picture, 1200 / 15, 1400 / 15), 5) << "the hole number";
    }
    EXPECT_FALSE(EditBoxShown());
    // A tick that finds the player stopped ends playback, whatever the position: the note's box
    // goes and the edit box returns.
    TickAt(TenthHearing(6) / 10.0, PlayStateStopped);
    EXPECT_FALSE(played->isVisible());
    EXPECT_TRUE(EditBoxShown());
}

TEST_F(PlaybackWindowTest, AOneLineScorePlaysWithItsLineAtTheTopUnderItsMarks) {
    OpenScore(4);
    ASSERT_EQ(t.app.layout.LineCount, 1);
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    TickAt(TenthHearing(3) / 10.0);
    QTest::qWait(20);
    // Line 1 is the first one shown, 300 twips down: its top staff line 360 lower, under the note's box.
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    const QImage view = window.ScoreEditor()->View()->grab().toImage();
    // Row 44, from 660 twips. The sample is taken 2 pixels inside the left margin, so that it
    // falls on the staff line and not on its very end.
    const int staffRow = (300 + 360) / kTwipsPerPixel;
    EXPECT_LT(view.pixelColor(t.app.display.LeftMargin / kTwipsPerPixel + 2, staffRow).lightness(), 100);
    EXPECT_EQ(window.ScoreEditor()->PlayedNote()->y(), 300 / kTwipsPerPixel);
    EXPECT_EQ(playback->Marker()->pos(), MarkerPlace(3));
}

TEST_F(PlaybackWindowTest, PauseAndResumeFromTheButtons) {
    OpenScore(8);
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    TickAt(0.5);
    QTest::mouseClick(playback->Controls()->cmdPause, Qt::LeftButton);
    EXPECT_EQ(player->state, PlayStatePaused);
    EXPECT_TRUE(t.app.playback.Paused);
    EXPECT_EQ(playback->Controls()->cmdPause->Picture(), 11);
    // Calls made so far are set aside, so that the comparison sees the resume alone. A single Play
    // means that the file is neither loaded nor positioned again.
    const QStringList before = player->calls;
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    EXPECT_EQ(player->state, PlayStatePlaying);
    EXPECT_EQ(player->calls.mid(before.size()), QStringList{QStringLiteral("Play")});
}

TEST_F(PlaybackWindowTest, ReleasingTheSliderRestartsFromItsRecord) {
    OpenScore(20);
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    TickAt(0.5);
    PositionSlider* slider = playback->Controls()->sldPosition;
    QTest::mousePress(slider, Qt::LeftButton);
    EXPECT_EQ(player->state, PlayStatePaused);
    // The value changes while the button is still down and the player paused; it is the release
    // that restarts playback from there.
    slider->setValue(9);
    QTest::mouseRelease(slider, Qt::LeftButton);
    EXPECT_EQ(t.app.score.CurrentNote, 10);
    // The time map now starts at the chosen record. Value 9 is record 10, and entry 5 holds 10,
    // which is record 11: half a second later the next note is heard.
    EXPECT_EQ(t.app.midi.TimeMap[5], 10);
    EXPECT_EQ(player->state, PlayStatePlaying);
    EXPECT_TRUE(playback->Window()->isVisible());
}

TEST_F(PlaybackWindowTest, TheEndGivesTheEditBoxBack) {
    OpenScore(4);
    // Kept from before the play, as the end must give back the margin that was in use.
    const int16_t topMargin = t.app.display.TopMargin;
    QTest::mouseClick(playback->Controls()->cmdPlay2, Qt::LeftButton);
    EXPECT_TRUE(playback->Window()->isVisible());
    TickAt(1.0);
    EXPECT_FALSE(EditBoxShown());
    TickAt(2.0, PlayStateStopped);
    EXPECT_TRUE(EditBoxShown());
    EXPECT_FALSE(playback->Marker()->isVisible());
    EXPECT_FALSE(playback->Window()->isVisible());
    EXPECT_FALSE(playback->Window()->tmrLecture.isActive());
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_EQ(t.app.display.TopMargin, topMargin);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 0);
    EXPECT_EQ(playback->Controls()->cmdPlay->Picture(), 1);
}

TEST_F(PlaybackWindowTest, ClosingTheWindowStopsPlayback) {
    OpenScore(4);
    QTest::mouseClick(playback->Controls()->cmdPlay2, Qt::LeftButton);
    playback->Window()->close();
    EXPECT_FALSE(t.app.playback.Playing);
    // Closing the window leaves the player in place but with no file, so the pointer can still be
    // read here.
    EXPECT_TRUE(player->file.isEmpty());
    EXPECT_TRUE(EditBoxShown());
}

// No score is opened, and the error comes before any player is asked for: the factory never ran.
TEST_F(PlaybackWindowTest, NoScoreGivesCode10) {
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #10"));
    EXPECT_EQ(player, nullptr);
}

TEST_F(PlaybackWindowTest, NoAudioOutputGivesCode9AndNothingElseBreaks) {
    // Set before the click, since the player takes the flag when it is made. Here a player exists
    // but cannot sound.
    audioOutput = false;
    OpenScore(4);
    const int16_t topMargin = t.app.display.TopMargin;
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #9"));
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_FALSE(playback->Marker()->isVisible());
    EXPECT_TRUE(EditBoxShown());
    EXPECT_EQ(t.app.display.TopMargin, topMargin);
    EXPECT_EQ(playback->Controls()->cmdPlay->Picture(), 1);
}

// The player module put back (or the sound card plugged in) after a failed play: the next play finds it.
TEST_F(PlaybackWindowTest, EachPlayTriesThePlayerAgainAfterAFailure) {
    audioOutput = false;
    OpenScore(4);
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #9"));

    audioOutput = true;
    QTest::mouseClick(playback->Controls()->cmdPlay, Qt::LeftButton);
    // Asked() keeps every message since the start, so a count still at 1 means that the second
    // play raised none.
    EXPECT_EQ(t.prompts.Asked().size(), 1u) << "no second error";
    // The first player was made with the flag false and keeps it, so true here can only come from
    // a second one.
    ASSERT_TRUE(player->audioOutput) << "a new player was made";
    EXPECT_TRUE(t.app.playback.Playing);
    EXPECT_TRUE(player->calls.contains(QStringLiteral("Play")));
    QTest::mouseClick(playback->Controls()->cmdStop, Qt::LeftButton);
}

TEST_F(PlaybackWindowTest, NoPlayerGivesCode9) {
    makePlayer = false;
    OpenScore(4);
    QTest::mouseClick(playback->Controls()->cmdPlay2, Qt::LeftButton);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #9"));
    // The small window is not made when there is no player, so callers of Window() can get null
    // after a failed play.
    EXPECT_EQ(playback->Window(), nullptr);
}

TEST_F(PlaybackWindowTest, ThePlaybackWindowIsASmallToolWindowCalledLecture) {
    OpenScore(4);
    QTest::mouseClick(playback->Controls()->cmdPlay2, Qt::LeftButton);
    fLecture* lecture = playback->Window();
    ASSERT_NE(lecture, nullptr);
    EXPECT_EQ(lecture->windowTitle(), QStringLiteral("Lecture"));
    // 285 by 47 pixels. The marker below is 13 by 8, which is why its picture at ratio 2 is 26 by
    // 16.
    EXPECT_EQ(lecture->size(), QSize(4275 / kTwipsPerPixel, 705 / kTwipsPerPixel));
    EXPECT_TRUE(lecture->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(playback->Marker()->size(), QSize(195 / kTwipsPerPixel, 120 / kTwipsPerPixel));
    // The panel's stop ends playback at the next tick.
    QTest::mouseClick(lecture->Panel()->btnStop, Qt::LeftButton);
    PlaybackTimerTick(playback->Context());
    EXPECT_FALSE(t.app.playback.Playing);
}

TEST_F(PlaybackWindowTest, TheMouseOverAButtonShowsItsHoverPicture) {
    PictureButton* play2 = playback->Controls()->cmdPlay2;
    // Events are sent straight to the widgets, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(play2, &enter);
    EXPECT_EQ(play2->Picture(), 4);
    // Entering the bar itself is what puts the button's picture back; no leave event is sent to
    // the button. In the same way, entering the score view takes the bold off the volume label.
    QEvent overBar(QEvent::Enter);
    QApplication::sendEvent(window.tPlay, &overBar);
    EXPECT_EQ(play2->Picture(), 3);
    QApplication::sendEvent(window.tPlay->lblVolume, &overBar);
    EXPECT_TRUE(window.tPlay->lblVolume->font().bold());
    QApplication::sendEvent(window.ScoreEditor()->View(), &overBar);
    EXPECT_FALSE(window.tPlay->lblVolume->font().bold());
}

TEST_F(PlaybackWindowTest, TheMenusHoldThePlayCommandsAndTheMidiExport) {
    // Text and shortcut are joined so that one comparison checks the order, the wording and the
    // keys. An action without a shortcut ends in a bare " | ".
    QStringList partition;
    for (const QAction* action : window.mnuPartition->actions())
        partition << action->text() + QStringLiteral(" | ") + action->shortcut().toString();
    EXPECT_EQ(partition,
              (QStringList{QStringLiteral("Propriétés | "), QStringLiteral("Transposer... | "),
                           QStringLiteral("Jouer depuis le début | Ctrl+J"),
                           QStringLiteral("Jouer depuis la note en cours | "), QStringLiteral("Pause | "),
                           QStringLiteral("Stop | "), QStringLiteral("Jouer la sélection en boucle | Ctrl+B"),
                           QStringLiteral("Décompte d'une mesure | "), QStringLiteral("Clic du métronome | "),
                           QStringLiteral("Insérer un accord | Ctrl+A"),
                           QStringLiteral("Supprimer cet accord | Ctrl+D")}));
    QMenu* exportMenu = nullptr;
    for (const QAction* action : window.mnuFichier->actions())
        if (action->text() == QStringLiteral("Exporter..."))
            exportMenu = action->menu();
    ASSERT_NE(exportMenu, nullptr);
    ASSERT_EQ(exportMenu->actions().size(), 4);
    EXPECT_EQ(exportMenu->actions()[0]->text(), QStringLiteral("Fichier midi (.mid)"));
    EXPECT_EQ(exportMenu->actions()[1]->text(), QStringLiteral("Fichier image (.bmp)"));
    EXPECT_EQ(exportMenu->actions()[2]->text(), QStringLiteral("Page web (.htm)"));
    EXPECT_EQ(exportMenu->actions()[3]->text(), QStringLiteral("Fichier MusicXML"));

    OpenScore(4);
    // The slider's range follows the score just opened: its values start at 0, so the last record
    // is LastEvent - 1.
    EXPECT_EQ(playback->Controls()->sldPosition->maximum(), t.app.layout.LastEvent - 1);
    const QString path = t.Path(QStringLiteral("export.mid"));
    // The answer must be queued before the trigger, which asks for the path at once.
    t.fileDialogs.saveAnswers << path;
    exportMenu->actions()[0]->trigger();
    EXPECT_TRUE(t.ReadFile(path).startsWith("MThd"));
}

TEST(PlayPictures, AreDrawnForThePixelRatioAndDifferByNumber) {
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap picture = PlayBarPicture(1, ratio);
        // The pixmap's size is in device pixels, so it doubles at ratio 2 while the picture keeps
        // its size on screen.
        EXPECT_EQ(picture.size(), QSize(kPlayPictureSize, kPlayPictureSize) * ratio);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
    }
    QList<QImage> images;
    for (int number = 1; number <= 12; ++number)
        images << PlayBarPicture(number, 1.0).toImage();
    // Each pair is compared once, 66 for the 12 pictures, so that no two states of a button can
    // look alike. 13 is the first number past the end and gives a null pixmap.
    for (int a = 0; a < images.size(); ++a)
        for (int b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << a + 1 << " and " << b + 1;
    EXPECT_TRUE(PlayBarPicture(13, 1.0).isNull());
    EXPECT_EQ(MarkerPicture(2.0).size(), QSize(26, 16));
}

} // namespace

// The loop of the chosen notes in the real main window offscreen, with the scripted player: the menu's
// entries, the file handed to the player, the pass shown on the playback window, the tempo factor and
// Stop.
#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "app/ui/program.h"
#include "editor/cursor_fixture.h"
#include "editor/ui/play_toolbar.h"
#include "files/score_file.h"
#include "midi/playback.h"
#include "midi/ui/play_bar.h"
#include "midi/ui/playback_ui.h"
#include "midi/ui/playback_window.h"
#include "support/fake_media_player.h"
#include "support/test_app.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Member order matters here: `t` is built before `program`, which takes its app, and `player` gets
// its null before the factory is handed over, so a pointer stored by the factory is not
// overwritten. `window` and `playback` are references into `program` and must follow it.
class LoopWindowTest : public ::testing::Test {
protected:
    LoopWindowTest()
        : program(t.app,
                  [this] {
                      // The raw pointer is taken before the move, because `fake` is empty
                      // afterwards. The caller of the factory owns the player, and `player` only
                      // observes it.
                      auto fake = std::make_unique<FakeMediaPlayer>();
                      player = fake.get();
                      return std::unique_ptr<MediaPlayer>(std::move(fake));
                  }),
          window(program.window), playback(program.playback) {
        program.StartUp(false);
        window.resize(1280, 800);
        // Key clicks that go through shortcuts, such as Ctrl+B below, need an active window. A
        // constructor cannot use ASSERT, so a failure here is reported and the set-up goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Records 2 to 11 become quarters at positions 9, 10, 11, 9 and so on, so neighbouring
        // notes differ.
        for (int i = 0; i < 10; ++i)
            t.app.score.Partition[2 + i] = QuarterRecord(9 + i % 3);
        const QString path = t.Path(QStringLiteral("fixture.bsl"));
        SaveScore(FilesScopeOf(t.app), path, false);
        OpenScore(FilesScopeOf(t.app), path, false);
        window.RedrawScore();
        QCoreApplication::processEvents();
    }
    ~LoopWindowTest() override {
        // Lowered before the window closes, whatever the test did to the score.
        t.app.core.Dirty = false;
        window.close();
    }
    // ASSERT needs a void function, so a missing entry is reported here and null still goes back
    // to the caller.
    QAction* Entry(const QString& caption) const {
        QAction* entry = EntryOf(window.mnuPartition, caption);
        EXPECT_NE(entry, nullptr) << "no entry " << caption.toStdString();
        return entry;
    }
    // Records 4..6 chosen as Shift and the arrows choose them.
    void ChooseNotes() {
        QWidget* box = window.findChild<QWidget*>(QStringLiteral("pctEdit"));
        QTest::mouseClick(box, Qt::LeftButton);
        // Set after the click, so the choice starts at record 4 wherever the click landed; two
        // steps to the right then end it at 6.
        SelectNoteThere(4);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(t.app.score.CurrentNote, 6);
    }
    void SelectNoteThere(int record) { playback.Context().cursor.SelectNote(record, true); }
    // Moves the fake player's clock and runs one timer tick by hand, so no test waits for real
    // playing time. It needs a player already made, hence a play started before.
    void TickAt(double seconds) {
        player->position = seconds;
        PlaybackTimerTick(playback.Context());
        QCoreApplication::processEvents();
    }
    QLabel* Pass() const { return playback.Window()->Panel()->lblPasse; }

    TestApp t;
    FakeMediaPlayer* player = nullptr;
    EditorProgram program;
    fMain& window;
    PlaybackUi& playback;
};

TEST_F(LoopWindowTest, TheEntriesStandAfterStopWithTheirSwitches) {
    const QList<QAction*> entries = window.mnuPartition->actions();
    const int stop = entries.indexOf(Entry(QStringLiteral("Stop")));
    ASSERT_GE(stop, 0);
    // Guards the three lookups that follow, which index up to `stop + 3`.
    ASSERT_LT(stop + 3, entries.size());
    EXPECT_EQ(entries[stop + 1]->text(), QStringLiteral("Jouer la sélection en boucle"));
    EXPECT_EQ(entries[stop + 1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(entries[stop + 2]->text(), QStringLiteral("Décompte d'une mesure"));
    EXPECT_EQ(entries[stop + 3]->text(), QStringLiteral("Clic du métronome"));
    // The tests below rely on these starting states: one trigger turns the click on, and one turns
    // the count-in off.
    EXPECT_TRUE(entries[stop + 2]->isChecked());
    EXPECT_FALSE(entries[stop + 3]->isChecked());
}

TEST_F(LoopWindowTest, TheChosenNotesPlayOverAndOverWithTheirPassShownUntilStop) {
    ChooseNotes();
    Entry(QStringLiteral("Clic du métronome"))->trigger();
    EXPECT_TRUE(t.app.playback.LoopClick);
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->file, t.Path(QStringLiteral("Temp.mid")));
    EXPECT_EQ(player->state, PlayStatePlaying);
    EXPECT_TRUE(t.app.playback.Looping);
    ASSERT_NE(playback.Window(), nullptr);
    EXPECT_TRUE(playback.Window()->isVisible());
    // Three quarters at tempo 120 after a bar of four: 2 s of count-in, passes of 1.5 s.
    EXPECT_DOUBLE_EQ(t.app.playback.LoopCountInSeconds, 2.0);
    EXPECT_DOUBLE_EQ(t.app.playback.LoopPassSeconds, 1.5);
    const QByteArray file = t.ReadFile(t.Path(QStringLiteral("Temp.mid")));
    EXPECT_TRUE(file.contains("Passage 1") && file.contains("Passage 2"));
    // 0x99 is a note-on for channel 10, the percussion channel of General MIDI, and 0x4C is key
    // 76.
    EXPECT_TRUE(file.contains(QByteArray("\x99\x4C", 2))) << "no click on the percussion channel";

    // Still inside the 2 s of count-in, so no pass number is shown yet.
    TickAt(0.5);
    EXPECT_EQ(Pass()->text(), QStringLiteral("Décompte"));
    EXPECT_TRUE(Pass()->isVisible());
    // Where the first note of the passage ends, the second is heard, in each pass.
    TickAt(2.5);
    EXPECT_EQ(Pass()->text(), QStringLiteral("Passage 1"));
    EXPECT_EQ(t.app.playback.NoteJouée, 5);
    TickAt(2.0 + 1.5 + 0.5);
    EXPECT_EQ(Pass()->text(), QStringLiteral("Passage 2"));
    EXPECT_EQ(t.app.playback.NoteJouée, 5);
    // 9 s less 2 s of count-in leaves 7 s: four whole passes of 1.5 s and 1 s of the fifth. Two
    // quarters have ended by then, so record 6 is heard.
    TickAt(2.0 + 4 * 1.5 + 1.0);
    EXPECT_EQ(Pass()->text(), QStringLiteral("Passage 5"));
    EXPECT_EQ(t.app.playback.NoteJouée, 6);

    Entry(QStringLiteral("Stop"))->trigger();
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_FALSE(t.app.playback.Looping);
    EXPECT_FALSE(playback.Window()->isVisible());
    EXPECT_EQ(player->state, PlayStateStopped);
}

TEST_F(LoopWindowTest, ANewTempoFactorStartsTheLoopAgainAtItsSpeed) {
    ChooseNotes();
    Entry(QStringLiteral("Décompte d'une mesure"))->trigger();
    Entry(QStringLiteral("Jouer la sélection en boucle"))->trigger();
    ASSERT_TRUE(t.app.playback.Looping);
    EXPECT_DOUBLE_EQ(t.app.playback.LoopCountInSeconds, 0.0);
    // Written in the default locale's number format. The handler is then called directly, as the
    // test does not count on the label to announce its change.
    window.tPlay->lblXTempo->setText(QLocale().toString(2.0));
    TempoFactorChanged(playback.Context());
    EXPECT_TRUE(t.app.playback.Looping);
    // Twice tempo 120 makes a quarter 0.25 s, so three take 0.75 s; the bounds 4 and 6 outlive the
    // restart.
    EXPECT_DOUBLE_EQ(t.app.playback.LoopPassSeconds, 0.75);
    EXPECT_EQ(t.app.playback.LoopFirst, 4);
    EXPECT_EQ(t.app.playback.LoopLast, 6);
    // An ordinary play afterwards is no loop.
    Entry(QStringLiteral("Stop"))->trigger();
    Entry(QStringLiteral("Jouer depuis le début"))->trigger();
    EXPECT_TRUE(t.app.playback.Playing);
    EXPECT_FALSE(t.app.playback.Looping);
}

TEST_F(LoopWindowTest, WithoutAChoiceTheCursorsNoteLoops) {
    SelectNoteThere(7);
    Entry(QStringLiteral("Jouer la sélection en boucle"))->trigger();
    EXPECT_EQ(t.app.playback.LoopFirst, 7);
    EXPECT_EQ(t.app.playback.LoopLast, 7);
    // One quarter at tempo 120: the range holds the single record 7, both first and last.
    EXPECT_DOUBLE_EQ(t.app.playback.LoopPassSeconds, 0.5);
}

} // namespace

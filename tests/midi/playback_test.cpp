// The play, pause and stop commands and the timer of the playback window, over the scripted player.
#include "playback_fixture.h"

#include "app/initialise.h"
#include "core/score.h"

#include <QFile>

namespace playback_test {
namespace {

TEST_F(PlaybackTest, NoScoreReportsCode10FromEitherCommand) {
    MenuJouerDepuisLeDébut(context);
    MenuJouerDepuisLaNote(context);
    ASSERT_EQ(t.prompts.Asked().size(), 2u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #10"));
    EXPECT_EQ(t.prompts.Asked()[1].title, QStringLiteral(" - Erreur #10"));
    EXPECT_TRUE(t.app.errors.Journal().contains(
        QStringLiteral("Lécture impossible: pas de fichier en cours d'utilisation.")));
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_FALSE(t.app.playback.Playing);
}

TEST_F(PlaybackTest, PlayFromStartWritesTempMidAndPlaysHidden) {
    LoadScore(4);
    t.app.score.CurrentNote = 4;
    MenuJouerDepuisLeDébut(context);

    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("Temp.mid"))));
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));
    EXPECT_EQ(shell.player.file, t.Path(QStringLiteral("Temp.mid")));
    EXPECT_EQ(shell.player.state, PlayStatePlaying);
    EXPECT_FALSE(shell.shown);
    EXPECT_TRUE(shell.timerOn);
    EXPECT_TRUE(shell.markerShown);
    EXPECT_EQ(shell.markerLeft, 300);
    EXPECT_EQ(shell.pictures[0], 9);
    EXPECT_TRUE(t.app.playback.Playing);
    EXPECT_FALSE(t.app.playback.Paused);
    EXPECT_EQ(t.app.display.TopMargin, 300);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    // The window selects the first event, then puts the cursor back.
    EXPECT_TRUE(view.CursorSteps().contains(QStringLiteral("SelectNote 2 shown")));
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    // From record 2: the first record ends at half a second.
    EXPECT_EQ(t.app.midi.TimeMap[5], 2);
}

TEST_F(PlaybackTest, PlayFromTheNoteShowsTheWindowAndStartsAtTheCursor) {
    LoadScore(4);
    t.app.score.CurrentNote = 4;
    MenuJouerDepuisLaNote(context);
    EXPECT_TRUE(shell.shown);
    EXPECT_EQ(t.app.midi.TimeMap[5], 4);
    EXPECT_EQ(t.app.midi.TimeMap[10], 5);
    EXPECT_EQ(shell.player.state, PlayStatePlaying);
}

struct TickCase {
    double seconds;
    int markerLeft;  // -1: the marker stays where the start put it
    int sliderValue; // -1: not moved
    int line;
};

TEST_F(PlaybackTest, TheMarkerFollowsTheTimeMapRecordByRecord) {
    LoadScore(6);
    MenuJouerDepuisLeDébut(context);
    // Two notes a line, at x 1000 and 1500; record r+1 is heard once record r has ended.
    const TickCase cases[] = {
        {0.0, 300, -1, 1}, {0.3, 300, -1, 1},  {0.5, 1500, 2, 1}, {0.9, 1500, 2, 1},
        {1.0, 1000, 3, 2}, {1.54, 1500, 4, 2}, {2.0, 1000, 5, 3},
    };
    for (const TickCase& c : cases) {
        TickAt(c.seconds);
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(shell.markerLeft, c.markerLeft);
        EXPECT_EQ(shell.sliderValue, c.sliderValue);
        if (c.sliderValue >= 0) {
            EXPECT_EQ(t.app.display.FirstVisibleLine, c.line);
            EXPECT_EQ(shell.markerTop, 300 + 1900);
            // The note heard is shown in its own column, on the line the view scrolled to.
            EXPECT_EQ(shell.playedRecord, c.sliderValue + 1);
            EXPECT_EQ(shell.playedLeft, c.markerLeft);
            EXPECT_EQ(shell.playedLineTop, 300);
            EXPECT_EQ(t.app.playback.NoteJouée, c.sliderValue + 1);
            EXPECT_FALSE(t.app.core.EditFocus);
            EXPECT_FALSE(shell.editBoxShown);
        }
    }
    // The view scrolled once at each change of line, and redrew each time.
    EXPECT_EQ(shell.scrolls, (QList<int>{2, 3}));
}

TEST_F(PlaybackTest, AFullScoreAtTempo120PlaysAndTheMarkerFollowsItPast500Seconds) {
    // 4998 quarters, ten a line: record r ends (r - 1) half seconds in, some 41 minutes for the last.
    LoadScore(kLastRecord - 2, 10);
    MenuJouerDepuisLeDébut(context);
    ASSERT_TRUE(t.prompts.Asked().empty()) << t.prompts.Asked()[0].text.toStdString();
    EXPECT_EQ(shell.player.state, PlayStatePlaying);
    // At 1800 s record 3601 has just ended: record 3602 is heard, the first of line 361.
    TickAt(1800.0);
    EXPECT_EQ(shell.sliderValue, 3601);
    EXPECT_EQ(shell.markerLeft, 1000);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 361);
    // The last tenth of the map is the end of record 4999.
    EXPECT_EQ(t.app.midi.TimeMap.size(), size_t(4998 * 5 + 1));
    EXPECT_EQ(t.app.midi.TimeMap.back(), kLastRecord - 1);
}

TEST_F(PlaybackTest, PauseAndResumeKeepTheFile) {
    LoadScore(4);
    MenuJouerDepuisLeDébut(context);
    TickAt(0.5);
    MakePause(context);
    EXPECT_TRUE(t.app.playback.Paused);
    EXPECT_EQ(shell.player.state, PlayStatePaused);
    EXPECT_EQ(shell.pictures[2], 11);
    TickAt(1.0, PlayStatePaused);
    EXPECT_TRUE(t.app.playback.Paused);
    EXPECT_TRUE(shell.loaded);

    // Playing from the start while paused resumes the same file.
    const int files = SetFileCalls();
    MenuJouerDepuisLeDébut(context);
    EXPECT_EQ(SetFileCalls(), files);
    EXPECT_EQ(shell.player.state, PlayStatePlaying);
    EXPECT_FALSE(t.app.playback.Paused);

    MakePause(context);
    MakePause(context);
    EXPECT_EQ(shell.player.state, PlayStatePlaying);
    EXPECT_FALSE(t.app.playback.Paused);
    EXPECT_EQ(shell.pictures[2], 5);
}

TEST_F(PlaybackTest, TheHeardNoteIsHiddenWhenPlaybackEndsOrStops) {
    LoadScore(4);
    MenuJouerDepuisLeDébut(context);
    TickAt(0.5);
    ASSERT_EQ(shell.playedRecord, 3);
    TickAt(0.7, PlayStatePaused);
    EXPECT_EQ(shell.playedRecord, 3) << "a pause keeps it";
    MenuStop(context);
    EXPECT_EQ(shell.playedRecord, 0);

    MenuJouerDepuisLeDébut(context);
    TickAt(1.0);
    ASSERT_EQ(shell.playedRecord, 4);
    TickAt(1.2, PlayStateStopped);
    EXPECT_EQ(shell.playedRecord, 0);
}

TEST_F(PlaybackTest, PauseWithNothingPlayingDoesNothing) {
    LoadScore(4);
    MakePause(context);
    EXPECT_FALSE(shell.loaded);
    EXPECT_FALSE(t.app.playback.Paused);
    EXPECT_FALSE(t.app.playback.Playing);
}

TEST_F(PlaybackTest, TheEndGivesTheEditBoxBack) {
    LoadScore(4);
    t.app.score.CurrentNote = 3;
    MenuJouerDepuisLeDébut(context);
    TickAt(1.5);
    view.calls.clear();
    TickAt(2.0, PlayStateStopped);

    EXPECT_FALSE(shell.loaded);
    EXPECT_FALSE(shell.timerOn);
    EXPECT_FALSE(shell.markerShown);
    EXPECT_TRUE(shell.editBoxShown);
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_EQ(t.app.display.TopMargin, 700);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 0);
    EXPECT_EQ(shell.pictures[0], 1);
    ASSERT_FALSE(view.calls.isEmpty());
    EXPECT_EQ(view.CursorSteps().last(), QStringLiteral("SelectNote 3 shown"));
}

TEST_F(PlaybackTest, APlayerStoppedWhereNoRecordEndsStillEndsPlayback) {
    LoadScore(4);
    MenuJouerDepuisLeDébut(context);
    TickAt(0.0, PlayStateStopped);
    EXPECT_FALSE(shell.loaded);
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_EQ(t.app.display.TopMargin, 700);
}

TEST_F(PlaybackTest, StopClosesTheWindow) {
    LoadScore(4);
    t.app.score.CurrentNote = 5;
    MenuJouerDepuisLeDébut(context);
    MakePause(context);
    MenuStop(context);
    EXPECT_TRUE(shell.player.calls.contains(QStringLiteral("Stop")));
    EXPECT_FALSE(shell.loaded);
    EXPECT_FALSE(t.app.playback.Paused);
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_FALSE(shell.markerShown);
    EXPECT_EQ(view.CursorSteps().last(), QStringLiteral("SelectNote 5 shown"));
    // Playing again builds a new file.
    const int files = SetFileCalls();
    MenuJouerDepuisLeDébut(context);
    EXPECT_EQ(SetFileCalls(), files + 1);
}

TEST_F(PlaybackTest, APlayerThatCannotOpenTheFileReportsCode9AndPlaysNothing) {
    LoadScore(4);
    shell.player.audioOutput = false;
    MenuJouerDepuisLeDébut(context);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #9"));
    EXPECT_FALSE(shell.player.calls.contains(QStringLiteral("Play")));
    EXPECT_FALSE(shell.loaded);
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_EQ(t.app.display.TopMargin, 700);
}

TEST_F(PlaybackTest, AWindowThatCannotLoadReportsCode9) {
    LoadScore(4);
    shell.loadFails = true;
    MenuJouerDepuisLaNote(context);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #9"));
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_EQ(t.app.display.TopMargin, 700);
}

TEST_F(PlaybackTest, ATempoFactorOfZeroPlaysNothing) {
    LoadScore(4);
    shell.tempoFactor = QStringLiteral("0");
    MenuJouerDepuisLeDébut(context);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #7"));
    EXPECT_FALSE(shell.player.calls.contains(QStringLiteral("Play")));
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_EQ(t.app.score.Tempo, 120);
}

TEST_F(PlaybackTest, ReleasingTheSliderRestartsFromItsRecord) {
    LoadScore(12, 4);
    MenuJouerDepuisLeDébut(context);
    TickAt(0.5);
    PositionSliderPressed(context);
    EXPECT_TRUE(t.app.playback.Paused);
    EXPECT_EQ(shell.player.state, PlayStatePaused);
    const int files = SetFileCalls();
    PositionSliderReleased(context, 9);
    EXPECT_EQ(t.app.score.CurrentNote, 10);
    EXPECT_EQ(SetFileCalls(), files + 1);
    EXPECT_EQ(t.app.midi.TimeMap[5], 10);
    EXPECT_EQ(shell.player.state, PlayStatePlaying);
    EXPECT_FALSE(t.app.playback.Paused);
}

TEST_F(PlaybackTest, ReleasingTheSliderWhileStoppedOnlyMovesTheCursor) {
    LoadScore(12, 4);
    PositionSliderReleased(context, 6);
    EXPECT_EQ(t.app.score.CurrentNote, 7);
    EXPECT_FALSE(shell.loaded);
}

TEST_F(PlaybackTest, ANewTempoFactorGoesOnFromTheNoteHeard) {
    LoadScore(8, 4);
    MenuJouerDepuisLeDébut(context);
    TickAt(1.0);
    ASSERT_EQ(t.app.playback.NoteJouée, 4);
    shell.tempoFactor = QStringLiteral("0.5");
    TempoFactorChanged(context);
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    // At half the speed the first note from record 4 ends at one second.
    EXPECT_EQ(t.app.midi.TimeMap[10], 4);
    EXPECT_EQ(t.app.midi.TimeMap[5], 0);
    // The file played says so: 1,000,000 microseconds a quarter (60 a minute) at 480 ticks a quarter.
    const QByteArray played = t.ReadFile(shell.player.file);
    ASSERT_GE(played.size(), 29);
    EXPECT_EQ(played.mid(12, 2), QByteArray::fromHex("01E0"));
    EXPECT_EQ(played.mid(22, 7), QByteArray::fromHex("00FF51030F4240"));
}

TEST_F(PlaybackTest, TheTickSetsTheVolumeOfTheLabel) {
    LoadScore(4);
    MenuJouerDepuisLeDébut(context);
    view.volumeLabel = QStringLiteral("60");
    TickAt(0.2);
    EXPECT_EQ(shell.player.volume, -1000);
}

TEST_F(PlaybackTest, TheHeardHoleShowsOnTheVirtualHarmonica) {
    LoadScore(4);
    t.app.score.Partition[3] = midi_test::EventRecord(midi_test::Ev(2, 9, false, true));
    QStringList shown;
    t.app.hooks.ShowHoleOnHarmonica = [&shown](int hole, int breath, bool bend) {
        shown << QStringLiteral("%1 %2 %3").arg(hole).arg(breath).arg(bend);
    };
    t.app.core.HarmoShown = true;
    MenuJouerDepuisLeDébut(context);
    shown.clear(); // the cursor put on record 2 shows its hole too
    TickAt(0.5);   // record 3, a rest
    TickAt(1.0);   // record 4: hole 4 blown, no effect
    EXPECT_EQ(shown, (QStringList{QStringLiteral("0 0 0"), QStringLiteral("4 1 0")}));
}

TEST_F(PlaybackTest, ANewScoreClearsThePlaybackFlags) {
    t.app.playback.Playing = true;
    t.app.playback.Paused = true;
    InitialiseState(t.app, false);
    EXPECT_FALSE(t.app.playback.Playing);
    EXPECT_FALSE(t.app.playback.Paused);
}

} // namespace
} // namespace playback_test

// Hearing the note entered or selected, in the real main window offscreen with a recording sounder: the
// keys and clicks that change the note sound it once, the switch of "Affichage" silences it and is
// remembered, and playback is not disturbed.
#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "core/settings_source.h"
#include "editor/cursor.h"
#include "editor/cursor_fixture.h"
#include "files/score_file.h"
#include "render/ui/score_view.h"
#include "support/fake_media_player.h"
#include "support/test_app.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Heard {
    int key;
    int program;
    bool operator==(const Heard&) const = default;
};

class RecordingSounder : public NoteSounder {
public:
    explicit RecordingSounder(std::vector<Heard>& heard) : heard_(heard) {}
    void SoundNote(int key, int program, int) override { heard_.push_back({key, program}); }

private:
    std::vector<Heard>& heard_;
};

// The harmonica of the default settings: General MIDI program 23, byte 22.
constexpr int kHarmonica = 22;

class NoteHearingWindowTest : public ::testing::Test {
protected:
    NoteHearingWindowTest() { Start(); }
    ~NoteHearingWindowTest() override { Stop(); }

    void Start() {
        program = std::make_unique<EditorProgram>(
            t.app,
            [this] {
                auto fake = std::make_unique<FakeMediaPlayer>();
                player = fake.get();
                return std::unique_ptr<MediaPlayer>(std::move(fake));
            },
            [this] { return std::unique_ptr<NoteSounder>(new RecordingSounder(heard)); });
        program->StartUp(false);
        program->window.resize(1280, 800);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program->window));
    }
    void Stop() {
        t.app.core.Dirty = false;
        program->window.close();
        program.reset();
    }
    // Records 2.. hold quarter notes at `positions`; the score opened, the cursor on record 2 and the
    // sounder made.
    void OpenScore(const QList<int>& positions) {
        for (int i = 0; i < positions.size(); ++i)
            t.app.score.Partition[2 + i] = QuarterRecord(positions[i]);
        const QString path = t.Path(QStringLiteral("fixture.bsl"));
        SaveScore(FilesScopeOf(t.app), path, false);
        ::OpenScore(FilesScopeOf(t.app), path, false);
        program->window.RedrawScore();
        QCoreApplication::processEvents();
        program->hearing.Preload();
        ASSERT_NE(program->hearing.Sounder(10000), nullptr);
        SelectNote(EditorScopeOf(t.app), 2, true);
        heard.clear();
    }
    QWidget* EditBox() const { return program->window.findChild<QWidget*>(QStringLiteral("pctEdit")); }
    void Press(Qt::Key key) {
        EditBox()->setFocus();
        QTest::keyClick(EditBox(), key);
    }
    QPoint On(int record) const {
        const EventSlot& place = t.app.layout.EventPlace[record];
        const int y = t.app.display.TopMargin +
                      (place.Line - t.app.display.FirstVisibleLine) * t.app.display.LineHeight + 600;
        const double unit = static_cast<ScoreView*>(program->window.ScoreView())->UnitTwips();
        return {int(std::lround((place.X + 100) / unit)), int(std::lround(y / unit))};
    }

    TestApp t;
    std::vector<Heard> heard;
    FakeMediaPlayer* player = nullptr;
    std::unique_ptr<EditorProgram> program;
};

TEST_F(NoteHearingWindowTest, KeysThatChangeTheNoteSoundItOnce) {
    OpenScore({9, 8, 6});
    // Up: the note moves from C to D.
    Press(Qt::Key_Up);
    EXPECT_EQ(heard, (std::vector<Heard>{{74, kHarmonica}}));
    // Space and a hole digit change the breath and the hole: the same note, not heard again.
    Press(Qt::Key_Space);
    QTest::keyClick(EditBox(), Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(heard.size(), 1u);
    // Right: the next note (D) is selected and heard; Left goes back to the first (now D).
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_EQ(heard,
              (std::vector<Heard>{{74, kHarmonica}, {74, kHarmonica}, {77, kHarmonica}, {74, kHarmonica}}));
}

TEST_F(NoteHearingWindowTest, AClickOnANoteSoundsIt) {
    OpenScore({9, 8, 6, 14});
    QTest::mouseClick(program->window.ScoreView(), Qt::LeftButton, {}, On(5));
    ASSERT_EQ(t.app.score.CurrentNote, 5);
    EXPECT_EQ(heard, (std::vector<Heard>{{64, kHarmonica}}));
}

TEST_F(NoteHearingWindowTest, TheSwitchSilencesTheNotesAndIsRemembered) {
    QAction* entry = program->hearing.Switch();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Entendre la note"));
    EXPECT_TRUE(program->window.mnuAffichage->actions().contains(entry));
    EXPECT_TRUE(entry->isChecked()) << "on by default";
    OpenScore({9, 8});
    entry->trigger();
    EXPECT_FALSE(entry->isChecked());
    EXPECT_EQ(t.app.settings->ExtraParamètre(HearNotes), QStringLiteral("Faux"));
    Press(Qt::Key_Up);
    Press(Qt::Key_Right);
    EXPECT_TRUE(heard.empty());

    // The next start reads the switch off.
    Stop();
    Start();
    EXPECT_FALSE(program->hearing.Switch()->isChecked());
    program->hearing.Switch()->trigger();
    EXPECT_EQ(t.app.settings->ExtraParamètre(HearNotes), QStringLiteral("Vrai"));
    OpenScore({9, 8});
    Press(Qt::Key_Down);
    EXPECT_EQ(heard, (std::vector<Heard>{{71, kHarmonica}}));
}

TEST_F(NoteHearingWindowTest, PlaybackMovesTheCursorSilently) {
    OpenScore({9, 8, 6, 14});
    program->playback.JouerDepuisLeDébut();
    ASSERT_TRUE(t.app.playback.Playing);
    SelectNote(EditorScopeOf(t.app), 4, true);
    EXPECT_TRUE(heard.empty());
}

} // namespace

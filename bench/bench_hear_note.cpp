// The lag of "hear the note": from the key pressed in the edit box of the real main window (offscreen) to
// the note-on taken by the FluidSynth synthesizer, on a small score and on a full one (4998 events), for
// a note moved up (the note being entered) and for the next note selected (its commit and redraw first).
#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "platform/fluidsynth/fluid_note_sounder.h"
#include "render/ui/score_view.h"
#include "support/full_score.h"
#include "support/test_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_hear_note";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // NOTE: never destroyed: a QApplication torn down among the exit handlers crashes.
        new QApplication(argc, argv);
    }
}

// The real sounder, without an audio device (none here): the time each note-on has reached the synthesizer.
class TimedSounder : public NoteSounder {
public:
    explicit TimedSounder(Clock::time_point& reached) : reached_(reached) {
        FluidNoteSounderConfig config;
        config.audioDrivers.clear();
        real_ = std::make_unique<FluidNoteSounder>(config);
    }
    void SoundNote(int key, int program, int milliseconds) override {
        real_->SoundNote(key, program, milliseconds);
        reached_ = Clock::now();
        // The sound moves on as a driver would pull it, so the note-offs are carried out.
        real_->Render(64);
    }

private:
    Clock::time_point& reached_;
    std::unique_ptr<FluidNoteSounder> real_;
};

struct HearingEditor {
    explicit HearingEditor(int events)
        : program(
              t.app, [] { return std::unique_ptr<MediaPlayer>(); },
              [this] { return std::unique_ptr<NoteSounder>(new TimedSounder(reached)); }) {
        program.StartUp(false);
        window.resize(1920, 1200);
        QCoreApplication::processEvents();
        t.app.score.Partition[0] = QStringLiteral("Grand air¤Moi¤Essai de vitesse¤Richter¤¤120¤150¤");
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        for (int i = 2; i < 2 + events; ++i)
            t.app.score.Partition[i] = FullScoreEvent(i);
        t.app.core.ScoreLoaded = true;
        window.RedrawScore();
        QCoreApplication::processEvents();
        program.hearing.Preload();
        program.hearing.Sounder(10000);
    }
    ~HearingEditor() {
        t.app.core.Dirty = false;
        window.close();
    }
    QWidget* EditBox() const { return window.findChild<QWidget*>(QStringLiteral("pctEdit")); }

    TestApp t;
    Clock::time_point reached;
    EditorProgram program;
    fMain& window = program.window;
};

// Microseconds from the key's press event to the note-on.
double KeyToNoteOn(HearingEditor& editor, Qt::Key key) {
    editor.reached = Clock::time_point();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    const Clock::time_point pressed = Clock::now();
    QApplication::sendEvent(editor.editBox, &press);
    return std::chrono::duration<double>(editor.reached - pressed).count();
}

// Arg 0: the events of the score; arg 1: 0 the Up key on the cursor's note, 1 the Right key to the next
// after a change of the note.
void KeyToSynthesizer(benchmark::State& state) {
    EnsureApplication();
    const int events = static_cast<int>(state.range(0));
    HearingEditor editor(events);
    const bool select = state.range(1) == 1;
    const int middle = 2 + events / 2;
    for (auto _ : state) {
        SelectNote(EditorScopeOf(editor.t.app), middle, true);
        QCoreApplication::processEvents();
        // The note changed first, so that Right commits it and redraws the score before it selects the next.
        if (select) {
            KeyToNoteOn(editor, Qt::Key_Up);
            QCoreApplication::processEvents();
        }
        const double seconds = KeyToNoteOn(editor, select ? Qt::Key_Right : Qt::Key_Up);
        QCoreApplication::processEvents();
        if (seconds <= 0) {
            state.SkipWithError("the key sounded no note");
            break;
        }
        state.SetIterationTime(seconds);
        // Back to the score as it was, so each press changes the same note.
        editor.t.app.score.Partition[middle] = FullScoreEvent(middle);
        editor.t.app.score.Partition[middle + 1] = FullScoreEvent(middle + 1);
    }
}

} // namespace

BENCHMARK(KeyToSynthesizer)
    ->ArgsProduct({{40, 4998}, {0, 1}})
    ->ArgNames({"events", "select"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

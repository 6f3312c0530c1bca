// Commit speed: one key committed in place on a full score (4998 events) in the real main window: the
// record written, its undo snapshot and the redraw of a 1920 x 1080 pixel score view.
#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "editor/note_entry.h"
#include "platform/key_codes.h"
#include "render/ui/score_view.h"
#include "support/full_score.h"
#include "support/test_app.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_commit";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // NOTE: never destroyed: a QApplication torn down among the exit handlers crashes.
        new QApplication(argc, argv);
    }
}

// The editor with a full score, its score view 1920 x 1080 pixels, the cursor in the middle of the score.
struct FullScoreEditor {
    FullScoreEditor() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        // The frame around the score view is known once the window has been laid out.
        for (int pass = 0; pass < 3 && window.ScoreView()->size() != QSize(1920, 1080); ++pass) {
            QCoreApplication::processEvents();
            window.resize(window.size() + QSize(1920, 1080) - window.ScoreView()->size());
            QCoreApplication::processEvents();
        }
        t.app.score.Partition[0] = QStringLiteral("Grand air¤Moi¤Essai de vitesse¤Richter¤¤120¤150¤");
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        for (int i = 2; i <= kLastSlot; ++i)
            t.app.score.Partition[i] = FullScoreEvent(i);
        t.app.core.ScoreLoaded = true;
        window.RedrawScore();
        QCoreApplication::processEvents();
        SelectNote(EditorScopeOf(t.app), 2500, true);
        t.app.display.FirstVisibleLine = t.app.layout.EventPlace[2500].Line;
        window.RedrawScore();
        QCoreApplication::processEvents();
    }
    ~FullScoreEditor() {
        t.app.core.Dirty = false;
        window.close();
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

// The space bar released in the edit box, then the window's pending events (its paint) run.
void SpaceKey(benchmark::State& state) {
    EnsureApplication();
    FullScoreEditor editor;
    editor.t.app.display.RepaintOnChange = static_cast<int16_t>(state.range(0));
    if (editor.window.ScoreView()->size() != QSize(1920, 1080))
        state.SkipWithError(QStringLiteral("the score view is %1 x %2")
                                .arg(editor.window.ScoreView()->width())
                                .arg(editor.window.ScoreView()->height())
                                .toUtf8()
                                .constData());
    for (auto _ : state) {
        EditBoxKeyDown(EditorScopeOf(editor.t.app), kKeySpace, 0);
        QCoreApplication::processEvents();
    }
}

// Enter: the commit, the advance to the next record and the redraw.
void EnterKey(benchmark::State& state) {
    EnsureApplication();
    FullScoreEditor editor;
    for (auto _ : state) {
        state.PauseTiming();
        SelectNote(EditorScopeOf(editor.t.app), 2500, true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        EditBoxKeyDown(EditorScopeOf(editor.t.app), kKeyReturn, 0);
        QCoreApplication::processEvents();
    }
}

// The score view's redraw alone, as a key's commit asks for it, with the window's paint.
void ViewRedraw(benchmark::State& state) {
    EnsureApplication();
    FullScoreEditor editor;
    auto* view = static_cast<ScoreView*>(editor.window.ScoreView());
    for (auto _ : state) {
        if (state.range(0) == 0) {
            view->Redraw();
        } else {
            view->Invalidate();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(ViewRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// RepaintOnChange 1: the key redraws the score; 0: it commits without a redraw.
BENCHMARK(SpaceKey)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterKey)->Unit(benchmark::kMillisecond);

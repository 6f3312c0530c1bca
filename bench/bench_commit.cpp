// Commit speed: one key committed in place on a full score (4998 events): the record written, its undo
// snapshot and the redraw of a 1920 x 1080 pixel score view.
#include "core/application.h"
#include "core/score.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/note_entry.h"
#include "platform/key_codes.h"
#include "platform/paint/qpainter_surface.h"
#include "render/redraw.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_main_view.h"
#include "support/fake_prompts.h"
#include "support/memory_settings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "bench_commit";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

QString Event(int i) {
    const QStringList fields{QString::number(i % 6 < 2 ? 3 : 2),
                             QString::number(6 + (i * 5) % 9),
                             QString::number(1 + i % 10),
                             QString::number(1 + i % 2),
                             QString::number(i % 17 == 0 ? 1 : 0),
                             QStringLiteral("Faux"),
                             QStringLiteral("Faux"),
                             QStringLiteral("Faux"),
                             i % 50 == 0 ? QStringLiteral("Refrain") : QString(),
                             QStringLiteral("0"),
                             QStringLiteral("0"),
                             QString(),
                             QStringLiteral("Faux")};
    return fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
}

// The main window as the commit sees it: the cursor moves for real and each redraw paints a full-HD view.
class PaintingView : public FakeMainView {
public:
    explicit PaintingView(Application& app) : app_(app), image_(QSize(1920, 1080), QImage::Format_RGB32) {}

    void RedrawScore() override {
        QPainter painter(&image_);
        QPainterSurface surface(painter, QSizeF(image_.size()), QPainterSurface::kScreenUnitTwips, 1,
                                &cache_);
        RedrawScope scope = RedrawScopeOf(app_, shell_);
        ::RedrawScore(scope, surface, false);
        ++redraws;
    }
    void SelectNote(int index, bool show) override { ::SelectNote(app_, index, show); }

    int redraws = 0;

private:
    Application& app_;
    QImage image_;
    PaintCache cache_;
    NullScoreViewShell shell_;
};

struct FullScoreEditor {
    FullScoreEditor() : app(QStringLiteral("/nonexistent"), prompts, fileDialogs), view(app) {
        app.settings = &settings;
        app.view = &view;
        app.score.Partition[0] = QStringLiteral("Grand air¤Moi¤Essai de vitesse¤Richter¤¤120¤150¤");
        app.score.Partition[1] = kDefaultSignatureRecord;
        for (int i = 2; i <= kLastSlot; ++i)
            app.score.Partition[i] = Event(i);
        app.core.ScoreLoaded = true;
        app.core.UndoEnabled = true;
        view.RedrawScore();
        // The cursor in the middle of the score, its line at the top of the view.
        view.SelectNote(2500, true);
        app.display.FirstVisibleLine = app.layout.EventPlace[2500].Line;
    }

    FakePrompts prompts;
    FakeFileDialogs fileDialogs;
    MemorySettings settings = MemorySettings::WithDefaults();
    Application app;
    PaintingView view;
};

// The commit in place with a redraw, as a toolbar button or a key makes it with "repaint on change".
void CommitInPlace(benchmark::State& state) {
    EnsureGuiApplication();
    FullScoreEditor editor;
    editor.app.display.RepaintOnChange = 1;
    const int before = editor.view.redraws;
    for (auto _ : state)
        ValidateNote(editor.app, false, true);
    state.counters["redraws/key"] =
        benchmark::Counter(editor.view.redraws - before, benchmark::Counter::kAvgIterations);
}

// The space bar released in the edit box: the breath changes and the key commits as the setting says.
void SpaceKey(benchmark::State& state) {
    EnsureGuiApplication();
    FullScoreEditor editor;
    editor.app.display.RepaintOnChange = static_cast<int16_t>(state.range(0));
    const int before = editor.view.redraws;
    for (auto _ : state)
        EditBoxKeyUp(editor.app, kKeySpace, 0);
    state.counters["redraws/key"] =
        benchmark::Counter(editor.view.redraws - before, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(CommitInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(SpaceKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

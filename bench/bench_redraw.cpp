// Redraw speed: RedrawScore of a 1920 x 1080 pixel score view over a full score (4998 events) on a picture.
#include "core/errors.h"
#include "core/score.h"
#include "platform/paint/qpainter_surface.h"
#include "render/redraw.h"
#include "support/drawing_states.h"
#include "support/full_score.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Fonts and pictures need a GUI application; the benchmark makes one, without a display.
void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "bench_redraw";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

struct FullScore : DrawingStates {
    FullScore() : DrawingStates(MemorySettings::WithDefaults()) {
        score.Partition[0] = QStringLiteral(
            "Grand air\u00A4Moi\u00A4Essai de vitesse\u00A4Richter\u00A4\u00A4120\u00A4150\u00A4");
        score.Partition[1] = kDefaultSignatureRecord;
        for (int i = 2; i <= 4999; ++i) {
            score.Partition[i] = FullScoreEvent(i);
        }
        core.ScoreLoaded = true;
        core.EditFocus = false;
    }
    RedrawScope Scope() { return RedrawScope{drawing, shell}; }

    NullScoreViewShell shell;
};

void RedrawFullHdView(benchmark::State& state) {
    EnsureGuiApplication();
    FullScore full;
    full.display.FirstVisibleLine = static_cast<int16_t>(state.range(0));
    const QSize pixels(1920, 1080);
    QImage image(pixels, QImage::Format_RGB32);
    // The score view keeps its fonts and texts from one redraw to the next.
    PaintCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        QPainterSurface surface(painter, QSizeF(pixels), QPainterSurface::kScreenUnitTwips, 1, &cache);
        RedrawScope scope = full.Scope();
        RedrawScore(scope, surface, false);
    }
    state.counters["lines"] = full.layout.LineCount;
}

} // namespace

// The first page of the score, and a page near its end.
BENCHMARK(RedrawFullHdView)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

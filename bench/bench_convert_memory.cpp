// Peak memory and time of brisalto-convert drawing the tallest picture a score can give (4999 dotted whole
// notes), at the default width and at the narrowest and widest widths the converter takes.
#include "support/peak_memory.h"
#include "support/tallest_score.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void BM_ConvertTallestPicture(benchmark::State& state) {
    QTemporaryDir dir;
    const QString score = dir.filePath(QStringLiteral("tallest.bsl"));
    QFile file(score);
    if (!file.open(QIODevice::WriteOnly) || file.write(TallestScoreDocument()) <= 0) {
        state.SkipWithError("cannot write the score");
        return;
    }
    file.close();
    const QString output = dir.filePath(QStringLiteral("out.png"));
    const QStringList arguments = {score, output, QStringLiteral("--width"), QString::number(state.range(0))};
    double peak = 0;
    for (auto _ : state) {
        const MeasuredRun run =
            RunAndMeasure(QStringLiteral(BRIS_PROGRAM_DIR "/brisalto-convert"), arguments);
        if (run.exitCode != 0) {
            state.SkipWithError("brisalto-convert failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMiB);
    }
    state.counters["peak_rss_mib"] = peak;
    state.counters["png_mib"] = QFile(output).size() / 1048576.0;
}

// 2500 twips: one note a line, the tallest; 12000: the default; 150000: the widest bands.
BENCHMARK(BM_ConvertTallestPicture)
    ->Arg(2500)
    ->Arg(12000)
    ->Arg(150000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

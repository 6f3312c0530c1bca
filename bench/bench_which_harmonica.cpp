// Speed of "Quel harmonica ?" on a full score (4998 events): the ranking over the delivered tunings in
// every key, each at its best octave (target: 50 ms at most), and the whole command with the layout of the
// score view and the tuning files read.
#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/which_harmonica_commands.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "models/harmonica_ranking.h"
#include "support/full_score.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

const QString kDelivered = QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/");

// A full score in G major laid out on the score view, with the delivered tunings in the program folder.
struct FullScore {
    FullScore() {
        QDir().mkpath(t.Path(QStringLiteral("Modèles")));
        for (const QString& file : QDir(kDelivered).entryList({QStringLiteral("*.md")}))
            QFile::copy(kDelivered + file, t.Path(QStringLiteral("Modèles/") + file));
        ScoreState& score = t.app.score;
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = QStringLiteral("10¤4¤4¤1000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
        score.KeySharps[1] = true;
        for (int i = 2; i <= kLastRecord - 1; ++i)
            score.Partition[i] = FullScoreEvent(i);
        LayOutScoreView(CursorLayoutScopeOf(t.app));
    }
    TestApp t;
};

void BM_RankFullScore(benchmark::State& state) {
    FullScore full;
    const std::vector<RankedTuning> tunings = ReadTunings(kDelivered);
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<HarmonicaFit> ranking =
            RankHarmonicas(PitchesOfScore(full.t.app.score, full.t.app.layout, full.t.app.errors), tunings);
        rows = ranking.size();
        benchmark::DoNotOptimize(ranking.data());
    }
    state.counters["harmonicas"] = static_cast<double>(rows);
}
BENCHMARK(BM_RankFullScore)->Unit(benchmark::kMillisecond);

void BM_RankOpenScoreCommand(benchmark::State& state) {
    FullScore full;
    for (auto _ : state) {
        const HarmonicaRanking ranking = RankOpenScore(full.t.app);
        benchmark::DoNotOptimize(ranking.fits.data());
    }
}
BENCHMARK(BM_RankOpenScoreCommand)->Unit(benchmark::kMillisecond);

} // namespace

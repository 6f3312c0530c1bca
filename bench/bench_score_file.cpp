// Speed of opening and saving a full score (4998 events) through the score file.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/score_file.h"
#include "support/test_app.h"

#include <benchmark/benchmark.h>

namespace {

void FillScore(Application& app) {
    InitialiseState(app, false);
    for (int index = 2; index <= kLastRecord - 1; ++index) {
        app.score.Partition[index] = QStringLiteral("%1¤%2¤4¤1¤0¤Faux¤Faux¤Faux¤texte é¤0¤%3¤Am¤Faux¤")
                                         .arg(index % 5)
                                         .arg(index % 18 + 1)
                                         .arg(index % 4 == 0 ? 1 : 0);
    }
}

void BM_SaveScore(benchmark::State& state) {
    TestApp t;
    FillScore(t.app);
    const QString path = t.Path(QStringLiteral("full.bsl"));
    for (auto _ : state) {
        SaveScore(FilesScopeOf(t.app), path, false);
    }
    if (!t.prompts.Asked().empty()) {
        state.SkipWithError("the save reported an error");
    }
}
BENCHMARK(BM_SaveScore)->Unit(benchmark::kMillisecond);

void BM_OpenScore(benchmark::State& state) {
    TestApp t;
    FillScore(t.app);
    const QString path = t.Path(QStringLiteral("full.bsl"));
    SaveScore(FilesScopeOf(t.app), path, false);
    for (auto _ : state) {
        OpenScore(FilesScopeOf(t.app), path, false);
    }
    if (!t.prompts.Asked().empty() || t.app.score.Partition[kLastRecord - 1].isEmpty()) {
        state.SkipWithError("the open did not read the whole score");
    }
}
BENCHMARK(BM_OpenScore)->Unit(benchmark::kMillisecond);

} // namespace

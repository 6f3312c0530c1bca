// Speed of the layout of a full score (4998 events) on a screen-wide surface, both ways: a full layout of
// records changed since the last one, and the repeat of an unchanged one.
#include "core/errors.h"
#include "core/score.h"
#include "render/display_state.h"
#include "render/layout.h"
#include "render/layout_state.h"
#include "support/fake_prompts.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

namespace {

// A mix of durations, dots, triplets, rests and signs, cycling through every staff position; a bar
// line of its own every 37 records.
QString MixedEvent(int n) {
    static const int kinds[] = {2, 3, 3, 4, 4, 2, 1, 3, 3, 2, 0, 5, 3, 3, 3, 2};
    const int kind = kinds[n % 16];
    const int position = 1 + (n * 5) % 18;
    const int accidental = n % 7 == 0 ? 1 + (n / 7) % 3 : 0;
    const bool dotted = n % 11 == 0 && kind < 4;
    const bool rest = n % 13 == 0;
    const bool triplet = (n / 16) % 5 == 4 && kind == 3;
    const int bar = n % 37 == 0 ? 1 + (n / 37) % 5 : 0;
    const auto flag = [](bool b) { return b ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    return QStringLiteral(
               "%1\u00A4%2\u00A4%3\u00A4%4\u00A4%5\u00A4%6\u00A4%7\u00A4%8\u00A4%9\u00A40\u00A4%10\u00A4"
               "\u00A4Faux\u00A4")
        .arg(kind)
        .arg(position)
        .arg(rest ? QString() : QString::number(1 + n % 10))
        .arg(rest ? 0 : 1 + n % 2)
        .arg(accidental)
        .arg(flag(dotted))
        .arg(flag(rest))
        .arg(flag(triplet))
        .arg(n % 29 == 0 ? QStringLiteral("texte") : QString())
        .arg(bar);
}

// Records 2..4999: the 4998 events of a full score.
constexpr int kLastEvent = 4999;

ScoreState MixedScore() {
    ScoreState score;
    score.Partition[0] = kDefaultPropertiesRecord;
    score.Partition[1] = kDefaultSignatureRecord;
    score.KeySharps[1] = true;
    score.KeySharps[2] = true;
    for (int i = 2; i <= kLastEvent; ++i) {
        score.Partition[i] = MixedEvent(i);
    }
    return score;
}

constexpr int kSurfaceWidth = 1280 * 15;

// The full score with what its layout needs, the layout reset.
struct LaidOutScore {
    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score = MixedScore();
    DisplayState display;
    LayoutState layout;
    LaidOutScore() { ResetLayoutState(layout); }
    void LayOut() {
        LayoutScore(layout, score, display, errors, kSurfaceWidth);
        benchmark::DoNotOptimize(layout.EventPlace.data());
    }
};

void CheckWholeLayout(benchmark::State& state, const LaidOutScore& t) {
    if (t.layout.LastEvent != kLastEvent || !t.errors.Journal().isEmpty()) {
        state.SkipWithError("the score was not laid out whole");
    }
    state.counters["lines"] = t.layout.LineCount;
}

// Each iteration writes one record anew (the same text in a text of its own, as an edit leaves it), so the
// layout cannot repeat the last one and walks every record.
void BM_LayoutChangedScore(benchmark::State& state) {
    LaidOutScore t;
    std::vector<QString> rewritten(kRecordCount);
    for (int i = 2; i <= kLastEvent; ++i) {
        rewritten[i] = QString(t.score.Partition[i].constData(), t.score.Partition[i].size());
    }
    int record = 2;
    for (auto _ : state) {
        std::swap(t.score.Partition[record], rewritten[record]);
        record = record == kLastEvent ? 2 : record + 1;
        t.LayOut();
    }
    CheckWholeLayout(state, t);
}
BENCHMARK(BM_LayoutChangedScore)->Unit(benchmark::kMicrosecond);

// The same layout asked again of records unchanged since it was made, as a key asks it several times.
void BM_LayoutUnchangedScore(benchmark::State& state) {
    LaidOutScore t;
    for (auto _ : state) {
        t.LayOut();
    }
    CheckWholeLayout(state, t);
}
BENCHMARK(BM_LayoutUnchangedScore)->Unit(benchmark::kMicrosecond);

} // namespace

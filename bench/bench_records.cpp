// Speed of the record readers on a note record: the split that layout and drawing run on every record,
// and the single-field read the other callers use.
#include "core/errors.h"
#include "core/score.h"

#include <benchmark/benchmark.h>

namespace {

class SilentPrompts : public Prompts {
public:
    int Ask(const QString&, const QString&, PromptButtons, PromptIcon) override { return AnswerOk; }
    void Beep() override {}
};

// A committed note: eighth note, hole 4 drawn, sharp, text, bend, bar line, chord and slur.
const QString kNoteRecord = QStringLiteral("3\u00A49\u00A44\u00A42\u00A41\u00A4Faux\u00A4Faux\u00A4Faux\u00A4"
                                           "la\u00A41\u00A41\u00A4Am\u00A4Vrai\u00A4");

void BM_ExtractNoteAll(benchmark::State& state) {
    SilentPrompts prompts;
    ErrorReporter errors(prompts);
    ScoreState score;
    score.Partition[2] = kNoteRecord;
    for (auto _ : state) {
        ExtractNoteAll(score, 2, errors);
        benchmark::DoNotOptimize(score.NoteFields[12].constData());
        benchmark::ClobberMemory();
    }
    if (score.NoteFields[11] != QStringLiteral("Am") || !errors.Journal().isEmpty()) {
        state.SkipWithError("the split gave a wrong result");
    }
}
BENCHMARK(BM_ExtractNoteAll);

void BM_ExtractNoteField10(benchmark::State& state) {
    SilentPrompts prompts;
    ErrorReporter errors(prompts);
    ScoreState score;
    score.Partition[2] = kNoteRecord;
    for (auto _ : state) {
        LooseValue value = ExtractNote(score, 2, EventField::BarLine, errors);
        benchmark::DoNotOptimize(value);
    }
    if (ExtractNote(score, 2, EventField::BarLine, errors) != LooseValue::Text(QStringLiteral("1"))) {
        state.SkipWithError("the read gave a wrong result");
    }
}
BENCHMARK(BM_ExtractNoteField10);

} // namespace

// Speed of CreateMidi on a full score: 4998 events, a chord on every fourth, the file kept in memory.
#include "core/errors.h"
#include "core/score.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"
#include "midi/midi_state.h"
#include "platform/atomic_file.h"
#include "render/layout_state.h"

#include <benchmark/benchmark.h>

namespace {

class SilentPrompts : public Prompts {
public:
    int Ask(const QString&, const QString&, PromptButtons, PromptIcon) override { return AnswerOk; }
    void Beep() override {}
};

class MemoryWriter : public FileWriter {
public:
    std::unique_ptr<FileReplacement> Begin(const QString&, QString&) override {
        return std::make_unique<Replacement>(*this);
    }
    qint64 lastSize = 0;

private:
    class Replacement : public FileReplacement {
    public:
        explicit Replacement(MemoryWriter& owner) : owner_(owner) {}
        bool Write(const char* data, qint64 size) override {
            bytes_.append(data, size);
            return true;
        }
        bool Commit() override {
            owner_.lastSize = bytes_.size();
            return true;
        }
        QString ErrorString() const override { return QString(); }

    private:
        MemoryWriter& owner_;
        QByteArray bytes_;
    };
};

// Eighths and sixteenths over two octaves, a chord on every fourth event, bar codes of a committed note.
void FillScore(ScoreState& score) {
    score.Partition[0] = kDefaultPropertiesRecord;
    score.Partition[1] = kDefaultSignatureRecord;
    const QChar s(kFieldSeparator);
    for (int r = 2; r <= 4999; ++r) {
        const QString chord = r % 4 == 0 ? QStringLiteral("Am7/G%37%30%34%37%39%%") : QString();
        score.Partition[r] = QString::number(3 + r % 2) + s + QString::number(1 + r % 14) + s +
                             QStringLiteral("4¤2¤0¤Faux¤Faux¤Faux¤¤0¤") +
                             QString::number(r % 8 == 0 ? 1 : 0) + s + chord + s + QStringLiteral("Faux") + s;
    }
    // About six minutes of playing time: within the 500 seconds of the time map.
    score.Tempo = 300;
}

void BM_CreateMidiFullScore(benchmark::State& state) {
    SilentPrompts prompts;
    ErrorReporter errors(prompts);
    ScoreState score;
    FillScore(score);
    LayoutState layout;
    MidiState midi;
    MemoryWriter writer;
    MidiContext context{midi, score, layout, errors, prompts, writer};
    for (auto _ : state) {
        const int16_t result = CreateMidi(context, QStringLiteral("Temp.mid"), true, 2, false);
        if (result != MidiWritten) {
            state.SkipWithError("the build failed");
            break;
        }
        benchmark::DoNotOptimize(writer.lastSize);
    }
    if (midi.TrackCountText != QStringLiteral("03") || writer.lastSize < 4998 * 8 ||
        !errors.Journal().isEmpty()) {
        state.SkipWithError("the file is not the full score with its accompaniment");
    }
    state.counters["bytes"] = static_cast<double>(writer.lastSize);
}
BENCHMARK(BM_CreateMidiFullScore)->Unit(benchmark::kMillisecond);

} // namespace

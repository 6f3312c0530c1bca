// Fuzz target: event records from any bytes (the first record is the signature, then the events, "§"
// between records) laid out, drawn on a surface that keeps nothing, and made into a MIDI file; a MIDI
// file made must read back as one.
#include "app/assembly.h"
#include "app/midi_scope_of.h"
#include "app/render_scope_of.h"
#include "core/score.h"
#include "fuzz/fuzz_services.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"
#include "platform/fluidsynth/midi_timing.h"
#include "render/layout.h"
#include "render/redraw.h"
#include "render/score_view_shell.h"

#include <cstddef>
#include <cstdint>

namespace {

// A surface of a screen's size that draws nothing and measures texts by their length.
class NullSurface : public Surface {
public:
    int Width() const override { return 12000; }
    int Height() const override { return 9000; }
    void SetBackColor(Color) override {}
    void Clear() override {}
    void SetForeColor(Color color) override { fore_ = color; }
    Color ForeColor() const override { return fore_; }
    void SetPenWidth(int pixels) override { pen_ = pixels; }
    int PenWidth() const override { return pen_; }
    void Line(int, int, int, int, std::optional<Color>) override {}
    void Circle(int, int, int, std::optional<Color>, std::optional<double>, std::optional<double>,
                std::optional<double>) override {}
    void Fill(std::span<const TwipPoint>, Color) override {}
    void DrawPicture(Picture, int, int) override {}
    void DrawPictureStretched(Picture, int, int, int, int) override {}
    void SetCurrentPosition(int, int) override {}
    void SetFont(const FontSpec&) override {}
    void Print(const QString&) override {}
    int TextWidth(const QString& text, const FontSpec&) const override {
        return static_cast<int>(text.size()) * 100;
    }

private:
    Color fore_ = 0;
    int pen_ = 1;
};

// The MIDI file kept in memory.
class MemoryReplacement : public FileReplacement {
public:
    explicit MemoryReplacement(QByteArray& file) : file_(file) {}
    bool Write(const char* data, qint64 size) override {
        bytes_.append(data, static_cast<qsizetype>(size));
        return true;
    }
    bool Commit() override {
        file_ = bytes_;
        return true;
    }
    QString ErrorString() const override { return QString(); }

private:
    QByteArray& file_;
    QByteArray bytes_;
};

class MemoryWriter : public FileWriter {
public:
    std::unique_ptr<FileReplacement> Begin(const QString&, QString&) override {
        return std::make_unique<MemoryReplacement>(file);
    }
    QByteArray file;
};

struct Harness {
    SilentPrompts prompts;
    NoFileDialogs dialogs;
    FixedSettings settings;
    MemoryWriter writer;
    AssembledApplication assembled{AssemblyParts{QStringLiteral("/nonexistent"), prompts, dialogs}, settings};
    Application& app = assembled.app;
    Harness() { app.fileWriter.Wire(writer); }
};

void LoadRecords(ScoreState& score, const QString& text) {
    score.Partition[0] = kDefaultPropertiesRecord;
    const QStringList records = text.split(QChar(u'\u00A7'));
    score.Partition[1] = records.isEmpty() ? kDefaultSignatureRecord : records[0];
    for (int i = 1; i < records.size() && i + 1 < kRecordCount; ++i)
        score.Partition[i + 1] = records[i];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness harness;
    Application& app = harness.app;
    LoadRecords(app.score,
                QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    app.core.ScoreLoaded = true;
    NullSurface surface;
    NullScoreViewShell shell;
    RedrawScope redraw = RedrawScopeOf(app, shell);
    RedrawScore(redraw, surface, true);
    MidiContext midi = MidiContextOf(app);
    if (CreateMidi(midi, QStringLiteral("/nonexistent/fuzz.mid"), true, 2, false) == MidiWritten &&
        !ReadMidiTiming(harness.writer.file))
        __builtin_trap();
    return 0;
}

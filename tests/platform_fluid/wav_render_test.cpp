// Tests of the WAV rendering: audible, as long as the music, and clean failures.
#include "midi_bytes.h"
#include "platform/fluidsynth/wav_render.h"
#include "support/wav_file.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace midi_bytes;

namespace {

struct LengthCase {
    const char* name;
    QByteArray midi;
    double seconds;
};

class WavRenderLength : public testing::TestWithParam<LengthCase> {};

TEST_P(WavRenderLength, SoundLastsAsLongAsTheMusic) {
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("out.wav"));
    QString error;
    ASSERT_TRUE(RenderMidiToWav(GetParam().midi, wav, error)) << error.toStdString();
    const std::optional<WavSound> sound = ReadWav(wav);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->sampleRate, 44100);
    EXPECT_NEAR(sound->Seconds(), GetParam().seconds, 0.2);
    // Not silent: a harmonica melody peaks well above -30 dBFS.
    EXPECT_GT(sound->Peak(), 0.03f);
    EXPECT_GT(sound->Rms(), 0.003);
}

INSTANTIATE_TEST_SUITE_P(Files, WavRenderLength,
                         testing::Values(LengthCase{"FourQuartersAt120", Melody(4, 480), 2.0},
                                         LengthCase{"SlowDivision", Melody(3, 480, 240), 3.0},
                                         LengthCase{"OneShortNote", Melody(1, 120), 0.125},
                                         LengthCase{"LongerPiece", Melody(40, 240), 10.0}),
                         [](const testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

TEST(WavRender, RestBeforeTheNoteIsSilent) {
    QTemporaryDir dir;
    const QByteArray events = Bytes({0x00, 0xC0, 22, 0x87, 0x40, 0x90, 67, 0x5F, 0x83, 0x60, 0x80, 67, 0x50});
    const QByteArray midi = Header(1, 480) + Track(events);
    const QString wav = dir.filePath(QStringLiteral("rest.wav"));
    QString error;
    ASSERT_TRUE(RenderMidiToWav(midi, wav, error)) << error.toStdString();
    const std::optional<WavSound> sound = ReadWav(wav);
    ASSERT_TRUE(sound.has_value());
    EXPECT_NEAR(sound->Seconds(), 1.5, 0.2);
    const size_t restEnd = size_t(0.95 * 44100) * 2;
    const WavSound rest{sound->sampleRate, sound->channels,
                        std::vector<float>(sound->samples.begin(), sound->samples.begin() + restEnd)};
    const WavSound note{sound->sampleRate, sound->channels,
                        std::vector<float>(sound->samples.begin() + restEnd + 4410, sound->samples.end())};
    // Nothing but the dither of the 16-bit samples.
    EXPECT_LE(rest.Peak(), 2.0f / 32768);
    EXPECT_GT(note.Peak(), 0.03f);
}

TEST(WavRender, RendersAFileGivenByPath) {
    QTemporaryDir dir;
    const QString mid = WriteFile(dir, QStringLiteral("in.mid"), Melody(2, 480));
    const QString wav = dir.filePath(QStringLiteral("out.wav"));
    QString error;
    ASSERT_TRUE(RenderMidiFileToWav(mid, wav, error)) << error.toStdString();
    const std::optional<WavSound> sound = ReadWav(wav);
    ASSERT_TRUE(sound.has_value());
    EXPECT_NEAR(sound->Seconds(), 1.0, 0.2);
}

TEST(WavRender, FailuresSayWhyAndLeaveNoFile) {
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("out.wav"));
    QString error;
    EXPECT_FALSE(RenderMidiToWav(QByteArray("garbage"), wav, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(wav));

    error.clear();
    EXPECT_FALSE(RenderMidiFileToWav(dir.filePath(QStringLiteral("missing.mid")), wav, error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.mid")));
    EXPECT_FALSE(QFileInfo::exists(wav));

    error.clear();
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/out.wav"));
    EXPECT_FALSE(RenderMidiToWav(Melody(1, 480), unwritable, error));
    EXPECT_TRUE(error.contains(unwritable));
}

} // namespace

// The FluidSynth note sounder with no audio driver, the sound pulled: the note starts at the call and
// stops after its length as heard; a new note cuts the one before.
#include "platform/fluidsynth/fluid_note_sounder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kRate = 44100;
constexpr int kHarmonica = 22;

FluidNoteSounderConfig PulledSound() {
    FluidNoteSounderConfig config;
    config.audioDrivers.clear();
    return config;
}

float Peak(const std::vector<float>& sound) {
    float peak = 0;
    for (float sample : sound)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

class NoteSounderTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sounder.Ready()); }
    // `milliseconds` of sound, in blocks of 64 frames as a driver pulls it.
    std::vector<float> Advance(int milliseconds) {
        std::vector<float> all;
        for (int left = kRate * milliseconds / 1000; left > 0; left -= 64) {
            const std::vector<float> block = sounder.Render(std::min(left, 64));
            all.insert(all.end(), block.begin(), block.end());
        }
        return all;
    }

    FluidNoteSounder sounder{PulledSound()};
};

TEST_F(NoteSounderTest, TheNoteSoundsAtOnceAndStopsAfterItsLength) {
    EXPECT_EQ(sounder.ActiveVoices(), 0);
    sounder.SoundNote(72, kHarmonica, 300);
    // The synthesizer has the note before any sound is rendered.
    EXPECT_GT(sounder.ActiveVoices(), 0);
    EXPECT_GT(Peak(Advance(50)), 0.01f);
    Advance(200);
    EXPECT_GT(sounder.ActiveVoices(), 0) << "stopped before its length";
    // After its length and the harmonica's release, silence.
    Advance(100 + 400);
    EXPECT_EQ(sounder.ActiveVoices(), 0);
    EXPECT_LT(Peak(Advance(50)), 1e-4f);
}

TEST_F(NoteSounderTest, ANewNoteCutsTheOneBeforeAndItsStopDoesNotCutTheNewOne) {
    sounder.SoundNote(72, kHarmonica, 100);
    const int oneNote = sounder.ActiveVoices();
    ASSERT_GT(oneNote, 0);
    Advance(50);
    // The same note again, 50 ms later: the first stop (due at 100 ms) must not end it.
    sounder.SoundNote(72, kHarmonica, 300);
    Advance(150);
    EXPECT_GT(Peak(Advance(20)), 0.01f) << "the earlier note's stop cut the new note";
    sounder.SoundNote(76, kHarmonica, 300);
    Advance(600);
    sounder.SoundNote(79, kHarmonica, 300);
    EXPECT_LE(sounder.ActiveVoices(), 2 * oneNote) << "notes pile up";
}

TEST_F(NoteSounderTest, KeysOutsideMidiSoundNothing) {
    sounder.SoundNote(-1, kHarmonica, 300);
    sounder.SoundNote(128, kHarmonica, 300);
    EXPECT_EQ(sounder.ActiveVoices(), 0);
}

} // namespace

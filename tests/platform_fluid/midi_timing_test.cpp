// Tests of the division, tempo map and length read from MIDI files.
#include "midi_bytes.h"
#include "platform/fluidsynth/midi_timing.h"

#include <gtest/gtest.h>

using namespace midi_bytes;

namespace {

struct TimingCase {
    const char* name;
    QByteArray file;
    int endTick;
    double endSeconds;
};

class MidiTimingCases : public testing::TestWithParam<TimingCase> {};

TEST_P(MidiTimingCases, EndTickAndSeconds) {
    const std::optional<MidiTiming> timing = ReadMidiTiming(GetParam().file);
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->endTick, GetParam().endTick);
    EXPECT_NEAR(timing->EndSeconds(), GetParam().endSeconds, 1e-9);
}

const QByteArray kSecondHalfFast =
    Header(2, 480) + Track(TempoEvent(0, 500000) + TempoEvent(960, 250000)) + Track(Notes(4, 480));
// Running status: one note-on status byte for two notes, note-offs as note-ons of velocity 0.
const QByteArray kRunningStatus =
    Header(1, 96) + Track(Bytes({0x00, 0x90, 60, 90, 0x60, 60, 0, 0x00, 62, 90, 0x60, 62, 0}));
// A program change and channel pressure have one data byte; a sysex and a text meta are skipped whole.
const QByteArray kShortMessages =
    Header(1, 480) +
    Track(Bytes({0x00, 0xC0, 5,   0x00, 0xD0, 40,   0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xFF,
                 0x01, 0x02, 'h', 'i',  0x83, 0x60, 0x90, 60,   90,   0x83, 0x60, 0x80, 60,   0}));
// 25 frames a second, 40 ticks a frame: 1000 ticks a second.
const QByteArray kSmpte = Header(1, 0xE728) + Track(Bytes({0x00, 0x90, 60, 90, 0x87, 0x68, 0x80, 60, 0}));

INSTANTIATE_TEST_SUITE_P(Files, MidiTimingCases,
                         testing::Values(TimingCase{"FourQuartersAt120", Melody(4, 480), 1920, 2.0},
                                         TimingCase{"DivisionCarriesTheSpeed", Melody(4, 480, 240), 1920,
                                                    4.0},
                                         TimingCase{"TempoChangeHalfway", kSecondHalfFast, 1920, 1.0 + 0.5},
                                         TimingCase{"LongestTrackEnds",
                                                    Header(3, 480) + Track(Notes(1, 480)) +
                                                        Track(Notes(3, 480)) + Track(TempoEvent(0, 1000000)),
                                                    1440, 3.0},
                                         TimingCase{"RunningStatus", kRunningStatus, 192, 1.0},
                                         TimingCase{"OneByteMessagesSysexAndText", kShortMessages, 960, 1.0},
                                         TimingCase{"SmpteFrames", kSmpte, 1000, 1.0}),
                         [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

TEST(MidiTiming, SecondsAtFollowTheTempoMap) {
    const std::optional<MidiTiming> timing = ReadMidiTiming(kSecondHalfFast);
    ASSERT_TRUE(timing.has_value());
    EXPECT_DOUBLE_EQ(timing->SecondsAt(0), 0.0);
    EXPECT_DOUBLE_EQ(timing->SecondsAt(480), 0.5);
    EXPECT_DOUBLE_EQ(timing->SecondsAt(960), 1.0);
    EXPECT_DOUBLE_EQ(timing->SecondsAt(1440), 1.25);
}

TEST(MidiTiming, TruncatedTrackCountsItsWholeEvents) {
    QByteArray file = Melody(2, 480);
    file.chop(9); // the end of track and the second note's off are cut
    const std::optional<MidiTiming> timing = ReadMidiTiming(file);
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->endTick, 480);
}

TEST(MidiTiming, RefusesWhatIsNoMidiFile) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("RIFF....WAVEfmt "),
                                    QByteArray("MThd\0\0\0\6", 8), Header(1, 0) + Track(Notes(1, 480))}) {
        EXPECT_FALSE(ReadMidiTiming(bytes).has_value()) << bytes.toHex().toStdString();
    }
}

} // namespace

// The play bar's volume and tempo factor labels and the pictures of its buttons.
#include "midi/playback.h"
#include "midi/playback_state.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerVolume, MapsThePercentToHundredthsOfADecibel) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"100", 0}, {"0", -2500}, {"50", -1250}, {"1", -2475}, {"abc", std::nullopt}, {"", std::nullopt}};
    for (const auto& [label, volume] : cases)
        EXPECT_EQ(PlayerVolume(QString::fromUtf8(label)), volume) << label;
}

TEST(TempoFactorLabel, ReadsAndWritesTheSystemDecimalNotation) {
    const QLocale french(QLocale::French);
    const QLocale c(QLocale::C);
    EXPECT_EQ(TempoFactorPopupValue(QStringLiteral("1"), c), -100);
    EXPECT_EQ(TempoFactorPopupValue(QStringLiteral("0,75"), french), -75);
    EXPECT_EQ(TempoFactorPopupValue(QStringLiteral("x"), c), std::nullopt);
    EXPECT_EQ(TempoFactorLabelText(-50, french), QStringLiteral("0,5"));
    EXPECT_EQ(TempoFactorLabelText(-50, c), QStringLiteral("0.5"));
    // From a quarter of the tempo to twice the tempo.
    EXPECT_EQ(TempoFactorLabelText(-25, c), QStringLiteral("0.25"));
    EXPECT_EQ(TempoFactorLabelText(-200, french), QStringLiteral("2"));
    EXPECT_EQ(TempoFactorLabelText(-150, french), QStringLiteral("1,5"));
    EXPECT_EQ(TempoFactorLabelText(-24, c), QStringLiteral("1"));
    EXPECT_EQ(TempoFactorLabelText(-201, c), QStringLiteral("1"));
    EXPECT_EQ(TempoFactorLabelText(0, c), QStringLiteral("1"));
    EXPECT_EQ(TempoFactorLabelText(std::nullopt, c), QStringLiteral("1"));
    EXPECT_EQ(TempoFactorLabelText(5, c), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(TempoFactorOf(QStringLiteral("0,25"), french), 0.25);
    EXPECT_DOUBLE_EQ(TempoFactorOf(QStringLiteral("?"), c), 1.0);
}

TEST(VolumeLabel, IsTheNegatedPopupValue) {
    EXPECT_EQ(VolumePopupValue(QStringLiteral("80")), -80);
    EXPECT_EQ(VolumePopupValue(QStringLiteral("z")), std::nullopt);
    EXPECT_EQ(VolumeLabelText(-35), QStringLiteral("35"));
    EXPECT_EQ(VolumeLabelText(-100), QStringLiteral("100"));
    EXPECT_EQ(VolumeLabelText(std::nullopt), QStringLiteral("100"));
    EXPECT_EQ(VolumeLabelText(-101), QStringLiteral("100"));
}

TEST(PlayPictures, FollowPlayingAndPaused) {
    PlaybackState state;
    EXPECT_EQ(RestingPictures(state), (std::array<int, 4>{1, 3, 5, 7}));
    state.Playing = true;
    state.Paused = true;
    EXPECT_EQ(RestingPictures(state), (std::array<int, 4>{9, 3, 11, 7}));
    EXPECT_EQ(HoverPicture(PlayButton::Play, state), std::nullopt);
    EXPECT_EQ(HoverPicture(PlayButton::Pause, state), std::nullopt);
    EXPECT_EQ(HoverPicture(PlayButton::PlayFromNote, state), 4);
    EXPECT_EQ(HoverPicture(PlayButton::Stop, state), 8);
    state = PlaybackState{};
    EXPECT_EQ(HoverPicture(PlayButton::Play, state), 2);
    EXPECT_EQ(HoverPicture(PlayButton::Pause, state), 6);
    const int pressed[] = {PressedPicture(PlayButton::Play), PressedPicture(PlayButton::PlayFromNote),
                           PressedPicture(PlayButton::Pause), PressedPicture(PlayButton::Stop)};
    EXPECT_EQ(std::vector<int>(std::begin(pressed), std::end(pressed)), (std::vector<int>{9, 10, 11, 12}));
}

TEST(PlaybackReset, ClearsTheFlags) {
    PlaybackState state;
    state.Playing = state.Paused = true;
    ResetPlaybackState(state);
    EXPECT_FALSE(state.Playing);
    EXPECT_FALSE(state.Paused);
}

} // namespace

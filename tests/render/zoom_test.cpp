// The score view's zoom: its setting read with a default, its steps, its scale, its change written back.
#include "core/settings_source.h"
#include "platform/engraving.h"
#include "render/display_state.h"
#include "render/zoom.h"
#include "support/case_name.h"
#include "support/memory_settings.h"

#include <gtest/gtest.h>

namespace {

struct SettingCase {
    const char* name;
    LooseValue value;
    int zoom;
};

class ZoomSettingTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ZoomSettingTest, UnusableValuesReadAsTheDefaultViewSize) {
    EXPECT_EQ(ZoomPercentFromSetting(GetParam().value), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ZoomSettingTest,
    ::testing::Values(SettingCase{"Missing", LooseValue::Text(QString()), kDefaultZoomPercent},
                      SettingCase{"FailedRead", LooseValue::Number(0), kDefaultZoomPercent},
                      SettingCase{"Word", LooseValue::Text(QStringLiteral("grand")), kDefaultZoomPercent},
                      SettingCase{"Fraction", LooseValue::Text(QStringLiteral("150.5")), kDefaultZoomPercent},
                      SettingCase{"TooSmall", LooseValue::Text(QStringLiteral("49")), kDefaultZoomPercent},
                      SettingCase{"TooLarge", LooseValue::Text(QStringLiteral("401")), kDefaultZoomPercent},
                      SettingCase{"Huge", LooseValue::Text(QStringLiteral("1e300")), kDefaultZoomPercent},
                      SettingCase{"Smallest", LooseValue::Text(QStringLiteral("50")), 50},
                      SettingCase{"Largest", LooseValue::Text(QStringLiteral("400")), 400},
                      SettingCase{"OffTheLadder", LooseValue::Text(QStringLiteral(" 130 ")), 130}),
    [](const testing::TestParamInfo<ZoomSettingTest::ParamType>& info) { return CaseText(info.param.name); });

struct StepCase {
    int from;
    int steps;
    int to;
};

class ZoomStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomStepTest, StepsFollowTheLadderWithinItsEnds) {
    EXPECT_EQ(SteppedZoomPercent(GetParam().from, GetParam().steps), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ZoomStepTest,
    ::testing::Values(StepCase{100, 1, 110}, StepCase{100, -1, 90}, StepCase{100, 3, 150},
                      StepCase{100, -5, 50}, StepCase{100, -20, 50}, StepCase{300, 1, 400},
                      StepCase{400, 1, 400}, StepCase{50, -1, 50}, StepCase{130, 1, 150},
                      StepCase{130, -1, 125}, StepCase{100, 0, 100}, StepCase{1000, -1, 300}),
    [](const testing::TestParamInfo<ZoomStepTest::ParamType>& info) {
        return "From" + CaseNumber(info.param.from) + "_By" + CaseNumber(info.param.steps);
    });

TEST(ZoomTest, ScaleIsFifteenTwipsAPixelAtOneHundred) {
    EXPECT_DOUBLE_EQ(ZoomedTwipsPerPixel(100), 15);
    EXPECT_DOUBLE_EQ(ZoomedTwipsPerPixel(200), 7.5);
    EXPECT_DOUBLE_EQ(ZoomedTwipsPerPixel(50), 30);
    EXPECT_DOUBLE_EQ(ZoomedTwipsPerPixel(400), 3.75);
}

TEST(ZoomTest, TheDefaultViewSizeGivesTheStaffTheRoomOfTheTabDigits) {
    // Tab digits are 10-point text: 13 pixels at 15 twips a pixel. A staff space of 12 pixels and heads of
    // 13 read beside them; 100 % gave 8 and 9.
    EXPECT_DOUBLE_EQ(ZoomedTwipsPerPixel(kDefaultZoomPercent), 10);
    EXPECT_EQ(DisplayState{}.ZoomPercent, kDefaultZoomPercent);
    EXPECT_GE(engraving::kSpace / ZoomedTwipsPerPixel(kDefaultZoomPercent), 12);
    EXPECT_GE(engraving::kBlackHead.height / ZoomedTwipsPerPixel(kDefaultZoomPercent), 13);
}

TEST(ZoomTest, AChangeIsWrittenAsSetting49AndTheEndsWriteNothing) {
    DisplayState display;
    display.ZoomPercent = 100;
    MemorySettings settings = MemorySettings::WithDefaults();
    EXPECT_TRUE(ChangeZoom(display, settings, 2));
    EXPECT_EQ(display.ZoomPercent, 125);
    EXPECT_EQ(settings.Value(ZoomPercent), QStringLiteral("125"));
    EXPECT_EQ(settings.Changes(), std::vector<int>{ZoomPercent});

    display.ZoomPercent = 400;
    EXPECT_FALSE(ChangeZoom(display, settings, 1));
    EXPECT_EQ(display.ZoomPercent, 400);
    EXPECT_EQ(settings.Changes().size(), 1u);
}

} // namespace

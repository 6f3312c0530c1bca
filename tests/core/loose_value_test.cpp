// Conversions of reader results: numeric text, booleans in both languages, 16-bit rounding.
#include "core/loose_value.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct IntCase {
    const char* text;
    std::optional<int16_t> expected;
};

class TextToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(TextToIntTest, ReadsLikeTheFieldsAreWritten) {
    EXPECT_EQ(TextToInt(QString::fromUtf8(GetParam().text)), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextToIntTest,
    testing::Values(IntCase{"0", 0}, IntCase{"10", 10}, IntCase{"-1", -1}, IntCase{"+7", 7},
                    IntCase{" 42 ", 42}, IntCase{"\t3", 3}, IntCase{"2.5", 2}, IntCase{"3.5", 4},
                    IntCase{"-2.5", -2}, IntCase{"-3.5", -4}, IntCase{"2.4999", 2}, IntCase{"2.5001", 3},
                    IntCase{".5", 0}, IntCase{"1.5", 2}, IntCase{"5.", 5}, IntCase{"1E2", 100},
                    IntCase{"32767", 32767}, IntCase{"-32768", -32768}, IntCase{"32768", std::nullopt},
                    IntCase{"-32769", std::nullopt}, IntCase{"32767.5", std::nullopt},
                    IntCase{"-32768.5", -32768}, IntCase{"", std::nullopt}, IntCase{" ", std::nullopt},
                    IntCase{"-", std::nullopt}, IntCase{".", std::nullopt}, IntCase{"3-4", std::nullopt},
                    IntCase{"4a", std::nullopt}, IntCase{"Vrai", std::nullopt}, IntCase{"1 2", std::nullopt},
                    IntCase{"1e", std::nullopt}, IntCase{"0x10", std::nullopt}),
    [](const testing::TestParamInfo<TextToIntTest::ParamType>& info) {
        return CaseName("Text", info.index, info.param.text);
    });

// Whole numbers are read on a quick path: it must give the very value the general conversion gives.
TEST(TextToNumber, WholeNumbersReadAsTheGeneralConversionReadsThem) {
    for (const char* text : {"0", "007", "-0", "+12", " 42\t", "999999999999999", "-999999999999999",
                             "1234567890123456", "99999999999999999999", "-32768"}) {
        const QString written = QString::fromUtf8(text);
        const std::optional<double> read = TextToNumber(written);
        ASSERT_TRUE(read.has_value()) << text;
        const double expected = written.trimmed().toDouble();
        EXPECT_EQ(*read, expected) << text;
        EXPECT_EQ(std::signbit(*read), std::signbit(expected)) << text;
    }
}

struct BoolCase {
    const char* text;
    std::optional<bool> expected;
};

class TextToBoolTest : public testing::TestWithParam<BoolCase> {};

TEST_P(TextToBoolTest, AcceptsBothLanguagesAndNumbers) {
    EXPECT_EQ(TextToBool(QString::fromUtf8(GetParam().text)), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextToBoolTest,
                         testing::Values(BoolCase{"Vrai", true}, BoolCase{"Faux", false},
                                         BoolCase{"True", true}, BoolCase{"False", false},
                                         BoolCase{"VRAI", true}, BoolCase{"faux", false},
                                         BoolCase{"tRUE", true}, BoolCase{"FALSE", false},
                                         BoolCase{"0", false}, BoolCase{"-1", true}, BoolCase{"1", true},
                                         BoolCase{"0.0", false}, BoolCase{"2.5", true},
                                         BoolCase{"", std::nullopt}, BoolCase{"Oui", std::nullopt},
                                         BoolCase{"Vraie", std::nullopt}, BoolCase{"Fau", std::nullopt},
                                         BoolCase{"T", std::nullopt}),
                         [](const testing::TestParamInfo<TextToBoolTest::ParamType>& info) {
                             return CaseName("Text", info.index, info.param.text);
                         });

TEST(LooseValue, NumbersReadAsTextIntegerAndBoolean) {
    const LooseValue minusOne = LooseValue::Number(-1);
    EXPECT_TRUE(minusOne.IsNumber());
    EXPECT_EQ(minusOne.ToText(), "-1");
    EXPECT_EQ(minusOne.ToInt(), -1);
    EXPECT_EQ(minusOne.ToBool(), true);

    const LooseValue zero = LooseValue::Number(0);
    EXPECT_EQ(zero.ToText(), "0");
    EXPECT_EQ(zero.ToInt(), 0);
    EXPECT_EQ(zero.ToBool(), false);
    EXPECT_FALSE(zero.IsEmptyText());

    EXPECT_EQ(LooseValue::Number(2.5).ToInt(), 2);
    EXPECT_EQ(LooseValue::Number(1.5).ToText(), "1.5");
    EXPECT_EQ(LooseValue::Number(40000).ToInt(), std::nullopt);
}

TEST(LooseValue, TextKeepsItsTextAndConvertsOnDemand) {
    const LooseValue text = LooseValue::Text(QStringLiteral("150"));
    EXPECT_TRUE(text.IsText());
    EXPECT_EQ(text.ToText(), "150");
    EXPECT_EQ(text.ToInt(), 150);
    EXPECT_EQ(text.ToNumber(), 150.0);
    EXPECT_EQ(LooseValue::Text(QStringLiteral("True")).ToBool(), true);
    EXPECT_EQ(LooseValue::Text(QStringLiteral("3-4")).ToInt(), std::nullopt);
    EXPECT_TRUE(LooseValue::Text(QString()).IsEmptyText());
    EXPECT_TRUE(LooseValue().IsEmptyText());
}

TEST(LooseValue, TextAndNumberOfTheSameValueDiffer) {
    EXPECT_NE(LooseValue::Text(QStringLiteral("0")), LooseValue::Number(0));
    EXPECT_EQ(LooseValue::Text(QStringLiteral("x")), LooseValue::Text(QStringLiteral("x")));
    EXPECT_EQ(LooseValue::Number(-1), LooseValue::Number(-1));
}

TEST(BoolText, UsesTheEditorsWords) {
    EXPECT_EQ(BoolText(true), "Vrai");
    EXPECT_EQ(BoolText(false), "Faux");
}

TEST(RoundToInt16, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int16_t> cases[] = {{0.5, 0},   {1.5, 2},           {2.5, 2},        {-0.5, 0},
                                                {-1.5, -2}, {0.49, 0},          {0.51, 1},       {-0.51, -1},
                                                {1e-9, 0},  {-32768.4, -32768}, {32766.5, 32766}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundToInt16(value), expected) << value;
    }
    EXPECT_EQ(RoundToInt16(32767.5), std::nullopt);
    EXPECT_EQ(RoundToInt16(-32768.6), std::nullopt);
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::infinity()), std::nullopt);
}

} // namespace

// Variable-length numbers, hex values and the turning of hex text into bytes.
#include "midi/hex_text.h"

#include "support/case_name.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct VarLenCase {
    int32_t n;
    const char* text;
};

class VarLenTextTest : public ::testing::TestWithParam<VarLenCase> {};

TEST_P(VarLenTextTest, GivesTheBytesOfTheNumber) {
    EXPECT_EQ(VarLenText(GetParam().n), QString::fromLatin1(GetParam().text)) << GetParam().n;
}

INSTANTIATE_TEST_SUITE_P(Numbers, VarLenTextTest,
                         ::testing::Values(VarLenCase{0, "00"}, VarLenCase{5, "05"}, VarLenCase{127, "7F"},
                                           VarLenCase{128, "81 00"}, VarLenCase{160, "81 20"},
                                           VarLenCase{480, "83 60"}, VarLenCase{1920, "8F 00"},
                                           VarLenCase{16383, "FF 7F"},
                                           // past the two-byte form: the standard longer form
                                           VarLenCase{16384, "81 80 00"}, VarLenCase{17280, "81 87 00"},
                                           VarLenCase{2097151, "FF FF 7F"},
                                           VarLenCase{2097152, "81 80 80 00"},
                                           VarLenCase{0x0FFFFFFF, "FF FF FF 7F"}),
                         [](const testing::TestParamInfo<VarLenTextTest::ParamType>& info) {
                             return "Number" + CaseNumber(info.param.n);
                         });

struct HexValueCase {
    const char* text;
    int64_t value;
};

class HexTextValueTest : public ::testing::TestWithParam<HexValueCase> {};

TEST_P(HexTextValueTest, SumsTheDigits) {
    EXPECT_EQ(HexTextValue(QString::fromLatin1(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, HexTextValueTest,
                         ::testing::Values(HexValueCase{"", 0}, HexValueCase{"0", 0}, HexValueCase{"7F", 127},
                                           HexValueCase{"FF", 255}, HexValueCase{"3C", 60},
                                           HexValueCase{"5 ", 80}, HexValueCase{" 5", 5},
                                           HexValueCase{"a0", 0}, HexValueCase{"3a", 48},
                                           HexValueCase{"100", 256}, HexValueCase{"0000006A", 106}),
                         [](const testing::TestParamInfo<HexTextValueTest::ParamType>& info) {
                             return CaseName("Text", info.index, info.param.text);
                         });

struct HexBytesCase {
    const char* text;
    QByteArray bytes;
};

class WriteHexBytesTest : public ::testing::TestWithParam<HexBytesCase> {};

TEST_P(WriteHexBytesTest, WritesOneByteAWindow) {
    QByteArray bytes("x");
    WriteHexBytes(bytes, QString::fromLatin1(GetParam().text));
    EXPECT_EQ(bytes, QByteArray("x") + GetParam().bytes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, WriteHexBytesTest,
                         ::testing::Values(HexBytesCase{"", QByteArray()},
                                           HexBytesCase{"4D 54 72 6B", QByteArray("MTrk")},
                                           HexBytesCase{"4D 54 ", QByteArray("MT")},
                                           // a last window of one character is read alone
                                           HexBytesCase{"4D 5", QByteArray("M\x05")},
                                           HexBytesCase{"00 FF", QByteArray("\x00\xFF", 2)},
                                           // a leading blank shifts every window
                                           HexBytesCase{" 00 90", QByteArray("\x00\x09", 2)}),
                         [](const testing::TestParamInfo<WriteHexBytesTest::ParamType>& info) {
                             return CaseName("Text", info.index, info.param.text);
                         });

TEST(HexByteText, TwoUpperCaseDigits) {
    EXPECT_EQ(HexByteText(0), QStringLiteral("00"));
    EXPECT_EQ(HexByteText(0x5F), QStringLiteral("5F"));
    EXPECT_EQ(HexByteText(0xAB), QStringLiteral("AB"));
}

} // namespace

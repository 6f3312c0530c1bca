// The code page 1252 table against the system's converter and the characters the files rely on.
#include "platform/cp1252.h"
#include "support/case_name.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

bool IsUndefined(int b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

TEST(Cp1252, AgreesWithTheSystemConverterOnEveryDefinedByte) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) {
        GTEST_SKIP() << "no windows-1252 converter in this Qt";
    }
    for (int b = 0; b < 256; ++b) {
        if (IsUndefined(b)) {
            continue;
        }
        const char byte = static_cast<char>(b);
        const QString expected = decoder.decode(QByteArrayView(&byte, 1));
        ASSERT_EQ(expected.size(), 1) << b;
        EXPECT_EQ(FromCp1252(static_cast<uchar>(b)), expected.at(0).unicode()) << "byte " << b;
    }
}

TEST(Cp1252, EveryDefinedByteComesBackFromItsCharacter) {
    for (int b = 0; b < 256; ++b) {
        const auto back = ToCp1252(FromCp1252(static_cast<uchar>(b)));
        if (IsUndefined(b)) {
            EXPECT_FALSE(back.has_value()) << "byte " << b;
        } else {
            ASSERT_TRUE(back.has_value()) << "byte " << b;
            EXPECT_EQ(*back, b);
        }
    }
}

TEST(Cp1252, UndefinedBytesReadAsTheirC1Control) {
    for (const int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(FromCp1252(static_cast<uchar>(b)), b);
    }
}

struct CharCase {
    char16_t character;
    std::optional<uchar> byte;
};

class Cp1252Char : public testing::TestWithParam<CharCase> {};

TEST_P(Cp1252Char, HasItsByteOrNone) {
    EXPECT_EQ(ToCp1252(GetParam().character), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Characters, Cp1252Char,
                         testing::Values(CharCase{u'A', 'A'}, CharCase{u'\0', 0}, CharCase{u'¤', 0xA4},
                                         CharCase{u'§', 0xA7}, CharCase{u'é', 0xE9}, CharCase{u'ÿ', 0xFF},
                                         CharCase{u'€', 0x80}, CharCase{u'Ÿ', 0x9F}, CharCase{u'‰', 0x89},
                                         CharCase{u'’', 0x92}, CharCase{u'Ω', std::nullopt},
                                         CharCase{u'→', std::nullopt}, CharCase{0x0080, std::nullopt},
                                         CharCase{0x009F, std::nullopt}, CharCase{0xD83D, std::nullopt},
                                         CharCase{0x0100, std::nullopt}, CharCase{0xFFFF, std::nullopt}),
                         [](const testing::TestParamInfo<Cp1252Char::ParamType>& info) {
                             return "U" + QString::number(info.param.character, 16)
                                              .rightJustified(4, QLatin1Char('0'))
                                              .toUpper()
                                              .toStdString();
                         });

} // namespace

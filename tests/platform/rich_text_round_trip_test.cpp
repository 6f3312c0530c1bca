// Every plain text written as RTF reads back identical, whatever characters and line ends it holds.
#include "platform/rich_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct RoundTripCase {
    const char* name;
    QString text;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RichTextRoundTrip, ReadsBackIdentical) {
    const QString& text = GetParam().text;
    EXPECT_EQ(ReadRichText(WriteRichText(text)), text);
}

QString Units(std::initializer_list<char16_t> units) {
    QString s;
    for (const char16_t u : units) {
        s.append(QChar(u));
    }
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextRoundTrip,
    testing::Values(RoundTripCase{"Empty", QString()},
                    RoundTripCase{"Ascii", QStringLiteral("Hello, world 0123 ~!@#$%^&*()_+=[]|;:'\",.<>/?`")},
                    RoundTripCase{"Accents", QStringLiteral("é è à ç ù ô ÿ Œ œ Š É À")},
                    RoundTripCase{"Separators", QStringLiteral("2¤9¤4¤Vrai¤§3¤8¤§§§")},
                    RoundTripCase{"Euro", QStringLiteral("12 € et ‰ ™ „")},
                    RoundTripCase{"Cjk", QStringLiteral("中文字 日本語 한국어")},
                    RoundTripCase{"Emoji", QStringLiteral("😀🎵 x 🂡")},
                    RoundTripCase{"CrLf", QStringLiteral("ligne 1\r\nligne 2\r\n\r\n")},
                    RoundTripCase{"LoneLf", QStringLiteral("a\nb\n")},
                    RoundTripCase{"LoneCr", QStringLiteral("a\rb\r")},
                    RoundTripCase{"MixedLineEnds", QStringLiteral("\r\r\n\n\n\r\ra\n\r\nb")},
                    RoundTripCase{"Tabs", QStringLiteral("\ta\t\tb\t")},
                    RoundTripCase{"BracesAndBackslashes", QStringLiteral("{\\rtf1 \\par}{\\'e9}\\\\u233?\\")},
                    RoundTripCase{"SpacesAroundEscapes", QStringLiteral("  a \t x é  y\r\n  z Ω ? ")},
                    RoundTripCase{"QuestionMarksAfterUnicode", QStringLiteral("Ω??→?")},
                    RoundTripCase{"Controls", Units({0, 1, 0x1F, 0x7F, u'x', 0, 0})},
                    RoundTripCase{"C1Controls", Units({0x80, 0x81, 0x8D, 0x9D, 0x9F})},
                    RoundTripCase{"LoneSurrogates", Units({0xD83D, u'a', 0xDE00, 0xDE00, 0xD83D})},
                    RoundTripCase{"NonCharacters", Units({0xFEFF, 0xFFFE, 0xFFFF, 0xFFFD, 0x8000, 0x7FFF})},
                    RoundTripCase{"SoftAndHardSpaces", Units({0x00A0, 0x00AD, 0x2011, 0x2002})}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Random UTF-16 units, biased towards the characters the writer treats apart.
QString RandomText(std::mt19937& random, int length) {
    static constexpr char16_t kSpecial[] = {'\r', '\n', '\t', '\\',   '{',    '}',    ' ',    '?', 0,  0xA4,
                                            0xA7, 0x80, 0x81, 0x20AC, 0xD83D, 0xDE00, 0xFFFF, 'a', '9'};
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<int> special(0, std::size(kSpecial) - 1);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    QString s;
    for (int i = 0; i < length; ++i) {
        s.append(QChar(pick(random) == 0 ? static_cast<char16_t>(unit(random)) : kSpecial[special(random)]));
    }
    return s;
}

TEST(RichTextRoundTrip, RandomTextsReadBackIdentical) {
    std::mt19937 random(20261221);
    for (int i = 0; i < 2000; ++i) {
        const QString text = RandomText(random, i % 64);
        ASSERT_EQ(ReadRichText(WriteRichText(text)), text) << "case " << i;
    }
}

// A full score: 5001 records of up to 599 characters, about 3 MB of text.
TEST(RichTextRoundTrip, FullSizeScoreReadsBackIdentical) {
    const QString record = QStringLiteral("2¤9¤4¤Vrai¤0¤Faux¤Faux¤Faux¤é€Ω😀 {\\}\t\r\n¤");
    QString text;
    for (int i = 0; i < 5001; ++i) {
        QString r;
        while (r.size() < 599) {
            r += record;
        }
        text += r.left(599) + QStringLiteral("§");
    }
    ASSERT_EQ(text.size(), 5001 * 600);
    const QByteArray document = WriteRichText(text);
    const QString back = ReadRichText(document);
    ASSERT_EQ(back.size(), text.size());
    EXPECT_TRUE(back == text);
}

} // namespace

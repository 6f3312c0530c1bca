// Broken documents, grouped by fault: the reader gives the text it can and never crashes or hangs.
#include "platform/rich_text.h"
#include "support/case_name.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace {

struct MalformedCase {
    const char* file; // under fuzz/corpus/rich_text/invalid/
    QString text;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.file;
}

class RichTextMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(RichTextMalformed, GivesTheTextBeforeAndAroundTheFault) {
    QFile file(QStringLiteral(BRIS_SOURCE_DIR "/fuzz/corpus/rich_text/invalid/") +
               QString::fromLatin1(GetParam().file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
    EXPECT_EQ(ReadRichText(file.readAll()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, RichTextMalformed,
    testing::Values(MalformedCase{"unbalanced_braces/unclosed.rtf", QStringLiteral("abcdef")},
                    MalformedCase{"unbalanced_braces/extra_close.rtf", QStringLiteral("abc")},
                    MalformedCase{"unbalanced_braces/closed_then_garbage.rtf", QStringLiteral("a")},
                    MalformedCase{"truncated_escape/hex_at_end.rtf", QStringLiteral("a")},
                    MalformedCase{"truncated_escape/hex_bad_digit.rtf", QStringLiteral("aZbAc")},
                    MalformedCase{"truncated_escape/unicode_at_end.rtf", QStringLiteral("aΩ")},
                    MalformedCase{"truncated_escape/backslash_at_end.rtf", QStringLiteral("a")},
                    MalformedCase{"huge_skip_count/uc_huge.rtf", QStringLiteral("Ωdef")},
                    MalformedCase{"huge_skip_count/uc_negative.rtf", QStringLiteral("Ωx")},
                    MalformedCase{"binary_past_end/bin_huge.rtf", QStringLiteral("a")},
                    MalformedCase{"binary_past_end/bin_negative.rtf", QStringLiteral("ax")},
                    MalformedCase{"binary_past_end/bin_twenty_digits.rtf", QStringLiteral("a")},
                    MalformedCase{"deep_nesting/five_thousand.rtf", QStringLiteral("axy")},
                    MalformedCase{"deep_nesting/unclosed.rtf", QStringLiteral("az")},
                    MalformedCase{"long_number/twenty_digits.rtf", QStringLiteral("x\uFFFDy\uFFFDz")},
                    MalformedCase{"long_number/long_word.rtf", QStringLiteral("x")}),
    [](const testing::TestParamInfo<RichTextMalformed::ParamType>& info) {
        return CaseText(info.param.file);
    });

TEST(RichTextMalformed, HundredThousandLevelsOfNesting) {
    constexpr int kDepth = 100000;
    const QByteArray document =
        "{\\rtf1 a" + QByteArray(kDepth, '{') + "b" + QByteArray(kDepth, '}') + "c{\\fonttbl F}d}";
    EXPECT_EQ(ReadRichText(document), QStringLiteral("abcd"));
}

TEST(RichTextMalformed, HundredThousandUnclosedDestinations) {
    QByteArray document = "{\\rtf1 a";
    for (int i = 0; i < 100000; ++i) {
        document += "{\\*\\x ";
    }
    EXPECT_EQ(ReadRichText(document + "b"), QStringLiteral("a"));
}

// A run of \u at the end of a buffer with a fallback count larger than what is left.
TEST(RichTextMalformed, FallbackLongerThanTheDocument) {
    EXPECT_EQ(ReadRichText("{\\rtf1 \\uc1000\\u937\\u937 abc"), QStringLiteral("Ω"));
}

// Random documents built from the pieces RTF is made of: whatever they hold, the text is no longer than the
// document and survives our writer unchanged.
TEST(RichTextMalformed, RandomDocumentsGiveTextThatRoundTrips) {
    static const char* const kPieces[] = {"{",         "}",      "\\",    "\\'",   "\\'e9", "\\u",
                                          "\\u-",      "\\uc",   "\\bin", "\\par", "\\*",   "\\fonttbl",
                                          "\\fldrslt", "\\pict", "9",     "-",     " ",     "?",
                                          "\r\n",      "a",      "\xe9",  "\\'4",  "\\~",   "\\tab"};
    std::mt19937 random(1252);
    std::uniform_int_distribution<int> piece(0, std::size(kPieces) - 1);
    for (int i = 0; i < 3000; ++i) {
        QByteArray document = "{\\rtf1 ";
        for (int n = i % 97; n > 0; --n) {
            document += kPieces[piece(random)];
        }
        const QString text = ReadRichText(document);
        ASSERT_LE(text.size(), document.size()) << document.toStdString();
        ASSERT_EQ(ReadRichText(WriteRichText(text)), text) << document.toStdString();
    }
}

} // namespace

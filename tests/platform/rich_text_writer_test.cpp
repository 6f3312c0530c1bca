// The RTF the writer produces: its frame, and how each kind of character is written.
#include "platform/rich_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The part of the document between the frame that the empty text gets.
QByteArray Body(const QString& text) {
    const QByteArray empty = WriteRichText(QString());
    const qsizetype headerLength = empty.lastIndexOf('}');
    const QByteArray document = WriteRichText(text);
    return document.mid(headerLength, document.size() - empty.size());
}

TEST(RichTextWriter, FramesTheTextInAnAnsiDocumentWithOneFont) {
    const QByteArray document = WriteRichText(QStringLiteral("x"));
    EXPECT_TRUE(document.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_EQ(document.count("{\\fonttbl{\\f0"), 1);
    EXPECT_EQ(document.count("\\f1"), 0);
    EXPECT_EQ(document.count("\\uc1"), 1);
    EXPECT_TRUE(document.endsWith("x}\r\n"));
}

struct EscapeCase {
    const char* name;
    QString text;
    QByteArray body;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(RichTextEscape, WritesTheCharacterAsExpected) {
    EXPECT_EQ(Body(GetParam().text), GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RichTextEscape,
    testing::Values(EscapeCase{"Ascii", QStringLiteral("Ab 1 ?"), "Ab 1 ?"},
                    EscapeCase{"FieldSeparator", QStringLiteral("¤"), "\\'a4"},
                    EscapeCase{"RecordSeparator", QStringLiteral("§"), "\\'a7"},
                    EscapeCase{"Accent", QStringLiteral("é"), "\\'e9"},
                    EscapeCase{"Euro", QStringLiteral("€"), "\\'80"},
                    EscapeCase{"Omega", QStringLiteral("Ω"), "\\u937?"},
                    EscapeCase{"AboveInt16", QStringLiteral("\uFFFF"), "\\u-1?"},
                    EscapeCase{"Emoji", QStringLiteral("😀"), "\\u-10179?\\u-8704?"},
                    EscapeCase{"CrLfIsAParagraph", QStringLiteral("a\r\nb"), "a\r\n\\par b"},
                    EscapeCase{"LoneLf", QStringLiteral("a\nb"), "a\\u10?b"},
                    EscapeCase{"LoneCr", QStringLiteral("a\rb"), "a\\u13?b"},
                    EscapeCase{"CrCrLf", QStringLiteral("\r\r\n"), "\\u13?\r\n\\par "},
                    EscapeCase{"Tab", QStringLiteral("\t"), "\\tab "},
                    EscapeCase{"Nul", QString(QChar(0)), "\\u0?"},
                    EscapeCase{"Delete", QString(QChar(0x7F)), "\\u127?"},
                    EscapeCase{"UndefinedCp1252", QString(QChar(0x81)), "\\u129?"},
                    EscapeCase{"Braces", QStringLiteral("{\\}"), "\\{\\\\\\}"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// Seven-bit documents survive any channel and any code page a reader assumes.
TEST(RichTextWriter, WritesOnlySevenBitBytes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    QString text;
    for (int i = 0; i < 20000; ++i) {
        text.append(QChar(static_cast<char16_t>(unit(random))));
    }
    const QByteArray document = WriteRichText(text);
    for (const char c : document) {
        ASSERT_EQ(static_cast<uchar>(c) & 0x80, 0);
    }
}

} // namespace

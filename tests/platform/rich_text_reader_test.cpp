// The plain text the reader takes from RTF written by other programs, and from files that are not RTF.
#include "platform/rich_text.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* name;
    QByteArray body; // the inside of "{\rtf1 ...}"
    QString text;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextRead : public testing::TestWithParam<ReadCase> {};

TEST_P(RichTextRead, GivesThePlainText) {
    EXPECT_EQ(ReadRichText("{\\rtf1\\ansi " + GetParam().body + "}"), GetParam().text);
}

std::string CaseName(const testing::TestParamInfo<ReadCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Words, RichTextRead,
    testing::Values(
        ReadCase{"Text", "Hello", QStringLiteral("Hello")},
        ReadCase{"RawLineEndsMeanNothing", "a\r\nb\nc\rd", QStringLiteral("abcd")},
        ReadCase{"ParIsCrLf", "a\\par b\\par\r\nc", QStringLiteral("a\r\nb\r\nc")},
        ReadCase{"OtherBreaks", "a\\line b\\sect c\\page d\\row e", QStringLiteral("a\r\nb\r\nc\r\nd\r\ne")},
        ReadCase{"EscapedLineEndIsAParagraph", "a\\\nb\\\rc", QStringLiteral("a\r\nb\r\nc")},
        ReadCase{"Tabs", "a\\tab b\\cell c\td", QStringLiteral("a\tb\tc\td")},
        ReadCase{"OneSpaceSwallowed", "\\b  x\\b0\\i y", QStringLiteral(" xy")},
        ReadCase{"NumbersEndTheWord", "\\fs20x\\fs-20y\\li-z", QStringLiteral("xy-z")},
        ReadCase{"Symbols", "\\\\\\{\\}\\~\\-\\_", QStringLiteral("\\{}\u00A0\u00AD\u2011")},
        ReadCase{"Punctuation", "\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
                 QStringLiteral("—–‘’“”•")},
        ReadCase{"HexIsCp1252", "\\'e9\\'A4\\'a7\\'80\\'9c", QStringLiteral("é¤§€œ")},
        ReadCase{"RawHighBytesAreCp1252", "caf\xe9 \x80", QStringLiteral("café €")},
        ReadCase{"UnicodeSkipsOneFallback", "\\u233?\\u233\\'e9x", QStringLiteral("ééx")},
        ReadCase{"UnicodeNegativeAndSurrogates", "\\u-10179?\\u-8704?\\u-1?", QStringLiteral("😀\uFFFF")},
        ReadCase{"LibreOfficeSurrogates", "\\uc0 \\u55357\\uc1 \\u56832\\'3f", QStringLiteral("😀")},
        ReadCase{"PositiveAstralNumber", "\\u128512?", QStringLiteral("😀")},
        ReadCase{"UnicodeDelimiterSpaceIsNotFallback", "\\u937 ?x", QStringLiteral("Ωx")},
        ReadCase{"LongerFallback", "\\uc2\\u937 abc\\u937\\'3f\\'3fd", QStringLiteral("ΩcΩd")},
        ReadCase{"ControlWordIsOneFallback", "\\u937\\par x", QStringLiteral("Ωx")},
        ReadCase{"NoFallback", "\\uc0\\u937 x", QStringLiteral("Ωx")},
        ReadCase{"GroupEndStopsFallback", "{\\uc3\\u937}x", QStringLiteral("Ωx")},
        ReadCase{"GroupRestoresSkipCount", "{\\uc3 }\\u937?x", QStringLiteral("Ωx")},
        ReadCase{"UnicodeWithoutNumber", "\\u x", QStringLiteral("x")},
        ReadCase{"FontTable", "{\\fonttbl{\\f0\\fnil Arial;}{\\f1 Symbol;}}x", QStringLiteral("x")},
        ReadCase{"ColourAndStyles", "{\\colortbl;\\red1;}{\\stylesheet{\\s0 Normal;}}x", QStringLiteral("x")},
        ReadCase{"Info", "{\\info{\\title T}{\\author A}}x", QStringLiteral("x")},
        ReadCase{"IgnorableDestination", "{\\*\\generator G;}{\\*\\unknown {nested} text}x",
                 QStringLiteral("x")},
        ReadCase{"Picture", "{\\pict\\wmetafile8 0100ff}x", QStringLiteral("x")},
        ReadCase{"Object", "{\\object{\\*\\objdata 01}{\\result{\\pict 00}}}x", QStringLiteral("x")},
        ReadCase{"HeaderFooterFootnote", "{\\header h}{\\footerr f}a{\\footnote n}b", QStringLiteral("ab")},
        ReadCase{"FieldResultKept", "{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt {lien}}}",
                 QStringLiteral("lien")},
        ReadCase{"FieldWithoutStar", "{\\field{\\fldinst PAGE}{\\fldrslt 3}}", QStringLiteral("3")},
        ReadCase{"FormattingGroupsKeepText", "a{\\b gras{\\i it}}b", QStringLiteral("agrasitb")},
        ReadCase{"BinaryDataIsSkipped", "a\\bin4 {}\\\\b", QStringLiteral("ab")},
        ReadCase{"BinaryInPicture", "{\\pict\\bin2 }{}x", QStringLiteral("x")},
        ReadCase{"NulIgnored", QByteArray("a\0b", 3), QStringLiteral("ab")}),
    CaseName);

TEST(RichTextRead, StopsAtTheEndOfTheDocumentGroup) {
    EXPECT_EQ(ReadRichText("{\\rtf1 a}b{c}"), QStringLiteral("a"));
    EXPECT_EQ(ReadRichText(QByteArray("{\\rtf1 a}\r\n\0", 12)), QStringLiteral("a"));
}

struct PlainCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class PlainTextRead : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextRead, IsItsOwnText) {
    EXPECT_EQ(ReadRichText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlainTextRead,
    testing::Values(PlainCase{"Empty", QByteArray(), QString()},
                    PlainCase{"Utf8", "Caf\xc3\xa9 \xc2\xa4\xc2\xa7\r\n\xe2\x82\xac",
                              QStringLiteral("Café ¤§\r\n€")},
                    PlainCase{"Utf8Bom", "\xef\xbb\xbfx\xc2\xa4", QStringLiteral("x¤")},
                    PlainCase{"Cp1252", "Caf\xe9 \xa4\xa7\r\n\x80", QStringLiteral("Café ¤§\r\n€")},
                    PlainCase{"BrokenUtf8IsCp1252", "\xc3\xa9\xc3", QStringLiteral("Ã©Ã")},
                    PlainCase{"RtfNotAtTheStart", " {\\rtf1 a}", QStringLiteral(" {\\rtf1 a}")},
                    PlainCase{"NulKept", QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b", 3)}),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

} // namespace

// Reading the tokens of text tabs: every kind of token with its place, and the unknown ones.
#include "midi_import/text_tab/tab_tokens.h"
#include "output/text_tab/tab_writing.h"
#include "support/case_name.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Each item: a note as the players write it, with "o" for an overblow, and its line:column; "|"; "/" for
// a new line of the score.
QString Describe(const TabText& tab) {
    QStringList items;
    for (const TabItem& item : tab.items) {
        if (item.kind == TabItem::Kind::Bar) {
            items << QStringLiteral("|");
        } else if (item.kind == TabItem::Kind::NewLine) {
            items << QStringLiteral("/");
        } else {
            const TabNote& n = item.note;
            items << TabNoteText(HolesText(n.holes), n.breath, n.bends, n.effect) +
                         (n.overblow.isEmpty() ? QString()
                                               : QStringLiteral("[") + n.overblow + QLatin1Char(']')) +
                         QStringLiteral("@%1:%2").arg(n.line).arg(n.column);
        }
    }
    return items.join(QLatin1Char(' '));
}

struct TokenCase {
    const char* name;
    const char* text;
    const char* items;
    const char* title;
};

class TabTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TabTokens, ReadsEveryTokenWithItsPlace) {
    const TabText tab = ReadTabText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(Describe(tab), QString::fromUtf8(GetParam().items));
    EXPECT_EQ(tab.title, QString::fromUtf8(GetParam().title));
    EXPECT_TRUE(tab.unknown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, TabTokens,
    ::testing::Values(TokenCase{"blow_and_draw", "4 -4 +5", "4@1:1 -4@1:3 5@1:6", ""},
                      TokenCase{"bends", "-3' -3'' -2\u2019 4'", "-3'@1:1 -3''@1:5 -2'@1:10 4'@1:14", ""},
                      TokenCase{"chords", "(3 4) -(3 4) +( 1 2 3 )", "(3 4)@1:1 -(3 4)@1:7 (1 2 3)@1:14", ""},
                      TokenCase{"bar_lines", "4 | 5|6 ||", "4@1:1 | 5@1:5 | 6@1:7 | |", ""},
                      TokenCase{"blank_line_is_a_new_line", "4\n\n\n5\n6", "4@1:1 / 5@4:1 6@5:1", ""},
                      TokenCase{"effect_marks", "5w -6/ -3'w", "5w@1:1 -6/@1:4 -3'w@1:8", ""},
                      TokenCase{"overblows", "4o 6od -7od", "4[4o]@1:1 -6[6od]@1:4 -7[-7od]@1:8", ""},
                      TokenCase{"title_on_top", "Oh Susanna\n\n4 -4", "4@3:1 -4@3:3", "Oh Susanna"},
                      TokenCase{"title_with_a_number", "Blues in 12 bars\n4", "4@2:1", "Blues in 12 bars"},
                      TokenCase{"windows_line_ends", "4\r\n\r\n-4\r\n", "4@1:1 / -4@3:1", ""},
                      TokenCase{"tabs_and_leading_blanks", "\t 4\t-4  ", "4@1:3 -4@1:5", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnknownCase {
    const char* name;
    const char* text;
    const char* unknown; // line:column:token, blank-separated
};

class TabUnknownTokens : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(TabUnknownTokens, AreReportedWithTheirPlace) {
    const TabText tab = ReadTabText(QString::fromUtf8(GetParam().text));
    QStringList unknown;
    for (const TabProblem& p : tab.unknown) {
        unknown << QStringLiteral("%1:%2:%3").arg(p.line).arg(p.column).arg(p.token);
    }
    EXPECT_EQ(unknown.join(QLatin1Char(' ')), QString::fromUtf8(GetParam().unknown));
}

INSTANTIATE_TEST_SUITE_P(Unknown, TabUnknownTokens,
                         ::testing::Values(UnknownCase{"a_word", "4 -4 x 5", "1:6:x"},
                                           UnknownCase{"second_line", "4\n-4 4z (3", "2:4:4z 2:7:(3"},
                                           UnknownCase{"holes_out_of_range", "4 0 17 -5", "1:3:0 1:5:17"},
                                           UnknownCase{"double_sign_and_one_hole_chord", "4 --4 (3) 5",
                                                       "1:3:--4 1:7:(3)"},
                                           UnknownCase{"bend_on_an_overblow", "4 6o' 5", "1:3:6o'"},
                                           UnknownCase{"after_a_blank_line", "4 5\n\n6 b7", "3:3:b7"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

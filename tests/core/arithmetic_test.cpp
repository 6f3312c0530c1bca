// Reste, ResteP and Entier with their 1-based cycles and guards, and HexToByte.
#include "core/arithmetic.h"
#include "core/errors.h"
#include "support/case_name.h"
#include "support/fake_prompts.h"

#include <gtest/gtest.h>

namespace {

// Which line a call must leave in the error journal: none, the one for a zero divisor, or the one
// for a loop that reaches its guard.
enum class Journal { None, ZeroDivisor, Endless };

// One row serves all three functions, so the arguments are doubles, as Reste is given them; the
// other two tests cast where needed. A row that names no journal expects the call to succeed.
struct Case {
    double a;
    double b;
    int16_t expected;
    Journal journal = Journal::None;
};

class Arithmetic : public testing::Test {
protected:
    // The journal a case must leave for `function`.
    static QString ExpectedJournal(Journal journal, const char* function) {
        switch (journal) {
        case Journal::None:
            return QString();
        case Journal::ZeroDivisor:
            return QStringLiteral("* Brisalto - Erreur: diviseur nul dans la fonction %1.\r\n").arg(function);
        case Journal::Endless:
            return QStringLiteral("* Brisalto - Erreur: boucle sans fin dans la fonction %1.\r\n")
                .arg(function);
        }
        // No enumerator gets here; the switch has no default, and this gives the function a value
        // on every path.
        return QString();
    }

    // The function under test has already run when this is entered, since `result` is its
    // argument, so `errors` and `prompts` hold its traces. The journal is compared whole, which
    // works because each case gets a new fixture.
    void Check(const Case& c, int16_t result, const char* function) {
        SCOPED_TRACE(testing::Message() << function << "(" << c.a << ", " << c.b << ")");
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(errors.Journal(), ExpectedJournal(c.journal, function));
        EXPECT_EQ(prompts.Beeps(), c.journal == Journal::None ? 0 : 1);
        EXPECT_TRUE(prompts.Asked().empty()) << "code 0 shows no box";
    }

    // `prompts` must stay declared before `errors`: members are built in this order, and the
    // reporter is constructed from it.
    FakePrompts prompts;
    ErrorReporter errors{prompts};
};

class ResteTest : public Arithmetic, public testing::WithParamInterface<Case> {};
class RestePTest : public Arithmetic, public testing::WithParamInterface<Case> {};
class EntierTest : public Arithmetic, public testing::WithParamInterface<Case> {};

TEST_P(ResteTest, Cases) {
    Check(GetParam(), Reste(GetParam().a, GetParam().b, errors), "Reste");
}
TEST_P(RestePTest, Cases) {
    // The cast cuts a fraction off the divisor before ResteP sees it, so only the first argument
    // can test rounding here. EntierTest casts both and needs whole numbers in its rows.
    Check(GetParam(), ResteP(GetParam().a, static_cast<int16_t>(GetParam().b), errors), "ResteP");
}
TEST_P(EntierTest, Cases) {
    Check(GetParam(), Entier(static_cast<int16_t>(GetParam().a), static_cast<int16_t>(GetParam().b), errors),
          "Entier");
}

// A value below the divisor comes back unchanged, as 3 or -5 by 4. From the divisor up, the result
// is zero or negative, the distance to the multiple at or above: 10 by 4 gives 10 - 12 = -2. The
// guard allows 999 divisors: 3996 by 4 passes, 4000 by 4 fails and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResteTest,
    testing::Values(Case{8, 4, 0}, Case{10, 4, -2}, Case{3, 4, 3}, Case{0, 4, 0}, Case{-5, 4, -5},
                    Case{4, 4, 0}, Case{5, 4, -3}, Case{1, 1, 0}, Case{3996, 4, 0}, Case{3995, 4, -1},
                    Case{999, 1, 0}, Case{1000, 1, 0, Journal::Endless}, Case{4000, 4, 0, Journal::Endless},
                    Case{5, 0, 0, Journal::ZeroDivisor}, Case{0, 0, 0, Journal::ZeroDivisor},
                    // Both arguments are rounded to integers first, halves to even.
                    Case{10.5, 4, -2}, Case{11.5, 4, 0}, Case{9.6, 4, -2}, Case{8, 4.5, 0}, Case{8, 3.5, 0},
                    Case{5, 0.4, 0, Journal::ZeroDivisor}, Case{5, 0.5, 0, Journal::ZeroDivisor},
                    Case{3.5, 4, 0}, Case{2.5, 4, 2}),
    [](const testing::TestParamInfo<ResteTest::ParamType>& info) {
        // Test names take no sign or decimal point, hence CaseNumber. The name is made of both
        // arguments, so a pair may stand once in a table.
        return CaseNumber(info.param.a) + "_By_" + CaseNumber(info.param.b);
    });

// For positive values the cycle runs from 1 to the divisor, so 8 by 4 gives 4 and not 0, and 10 by
// 4 gives 2. Zero and negative values come back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, RestePTest,
                         testing::Values(Case{8, 4, 4}, Case{10, 4, 2}, Case{1, 4, 1}, Case{3, 4, 3},
                                         Case{4, 4, 4}, Case{5, 4, 1}, Case{0, 4, 0}, Case{-5, 4, -5},
                                         Case{3996, 4, 4}, Case{3995, 4, 3},
                                         Case{4000, 4, 0, Journal::Endless},
                                         Case{5, 0, 0, Journal::ZeroDivisor}, Case{2.5, 4, 2},
                                         Case{3.5, 4, 4}, Case{4.5, 4, 4}, Case{5.5, 4, 2}),
                         [](const testing::TestParamInfo<RestePTest::ParamType>& info) {
                             return CaseNumber(info.param.a) + "_By_" + CaseNumber(info.param.b);
                         });

// This counts the full cycles before the value, with a multiple still in the cycle it ends: 8 by 4
// gives 1, 13 by 4 gives 3. The guard therefore falls earlier than a plain quotient suggests: 3996
// by 4 gives 998, but 3997 starts a thousandth cycle and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntierTest,
    testing::Values(Case{8, 4, 1}, Case{10, 4, 2}, Case{4, 4, 0}, Case{5, 4, 1}, Case{3, 4, 0}, Case{1, 4, 0},
                    Case{0, 4, 0}, Case{-5, 4, 0}, Case{12, 4, 2}, Case{13, 4, 3}, Case{3996, 4, 998},
                    Case{3997, 4, 0, Journal::Endless}, Case{4000, 4, 0, Journal::Endless}, Case{999, 1, 998},
                    Case{1000, 1, 0, Journal::Endless}, Case{5, 0, 0, Journal::ZeroDivisor}),
    [](const testing::TestParamInfo<EntierTest::ParamType>& info) {
        return CaseNumber(info.param.a) + "_By_" + CaseNumber(info.param.b);
    });

// The two functions must agree at the edges, so that y = line x height + place: 4600 is 1 x 2300 +
// 2300, and 4601 is 2 x 2300 + 1.
TEST_F(Arithmetic, EntierAndResteP_CutACoordinateIntoLinesAndPlaces) {
    const int16_t height = 2300;
    const std::tuple<int16_t, int16_t, int16_t> cases[] = {
        {1, 0, 1}, {2300, 0, 2300}, {2301, 1, 1}, {4600, 1, 2300}, {4601, 2, 1}};
    for (const auto& [y, line, place] : cases) {
        EXPECT_EQ(Entier(y, height, errors), line) << y;
        EXPECT_EQ(ResteP(y, height, errors), place) << y;
    }
    EXPECT_EQ(errors.Journal(), QString());
}

TEST_F(Arithmetic, ArgumentsBeyondSixteenBitsFailTheGuardInsteadOfWrapping) {
    // Wrapped to sixteen bits, 1e9 would become -13824, which is below the divisor and would come
    // back with no error. Held at the top of the range, it is far beyond 999 times 4 and meets the
    // guard.
    EXPECT_EQ(Reste(1e9, 4, errors), 0);
    EXPECT_EQ(errors.Journal(), "* Brisalto - Erreur: boucle sans fin dans la fonction Reste.\r\n");
    EXPECT_EQ(Reste(-1e9, 4, errors), -32768) << "held at the bottom of the range, below the divisor";
}

TEST_F(Arithmetic, EveryFailureAddsItsOwnLine) {
    Reste(1, 0, errors);
    ResteP(1, 0, errors);
    Entier(1, 0, errors);
    EXPECT_EQ(errors.Journal(), "* Brisalto - Erreur: diviseur nul dans la fonction Reste.\r\n"
                                "* Brisalto - Erreur: diviseur nul dans la fonction ResteP.\r\n"
                                "* Brisalto - Erreur: diviseur nul dans la fonction Entier.\r\n");
    EXPECT_EQ(prompts.Beeps(), 3);
}

// The first and last characters are the two digits, and one that is not 0 to 9 or A to F counts as
// 0. So "1x2" reads as 12 hexadecimal, 18; "5" serves as both digits, 55 hexadecimal, 85; and "Fg"
// keeps its high half, 240.
TEST(HexToByte, DecodesUpperCaseDigitsOnly) {
    const std::pair<const char*, int> cases[] = {
        {"64", 100}, {"FF", 255}, {"ff", 0},   {"0A", 10}, {"5", 85},   {"", 0},   {"00", 0}, {"7F", 127},
        {"A0", 160}, {"fF", 15},  {"Fg", 240}, {"G1", 1},  {"1x2", 18}, {"-1", 1}, {"9", 153}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(HexToByte(QString::fromUtf8(text)), expected) << text;
    }
}

} // namespace

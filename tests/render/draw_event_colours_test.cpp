// The ink of a note does not depend on what was drawn before it: stems, beams, ledger lines and dots keep the
// note colour whatever colour the texts and marks of the previous record left on the surface.
#include "draw_event_fixture.h"
#include "support/case_name.h"

namespace {

constexpr int X = 1000;
constexpr int NextX = 1600;
constexpr Color kGreen = 0x00AA00;
constexpr Color kGrey = 0x808080;
constexpr Color kRed = 0x0000FF;

// What record 2 draws last, leaving its colour on the surface.
struct Before {
    const char* name;
    Ev event;
    bool barNumber = false;
};

// What record 3 (and 4) draws with lines and circles only.
struct After {
    const char* name;
    std::vector<Ev> events;
};

struct ColourCase {
    Before before;
    After after;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.after.name << " after " << c.before.name;
}

class NoteColourTest : public DrawEventTest, public ::testing::WithParamInterface<ColourCase> {
protected:
    NoteColourTest() {
        display.ChordTextColor = kGreen;
        display.BarNumberColor = kGrey;
        display.EffectColor = kRed;
        display.TabDigitColor = kGreen;
        display.ShowBarNumbers = true;
    }
};

TEST_P(NoteColourTest, NoteInkIsTheNoteColour) {
    const ColourCase c = GetParam();
    Put(2, c.before.event, X);
    for (size_t k = 0; k < c.after.events.size(); ++k) {
        Put(3 + int(k), c.after.events[k], NextX + 300 * int(k));
    }
    Draw(2);
    if (c.before.barNumber) {
        // The number at the start of the line, in its own colour.
        DrawBarNumber(scope, surface, kLine1, 7);
    }
    ASSERT_NE(surface.ForeColor(), kBlack) << "record 2 leaves no colour of its own";
    QStringList calls = Draw(3, 2 + int(c.after.events.size()));
    DrawTripletMark(scope, surface);
    DrawBeamGroup(scope, surface);
    calls = surface.Calls();

    QStringList ink = Starting(calls, QStringLiteral("line"));
    ink << Starting(calls, QStringLiteral("circle"));
    ink << Starting(calls, QStringLiteral("fill"));
    ASSERT_FALSE(ink.isEmpty());
    for (const QString& call : ink) {
        EXPECT_TRUE(call.contains(QStringLiteral(" c=000000"))) << call.toStdString();
    }
}

const Before kBefore[] = {
    {"ChordAbove", Ev{.kind = 2, .pos = 10, .chord = QStringLiteral("Dm%32%35%39%32%%%")}},
    {"BarNumber", Ev{.kind = 2, .pos = 10}, true},
    {"HoleNumber", Ev{.kind = 2, .pos = 10, .holes = QStringLiteral("4")}},
    {"BendCircle", Ev{.kind = 2, .pos = 10, .effect = 1}},
};

const After kAfter[] = {
    {"QuarterStemUp", {Ev{.kind = 2, .pos = 12}}},
    {"QuarterStemDown", {Ev{.kind = 2, .pos = 8}}},
    {"HalfStemUp", {Ev{.kind = 1, .pos = 12}}},
    {"HalfStemDown", {Ev{.kind = 1, .pos = 8}}},
    {"LedgerLinesAbove", {Ev{.kind = 0, .pos = 2}}},
    {"LedgerLinesBelow", {Ev{.kind = 0, .pos = 18}}},
    {"Dot", {Ev{.kind = 0, .pos = 11, .dotted = true}}},
    {"LoneEighth", {Ev{.kind = 3, .pos = 12}}},
    {"BeamedEighths", {Ev{.kind = 3, .pos = 12}, Ev{.kind = 3, .pos = 9}}},
    {"BeamedSixteenths", {Ev{.kind = 4, .pos = 8}, Ev{.kind = 4, .pos = 7}}},
};

std::vector<ColourCase> AllCases() {
    std::vector<ColourCase> cases;
    for (const Before& before : kBefore) {
        for (const After& after : kAfter) {
            cases.push_back({before, after});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AfterEachColour, NoteColourTest, ::testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<NoteColourTest::ParamType>& info) {
                             return CaseText(info.param.after.name) + "_After" +
                                    CaseText(info.param.before.name);
                         });

} // namespace

// Transposition of the score by an interval: the new key signature, the notes respelled for it and the
// signs the bar needs, and the notes that leave the staff brought back and reported.
#include "app/editor_scope_of.h"
#include "core/event_record.h"
#include "editor/cursor.h"
#include "editor/transpose.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

// A written note: staff position, sign (0 none, 1 sharp, 2 flat, 3 natural), a bar line after it, and
// whether it is a rest.
struct Note {
    int position;
    int sign = 0;
    int bar = 0;
    bool rest = false;
};

QString NoteRecord(const Note& n) {
    return QStringLiteral("2¤%1¤4¤1¤%2¤Faux¤%3¤Faux¤texte¤0¤%4¤C¤Faux¤")
        .arg(n.position)
        .arg(n.sign)
        .arg(n.rest ? QStringLiteral("Vrai") : QStringLiteral("Faux"))
        .arg(n.bar);
}

// The score's key as the seven digits of record 1: "1" a sharp, "2" a flat of the orders F C G D A E B
// and B E A D G C F.
class Score {
public:
    Score(const QString& keyDigits, const std::vector<Note>& notes) {
        ScoreState& score = t.app.score;
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = QStringLiteral("10¤4¤4¤%1¤¤¤¤¤¤2¤0¤¤¤¤¤¤").arg(keyDigits);
        for (int i = 0; i < 7; ++i) {
            score.KeySharps[i + 1] = keyDigits[i] == QLatin1Char('1');
            score.KeyFlats[i + 1] = keyDigits[i] == QLatin1Char('2');
        }
        for (size_t i = 0; i < notes.size(); ++i)
            score.Partition[2 + i] = NoteRecord(notes[i]);
        LayOutScoreView(CursorLayoutScopeOf(t.app));
    }
    // "position/sign" of every event after the plan is written.
    QStringList Transposed(TransposeInterval interval, TransposePlan& plan) {
        plan = PlanTransposition(t.app.score, t.app.layout, interval);
        ApplyTransposition(t.app.score, plan);
        QStringList notes;
        for (int i = 2; !t.app.score.Partition[i].isEmpty(); ++i) {
            const EventFields e = ReadEventRecord(t.app.score.Partition[i]);
            notes << QStringLiteral("%1/%2").arg(e.Position).arg(e.Accidental);
        }
        return notes;
    }
    TestApp t;
};

struct TransposeCase {
    const char* name;
    const char* key;
    std::vector<Note> notes;
    TransposeInterval interval;
    const char* newKey;     // the seven digits
    const char* keyText;    // as the dialog names it
    QStringList transposed; // "position/sign"
    const char* leaving;    // note numbers
};

class Transposition : public testing::TestWithParam<TransposeCase> {};

TEST_P(Transposition, SpellsTheNotesForTheNewKey) {
    const TransposeCase& c = GetParam();
    Score score(QString::fromLatin1(c.key), c.notes);
    TransposePlan plan;
    EXPECT_EQ(score.Transposed(c.interval, plan), c.transposed);
    ASSERT_TRUE(plan.ok);
    EXPECT_EQ(score.t.app.score.Partition[1], QStringLiteral("10¤4¤4¤%1¤¤¤¤¤¤2¤0¤¤¤¤¤¤").arg(c.newKey));
    EXPECT_EQ(KeySignatureText(score.t.app.score.KeySharps, score.t.app.score.KeyFlats), c.keyText);
    EXPECT_EQ(LeavingNotesText(plan), c.leaving);
}

// Positions: 9 is the C of the third space, 8 D, 7 E, 6 F, 5 G, 4 A, 3 B, 2 C; 16 the C below the staff.
INSTANTIATE_TEST_SUITE_P(
    Intervals, Transposition,
    testing::Values(
        TransposeCase{"MajorSecondUpCToD",
                      "0000000",
                      {{9}, {8}, {7}, {6}},
                      {1, 2},
                      "1100000",
                      "2 dièses (Ré majeur)",
                      {"8/0", "7/0", "6/0", "5/0"},
                      ""},
        TransposeCase{"MajorSecondDownDToC",
                      "1100000",
                      {{8}, {7}, {6}, {5}},
                      {-1, -2},
                      "0000000",
                      "Aucune altération (Do majeur)",
                      {"9/0", "8/0", "7/0", "6/0"},
                      ""},
        // F sharp in C becomes G sharp in D; the F without a sign after it in the bar is still sharp, so is
        // the G; after the bar line the F is natural again, and so the G.
        TransposeCase{"ChromaticSignsFollowTheBar",
                      "0000000",
                      {{6, 1}, {6, 0, 1}, {6}},
                      {1, 2},
                      "1100000",
                      "2 dièses (Ré majeur)",
                      {"5/1", "5/0", "5/0"},
                      ""},
        // A minor second up from C is D flat major, five flats; the B of C becomes C in D flat.
        TransposeCase{"MinorSecondUpToDFlat",
                      "0000000",
                      {{9}, {3}, {6}},
                      {1, 1},
                      "2222200",
                      "5 bémols (Ré bémol majeur)",
                      {"8/0", "2/0", "5/0"},
                      ""},
        // G major's F sharp down a fourth is D major's C sharp, from the key.
        TransposeCase{"FourthDownGToD",
                      "1000000",
                      {{6}, {5}},
                      {-3, -5},
                      "1100000",
                      "2 dièses (Ré majeur)",
                      {"9/0", "8/0"},
                      ""},
        // B major up a major second would be C sharp major (seven sharps): D flat major is written.
        TransposeCase{"SevenSharpsBecomeFiveFlats",
                      "1111100",
                      {{10}, {7}},
                      {1, 2},
                      "2222200",
                      "5 bémols (Ré bémol majeur)",
                      {"8/0", "5/0"},
                      ""},
        // E major up a major third would be G sharp major (eight sharps): A flat major, where the A sharp
        // of E major becomes a D natural and its F sharp a B flat.
        TransposeCase{"EightSharpsBecomeFourFlats",
                      "1111000",
                      {{11, 1}, {13}},
                      {2, 4},
                      "2222000",
                      "4 bémols (La bémol majeur)",
                      {"8/3", "10/0"},
                      ""},
        // C sharp up an augmented fourth is F double sharp: G, natural against the key's G sharp; the C
        // sharp after it in the bar is the G natural still in force.
        TransposeCase{"DoubleSharpRespelled",
                      "0000000",
                      {{9, 1}, {9}},
                      {3, 6},
                      "1111110",
                      "6 dièses (Fa dièse majeur)",
                      {"5/3", "5/0"},
                      ""},
        // A natural sign the note carried stays in the new key, where nothing needs it.
        TransposeCase{
            "CourtesySignKept", "0000000", {{6, 3}}, {1, 2}, "1100000", "2 dièses (Ré majeur)", {"5/3"}, ""},
        // D major's F natural down a major second is C major's E flat.
        TransposeCase{"NaturalBecomesFlat",
                      "1100000",
                      {{6, 3}},
                      {-1, -2},
                      "0000000",
                      "Aucune altération (Do majeur)",
                      {"7/2"},
                      ""},
        TransposeCase{"OctaveDownKeepsTheKey",
                      "2000000",
                      {{9}, {3}},
                      {-7, -12},
                      "2000000",
                      "1 bémol (Fa majeur)",
                      {"16/0", "10/0"},
                      ""},
        // The C above the staff up a third would stand at position 0: it is brought back by an octave and
        // reported; the A below the staff becomes the C sharp under it. Rests stay where they are.
        TransposeCase{"NotesLeavingTheStaff",
                      "0000000",
                      {{2}, {15, 0, 0, true}, {18}, {9}},
                      {2, 4},
                      "1111000",
                      "4 dièses (Mi majeur)",
                      {"7/0", "15/0", "16/0", "7/0"},
                      "1"},
        TransposeCase{"NotesLeavingBelow",
                      "0000000",
                      {{18}, {17}},
                      {-1, -2},
                      "2200000",
                      "2 bémols (Si bémol majeur)",
                      {"12/0", "18/0"},
                      "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranspositionRecords, OnlyThePositionAndTheSignChange) {
    Score score(QStringLiteral("0000000"), {{6, 1, 1}});
    TransposePlan plan;
    score.Transposed({1, 2}, plan);
    EXPECT_EQ(score.t.app.score.Partition[2], "2¤5¤4¤1¤1¤Faux¤Faux¤Faux¤texte¤0¤1¤C¤Faux¤");
}

TEST(TranspositionIntervals, AreNamedInFrenchWithTheirSize) {
    QStringList names;
    for (const NamedInterval& i : TransposeIntervals())
        names << QStringLiteral("%1 %2/%3").arg(i.name).arg(i.interval.steps).arg(i.interval.semitones);
    EXPECT_EQ(names.first(), "Seconde mineure 1/1");
    EXPECT_EQ(names.last(), "Octave 7/12");
    EXPECT_EQ(names.size(), 13);
}

} // namespace

namespace {

// The semitone a note sounds, as the layout's accidentals in force play it (0 the C of position 16).
int Sounding(const Score& score, int index) {
    static constexpr int kNaturals[7] = {0, 2, 4, 5, 7, 9, 11};
    const int position = ReadEventRecord(score.t.app.score.Partition[index]).Position;
    const int letter = 16 - position;
    const int octave = letter >= 0 ? letter / 7 : -((-letter + 6) / 7);
    const LayoutState& layout = score.t.app.layout;
    return kNaturals[letter - 7 * octave] + 12 * octave +
           (layout.SharpInEffect[index][KeyLetterIndex(position, 1)] ? 1 : 0) -
           (layout.FlatInEffect[index][KeyLetterIndex(position, 2)] ? 1 : 0);
}

struct Direction {
    const char* name;
    int sign;
};

class EveryInterval : public testing::TestWithParam<std::tuple<NamedInterval, Direction>> {};

// A tune in D major with chromatic signs, naturals and bar lines: every note, once transposed and laid
// out again, sounds the interval away from where it sounded (an octave less for a note brought back).
TEST_P(EveryInterval, EveryNoteSoundsTheIntervalAway) {
    const auto& [named, direction] = GetParam();
    const TransposeInterval interval{direction.sign * named.interval.steps,
                                     direction.sign * named.interval.semitones};
    Score score(QStringLiteral("1100000"), {{9},
                                            {6, 3},
                                            {6},
                                            {13, 1, 1},
                                            {13},
                                            {6},
                                            {10, 2},
                                            {3, 1},
                                            {10},
                                            {12, 3, 1},
                                            {5},
                                            {12},
                                            {2},
                                            {17},
                                            {14, 2},
                                            {7}});
    std::vector<int> before;
    for (int i = 2; i <= 17; ++i)
        before.push_back(Sounding(score, i));
    TransposePlan plan;
    score.Transposed(interval, plan);
    ASSERT_TRUE(plan.ok);
    LayOutScoreView(CursorLayoutScopeOf(score.t.app));
    for (int i = 2; i <= 17; ++i) {
        const int moved = Sounding(score, i) - before[i - 2] - interval.semitones;
        const bool left = std::find(plan.leaving.begin(), plan.leaving.end(), i) != plan.leaving.end();
        if (left)
            EXPECT_TRUE(moved != 0 && moved % 12 == 0) << "note " << i - 1 << " moved " << moved;
        else
            EXPECT_EQ(moved, 0) << "note " << i - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, EveryInterval,
                         testing::Combine(testing::ValuesIn(TransposeIntervals()),
                                          testing::Values(Direction{"Up", 1}, Direction{"Down", -1})),
                         [](const auto& info) {
                             QString name =
                                 std::get<0>(info.param).name + QLatin1String(std::get<1>(info.param).name);
                             name.remove(QLatin1Char(' '));
                             name.replace(QStringLiteral("è"), QStringLiteral("e"));
                             name.replace(QStringLiteral("é"), QStringLiteral("e"));
                             return name.toStdString();
                         });

} // namespace

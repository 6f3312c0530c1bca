// The ranking of the harmonicas for tunes with known answers, the positions, the overblows and overdraws,
// and the models built from the ranking agreeing with it note for note.
#include "app/editor_scope_of.h"
#include "app/retab_commands.h"
#include "app/which_harmonica_commands.h"
#include "core/event_record.h"
#include "editor/cursor.h"
#include "editor/undo.h"
#include "model_fixture.h"
#include "models/assistants.h"
#include "models/harmonica_ranking.h"
#include "models/wizard.h"
#include "support/test_app.h"
#include "wizard_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A written note: staff position and sign (0 none, 1 sharp, 2 flat, 3 natural).
struct Written {
    int position;
    int sign = 0;
};

// A score of quarter notes in a key of `sharps` sharps, laid out as the score view lays it out.
class Tune {
public:
    Tune(int sharps, const std::vector<Written>& notes) {
        ScoreState& score = t.app.score;
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        for (int k = 1; k <= sharps; ++k)
            score.KeySharps[k] = true;
        for (size_t i = 0; i < notes.size(); ++i)
            score.Partition[2 + i] = EventRecord(notes[i].position, QString(), 0, notes[i].sign);
        LayOutScoreView(CursorLayoutScopeOf(t.app));
    }
    ScorePitches Pitches() { return PitchesOfScore(t.app.score, t.app.layout, t.app.errors); }

    TestApp t;
};

const std::vector<RankedTuning>& Delivered() {
    static const std::vector<RankedTuning> tunings = ReadTunings(DeliveredModelsFolder());
    return tunings;
}

// "Richter C 1re 4-7 8/0/0/0": tuning, key, position, holes, straight/bent/overblown/impossible.
QString FitText(const HarmonicaFit& fit) {
    const QStringList cells = RankingCells(fit);
    return QStringLiteral("%1 %2 %3 %4 %5/%6/%7/%8")
        .arg(cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7]);
}

// The place of the harmonica `tuning` in `key` in the ranking; -1 when it is not there.
int RankOf(const std::vector<HarmonicaFit>& ranking, const QString& tuning, const QString& key) {
    for (size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i].tuningName == tuning && KeyText(ranking[i].key) == key)
            return static_cast<int>(i);
    return -1;
}

struct RankCase {
    const char* name;
    int sharps;
    std::vector<Written> notes;
    const char* betterTuning;
    const char* betterKey;
    const char* betterFit;
    const char* worseTuning;
    const char* worseKey;
    const char* worseFit;
};

class RankingOfTunes : public testing::TestWithParam<RankCase> {};

TEST_P(RankingOfTunes, RanksTheBetterHarmonicaFirst) {
    const RankCase& c = GetParam();
    Tune tune(c.sharps, c.notes);
    const std::vector<HarmonicaFit> ranking = RankHarmonicas(tune.Pitches(), Delivered());
    ASSERT_EQ(ranking.size(), Delivered().size() * 12);
    const int better = RankOf(ranking, c.betterTuning, c.betterKey);
    const int worse = RankOf(ranking, c.worseTuning, c.worseKey);
    ASSERT_GE(better, 0);
    ASSERT_GE(worse, 0);
    EXPECT_LT(better, worse);
    EXPECT_EQ(FitText(ranking[better]), c.betterFit);
    EXPECT_EQ(FitText(ranking[worse]), c.worseFit);
}

// Positions 9..2 are the C major scale of the middle octave (C5 to C6, holes 4 to 7 of a C harmonica);
// with one sharp, positions 10..3 run B4 to B5 in G major, the F sharp of position 6 among them.
INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, RankingOfTunes,
    testing::Values(
        RankCase{"CMajorMiddleOctave",
                 0,
                 {{9}, {8}, {7}, {6}, {5}, {4}, {3}, {2}},
                 "Richter",
                 "C",
                 "Richter C 1re 4-7 8/0/0/0",
                 // B natural is no note of an F harmonica's middle octave (the overblow of hole 5 there, and
                 // D a deep bend): an octave up it is hole 9's blow bent.
                 "Richter",
                 "F",
                 "Richter F 2e 6-9 7/1/0/0"},
        RankCase{"GMajorNeedsFSharp",
                 1,
                 {{10}, {9}, {8}, {7}, {6}, {5}, {4}, {3}},
                 "Country",
                 "C",
                 "Country C 2e 3-7 8/0/0/0",
                 // The F sharp of the middle octave is the overblow of hole 5 on the Richter harmonica.
                 "Richter",
                 "C",
                 "Richter C 2e 3-7 7/0/1/0"},
        RankCase{"CMajorBelowMiddleC",
                 0,
                 {{16}, {15}, {14}, {13}, {12}, {11}, {10}, {9}},
                 // An octave below the middle one the C harmonica would bend for A (3 draw) and F (2 draw):
                 // played an octave up it needs no bend. C is the twelfth position of a G harmonica.
                 "Richter",
                 "C",
                 "Richter C 1re 4-7 8/0/0/0",
                 "Richter",
                 "G",
                 "Richter G 12e 5-9 7/0/1/0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WayCase {
    const char* name;
    Written note;
    const char* fit; // on the C Richter harmonica
};

class WaysOnRichterC : public testing::TestWithParam<WayCase> {};

TEST_P(WaysOnRichterC, PlaysTheNoteAsPlayersDo) {
    const WayCase& c = GetParam();
    Tune tune(0, {c.note});
    const std::vector<HarmonicaFit> ranking = RankHarmonicas(tune.Pitches(), Delivered());
    const int at = RankOf(ranking, "Richter", "C");
    ASSERT_GE(at, 0);
    EXPECT_EQ(FitText(ranking[at]), c.fit);
}

// Overblows sound a semitone above the draw note of holes 1..6, overdraws a semitone above the blow note
// of holes 7..10; the ranking takes an overblow before a bend.
INSTANTIATE_TEST_SUITE_P(
    Notes, WaysOnRichterC,
    testing::Values(WayCase{"StraightG5", {5}, "Richter C 1re 6-6 1/0/0/0"},
                    WayCase{"EFlat5Overblow4", {7, 2}, "Richter C 1re 4-4 0/0/1/0"},
                    WayCase{"DFlat5Overdraw7", {8, 2}, "Richter C 1re 7-7 0/0/1/0"},
                    WayCase{"FSharp5Overblow5", {6, 1}, "Richter C 1re 5-5 0/0/1/0"},
                    WayCase{"BFlat5Overblow6", {3, 2}, "Richter C 1re 6-6 0/0/1/0"},
                    WayCase{"CSharp6Overdraw7", {2, 1}, "Richter C 1re 7-7 0/0/1/0"},
                    WayCase{"AFlat3OverblowsHole2AnOctaveUp", {18, 2}, "Richter C 1re 2-2 0/0/1/0"},
                    WayCase{"OffTheStaff", {19}, "Richter C 1re - 0/0/0/1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HarmonicaPosition, CountsFifthsFromTheHarmonicasKey) {
    struct Case {
        int keyClass, key, position;
    };
    for (const Case c : {Case{0, 0, 1}, Case{7, 0, 2}, Case{2, 0, 3}, Case{9, 0, 4}, Case{5, 0, 12},
                         Case{0, 5, 2}, Case{4, 9, 2}, Case{7, 7, 1}})
        EXPECT_EQ(PositionOf(c.keyClass, c.key), c.position) << c.keyClass << " on " << c.key;
    EXPECT_EQ(PositionText(1), "1re");
    EXPECT_EQ(PositionText(2), "2e");
    EXPECT_EQ(PositionText(12), "12e");
}

TEST(HarmonicaTunings, StandardTuningsComeFirstThenTheUsersOwn) {
    EXPECT_EQ(OrderedTuningNames({"Aaa", "Country", "Melody Maker", "Mon accordage", "Natural Minor",
                                  "Paddy Richter", "Richter"}),
              QStringList({"Richter", "Paddy Richter", "Country", "Natural Minor", "Melody Maker", "Aaa",
                           "Mon accordage"}));
    QStringList names;
    for (const RankedTuning& tuning : Delivered())
        names << tuning.name;
    EXPECT_EQ(names, QStringList({"Richter", "Paddy Richter", "Country", "Natural Minor", "Melody Maker"}));
}

// The user's own tunings rank beside the delivered ones; a file that is no tuning is left out.
TEST(HarmonicaTunings, TheUsersOwnTakePartAndUnreadableOnesAreLeftOut) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(DeliveredModelsFolder() + "Richter.md", folder.filePath("Richter.md")));
    ASSERT_TRUE(QFile::copy(DeliveredModelsFolder() + "Country.md", folder.filePath("Mon accordage.md")));
    QFile broken(folder.filePath("Cassé.md"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\\rtf1 pas un accordage}");
    broken.close();
    const std::vector<RankedTuning> tunings = ReadTunings(folder.path());
    QStringList names;
    for (const RankedTuning& tuning : tunings)
        names << tuning.name;
    EXPECT_EQ(names, QStringList({"Richter", "Mon accordage"}));
    Tune tune(1, {{10}, {9}, {8}, {7}, {6}, {5}, {4}, {3}});
    const std::vector<HarmonicaFit> ranking = RankHarmonicas(tune.Pitches(), tunings);
    ASSERT_EQ(ranking.size(), 24u);
    EXPECT_EQ(FitText(ranking[RankOf(ranking, "Mon accordage", "C")]), "Mon accordage C 2e 3-7 8/0/0/0");
}

// Every harmonica's model, built from its row, plays each note of a chromatic tune as the row counts it:
// the bends as bends, the overblows and the impossible notes without a hole (a model has no overblow).
TEST(HarmonicaModels, AgreeWithTheRankingNoteForNote) {
    Tune tune(1,
              {{12}, {11, 1}, {10, 2}, {9}, {8, 1}, {7, 2}, {6}, {5, 3}, {4, 2}, {3}, {2, 1}, {16}, {15, 2}});
    const std::vector<HarmonicaFit> ranking = RankHarmonicas(tune.Pitches(), Delivered());
    for (const HarmonicaFit& fit : ranking) {
        ModelState model;
        BuildFitModel(model, fit, Delivered()[fit.tuning].table);
        int bent = 0;
        int empty = 0;
        for (int i = 2; !tune.t.app.score.Partition[i].isEmpty(); ++i) {
            NoteBufferRecord buffer;
            LoadNoteBuffer(tune.t.app.score, i, buffer);
            const int sign =
                AccidentalForAutoTab(tune.t.app.score, tune.t.app.layout, buffer, i, tune.t.app.errors);
            TabFromNote(model, buffer.Position, sign);
            empty += model.AutoTabHoles.isEmpty() ? 1 : 0;
            bent += !model.AutoTabHoles.isEmpty() && model.AutoTabBend != 0 ? 1 : 0;
        }
        EXPECT_EQ(bent, fit.bent) << FitText(fit).toStdString();
        EXPECT_EQ(empty, fit.impossible + fit.overblown) << FitText(fit).toStdString();
        EXPECT_EQ(model.ModelName, fit.tuningName);
        EXPECT_EQ(model.ModelKey, KeyText(fit.key));
        EXPECT_EQ(model.ModelHoles, 10);
    }
}

TEST(HarmonicaRanking, PrintsOneLineAHarmonicaUnderTheColumnNames) {
    Tune tune(0, {{9}, {8}, {7}, {6}, {5}, {4}, {3}, {2}});
    const QStringList lines = RankingTable(RankHarmonicas(tune.Pitches(), Delivered())).split('\n');
    ASSERT_EQ(lines.size(), 1 + 60 + 1); // the last line ends too
    EXPECT_EQ(lines[0], "Accordage      Tonalité  Position  Trous  Directes  Tirées  Overblows  Impossibles");
    EXPECT_EQ(lines[1], "Richter               C       1re    4-7         8       0          0            0");
    EXPECT_TRUE(lines.last().isEmpty());
}

// Choosing a row through the application: the model in memory is that harmonica's, the score is
// re-tabulated for it, and one undo gives the score back.
class ChooseHarmonicaTest : public testing::Test {
protected:
    ChooseHarmonicaTest() : tune(1, {{10}, {9}, {8}, {7}, {6}, {5}, {4}, {3}}) {
        QDir().mkpath(tune.t.Path(QStringLiteral("Modèles")));
        for (const char* name : {"Richter", "Country"})
            QFile::copy(DeliveredModelsFolder() + name + ".md",
                        tune.t.Path(QStringLiteral("Modèles/%1.md").arg(QLatin1String(name))));
    }
    Tune tune;
    struct NoWindows : RetabWindows {
        void OpenWait(const QString&, const QString&) override {}
        void SetWaitProgress(int) override {}
        void CloseWait() override {}
        void RunWizard() override {}
    } windows;
};

TEST_F(ChooseHarmonicaTest, RetabsTheScoreForTheChosenHarmonicaInOneUndoStep) {
    Application& app = tune.t.app;
    const std::vector<QString> before = app.score.Partition;
    const HarmonicaRanking ranking = RankOpenScore(app);
    ASSERT_EQ(ranking.tunings.size(), 2u);
    const int country = RankOf(ranking.fits, "Country", "C");
    ASSERT_GE(country, 0);
    ASSERT_EQ(FitText(ranking.fits[country]), "Country C 2e 3-7 8/0/0/0");
    ChooseHarmonica(app, windows, ranking, ranking.fits[country]);
    EXPECT_EQ(app.model.ModelName, "Country");
    EXPECT_EQ(app.model.ModelKey, "C");
    QStringList tab;
    for (int i = 2; i <= 9; ++i) {
        const EventFields event = ReadEventRecord(app.score.Partition[i]);
        tab << event.Holes + (event.Breath == 1 ? "+" : "-");
    }
    EXPECT_EQ(tab, QStringList({"3-", "4+", "4-", "5+", "5-", "6+", "6-", "7-"}));
    EXPECT_TRUE(app.core.UndoEnabled);
    RestoreUndo(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, before);
}

} // namespace

// Tests of the delivered tunings: their notes and bends, and that the committed files are the writer's.
#include "brisforge/tunings/standard_tunings.h"

#include "brisforge/note_values.h"
#include "brisforge/tuning_file.h"

#include "brisforge/qstring_printer.h"
#include <QFile>

#include <gtest/gtest.h>
#include <map>

using namespace brisforge;

namespace {

std::map<QString, TuningValues> Tables() {
    std::map<QString, TuningValues> tables;
    for (const ReedLayout& layout : StandardReedLayouts()) {
        tables[layout.name] = TuningFromReeds(layout);
    }
    return tables;
}

// One row of a tuning chart as note names, "" where the hole has no such note.
QStringList Row(const TuningValues& table, int note) {
    QStringList row;
    for (int hole = 1; hole <= kDiatonicHoles; ++hole) {
        row << NoteLabelText(table.At(hole, note), "C");
    }
    return row;
}

struct ChartCase {
    const char* tuning;
    int note;
    QStringList names; // holes 1 to 10
};

class TuningChartTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(TuningChartTest, MatchesTheChart) {
    const ChartCase& c = GetParam();
    const auto tables = Tables();
    ASSERT_EQ(tables.count(c.tuning), 1u);
    EXPECT_EQ(Row(tables.at(c.tuning), c.note), c.names) << c.tuning << " note " << c.note;
}

// The charts of a harmonica in C; the names are those the drawing shows (F# for Gb, G# for Ab).
INSTANTIATE_TEST_SUITE_P(
    Charts, TuningChartTest,
    ::testing::Values(ChartCase{"Richter", NoteSbb, {"", "", "", "", "", "", "", "", "", "Bb"}},
                      ChartCase{"Richter", NoteSb, {"", "", "", "", "", "", "", "Eb", "F#", "B"}},
                      ChartCase{"Richter", NoteS, {"C", "E", "G", "C", "E", "G", "C", "E", "G", "C"}},
                      ChartCase{"Richter", NoteA, {"D", "G", "B", "D", "F", "A", "B", "D", "F", "A"}},
                      ChartCase{"Richter", NoteAb, {"C#", "F#", "Bb", "C#", "", "G#", "", "", "", ""}},
                      ChartCase{"Richter", NoteAbb, {"", "F", "A", "", "", "", "", "", "", ""}},
                      ChartCase{"Paddy Richter", NoteS, {"C", "E", "A", "C", "E", "G", "C", "E", "G", "C"}},
                      ChartCase{"Paddy Richter", NoteAb, {"C#", "F#", "Bb", "C#", "", "G#", "", "", "", ""}},
                      ChartCase{"Paddy Richter", NoteAbb, {"", "F", "", "", "", "", "", "", "", ""}},
                      ChartCase{"Country", NoteA, {"D", "G", "B", "D", "F#", "A", "B", "D", "F", "A"}},
                      ChartCase{"Country", NoteAb, {"C#", "F#", "Bb", "C#", "F", "G#", "", "", "", ""}},
                      ChartCase{"Country", NoteSb, {"", "", "", "", "", "", "", "Eb", "F#", "B"}},
                      ChartCase{
                          "Natural Minor", NoteS, {"C", "Eb", "G", "C", "Eb", "G", "C", "Eb", "G", "C"}},
                      ChartCase{"Natural Minor", NoteA, {"D", "G", "Bb", "D", "F", "A", "Bb", "D", "F", "A"}},
                      ChartCase{"Natural Minor", NoteAb, {"C#", "F#", "A", "C#", "E", "G#", "", "", "", ""}},
                      ChartCase{"Natural Minor", NoteAbb, {"", "F", "G#", "", "", "", "", "", "", ""}},
                      ChartCase{"Natural Minor", NoteSb, {"", "", "", "", "", "", "B", "", "F#", "B"}},
                      ChartCase{"Natural Minor", NoteSbb, {"", "", "", "", "", "", "", "", "", "Bb"}},
                      ChartCase{"Melody Maker", NoteS, {"C", "E", "A", "C", "E", "G", "C", "E", "G", "C"}},
                      ChartCase{"Melody Maker", NoteA, {"D", "G", "B", "D", "F#", "A", "B", "D", "F#", "A"}},
                      ChartCase{"Melody Maker", NoteAb, {"C#", "F#", "Bb", "C#", "F", "G#", "", "", "", ""}},
                      ChartCase{"Melody Maker", NoteSb, {"", "", "", "", "", "", "", "Eb", "", "B"}}),
    [](const auto& info) {
        std::string name = std::string(info.param.tuning) + "_" + std::to_string(info.param.note);
        std::erase(name, ' ');
        return name;
    });

TEST(StandardTunings, TheFiveTuningsAndOnlyTenHoles) {
    const auto tables = Tables();
    EXPECT_EQ(tables.size(), 5u);
    for (const auto& [name, table] : tables) {
        for (int hole = kDiatonicHoles + 1; hole <= kTuningHoles; ++hole) {
            for (int note = 1; note <= kNotesPerHole; ++note) {
                EXPECT_EQ(table.At(hole, note), 0) << name.toStdString() << " hole " << hole;
            }
        }
    }
}

TEST(StandardTunings, AHoleBendsOnOneBreathOnly) {
    for (const auto& [name, table] : Tables()) {
        for (int hole = 1; hole <= kDiatonicHoles; ++hole) {
            const bool blowBends = table.At(hole, NoteSb) != 0;
            const bool drawBends = table.At(hole, NoteAb) != 0;
            EXPECT_FALSE(blowBends && drawBends) << name.toStdString() << " hole " << hole;
            // A second bend needs a first.
            EXPECT_TRUE(table.At(hole, NoteSbb) == 0 || blowBends) << name.toStdString() << " hole " << hole;
            EXPECT_TRUE(table.At(hole, NoteAbb) == 0 || drawBends) << name.toStdString() << " hole " << hole;
        }
    }
}

// The delivered files are exactly what Brisforge writes for these tables; after a change of the tables,
// `cmake --build <build> --target brisforge_tunings_update` writes them again.
TEST(StandardTunings, CommittedFilesAreTheWritersOutput) {
    for (const ReedLayout& layout : StandardReedLayouts()) {
        const QString path = QString(BRIS_SOURCE_DIR) + "/data/Modèles/" + layout.name + ".md";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file.readAll(), TuningDocument(TuningFromReeds(layout))) << path.toStdString();
        TuningValues read;
        ASSERT_TRUE(ReadTuningFile(path, read));
        EXPECT_EQ(read, TuningFromReeds(layout)) << path.toStdString();
    }
}

} // namespace

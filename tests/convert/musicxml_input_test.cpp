// brisalto-convert's MusicXML input, run as a program: a MuseScore file imported with its tab from the
// model, the staves listed, and the failures told with exit code 1.
#include "core/event_record.h"
#include "core/score.h"
#include "files/document_file.h"
#include "files/score_text.h"
#include "score_output.h"
#include "support/build_folders.h"
#include "support/program_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// Starts the built converter on MusicXML files and judges it by its exit code, its two text
// streams and the score file it leaves. One test reads an imported score back record by record,
// another compares the list of staves in full. The failing runs share one parameterized test,
// which turns marked arguments into paths of a temporary folder, creates one input itself, and
// checks that no score was written.
const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");
const QString kFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/musicxml/import/");

TEST(MusicXmlInput, AMuseScoreArchiveBecomesAScoreTabbedForTheDeliveredHarmonica) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("air.bsl"));
    const ProgramRun run = RunProgram(kConverter, {kFixtures + QStringLiteral("ms_air_in_g.mxl"), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The run succeeds and still reports on the error stream, so the text there is a notice to the
    // user and not a failure.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("2 notes jouées avec une note plus haute")))
        << run.errors.toStdString();
    const std::vector<QString> partition = ReadScore(out);
    EXPECT_EQ(RecordFields(partition[0]).Text(0), QStringLiteral("Air en sol"));
    int events = 0;
    // Events start at record 2, after the properties and the signature, and end at the first empty
    // record: 15 events fill records 2 to 16, and record 17 stops the count. The loop relies on
    // that empty record being there.
    for (int r = 2; !partition[r].isEmpty(); ++r)
        ++events;
    EXPECT_EQ(events, 15);
    // G4 under the staff's second line is 2 draw on the C Richter, the last model of no settings.
    const EventFields first = ReadEventRecord(partition[2]);
    EXPECT_EQ(first.Position, 12);
    EXPECT_EQ(first.Holes, QStringLiteral("2"));
    EXPECT_EQ(first.Breath, 2);
}

TEST(MusicXmlInput, ListPartsPrintsEachStaff) {
    const ProgramRun run = RunProgram(
        kConverter, {kFixtures + QStringLiteral("jig_in_b_flat.musicxml"), QStringLiteral("--list-parts")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The comparison is exact, so standard output may hold nothing but the number, a tab, the name
    // with its note count and a newline. This file has the single staff 1, which is why the
    // failure case below asks for part 2.
    EXPECT_EQ(run.out, QStringLiteral("1\tHarmonica (13 notes)\n"));
}

struct FailureCase {
    std::string name;
    QStringList arguments; // "@out.bsl" stands for a file of the test's folder
    // A piece of the expected message, searched for in the error stream; the rest of the wording
    // is free.
    QString said;
};

class MusicXmlInputFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MusicXmlInputFailure, ExitsWithOneAndSaysWhy) {
    QTemporaryDir dir;
    QStringList arguments = GetParam().arguments;
    // Taken by reference, so the path replaces the marked argument in place: "@out.bsl" becomes
    // out.bsl inside this test's folder.
    for (QString& a : arguments)
        if (a.startsWith(QLatin1Char('@')))
            a = dir.filePath(a.mid(1));
    if (GetParam().name == "EntityBomb") {
        // This input is written here because its folder exists only while the test runs. The block
        // also matters: the file is flushed and closed when bomb goes out of scope, before the
        // converter opens it.
        QFile bomb(dir.filePath(QStringLiteral("bomb.musicxml")));
        ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
        bomb.write(
            "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
            "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><score-partwise><work><work-title>&b;</work-title></work>"
            "</score-partwise>");
    }
    const ProgramRun run = RunProgram(kConverter, arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(GetParam().said)) << run.errors.toStdString();
    // A failed import must not leave an output behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.bsl"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicXmlInputFailure,
    ::testing::Values(FailureCase{"PartPastTheLast",
                                  {kFixtures + QStringLiteral("jig_in_b_flat.musicxml"),
                                   QStringLiteral("@out.bsl"), QStringLiteral("--part"), QStringLiteral("2")},
                                  QStringLiteral("--list-parts")},
                      FailureCase{"MissingFile",
                                  {QStringLiteral("/nonexistent/air.musicxml"), QStringLiteral("@out.bsl")},
                                  QStringLiteral("/nonexistent/air.musicxml")},
                      FailureCase{"EntityBomb",
                                  {QStringLiteral("@bomb.musicxml"), QStringLiteral("@out.bsl")},
                                  QStringLiteral("déclare des entités")}),
    [](const auto& info) { return info.param.name; });

} // namespace

// The converter's exchange formats: MusicXML that MuseScore 3 reads back with the pitches and lengths of
// our MIDI export (fixtures written by tools/make_musicxml_fixtures.sh), and text tabs in and out.
#include "converter_run.h"
#include "support/program_run.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Runs the converter program on fixture scores and on small text tabs, then compares what it
// writes with stored files or expected notes. The fixture cases rest on each other: one shows that
// the stored MusicXML is what the converter writes today, the other that the MIDI files kept
// beside it hold the notes of the converter's own MIDI export. Melody turns a MIDI file into
// comparable text lines and ScoreOfArchive unpacks a compressed score. The text tab cases pass
// through a score file in a temporary folder, new for each test.
const QString kFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/convert/musicxml/");

// The melody of a MIDI file as mido reads it: "note N start S length L", start and length in quarter notes
// to the nearest 24th (MuseScore ends its notes a tick early).
QStringList Melody(const QString& midi) {
    const ProgramRun run =
        RunProgram(kPython, {QStringLiteral(BRIS_SOURCE_DIR "/tests/midi/read_midi.py"), midi});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Stands until a "format" line gives the file's own division, so that line has to come before
    // the notes it applies to.
    int division = 480;
    QStringList melody;
    for (const QString& line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList w = line.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("format")) {
            division = w[5].toInt();
        } else if (w[0] == QLatin1String("note") && w[2] == QLatin1String("0")) {
            // Rounding hides a note that ends a tick early: 479 ticks at division 480 give 23.95
            // twenty-fourths, rounded to 24, hence "1.000". Dividing by each file's own division
            // lets files of different resolutions compare equal.
            const auto quarters = [division](const QString& ticks) {
                return QString::number(std::round(ticks.toDouble() / division * 24) / 24, 'f', 3);
            };
            melody << QStringLiteral("note %1 start %2 length %3").arg(w[4], quarters(w[6]), quarters(w[8]));
        }
    }
    return melody;
}

// The score document inside an .mxl archive.
QByteArray ScoreOfArchive(const QString& path) {
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    // An archive that does not open gives empty bytes, which then differ from the score they are
    // compared with.
    if (zip == nullptr) {
        return QByteArray();
    }
    zip_stat_t stat;
    QByteArray bytes;
    // The size from the archive's directory sets the buffer before the read; without that entry
    // the result stays empty.
    if (zip_stat(zip, "score.musicxml", 0, &stat) == 0) {
        bytes.resize(static_cast<qsizetype>(stat.size));
        zip_file_t* file = zip_fopen(zip, "score.musicxml", 0);
        // A short or failed read is turned into an empty result, so half a document is never
        // handed back.
        if (zip_fread(file, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            bytes.clear();
        }
        zip_fclose(file);
    }
    zip_close(zip);
    return bytes;
}

// The parameter is the base name of a fixture and the suffix picks one of its files: "tune" with
// ".mxl.mid" is the MIDI file made from the compressed score.
class MuseScoreReadsOurMusicXml : public testing::TestWithParam<const char*> {
protected:
    QString Fixture(const char* suffix) const {
        return kFixtures + QLatin1String(GetParam()) + QLatin1String(suffix);
    }
    QTemporaryDir dir;
};

TEST_P(MuseScoreReadsOurMusicXml, TheFixturesAreWhatTheConverterWritesNow) {
    const QString plain = dir.filePath(QStringLiteral("out.musicxml"));
    const QString compressed = dir.filePath(QStringLiteral("out.mxl"));
    ASSERT_EQ(RunConverterProgram({Fixture(".bsl"), plain}).exitCode, 0);
    ASSERT_EQ(RunConverterProgram({Fixture(".bsl"), compressed}).exitCode, 0);
    EXPECT_EQ(ReadOutput(plain), ReadOutput(Fixture(".musicxml"))) << "run tools/make_musicxml_fixtures.sh";
    // The unpacked documents are compared rather than the archives, whose bytes may differ by such
    // things as entry times.
    EXPECT_EQ(ScoreOfArchive(compressed), ReadOutput(Fixture(".musicxml")));
    EXPECT_EQ(ScoreOfArchive(Fixture(".mxl")), ReadOutput(Fixture(".musicxml")));
}

TEST_P(MuseScoreReadsOurMusicXml, WithThePitchesAndLengthsOfOurMidiExport) {
    const QString ours = dir.filePath(QStringLiteral("ours.mid"));
    ASSERT_EQ(RunConverterProgram({Fixture(".bsl"), ours}).exitCode, 0);
    const QStringList expected = Melody(ours);
    // Without a minimum, two empty melodies would pass as equal.
    ASSERT_GT(expected.size(), 10);
    EXPECT_EQ(Melody(Fixture(".musicxml.mid")), expected);
    EXPECT_EQ(Melody(Fixture(".mxl.mid")), expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MuseScoreReadsOurMusicXml, testing::Values("tune", "jig"),
                         [](const auto& info) { return std::string(info.param); });

class TextTabConversion : public testing::Test {
protected:
    // The name is fixed, so a second call in the same test replaces the first tab.
    QString Tab(const QByteArray& text) {
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        EXPECT_TRUE(WriteOutput(path, text));
        return path;
    }
    QTemporaryDir dir;
    // Declared after dir because its initialiser uses dir, and members are initialised in the
    // order they are declared.
    const QString score = dir.filePath(QStringLiteral("out.bsl"));
};

TEST_F(TextTabConversion, ComesInAndGoesOutAsTheSameTab) {
    // The comparison is byte for byte, so this text has to be spelled and spaced as the converter
    // writes tabs, down to the blank line and the last line end.
    const QByteArray text = "Oh <Susanna>\n\n4 -4 5 -5 | 6 -6 -3' -3'' | (4 5) -(3 4) 5w -6/ | 4 4 |\n";
    ASSERT_EQ(RunConverterProgram({Tab(text), score}).exitCode, 0);
    const QString back = dir.filePath(QStringLiteral("back.txt"));
    const ConverterRun run = RunConverterProgram({score, back});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(ReadOutput(back), text);
}

TEST_F(TextTabConversion, OverblowsComeInWithAWarningNamingThem) {
    const ConverterRun run = RunConverterProgram({Tab("4 4o 6od"), score});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList lines = ConverterLines(run);
    // Columns count from 1: in "4 4o 6od" the overblows start at 3 and 6. The plain 4 must raise
    // no line of its own.
    ASSERT_EQ(lines.size(), 2) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("ligne 1, colonne 3 : « 4o »")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("ligne 1, colonne 6 : « 6od »")));
}

TEST_F(TextTabConversion, AnUnknownTokenIsReportedWithItsPlaceAndWritesNothing) {
    const ConverterRun run = RunConverterProgram({Tab("4 -4\n5 x5 -5"), score});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ligne 2, colonne 3 : « x5 »")))
        << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(score));
}

TEST_F(TextTabConversion, ATabWithoutNotesIsRefused) {
    const ConverterRun run = RunConverterProgram({Tab("Un titre seul\n\n| |\n"), score});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no note to import"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(score));
}

TEST_F(TextTabConversion, TakesTheModelItIsGiven) {
    // A model whose only cell plays hole 4 blown as the A of staff position 11.
    QString model = QStringLiteral("Un trou¤C¤10¤");
    // The text above holds fields 1 to 3. Fields 67 (4 + 9 * 7) and 68 get a value, the first two
    // of the eighth group of nine; the other 151 stay empty but keep their separators, since a
    // field is found by its place.
    for (int field = 4; field <= 156; ++field) {
        model += (field == 4 + 9 * 7   ? QStringLiteral("4")
                  : field == 5 + 9 * 7 ? QStringLiteral("1")
                                       : QString()) +
                 QStringLiteral("¤");
    }
    const QString modelPath = dir.filePath(QStringLiteral("un trou.hm2"));
    ASSERT_TRUE(WriteOutput(modelPath, model.toUtf8()));
    ASSERT_EQ(RunConverterProgram({Tab("4"), score, QStringLiteral("--model"), modelPath}).exitCode, 0);
    const QString mid = dir.filePath(QStringLiteral("out.mid"));
    ASSERT_EQ(RunConverterProgram({score, mid}).exitCode, 0);
    EXPECT_EQ(Melody(mid), QStringList{"note 69 start 0.000 length 1.000"});
    // The delivered C Richter plays it as C5.
    ASSERT_EQ(RunConverterProgram({Tab("4"), score}).exitCode, 0);
    // Both out.bsl and out.mid are written again here, so the second melody comes from the import
    // without --model.
    ASSERT_EQ(RunConverterProgram({score, mid}).exitCode, 0);
    EXPECT_EQ(Melody(mid), QStringList{"note 72 start 0.000 length 1.000"});
}

TEST_F(TextTabConversion, AModelThatCannotBeReadStopsTheImport) {
    const ConverterRun run = RunConverterProgram(
        {Tab("4"), score, QStringLiteral("--model"), dir.filePath(QStringLiteral("none.hm2"))});
    EXPECT_EQ(run.exitCode, 1);
    // The message has to name the missing model, not the tab, which is fine.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("none.hm2"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(score));
}

} // namespace

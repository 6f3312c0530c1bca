// Our own MIDI files as MuseScore 3 reads them: the time signature, the tempo and every bar with its
// note values and pitches, from the committed score MuseScore wrote and from mscore3 run on the spot.
#include "support/build_folders.h"
#include "support/program_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

const QString kFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/convert/fixtures/musescore_reads/");
const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");
const QString kMuseScore = QStringLiteral("/usr/bin/mscore3");

// What a MuseScore score says: "3/4", the tempo in quarters a minute, and each bar as its chords and rests
// ("dotted quarter 81", "eighth rest"), in order.
struct ReadScore {
    QString timeSignature;
    long tempo = 0;
    QStringList bars;
};

// The value of a chord or rest: its dots, then its duration type.
QString NoteValue(int dots, const QString& durationType) {
    return (dots == 1   ? QStringLiteral("dotted ")
            : dots == 2 ? QStringLiteral("double-dotted ")
                        : QString()) +
           durationType;
}

// Reads a chord or rest element up to its end: its value and, for a chord, its pitches.
QString ReadDurationElement(QXmlStreamReader& xml) {
    const bool rest = xml.name() == QLatin1String("Rest");
    int dots = 0;
    QString durationType;
    QStringList pitches;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("dots")) {
                dots = xml.readElementText().toInt();
            } else if (xml.name() == QLatin1String("durationType")) {
                durationType = xml.readElementText();
            } else if (xml.name() == QLatin1String("pitch")) {
                pitches << xml.readElementText();
            } else {
                ++depth;
            }
        }
    }
    const QString value = NoteValue(dots, durationType);
    return rest ? value + QStringLiteral(" rest") : value + QLatin1Char(' ') + pitches.join(QLatin1Char('+'));
}

ReadScore ReadMuseScore(const QString& path) {
    ReadScore score;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return score;
    }
    QXmlStreamReader xml(&file);
    QString sigN;
    QStringList bar;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("Measure")) {
            score.bars << bar.join(QStringLiteral(", "));
            bar.clear();
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("sigN")) {
            sigN = xml.readElementText();
        } else if (xml.name() == QLatin1String("sigD")) {
            score.timeSignature = sigN + QLatin1Char('/') + xml.readElementText();
        } else if (xml.name() == QLatin1String("tempo")) {
            // MuseScore counts quarters a second.
            score.tempo = std::lround(xml.readElementText().toDouble() * 60);
        } else if (xml.name() == QLatin1String("Chord") || xml.name() == QLatin1String("Rest")) {
            bar << ReadDurationElement(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return score;
}

struct ReadingCase {
    const char* name; // of the fixture files, without their suffix
    QString timeSignature;
    long tempo;
    QStringList bars;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class MuseScoreReadingTest : public testing::TestWithParam<ReadingCase> {
protected:
    QString Fixture(const char* suffix) const {
        return kFixtures + QString::fromLatin1(GetParam().name) + suffix;
    }
    void ExpectReadAsWritten(const ReadScore& read) const {
        EXPECT_EQ(read.timeSignature, GetParam().timeSignature);
        EXPECT_EQ(read.tempo, GetParam().tempo);
        EXPECT_EQ(read.bars, GetParam().bars) << read.bars.join(QStringLiteral(" | ")).toStdString();
    }
};

// The committed MIDI file is the one the converter writes today, so what MuseScore read in it holds now.
TEST_P(MuseScoreReadingTest, TheCommittedMidiFileIsWhatWeWrite) {
    QTemporaryDir dir;
    const QString mid = dir.filePath(QStringLiteral("score.mid"));
    const ProgramRun convert = RunProgram(kConverter, {Fixture(".bsl"), mid});
    ASSERT_EQ(convert.exitCode, 0) << convert.errors.toStdString();
    QFile written(mid);
    QFile committed(Fixture(".mid"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), committed.readAll())
        << "tools/make_musescore_reading_fixtures.sh writes the fixtures again";
}

TEST_P(MuseScoreReadingTest, TheCommittedMuseScoreReadingHasTheValuesTempoAndBars) {
    ExpectReadAsWritten(ReadMuseScore(Fixture(".mscx")));
}

// MuseScore 3 reads the file the converter writes now, on the spot (0.1 s a file).
TEST_P(MuseScoreReadingTest, MuseScoreReadsWhatTheConverterWrites) {
    ASSERT_TRUE(QFile::exists(kMuseScore)) << "install musescore3 (tools/install-deps.sh)";
    QTemporaryDir dir;
    const QString mid = dir.filePath(QStringLiteral("score.mid"));
    const ProgramRun convert = RunProgram(kConverter, {Fixture(".bsl"), mid});
    ASSERT_EQ(convert.exitCode, 0) << convert.errors.toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // MuseScore keeps its settings under the home folder: a throw-away one.
    environment.insert(QStringLiteral("HOME"), dir.path());
    const QString mscx = dir.filePath(QStringLiteral("score.mscx"));
    const ProgramRun museScore = RunProgram(kMuseScore, {QStringLiteral("-o"), mscx, mid}, environment);
    ASSERT_EQ(museScore.exitCode, 0) << museScore.errors.toStdString();
    ExpectReadAsWritten(ReadMuseScore(mscx));
}

// The bars of the two tunes, whatever their tempo.
const QStringList kWaltzBars = {QStringLiteral("half 72, quarter 74"),
                                QStringLiteral("dotted half 76"),
                                QStringLiteral("quarter 79, eighth 77, eighth 76, quarter 74"),
                                QStringLiteral("quarter rest, half 72"),
                                QStringLiteral("dotted quarter 81, eighth 79, quarter 77"),
                                QStringLiteral("16th 76, 16th 74, 16th 72, 16th 74, half 76"),
                                QStringLiteral("eighth rest, eighth 71, quarter 69, quarter 67"),
                                QStringLiteral("dotted half 72")};
const QStringList kJigBars = {
    QStringLiteral("quarter 67, eighth 71, quarter 74, eighth 71"),
    QStringLiteral("dotted quarter 72, dotted quarter 69"),
    QStringLiteral("eighth 67, eighth 69, eighth 71, quarter 72, eighth 74"),
    QStringLiteral("dotted quarter 76, eighth rest, eighth 74, eighth 72"),
    QStringLiteral("16th 71, 16th 72, 16th 74, 16th 72, eighth 71, quarter 69, eighth 67"),
    QStringLiteral("dotted half 67")};

INSTANTIATE_TEST_SUITE_P(Scores, MuseScoreReadingTest,
                         testing::Values(ReadingCase{"valse_72_3-4", QStringLiteral("3/4"), 72, kWaltzBars},
                                         ReadingCase{"valse_160_3-4", QStringLiteral("3/4"), 160, kWaltzBars},
                                         ReadingCase{"gigue_160_6-8", QStringLiteral("6/8"), 160, kJigBars},
                                         ReadingCase{"gigue_72_6-8", QStringLiteral("6/8"), 72, kJigBars}),
                         [](const testing::TestParamInfo<ReadingCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace

// MIDI files written by abc2midi, LilyPond and MuseScore 3 from the same tunes (fixtures/tunes/, made by
// tools/make_midi_import_fixtures.sh from the sources beside them): each imports with the pitches, starts
// and lengths its tune holds, its tempo, time signature and key.
#include "import_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <string>

namespace import_test {
namespace {

const QString kTunes = QStringLiteral(BRIS_SOURCE_DIR "/tests/midi_import/fixtures/tunes/");

QByteArray ReadFixture(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The notes of <tune>.notes: start, length, pitch and "grace".
std::vector<Sounded> TuneNotes(const QString& tune) {
    std::vector<Sounded> notes;
    const QStringList lines = QString::fromLatin1(ReadFixture(kTunes + tune + QStringLiteral(".notes")))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char(' '));
        notes.push_back({f[0].toLongLong(), f[1].toLongLong(), f[2].toInt(), f.size() > 3});
    }
    return notes;
}

struct TuneCase {
    std::string name;
    const char* tune;
    const char* writer; // abc, ly, mscore
    int tempo;
    int beats;
    int unit;
    int fifths;
};

class ExternalTuneTest : public ::testing::TestWithParam<TuneCase> {};

TEST_P(ExternalTuneTest, ImportsTheTuneAsWritten) {
    const TuneCase& c = GetParam();
    const QString tune = QLatin1String(c.tune);
    const QByteArray bytes =
        ReadFixture(kTunes + tune + QLatin1Char('_') + QLatin1String(c.writer) + QStringLiteral(".mid"));
    const ImportedTrack track = ImportBytes(bytes);
    EXPECT_EQ(track.tempo, c.tempo);
    EXPECT_EQ(track.beats, c.beats);
    EXPECT_EQ(track.unit, c.unit);
    EXPECT_EQ(track.fifths, c.fifths);
    EXPECT_EQ(track.chordNotesLeftOut, 0);
    EXPECT_EQ(track.octaveShift, 0);
    EXPECT_EQ(track.notesMoved, 0);
    const int64_t bar = int64_t(c.beats) * 4 * kUnitsPerQuarter / c.unit;
    EXPECT_EQ(TotalUnits(track.records) % bar, 0);
    const std::vector<Sounded> expected = TuneNotes(tune);
    const std::vector<Sounded> imported = SoundedNotes(track.records, track.fifths, bar);
    ASSERT_EQ(imported.size(), expected.size());
    int wrong = 0;
    for (size_t i = 0; i < expected.size() && wrong < 10; ++i) {
        if (!(imported[i] == expected[i])) {
            ADD_FAILURE() << "note " << i << ": " << imported[i] << " instead of " << expected[i];
            ++wrong;
        }
    }
}

#define TUNE_BY_ALL(Name, tune, tempo, beats, unit, fifths)                                                  \
    TuneCase{Name "ByAbc2midi", tune, "abc", tempo, beats, unit, fifths},                                    \
        TuneCase{Name "ByLilyPond", tune, "ly", tempo, beats, unit, fifths}, TuneCase {                      \
        Name "ByMuseScore", tune, "mscore", tempo, beats, unit, fifths                                       \
    }

INSTANTIATE_TEST_SUITE_P(Writers, ExternalTuneTest,
                         ::testing::Values(TUNE_BY_ALL("Melody200", "melody200", 100, 4, 4, 1),
                                           TUNE_BY_ALL("Jig68", "jig68", 110, 6, 8, 2),
                                           TUNE_BY_ALL("Waltz34TiedOverBars", "waltz34", 132, 3, 4, 1),
                                           TUNE_BY_ALL("FlatKey", "flatkey", 90, 4, 4, -2),
                                           TUNE_BY_ALL("Triplets", "triplets", 96, 4, 4, 0),
                                           TuneCase{"GraceNotesByAbc2midi", "grace", "abc", 100, 4, 4, 0},
                                           TuneCase{"GraceNotesByLilyPond", "grace", "ly", 100, 4, 4, 0},
                                           TUNE_BY_ALL("Track2000", "long2000", 120, 4, 4, 0)),
                         [](const auto& info) { return info.param.name; });

// MuseScore 3 plays a grace note before a noire as a croche and the noire as the croche after it: its
// file holds two croches, and they come in as the file holds them.
TEST(ExternalTune, MuseScoresGraceNotesComeInAsItPlaysThem) {
    const ImportedTrack track = ImportBytes(ReadFixture(kTunes + QStringLiteral("grace_mscore.mid")));
    const std::vector<Sounded> notes = SoundedNotes(track.records, track.fifths, 48);
    ASSERT_GE(notes.size(), 3u);
    EXPECT_EQ(notes[0], (Sounded{0, 6, 74, false}));
    EXPECT_EQ(notes[1], (Sounded{6, 6, 72, false}));
    EXPECT_EQ(notes[2], (Sounded{12, 12, 76, false}));
}

// Every file of the fuzz corpus, valid or grouped by fault, reads and imports within the score.
TEST(FuzzCorpus, EveryFileImportsWithinTheScore) {
    QDirIterator files(QStringLiteral(BRIS_SOURCE_DIR "/fuzz/corpus/midi_import"), QDir::Files,
                       QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const SmfFile file = ReadSmf(ReadFixture(path));
        for (const ImportEntry& entry : ListEntries(file)) {
            const ImportedTrack track = ImportTrack(file, entry, kImportCapacity);
            EXPECT_LE(track.records.size(), size_t(kImportCapacity)) << path.toStdString();
        }
        ++count;
    }
    EXPECT_GE(count, 10);
}

} // namespace
} // namespace import_test

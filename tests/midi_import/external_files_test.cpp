// MIDI files written by LilyPond and MuseScore 3 (fixtures/, made by tools/make_midi_import_fixtures.sh
// from the sources beside them), scanned and imported with the import's rules.
#include "import_fixture.h"
#include "midi_import/midi_scan.h"
#include "midi_import/track_import.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

namespace import_test {
namespace {

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(BRIS_SOURCE_DIR "/tests/midi_import/fixtures/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

struct Expected {
    int kind;
    bool dotted;
    int pitch; // the note of the source, as written there
};

struct ExternalCase {
    std::string name;
    const char* file;
    int channel;
    std::vector<QString> listed;
    QString label;
    // The octave the import moves the notes by (it chooses the octave from the lowest note).
    int shift;
    std::vector<Expected> events;
};

class ExternalFileTest : public ::testing::TestWithParam<ExternalCase> {};

TEST_P(ExternalFileTest, ListsTheTracks) {
    const MidiScan scan = ScanMidiFile(Fixture(GetParam().file));
    EXPECT_EQ(ListedTracks(scan), GetParam().listed);
    EXPECT_EQ(FileLabel(scan, QString::fromLatin1(GetParam().file)), GetParam().label);
}

TEST_P(ExternalFileTest, ImportsTheKindsDotsRestsAndPitchesTheRulesGive) {
    const ImportedTrack track = ImportTrack(Fixture(GetParam().file), GetParam().channel);
    const std::vector<ImportedEvent> events = ReadAll(track.records);
    ASSERT_EQ(events.size(), GetParam().events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const Expected& expected = GetParam().events[i];
        EXPECT_FALSE(events[i].rest) << "event " << i;
        EXPECT_EQ(events[i].kind, expected.kind) << "event " << i;
        EXPECT_EQ(events[i].dotted, expected.dotted) << "event " << i;
        EXPECT_EQ(PitchOf(events[i].position, events[i].sharp), expected.pitch + GetParam().shift)
            << "event " << i;
    }
}

// LilyPond: 384 ticks a quarter, note-offs as note-ons of velocity 0 with their status byte. The raw
// two-byte deltas over 480: croche 81 40 -> 68.9 (69, the shortest, one step), noire 83 00 -> 69.9 (two
// steps), dotted noire 84 40 -> 70.5 and blanche 86 00 -> 71.5 (both three steps: a dotted noire), ronde
// 8C 00 -> 74.7 (seven steps, no kind: a noire). The rest before c'' is the delay 83 00, whose last byte
// is 00: no rest. Lowest note 60: the notes come one octave lower.
const ExternalCase kLilyPondMelody{"LilyPondMelody",
                                   "lilypond_melody.mid",
                                   0,
                                   {QStringLiteral("Harmonica:")},
                                   QStringLiteral("Air"),
                                   -12,
                                   {{3, false, 60},
                                    {3, false, 62},
                                    {2, false, 64},
                                    {2, true, 65},
                                    {3, false, 67},
                                    {2, true, 69},
                                    {2, true, 67},
                                    {2, false, 72},
                                    {2, false, 71},
                                    {2, false, 69},
                                    {2, false, 67}}};

// LilyPond, two staves on channels 1 and 2. The melody: croches one step, noires two, the blanche three (a
// dotted noire); lowest note 72, two octaves lower.
const ExternalCase kLilyPondChant{"LilyPondSecondStaffChant",
                                  "lilypond_two_staves.mid",
                                  0,
                                  {QStringLiteral("Chant:"), QStringLiteral("Basse:")},
                                  QStringLiteral("Duo"),
                                  -24,
                                  {{3, false, 72},
                                   {3, false, 74},
                                   {3, false, 76},
                                   {3, false, 77},
                                   {2, false, 79},
                                   {2, false, 79},
                                   {3, false, 81},
                                   {3, false, 79},
                                   {3, false, 77},
                                   {3, false, 76},
                                   {2, true, 74}}};

// The bass has only blanches: the shortest duration is one step, a croche. Lowest note 53 (F3): in place.
const ExternalCase kLilyPondBasse{"LilyPondSecondStaffBasse",
                                  "lilypond_two_staves.mid",
                                  1,
                                  {QStringLiteral("Chant:"), QStringLiteral("Basse:")},
                                  QStringLiteral("Duo"),
                                  0,
                                  {{3, false, 60}, {3, false, 55}, {3, false, 53}, {3, false, 55}}};

// MuseScore 3: 480 ticks a quarter, running status, each note one tick short and the next one after a
// delta of 01 (read as the byte before the next note). 81 6F -> 69 (croche), 83 5F -> 70 (noire),
// 85 4F -> 71 (dotted noire), 87 3F -> 72 (blanche), 8E 7F -> 76 (ronde): the same kinds as written.
// No track names: the first track is listed by number and the file by its name.
const ExternalCase kMuseScoreMelody{"MuseScoreMelody",
                                    "musescore_melody.mid",
                                    0,
                                    {QStringLiteral("Piste 1")},
                                    QStringLiteral("musescore_melody.mid"),
                                    -12,
                                    {{3, false, 60},
                                     {3, false, 62},
                                     {2, false, 64},
                                     {2, true, 65},
                                     {3, false, 67},
                                     {1, false, 69},
                                     {1, false, 67},
                                     {2, false, 72},
                                     {2, false, 72},
                                     {2, false, 71},
                                     {2, false, 69},
                                     {0, false, 67}}};

INSTANTIATE_TEST_SUITE_P(Files, ExternalFileTest,
                         ::testing::Values(kLilyPondMelody, kLilyPondChant, kLilyPondBasse, kMuseScoreMelody),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace import_test

namespace import_test {
namespace {

// Every file of the fuzz corpus, valid or grouped by fault, scans and imports within the limits.
TEST(FuzzCorpus, EveryFileImportsWithinTheLimits) {
    QDirIterator files(QStringLiteral(BRIS_SOURCE_DIR "/fuzz/corpus/midi_import"), QDir::Files,
                       QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(ScanMidiFile(bytes).MidiFileSize, bytes.size());
        for (int channel = 0; channel < 16; ++channel) {
            EXPECT_LE(ImportTrack(bytes, channel).records.size(), 100u) << file.fileName().toStdString();
        }
        ++count;
    }
    EXPECT_GE(count, 10);
}

} // namespace
} // namespace import_test

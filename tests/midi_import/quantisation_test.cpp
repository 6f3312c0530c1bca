// The quantisation rules as a table: files of notes in ticks, and the records the import writes for them
// (kind, dot, triplet, rest, tie), with every bar whole.
#include "import_fixture.h"
#include "midi_bytes_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace import_test {
namespace {

// Turns tables of notes in ticks into MIDI files, imports them and compares the records with a
// short text. FileOf sorts the note-ons and note-offs of a case into one track, ImportBytes
// quantises it, and Token spells each record read back, so that one string shows the whole result.
// Apart from the text, each case must also fill its bars exactly, which catches a lost or doubled
// length.
struct Tick {
    int start;
    int length;
    int pitch = 72;
};

struct QuantisationCase {
    std::string name;
    int ticksPerQuarter;
    int beats;
    // The beat unit as a power of two, as the time signature event holds it: 2 is a quarter, 3 an
    // eighth.
    int power;
    std::vector<Tick> notes;
    // Each record: "n" a note or "r" a rest, the kind, "." dotted, "t" triplet, "~" tied to the one before.
    QString records;
};

// The marks follow in a fixed order, dot, triplet, tie, and the expected texts must keep to it: a
// dotted half rest is "r1.", a tied quarter "n2~". The slur flag of a record is what marks the tie
// here.
QString Token(const ImportedEvent& e) {
    QString token = (e.rest ? QStringLiteral("r") : QStringLiteral("n")) + QString::number(e.kind);
    if (e.dotted) {
        token += QLatin1Char('.');
    }
    if (e.triplet) {
        token += QLatin1Char('t');
    }
    if (e.slur) {
        token += QLatin1Char('~');
    }
    return token;
}

QByteArray FileOf(const QuantisationCase& c) {
    // The signature stands at delta 0, so the first note's delta is still counted from tick 0.
    QByteArray events = TimeSignatureEvent(c.beats, c.power);
    // Note-ons and note-offs in time order, each a delta from the event before.
    std::vector<std::pair<int, QByteArray>> timed;
    for (const Tick& t : c.notes) {
        timed.push_back({t.start, B({0x90, t.pitch, 0x64})});
        timed.push_back({t.start + t.length, B({0x80, t.pitch, 0x40})});
    }
    // Most cases repeat pitch 72 without a gap, so the release of one note and the start of the
    // next share a tick and a pitch. With the note-on first, that release could be taken for the
    // end of the new note. The sort is stable, so chord notes starting together keep the order of
    // the table. The cast to char matters where char is signed: the stored byte is then -128, not
    // 128.
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) {
        // Offs before ons at the same tick.
        return a.first < b.first ||
               (a.first == b.first && a.second[0] == char(0x80) && b.second[0] != char(0x80));
    });
    int at = 0;
    for (const auto& [tick, bytes] : timed) {
        // The sort keeps tick - at from falling below zero; on a negative number the shifting loop
        // of VarLen would not come to an end.
        events += VarLen(tick - at) + bytes;
        at = tick;
    }
    return Header(0, 1, c.ticksPerQuarter) + Track(events);
}

class QuantisationTest : public ::testing::TestWithParam<QuantisationCase> {};

TEST_P(QuantisationTest, WritesTheValuesOfTheScore) {
    const QuantisationCase& c = GetParam();
    const ImportedTrack track = ImportBytes(FileOf(c));
    QStringList tokens;
    for (const ImportedEvent& e : ReadAll(track.records)) {
        tokens << Token(e);
    }
    // One comparison of the whole text also catches a record too many or too few, and shows both
    // lines on failure.
    EXPECT_EQ(tokens.join(QLatin1Char(' ')), c.records);
    // The shift comes after the products: 6/8 gives 6 x 4 >> 3 = 3 quarters, 4/4 gives 4 x 4 >> 2
    // = 4. This is why a case ending early expects closing rests, such as the r1. of "Dots".
    const int64_t bar = int64_t(c.beats) * 4 * kUnitsPerQuarter >> c.power;
    EXPECT_EQ(TotalUnits(track.records) % bar, 0) << "the last bar is not whole";
}

// 480 divides evenly by 3 and by 6, so triplet croches (160) and triplet doubles croches (80) are
// whole numbers of ticks.
const int Q = 480;

// Two rules need their sums. A length without a sign of its own is split and tied: 1200 ticks are
// 960 + 240, "n1 n3~". A note over a bar line is split there: 960 ticks from 1440 in a bar of 1920
// give 480 on each side, "n2 n2~". Kind 5, the grace note, takes no time in the bar: "n5 n2 n2 n2
// n2" is one bar of 4/4. A gap of one tick makes no rest, but one of 240 does.
INSTANTIATE_TEST_SUITE_P(
    Rules, QuantisationTest,
    ::testing::Values(
        QuantisationCase{"RondeToDoubleCroche",
                         Q,
                         4,
                         2,
                         {{0, 1920},
                          {1920, 960},
                          {2880, 960},
                          {3840, 480},
                          {4320, 240},
                          {4560, 240},
                          {4800, 120},
                          {4920, 120},
                          {5040, 120},
                          {5160, 120},
                          {5280, 480}},
                         "n0 n1 n1 n2 n3 n3 n4 n4 n4 n4 n2"},
        QuantisationCase{
            "Dots",
            Q,
            4,
            2,
            {{0, 1440}, {1440, 480}, {1920, 720}, {2640, 240}, {2880, 960}, {3840, 360}, {4200, 120}},
            "n1. n2 n2. n3 n1 n3. n4 r1."},
        QuantisationCase{"TripletsOfCrochesAndDoubles",
                         Q,
                         4,
                         2,
                         {{0, 160},
                          {160, 160},
                          {320, 160},
                          {480, 80},
                          {560, 80},
                          {640, 80},
                          {720, 80},
                          {800, 80},
                          {880, 80},
                          {960, 960}},
                         "n3t n3t n3t n4t n4t n4t n4t n4t n4t n1"},
        QuantisationCase{
            "TripletsOfNoiresAndBlanches",
            Q,
            4,
            2,
            {{0, 320}, {320, 320}, {640, 320}, {960, 960}, {1920, 640}, {2560, 640}, {3200, 640}},
            "n2t n2t n2t n1 n1t n1t n1t"},
        QuantisationCase{
            "NotesATickShortOrLong", Q, 4, 2, {{0, 479}, {480, 479}, {961, 478}, {1439, 482}}, "n2 n2 n2 n2"},
        QuantisationCase{"LilyPondTicks", 384, 4, 2, {{0, 768}, {768, 768}, {1536, 1536}}, "n1 n1 n0"},
        QuantisationCase{
            "TieAcrossTheBarLine",
            Q,
            4,
            2,
            {{0, 480}, {480, 480}, {960, 480}, {1440, 960}, {2400, 480}, {2880, 480}, {3360, 480}},
            "n2 n2 n2 n2 n2~ n2 n2 n2"},
        QuantisationCase{"FiveEighths", Q, 4, 2, {{0, 1200}, {1200, 240}, {1440, 480}}, "n1 n3~ n3 n2"},
        QuantisationCase{
            "RestsOfTheirOwnLengths", Q, 4, 2, {{0, 480}, {960, 240}, {1440, 480}}, "n2 r2 n3 r3 n2"},
        QuantisationCase{"ALeadingRestAndTheLastBarFilled", Q, 4, 2, {{480, 480}}, "r2 n2 r1"},
        QuantisationCase{"AStaccatoNoteLeavesARest", Q, 2, 2, {{0, 240}, {480, 480}}, "n3 r3 n2"},
        QuantisationCase{"GraceNoteAddingItsTime",
                         Q,
                         4,
                         2,
                         {{0, 60, 74}, {60, 480}, {540, 480}, {1020, 480}, {1500, 480}},
                         "n5 n2 n2 n2 n2"},
        QuantisationCase{"GraceNoteTakingTimeFromTheNoteAfterIt",
                         Q,
                         4,
                         2,
                         {{0, 30, 74}, {30, 450}, {480, 480}, {960, 480}, {1440, 480}},
                         "n5 n2 n2 n2 n2"},
        QuantisationCase{"GraceNoteTakingTimeFromTheNoteBeforeIt",
                         Q,
                         4,
                         2,
                         {{0, 420}, {420, 60, 74}, {480, 480}, {960, 480}, {1440, 480}},
                         "n2 n5 n2 n2 n2"},
        QuantisationCase{"ThreeFour",
                         Q,
                         3,
                         2,
                         {{0, 480}, {480, 960}, {1440, 1440}, {2880, 480}, {3360, 960}},
                         "n2 n1 n1. n2 n1"},
        QuantisationCase{
            "ThreeFourTiedOverTheBar", Q, 3, 2, {{0, 960}, {960, 960}, {1920, 960}}, "n1 n2 n2~ n1"},
        QuantisationCase{"SixEight",
                         Q,
                         6,
                         3,
                         {{0, 240}, {240, 240}, {480, 240}, {720, 720}, {1440, 1440}},
                         "n3 n3 n3 n2. n1."},
        QuantisationCase{"ChordsKeepTheirHighestNote",
                         Q,
                         2,
                         2,
                         {{0, 480, 60}, {0, 480, 64}, {2, 480, 67}, {480, 480, 62}},
                         "n2 n2"},
        QuantisationCase{
            "AnOverlappingNoteEndsWhereTheNextStarts", Q, 2, 2, {{0, 720}, {480, 480}}, "n2 n2"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace import_test

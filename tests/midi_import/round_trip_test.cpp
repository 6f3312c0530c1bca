// Scores within what the import can represent, written by CreateMidi and imported back: the same kinds,
// dots and pitches (the import chooses the octave, so the pitches move together by whole octaves).
#include "import_fixture.h"
#include "midi/midi_fixture.h"
#include "midi_import/track_import.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace import_test {
namespace {

using midi_test::Ev;

struct Duration {
    int kind;
    bool dotted;
};

// Every duration the rules tell apart once the shortest note is a croche (a dotted croche reads as a
// noire, a double croche as a one-byte delta outside the steps).
constexpr Duration kDurations[] = {{3, false}, {2, false}, {2, true}, {1, false},
                                   {1, true},  {0, false}, {0, true}};

// E4 (position 14, note 0x40) cannot follow a duration whose second byte is 0x40 (blanche, dotted ronde):
// that byte reads as the note itself.
bool Representable(int position, const Duration& d) {
    return !(position == 14 && ((d.kind == 1 && !d.dotted) || (d.kind == 0 && d.dotted)));
}

struct RoundTripCase {
    std::string name;
    unsigned seed;
    int notes;
    int lowest; // staff positions drawn from lowest..highest (a higher number is lower)
    int highest;
};

class RoundTripTest : public midi_test::MidiTest, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    void MakeScore() {
        std::mt19937 random(GetParam().seed);
        std::uniform_int_distribution<int> position(GetParam().highest, GetParam().lowest);
        std::uniform_int_distribution<int> duration(0, std::size(kDurations) - 1);
        // The shortest note must be a croche.
        Add(Ev{3, position(random)});
        while (next < 2 + GetParam().notes) {
            const int p = position(random);
            const Duration d = kDurations[duration(random)];
            if (Representable(p, d)) {
                Add(Ev{d.kind, p, d.dotted});
            }
        }
    }
};

TEST_P(RoundTripTest, SamePitchesAndLengths) {
    MakeScore();
    ASSERT_EQ(Create(), MidiWritten);
    const ImportedTrack track = ImportTrack(File(), 0);
    const std::vector<ImportedEvent> imported = ReadAll(track.records);
    ASSERT_EQ(imported.size(), static_cast<size_t>(GetParam().notes));
    const int shift = PitchOf(imported[0].position, imported[0].sharp) -
                      PitchOf(ReadImported(score.Partition[2]).position, false);
    EXPECT_EQ(shift % 12, 0);
    for (size_t i = 0; i < imported.size(); ++i) {
        const ImportedEvent source = ReadImported(score.Partition[2 + i]);
        // The source records say "Vrai"/"Faux": read their dot here.
        const bool sourceDotted = score.Partition[2 + i].split(QChar(kFieldSeparator)).value(5) == "Vrai";
        EXPECT_FALSE(imported[i].rest) << "event " << i;
        EXPECT_EQ(imported[i].kind, source.kind) << "event " << i;
        EXPECT_EQ(imported[i].dotted, sourceDotted) << "event " << i;
        EXPECT_EQ(PitchOf(imported[i].position, imported[i].sharp) - PitchOf(source.position, false), shift)
            << "event " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, RoundTripTest,
                         ::testing::Values(RoundTripCase{"TenNotesInTheStaff", 1, 10, 14, 6},
                                           RoundTripCase{"FortyNotesOverTwoOctaves", 2, 40, 16, 2},
                                           RoundTripCase{"NinetyNineNotes", 3, 99, 13, 3},
                                           RoundTripCase{"WithinOneOctave", 4, 60, 12, 5},
                                           RoundTripCase{"LowNotes", 5, 30, 18, 11},
                                           RoundTripCase{"HighNotes", 6, 30, 8, 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace import_test

// Scores written to MIDI by our own writer, imported and written again: the same pitches, starts and
// lengths, exactly, and the same file of notes.
#include "core/note_buffer.h"
#include "import_fixture.h"
#include "midi/midi_fixture.h"
#include "midi_import/import_scope.h"
#include "render/display_state.h"
#include "render/layout.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace import_test {
namespace {

using midi_test::Ev;

// Builds random scores from fixed seeds, writes them to MIDI, imports the file and compares what
// sounds before and after. MakeScore fills the score with whole bars, Export lays it out and
// writes it, and SoundedNotes reduces both sets of records to comparable notes. The imported track
// is then stored over the same score and exported again, so the order of the steps counts:
// whatever is needed from the first score has to be taken before the store.
struct RoundTripCase {
    std::string name;
    unsigned seed;
    int notes;
    int beats;
    int unit;
    int fifths;
    int tempo;
};

// Lengths are in twelfths of a quarter, the unit in which both the double croche (3) and the
// triplet croche (4) are whole numbers. For a triplet, units is the length of one of its three
// notes.
struct WrittenValue {
    int units;
    int kind;
    bool dotted;
    bool triplet;
};

// The values a bar is filled with; triplets come in threes.
constexpr WrittenValue kValues[] = {{48, 0, false, false}, {36, 1, true, false},  {24, 1, false, false},
                                    {18, 2, true, false},  {12, 2, false, false}, {9, 3, true, false},
                                    {6, 3, false, false},  {3, 4, false, false},  {8, 2, false, true},
                                    {4, 3, false, true}};

class OwnWriterRoundTrip : public midi_test::MidiTest, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    // Whole bars of notes, rests, triplets, grace notes and signs, at positions 1..18.
    void MakeScore() {
        const RoundTripCase& c = GetParam();
        // The sequence of mt19937 is fixed by the standard and the draws use plain remainders, so
        // a seed gives the same score on every platform.
        std::mt19937 random(c.seed);
        // 48 units are a whole note: 3/4 and 6/8 both give 36, 2/4 gives 24.
        const int bar = c.beats * 48 / c.unit;
        score.Partition[1] =
            QStringLiteral("10¤%1¤%2¤%3¤¤¤¤¤¤2¤0¤¤¤¤¤¤").arg(c.beats).arg(c.unit).arg(KeyDigits(c.fifths));
        score.TimeSigBeats = int16_t(c.beats);
        score.TimeSigUnit = int16_t(c.unit);
        // A negative number of fifths counts flats: -2 sets KeyFlats 1 and 2 and leaves the sharps
        // off.
        for (int k = 1; k <= 7; ++k) {
            score.KeySharps[size_t(k)] = k <= c.fifths;
            score.KeyFlats[size_t(k)] = k <= -c.fifths;
        }
        score.Tempo = int16_t(c.tempo);
        int notes = 0;
        int position = 9;
        // Tested between bars only, so the last bar is finished and the score may hold a few more
        // notes than asked.
        while (notes < c.notes) {
            int left = bar;
            while (left > 0) {
                // Straight values keep to the sixteenths: a dotted croche is followed by a double croche.
                std::vector<WrittenValue> fitting;
                for (const WrittenValue& w : kValues) {
                    const int group = w.triplet ? 3 * w.units : w.units;
                    // A triplet starts on its own beat.
                    if (w.triplet && (bar - left) % group != 0) {
                        continue;
                    }
                    // What is left stays a multiple of 3, so the double croche fits to the end and
                    // the list is never empty, as the remainder taken below requires. With 9 units
                    // left the dotted croche is passed over, having no room for the double croche
                    // after it.
                    if (group <= left && (left - group) % 3 == 0 && (w.units != 9 || left - 9 >= 3)) {
                        fitting.push_back(w);
                    }
                }
                const WrittenValue w = fitting[random() % fitting.size()];
                for (int n = 0; n < (w.triplet ? 3 : 1); ++n) {
                    // The cast comes before the subtraction because the draw is unsigned: the step
                    // then runs from -2 to 2.
                    position = std::clamp(position + int(random() % 5) - 2, 1, 18);
                    const bool rest = random() % 12 == 0;
                    if (!rest && random() % 15 == 0) {
                        // A grace note of kind 5 goes in before its note and is not taken off the
                        // bar.
                        Add(Ev{5, std::clamp(position - 1, 1, 18)});
                    }
                    const int sign = random() % 8 == 0 ? int(random() % 4) : 0;
                    const int index = Add(Ev{w.kind, rest ? 1 : position, w.dotted, rest, w.triplet});
                    // The sign is put into field 4 of the record just added; a rest gets 0.
                    QStringList fields = score.Partition[size_t(index)].split(QChar(kFieldSeparator));
                    fields[4] = QString::number(rest ? 0 : sign);
                    score.Partition[size_t(index)] = fields.join(QChar(kFieldSeparator));
                    notes += rest ? 0 : 1;
                }
                left -= w.triplet ? 3 * w.units : w.units;
            }
        }
    }
    // The score written to MIDI through the layout, as the export writes it.
    QByteArray Export() {
        // The layout is made anew at each call, since the second export follows a store that
        // replaced the records.
        LayoutScore(layout, score, display, errors, 12000);
        EXPECT_EQ(Create(), MidiWritten);
        return File();
    }
    std::vector<QString> Events() const {
        std::vector<QString> events;
        for (int i = 2; !score.Partition[size_t(i)].isEmpty(); ++i) {
            events.push_back(score.Partition[size_t(i)]);
        }
        return events;
    }
    DisplayState display;
    NoteBufferRecord buffer;
};

std::vector<SmfNote> MelodyNotes(const QByteArray& file) {
    const SmfFile smf = ReadSmf(file);
    EXPECT_GE(smf.tracks.size(), 2u);
    // EXPECT_GE does not leave the function, so a file with fewer than two tracks has to be caught
    // here before the index.
    return smf.tracks.size() >= 2 ? smf.tracks[1].notes : std::vector<SmfNote>{};
}

TEST_P(OwnWriterRoundTrip, SamePitchesStartsAndLengths) {
    const RoundTripCase& c = GetParam();
    MakeScore();
    const int64_t bar = c.beats * 48 / c.unit;
    // Taken now, because StoreImportedTrack overwrites these records further down.
    const std::vector<Sounded> written = SoundedNotes(Events(), c.fifths, bar);
    const QByteArray first = Export();

    const SmfFile file = ReadSmf(first);
    const std::vector<ImportEntry> entries = ListEntries(file);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].notes, int(MelodyNotes(first).size()));
    const ImportedTrack track = ImportTrack(file, entries[0], kImportCapacity);
    // 72 a minute is 833333.33 microseconds a quarter, which the file can only hold as a whole
    // number; the import still has to arrive at 72.
    EXPECT_EQ(track.tempo, c.tempo);
    EXPECT_EQ(track.beats, c.beats);
    EXPECT_EQ(track.unit, c.unit);
    EXPECT_TRUE(ImportSummary(track).isEmpty()) << ImportSummary(track).toStdString();
    // Read in the key the import found, not the one of the case, so a wrong key shows as wrong
    // pitches.
    const std::vector<Sounded> imported = SoundedNotes(track.records, track.fifths, bar);
    ASSERT_EQ(imported.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        ASSERT_EQ(imported[i], written[i]) << "note " << i;
    }

    // Stored and written again: the same notes at the same ticks.
    MidiImportScope scope{score, buffer, midi};
    StoreImportedTrack(scope, track, QStringLiteral("Air"));
    EXPECT_EQ(MelodyNotes(Export()), MelodyNotes(first));
}

INSTANTIATE_TEST_SUITE_P(Scores, OwnWriterRoundTrip,
                         ::testing::Values(RoundTripCase{"TwoHundredNotesInG", 1, 200, 4, 4, 1, 100},
                                           RoundTripCase{"ThreeFourInBFlat", 2, 120, 3, 4, -2, 72},
                                           RoundTripCase{"SixEightInD", 3, 120, 6, 8, 2, 160},
                                           RoundTripCase{"TwoFourInC", 4, 80, 2, 4, 0, 120}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace import_test

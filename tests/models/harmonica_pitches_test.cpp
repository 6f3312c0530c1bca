// The holes of the delivered Richter in C, entered by hole and breath (the virtual harmonica's click,
// then auto-note), play through the MIDI build the notes a real C harmonica's reeds give: hole 1 blown is
// middle C (60), hole 4 blown the C above it (72).
#include "core/errors.h"
#include "midi/midi_fixture.h"
#include "models/assistants.h"
#include "models/model.h"
#include "wizard_test_support.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct ReedCase {
    int hole;
    int breath; // 1 blow, 2 draw
    int note;   // what the reed of a C diatonic harmonica sounds
};

void PrintTo(const ReedCase& c, std::ostream* os) {
    *os << "hole " << c.hole << (c.breath == 1 ? " blow" : " draw");
}

class HarmonicaPitchTest : public midi_test::MidiTest, public testing::WithParamInterface<ReedCase> {};

TEST_P(HarmonicaPitchTest, TheEnteredHoleSoundsItsReed) {
    const ReedCase& c = GetParam();
    ModelState model;
    LoadModel(model, DeliveredModelsFolder() + QStringLiteral("Richter en C.hm2"), true, errors);
    const std::array<bool, 8> none{};
    NoteFromTab(model, QString::number(c.hole), c.breath, false, KeySignature{none, none});
    ASSERT_GE(model.AutoNotePosition, 1);
    ASSERT_EQ(model.AutoNoteAccidental, 0) << "the C harmonica's plain notes are naturals";
    Add(midi_test::Ev{2, model.AutoNotePosition});
    ASSERT_EQ(Create(), MidiWritten);
    // The melody's note-on follows the set-up of its track (the accompaniment's is absent: no chords).
    const QByteArray file = File();
    const qsizetype noteOn = file.indexOf(QByteArray::fromHex("0090"), 14 + 31 + 8 + 93);
    ASSERT_GE(noteOn, 0);
    EXPECT_EQ(uint8_t(file[noteOn + 2]), c.note) << "position " << model.AutoNotePosition;
}

INSTANTIATE_TEST_SUITE_P(RichterInC, HarmonicaPitchTest,
                         testing::Values(ReedCase{1, 1, 60}, ReedCase{1, 2, 62}, ReedCase{2, 1, 64},
                                         ReedCase{2, 2, 67}, ReedCase{3, 2, 71}, ReedCase{4, 1, 72},
                                         ReedCase{4, 2, 74}, ReedCase{5, 1, 76}, ReedCase{5, 2, 77},
                                         ReedCase{6, 1, 79}, ReedCase{6, 2, 81}, ReedCase{7, 1, 84},
                                         ReedCase{7, 2, 83}),
                         [](const testing::TestParamInfo<ReedCase>& info) {
                             return "Hole" + std::to_string(info.param.hole) +
                                    (info.param.breath == 1 ? "Blow" : "Draw");
                         });

} // namespace

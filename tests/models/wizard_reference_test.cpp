// The wizard builds one model for a harmonica whatever reference the user picks for it: every delivered
// tuning, in C and in G, for every note of the reference staff and every choice the wizard offers for it,
// against the model worked out here from the pitch of each reed, and against the delivered model file.
#include "brisforge/tunings/standard_tunings.h"
#include "core/errors.h"
#include "models/model.h"
#include "support/case_name.h"
#include "wizard_test_support.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The natural notes of model indexes 0..16 (A below the staff to the C above it), in semitones from the
// C of index 2.
constexpr int kStaffNaturals[17] = {-3, -1, 0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};

int KeySemitones(const QString& key) {
    return key == QStringLiteral("G") ? 7 : 0;
}

// The pitch of note `note` of hole `hole` from the reeds: the plain notes are the reeds, the bends one and
// two semitones below the reed that bends, where the tuning has them.
std::optional<int> ReedPitch(const brisforge::ReedLayout& layout, int hole, int note) {
    if (hole < 1 || hole > brisforge::kDiatonicHoles)
        return std::nullopt;
    const brisforge::TuningValues table = brisforge::TuningFromReeds(layout);
    if (table.At(hole, note) == 0)
        return std::nullopt;
    const int blow = layout.blow[hole - 1];
    const int draw = layout.draw[hole - 1];
    switch (note) {
    case NoteSbb:
        return blow - 2;
    case NoteSb:
        return blow - 1;
    case NoteS:
        return blow;
    case NoteA:
        return draw;
    case NoteAb:
        return draw - 1;
    default:
        return draw - 2;
    }
}

int Depth(int note) {
    return note <= NoteS ? NoteS - note : note - NoteA;
}

// The cell a harmonica player writes for `pitch`: plain before bent, the shallower bend, the lower hole.
QString ExpectedCell(const brisforge::ReedLayout& layout, int shift, int pitch) {
    int bestHole = 0;
    int bestNote = 0;
    for (int hole = 1; hole <= brisforge::kDiatonicHoles; ++hole)
        for (int note = 1; note <= 6; ++note) {
            const std::optional<int> reed = ReedPitch(layout, hole, note);
            if (!reed || *reed + shift != pitch)
                continue;
            const bool better = bestHole == 0 || Depth(note) < Depth(bestNote);
            if (better) {
                bestHole = hole;
                bestNote = note;
            }
        }
    if (bestHole == 0)
        return QStringLiteral("/0/0");
    return QString::number(bestHole) + (bestNote > NoteS ? "/2/" : "/1/") + (Depth(bestNote) ? "1" : "0");
}

struct ReferenceCase {
    brisforge::ReedLayout layout;
    QString key;
    int R;
    ReferenceChoice choice;
    QString choiceText;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
    *os << c.layout.name.toStdString() << " in " << c.key.toStdString() << ", note " << c.R << " on "
        << c.choiceText.toStdString();
}

class WizardReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(WizardReference, BuildsTheHarmonicaTheReferenceSounds) {
    const ReferenceCase& c = GetParam();
    FakePrompts prompts;
    const BuiltModel built = BuildDeliveredModel(c.layout.name, c.key, c.R, c.choiceText, prompts);
    ASSERT_TRUE(built.built);
    // The harmonica sounds its reeds `shift` semitones above those of the one in C from the C of index 2.
    const int note = c.choice.breath == 2 ? NoteA + c.choice.bend : NoteS - c.choice.bend;
    const std::optional<int> reference = ReedPitch(c.layout, c.choice.hole, note);
    ASSERT_TRUE(reference);
    const int shift = kStaffNaturals[c.R] - *reference;
    ASSERT_EQ((shift - KeySemitones(c.key)) % 12, 0);
    for (int s = 0; s < kModelShownNotes; ++s)
        for (int row = 1; row <= 3; ++row) {
            const int pitch = kStaffNaturals[s] + (row == 2 ? 1 : row == 3 ? -1 : 0);
            EXPECT_EQ(CellText(built.model, s, row), ExpectedCell(c.layout, shift, pitch))
                << "note " << s << " row " << row;
        }
    // The delivered model is the harmonica in C whose hole 1 blows the C of index 2.
    const QString delivered = DeliveredModelsFolder() + c.layout.name + " en " + c.key + ".hm2";
    if (shift != 0 || !QFile::exists(delivered))
        return;
    ErrorReporter errors(prompts);
    ModelState model;
    LoadModel(model, delivered, true, errors);
    for (int s = 0; s < kModelShownNotes; ++s)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(CellText(built.model, s, row), CellText(model, s, row))
                << "note " << s << " row " << row;
}

// Every reference the wizard offers, as it lists them.
std::vector<ReferenceCase> AllReferences() {
    std::vector<ReferenceCase> cases;
    for (const brisforge::ReedLayout& layout : brisforge::StandardReedLayouts())
        for (const char* key : {"C", "G"})
            for (int R = 0; R <= kReferenceTop; ++R) {
                FakePrompts prompts;
                const BuiltModel listed = BuildDeliveredModel(layout.name, key, R, QString(), prompts);
                for (std::size_t d = 0; d < listed.state.ReferenceChoices.size(); ++d)
                    cases.push_back({layout, QString::fromLatin1(key), R, listed.state.ReferenceChoices[d],
                                     listed.state.referenceTexts[int(d)]});
            }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DeliveredTunings, WizardReference, testing::ValuesIn(AllReferences()),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             const ReferenceCase& c = info.param;
                             return CaseText(c.layout.name) + "_" + CaseText(c.key) + "_Index" +
                                    CaseNumber(c.R) + "_" + CaseText(c.choiceText);
                         });

// The case the user met: the "Si" of index 8 on 3 draw, the first reference the wizard offers for it.
TEST(WizardReferenceFault, SiOnThreeDrawPlacesTheOctavesRight) {
    FakePrompts prompts;
    const BuiltModel built = BuildDeliveredModel("Richter", "C", 8, "3 aspiré", prompts);
    ASSERT_TRUE(built.built);
    EXPECT_EQ(built.state.referenceTexts.front(), QStringLiteral("3 aspiré"));
    EXPECT_EQ(CellText(built.model, 13, 1), "6/1/0"); // G of the upper octave
    EXPECT_EQ(CellText(built.model, 2, 1), "1/1/0");  // C of the lower octave
}

} // namespace

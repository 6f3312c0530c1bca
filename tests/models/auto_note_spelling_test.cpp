// Auto-note on real models: the delivered Richter in C and a Richter in G built by the wizard, asked for
// holes, breath and bend under several key signatures. The note comes from the cell played exactly so,
// spelled as the key spells it, else natural, else the lowest.
#include "core/errors.h"
#include "models/assistants.h"
#include "models/model.h"
#include "support/case_name.h"
#include "wizard_test_support.h"

#include <gtest/gtest.h>

namespace {

enum class Model { DeliveredC, WizardG };

struct Key {
    const char* name;
    int sharps = 0; // F C G D A E B, the first `sharps` of them
    int flats = 0;  // B E A D G C F
};
const Key kC{"C"}, kG{"G", 1}, kD{"D", 2}, kFSharp{"Fsharp", 6}, kF{"F", 0, 1}, kDFlat{"Dflat", 0, 5};

struct SpellingCase {
    const char* name;
    Model model;
    Key key;
    const char* holes;
    int breath;
    bool bent;
    int position;   // -1 when no cell is played so
    int accidental; // 0 none, 1 sharp, 2 flat, 3 natural; -1 when none is found
};

void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

const ModelState& DeliveredRichterInC() {
    static const ModelState model = [] {
        FakePrompts prompts;
        ErrorReporter errors(prompts);
        ModelState loaded;
        LoadModel(loaded, DeliveredModelsFolder() + QStringLiteral("Richter en C.hm2"), true, errors);
        return loaded;
    }();
    return model;
}

const ModelState& WizardRichterInG() {
    static const ModelState model = [] {
        FakePrompts prompts;
        // The "Sol" of index 6 on hole 4 blown.
        return BuildDeliveredModel("Richter", "G", 6, "4 soufflé", prompts).model;
    }();
    return model;
}

class AutoNoteSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(AutoNoteSpelling, FindsTheNoteAsTheKeySpellsIt) {
    const SpellingCase& c = GetParam();
    ModelState model = c.model == Model::DeliveredC ? DeliveredRichterInC() : WizardRichterInG();
    std::array<bool, 8> sharps{};
    std::array<bool, 8> flats{};
    for (int k = 1; k <= c.key.sharps; ++k)
        sharps[k] = true;
    for (int k = 1; k <= c.key.flats; ++k)
        flats[k] = true;
    NoteFromTab(model, QString::fromLatin1(c.holes), c.breath, c.bent, KeySignature{sharps, flats});
    EXPECT_EQ(model.AutoNotePosition, c.position);
    EXPECT_EQ(model.AutoNoteAccidental, c.accidental);
    EXPECT_EQ(model.AutoNoteBreath, c.position == -1 ? 0 : c.breath);
}

// Positions: 16 C4, 14 E4, 13 F4, 12 G4, 11 A4, 10 B4, 9 C5, 8 D5, 7 E5, 6 F5, 5 G5, 3 B5, 2 C6.
INSTANTIATE_TEST_SUITE_P(
    RichterModels, AutoNoteSpelling,
    testing::Values(
        // The harmonica in C, no key signature: the naturals before the B#, E# and Fb cells of the same
        // holes.
        SpellingCase{"C_1Blow_IsC4NotBSharp3", Model::DeliveredC, kC, "1", 1, false, 16, 0},
        SpellingCase{"C_4Blow_IsC5NotBSharp4", Model::DeliveredC, kC, "4", 1, false, 9, 0},
        SpellingCase{"C_4Draw_IsD5", Model::DeliveredC, kC, "4", 2, false, 8, 0},
        SpellingCase{"C_4DrawBent_IsCSharp5", Model::DeliveredC, kC, "4", 2, true, 9, 1},
        SpellingCase{"C_2Draw_IsG4NotESharp4", Model::DeliveredC, kC, "2", 2, false, 12, 0},
        SpellingCase{"C_2DrawBent_IsF4", Model::DeliveredC, kC, "2", 2, true, 13, 0},
        SpellingCase{"C_3Draw_IsB4NotCFlat5", Model::DeliveredC, kC, "3", 2, false, 10, 0},
        SpellingCase{"C_3DrawBent_IsA4", Model::DeliveredC, kC, "3", 2, true, 11, 0},
        SpellingCase{"C_5Blow_IsE5NotFFlat5", Model::DeliveredC, kC, "5", 1, false, 7, 0},
        SpellingCase{"C_5Draw_IsF5NotESharp5", Model::DeliveredC, kC, "5", 2, false, 6, 0},
        SpellingCase{"C_6DrawBent_IsGSharp5", Model::DeliveredC, kC, "6", 2, true, 5, 1},
        SpellingCase{"C_7Blow_IsC6", Model::DeliveredC, kC, "7", 1, false, 2, 0},
        SpellingCase{"C_7Draw_IsB5", Model::DeliveredC, kC, "7", 2, false, 3, 0},
        SpellingCase{"C_2BlowBent_IsNoCell", Model::DeliveredC, kC, "2", 1, true, -1, -1},
        SpellingCase{"C_8Blow_IsAboveTheStaffNotes", Model::DeliveredC, kC, "8", 1, false, -1, -1},
        // F sharp major spells E as E# with the key's own sign, not one of the note's; a natural its key
        // alters carries its natural sign.
        SpellingCase{"FSharp_2DrawBent_IsESharp4", Model::DeliveredC, kFSharp, "2", 2, true, 14, 0},
        SpellingCase{"FSharp_5Draw_IsESharp5", Model::DeliveredC, kFSharp, "5", 2, false, 7, 0},
        SpellingCase{"FSharp_4DrawBent_IsCSharp5", Model::DeliveredC, kFSharp, "4", 2, true, 9, 0},
        SpellingCase{"FSharp_4Blow_IsCNatural5", Model::DeliveredC, kFSharp, "4", 1, false, 9, 3},
        SpellingCase{"FSharp_4Draw_IsDNatural5", Model::DeliveredC, kFSharp, "4", 2, false, 8, 3},
        // F major flattens B: B natural needs its sign, and bent 4 draw has no flat spelling of the key.
        SpellingCase{"F_3Draw_IsBNatural4", Model::DeliveredC, kF, "3", 2, false, 10, 3},
        SpellingCase{"F_3DrawBent_IsA4", Model::DeliveredC, kF, "3", 2, true, 11, 0},
        SpellingCase{"F_4DrawBent_IsCSharp5", Model::DeliveredC, kF, "4", 2, true, 9, 1},
        // The harmonica in G from the wizard; a sign the key gives is not written on the note.
        SpellingCase{"G_4Blow_IsG4", Model::WizardG, kG, "4", 1, false, 12, 0},
        SpellingCase{"G_5Draw_IsC5NotBSharp4", Model::WizardG, kG, "5", 2, false, 9, 0},
        SpellingCase{"G_5Blow_IsB4NotCFlat5", Model::WizardG, kG, "5", 1, false, 10, 0},
        SpellingCase{"G_7Draw_IsFSharp5", Model::WizardG, kG, "7", 2, false, 6, 0},
        SpellingCase{"G_2DrawBent_IsC4", Model::WizardG, kG, "2", 2, true, 16, 0},
        SpellingCase{"D_2DrawBent_IsCSharp4", Model::WizardG, kD, "2", 2, true, 16, 0},
        SpellingCase{"C_3Draw_OnG_IsFSharp4", Model::WizardG, kC, "3", 2, false, 13, 1},
        SpellingCase{"DFlat_3Draw_OnG_IsGFlat4", Model::WizardG, kDFlat, "3", 2, false, 12, 0}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return CaseText(info.param.name); });

} // namespace

// Text tabs read into records on the delivered C Richter model: the pitches the staff then sounds, the
// bar lines, the warnings for overblows and the errors with their places.
#include "support/case_name.h"
#include "tab_fixture.h"

namespace {

struct ImportCase {
    const char* name;
    const char* text;
    std::vector<const char*> sounded;
};

class TabImportSounds : public TabTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(TabImportSounds, AsTheModelPlaysTheHoles) {
    const TabImport import = Import(QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(import.errors.isEmpty()) << import.errors.join('\n').toStdString();
    Store(import);
    QStringList expected;
    for (const char* e : GetParam().sounded) {
        expected << QString::fromUtf8(e);
    }
    EXPECT_EQ(Sounded(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Import, TabImportSounds,
    ::testing::Values(
        ImportCase{"blows_and_draws",
                   "1 -1 2 -2 -3 4 -4 5 -5 6 -6 -7 7",
                   {"60:1+", "62:1-", "64:2+", "67:2-", "71:3-", "72:4+", "74:4-", "76:5+", "77:5-", "79:6+",
                    "81:6-", "83:7-", "84:7+"}},
        // The bent pitch is the written note; the plain note after it in the bar gets its natural back.
        ImportCase{
            "bends",
            "-3' -3'' -3 -2'' | -2' -1' -4' -6'",
            {"70:3- e1", "69:3- e1", "71:3-", "65:2- e1", "66:2- e1", "61:1- e1", "73:4- e1", "80:6- e1"}},
        ImportCase{"bar_lines_where_the_beats_do_not_close_the_bar",
                   "4 4 | 4 4 4 4 | 4 | 4",
                   {"72:4+", "72:4+ |", "72:4+", "72:4+", "72:4+", "72:4+", "72:4+ |", "72:4+"}},
        ImportCase{"a_blank_line_closes_the_bar", "4 -4\n\n5 -5", {"72:4+", "74:4- |", "76:5+", "77:5-"}},
        ImportCase{"chords_sound_their_highest_hole", "(4 5) -(3 4)", {"76:4-5+", "74:3-4-"}},
        ImportCase{"effect_marks", "5w -6/", {"76:5+ e2", "81:6- e3"}},
        ImportCase{"overblows_come_in_as_plain_notes", "4o 6od", {"72:4+", "81:6-"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabTest, OverblowsAreNamedInTheWarnings) {
    const TabImport import = Import(QStringLiteral("4 4o -5\n6od"));
    ASSERT_EQ(import.warnings.size(), 2);
    EXPECT_TRUE(import.warnings[0].startsWith(QStringLiteral("ligne 1, colonne 3 : « 4o »")));
    EXPECT_TRUE(import.warnings[1].startsWith(QStringLiteral("ligne 2, colonne 1 : « 6od »")));
    EXPECT_TRUE(import.errors.isEmpty());
}

struct ErrorCase {
    const char* name;
    const char* text;
    std::vector<const char*> places;
};

class TabImportErrors : public TabTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TabImportErrors, NameTheirLineAndColumn) {
    const TabImport import = Import(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(import.errors.size(), static_cast<qsizetype>(GetParam().places.size()))
        << import.errors.join('\n').toStdString();
    for (size_t i = 0; i < GetParam().places.size(); ++i) {
        EXPECT_TRUE(import.errors[i].startsWith(QString::fromUtf8(GetParam().places[i])))
            << import.errors[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TabImportErrors,
    ::testing::Values(
        ErrorCase{"unknown_word", "4 -4 x 5", {"ligne 1, colonne 6 : « x » n'est pas une note"}},
        ErrorCase{"on_the_second_line", "4\n-4 4z", {"ligne 2, colonne 4 : « 4z »"}},
        // Hole 8 blown is above the highest note the model holds.
        ErrorCase{"a_note_the_model_lacks",
                  "4 -4\n 8 5",
                  {"ligne 2, colonne 2 : le modèle ne donne aucune note pour « 8 »"}},
        // The model is indexed by note: its G4 is hole 2 drawn, so hole 3 blown has no note of its own.
        ErrorCase{"a_hole_the_model_plays_another_way",
                  "-2 3",
                  {"ligne 1, colonne 4 : le modèle ne donne aucune note pour « 3 »"}},
        ErrorCase{"a_bend_the_staff_cannot_hold",
                  "-1''''''''",
                  {"ligne 1, colonne 1 : le modèle ne donne aucune note"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabTest, TheMessageListsErrorsThenWarnings) {
    const TabImport import = Import(QStringLiteral("4 x 4o"));
    EXPECT_EQ(TabImportMessage(import),
              QStringLiteral("ligne 1, colonne 3 : « x » n'est pas une note de tablature\n") +
                  import.warnings[0]);
}

TEST_F(TabTest, TheTitleOnTopNamesTheScore) {
    const TabImport import = Import(QStringLiteral("Oh <Susanna>\n\n4"));
    Store(import);
    EXPECT_TRUE(score.Partition[0].startsWith(QStringLiteral("Oh <Susanna>\u00A4Auteur\u00A4")));
}

TEST_F(TabTest, MoreNotesThanAScoreHoldsAreRefused) {
    QString text;
    for (int i = 0; i <= kTabNoteLimit; ++i) {
        text += QStringLiteral("4 ");
    }
    const QString before = score.Partition[2];
    EXPECT_FALSE(StoreTabImport(score, Import(text)));
    EXPECT_EQ(score.Partition[2], before);
}

} // namespace

// The split buffer after a layout, and records the layout reads in unusual shapes.
#include "layout_fixture.h"

namespace {

using namespace layout_test;

// What NoteFields holds after splitting records 1..last in order.
std::array<QString, kNoteFieldCount> SplitInOrder(ScoreState score, int last, ErrorReporter& errors) {
    for (int i = 1; i <= last; ++i) {
        ExtractNoteAll(score, i, errors);
    }
    return score.NoteFields;
}

TEST_F(LayoutScoreTest, SplitBufferEndsAsSplittingEveryRecordWouldLeaveIt) {
    for (int k = 0; k < kNoteFieldCount; ++k) {
        score.NoteFields[k] = QStringLiteral("avant %1").arg(k);
    }
    // A 16-field rest, 13-field notes, a long record 0 and an 11-field placeholder last.
    AddRecord(
        QStringLiteral("2\u00A415\u00A4\u00A40\u00A40\u00A4Faux\u00A4Vrai\u00A4Faux\u00A4\u00A40\u00A4\u00A4"
                       "\u00A4\u00A4\u00A4\u00A4\u00A4"));
    Add({.kind = 3, .accidental = 1});
    AddRecord(QStringLiteral(
        "2\u00A45\u00A41\u00A41\u00A40\u00A4Faux\u00A4Faux\u00A4Faux\u00A4\u00A40\u00A40\u00A4"));
    FakePrompts otherPrompts;
    ErrorReporter otherErrors(otherPrompts);
    const auto expected = SplitInOrder(score, next - 1, otherErrors);
    Layout();
    for (int k = 0; k < kNoteFieldCount; ++k) {
        EXPECT_EQ(score.NoteFields[k], expected[k]) << "entry " << k;
    }
    EXPECT_EQ(score.NoteFields[11], QString());                  // from the note before the placeholder
    EXPECT_EQ(score.NoteFields[13], QString());                  // from the rest
    EXPECT_EQ(score.NoteFields[26], QString());                  // from the signature's 27 fields
    EXPECT_EQ(score.NoteFields[27], QStringLiteral("avant 27")); // no record has it
}

TEST_F(LayoutScoreTest, SplitBufferAfterAFailedLayoutEndsAtTheRecordThatStoppedIt) {
    score.TimeSigBeats = 8;
    AddAll({{.kind = 1}, {.kind = 0, .accidental = 2}, {.kind = 3}});
    FakePrompts otherPrompts;
    ErrorReporter otherErrors(otherPrompts);
    const auto expected = SplitInOrder(score, 3, otherErrors);
    Layout(2400 + 550); // the whole note of record 3 passes the limit
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("Zone d'affichange trop petite.")));
    EXPECT_EQ(score.NoteFields[0], QStringLiteral("0"));
    for (int k = 0; k < kNoteFieldCount; ++k) {
        EXPECT_EQ(score.NoteFields[k], expected[k]) << "entry " << k;
    }
}

TEST_F(LayoutScoreTest, LongRecordReportsItsSplitAndIsReadUpToThe999thCharacter) {
    // A text above the note of 1000 characters: the split stops before the bar-line field.
    AddRecord(QStringLiteral("1\u00A410\u00A4\u00A40\u00A40\u00A4Faux\u00A4Faux\u00A4Faux\u00A4") +
              QString(1000, u'a') + QStringLiteral("\u00A40\u00A41\u00A4\u00A4Faux\u00A4"));
    Add({});
    Layout();
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral(
        "Une erreur s'est produite dans la fonction ExtractNoteAll(2, ). Cause: boucle sans fin.")));
    EXPECT_EQ(X(3) - X(2), 900);
    // The bar-line code 1 was never read: no bar after record 2.
    EXPECT_EQ(layout.BarPlace[3].X, 0);
}

TEST_F(LayoutScoreTest, BooleansAndNumbersInOtherSpellingsConvert) {
    AddRecord(QStringLiteral(
        "3\u00A4 10 \u00A4\u00A40\u00A4+0\u00A4TRUE\u00A4False\u00A4faux\u00A4\u00A40\u00A40\u00A4"));
    AddRecord(QStringLiteral(
        "2.4\u00A410\u00A4\u00A40\u00A40\u00A4-1\u00A4False\u00A40\u00A4\u00A40\u00A40\u00A4"));
    Add({});
    Layout();
    // A dotted eighth, then a dotted quarter: 3 + 6 sixteenths, no bar yet.
    EXPECT_EQ(X(3) - X(2), 300);
    EXPECT_EQ(X(4) - X(3), 900);
    EXPECT_EQ(BarsAfter(), std::vector<int>{});
}

TEST_F(LayoutScoreTest, TripletFieldTrueFromTheMidiImportCountsAsATriplet) {
    score.TimeSigBeats = 1;
    for (int i = 0; i < 3; ++i) {
        AddRecord(
            QStringLiteral("3\u00A410\u00A4\u00A40\u00A40\u00A4False\u00A4False\u00A4True\u00A4\u00A40\u00A40"
                           "\u00A4\u00A4False\u00A4"));
    }
    Layout();
    EXPECT_EQ(BarsAfter(), std::vector<int>{4});
}

} // namespace

// The signature dialog's logic: the boxes from the key and time signature in force, the exclusive key
// boxes, the strong beats that follow the unit, and record 1 as "Valider" writes it.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/signature.h"
#include "support/recording_edit_cursor.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

// Checks the signature logic without a window. Boxes come from SignatureOpened or are filled by
// hand, change through TickSharp and TickFlat, and reach Partition[1] and the score's time and key
// fields through StoreSignature. SignatureClosed is judged by the calls recorded in t.view. The
// steps share the fixture's one TestApp, from which a new scope is taken for each call. Fields
// cuts a record at kFieldSeparator and drops the last item, the empty text after the closing
// separator, so that indexes match field numbers counted from 0.
QStringList Fields(const QString& record) {
    QStringList fields = record.split(QChar(kFieldSeparator));
    fields.removeLast();
    return fields;
}

class SignatureTest : public testing::Test {
protected:
    SignatureTest() {
        InitialiseState(t.app, false);
        t.app.core.ScoreLoaded = true;
        // Drops the calls recorded during set-up, so that a test comparing the whole list sees
        // only its own.
        t.view.calls.clear();
    }
    // A reference, so that a test can prepare record 1 as well as read it.
    QString& Record1() { return t.app.score.Partition[1]; }

    // cursor is built from t, so t must stay declared before it.
    TestApp t;
    RecordingEditCursor cursor{t};
};

TEST_F(SignatureTest, OpeningShowsTheSignatureInForce) {
    t.app.score.TimeSigBeats = 6;
    t.app.score.TimeSigUnit = 8;
    t.app.score.StrongBeatEighths = 3;
    t.app.score.KeySharps[1] = t.app.score.KeySharps[2] = true;
    t.app.score.KeyFlats[4] = true;
    const SignatureBoxes boxes = SignatureOpened(RecordDialogScopeOf(t.app));
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(boxes.Sign1, QStringLiteral("6"));
    EXPECT_EQ(boxes.Sign2, QStringLiteral("8"));
    EXPECT_EQ(boxes.NbCrA, QStringLiteral("3"));
    // One digit for each number 1 to 7: 0 for no sign, 1 for a sharp, 2 for a flat. Sharps 1 and 2
    // with flat 4 give 1102000.
    EXPECT_EQ(KeyDigits(boxes), QStringLiteral("1102000"));
}

TEST_F(SignatureTest, BoxesOfTheSameNumberExcludeEachOther) {
    SignatureBoxes boxes;
    TickSharp(boxes, 3, true);
    // Ticking flat 3 must clear sharp 3, which turns the third digit from 1 to 2; the sharp ticked
    // again below turns it back to 1.
    TickFlat(boxes, 3, true);
    EXPECT_FALSE(boxes.Dièses[3]);
    EXPECT_TRUE(boxes.Bémols[3]);
    EXPECT_EQ(KeyDigits(boxes), QStringLiteral("0020000"));
    TickSharp(boxes, 3, true);
    EXPECT_EQ(KeyDigits(boxes), QStringLiteral("0010000"));
    // Unticking leaves the other row alone.
    TickFlat(boxes, 5, true);
    TickSharp(boxes, 5, false);
    EXPECT_TRUE(boxes.Bémols[5]);
}

TEST_F(SignatureTest, KeyDigitsPreferTheFlatOfBothTicked) {
    SignatureBoxes boxes;
    // Written straight into the arrays, because TickSharp and TickFlat would not let both stay
    // ticked. KeyDigits then has to choose, and the flat's 2 wins in the seventh digit.
    boxes.Dièses[7] = boxes.Bémols[7] = true;
    boxes.Dièses[1] = true;
    EXPECT_EQ(KeyDigits(boxes), QStringLiteral("1000002"));
}

TEST_F(SignatureTest, StrongBeatsFollowTheUnit) {
    // Unit 4 replaces the 7 by 2 and unit 8 replaces the 2 by 3. Units 2 and 16 and an empty unit
    // keep the number already in the box.
    const struct {
        const char* unit;
        const char* strong;
        const char* expected;
    } cases[] = {{"4", "7", "2"}, {"8", "2", "3"}, {"2", "7", "7"}, {"16", "5", "5"}, {"", "5", "5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StrongBeatsForUnit(QString::fromLatin1(c.unit), QString::fromLatin1(c.strong)),
                  QString::fromLatin1(c.expected))
            << c.unit;
    }
}

TEST_F(SignatureTest, OfferedValues) {
    EXPECT_EQ(OfferedBeats().size(), 16);
    EXPECT_EQ(OfferedBeats().first(), QStringLiteral("1"));
    EXPECT_EQ(OfferedBeats().last(), QStringLiteral("16"));
    EXPECT_EQ(OfferedUnits().join(QLatin1Char(',')), QStringLiteral("1,2,4,8,16"));
    EXPECT_EQ(OfferedStrongBeats().size(), 30);
    EXPECT_EQ(OfferedStrongBeats().last(), QStringLiteral("30"));
}

TEST_F(SignatureTest, ValiderWritesSixteenFieldsFieldByField) {
    // Counted from 0, fields 1 and 2 hold the beats and the unit, field 3 the key digits and field
    // 9 the strong beats. The 21 in field 10 has no box and must be carried over from the old
    // record.
    Record1() = QStringLiteral("10¤4¤4¤0000000¤¤¤¤¤¤2¤21¤¤¤¤¤¤");
    SignatureBoxes boxes;
    boxes.Sign1 = QStringLiteral("6");
    boxes.Sign2 = QStringLiteral("8");
    boxes.NbCrA = QStringLiteral("3");
    TickFlat(boxes, 1, true);
    TickFlat(boxes, 2, true);
    StoreSignature(RecordDialogScopeOf(t.app), boxes);
    const QStringList fields = Fields(Record1());
    // Stops the test here on a wrong count, since the loop below reads up to index 15.
    ASSERT_EQ(fields.size(), 16);
    const QStringList expected = {QStringLiteral("10"),
                                  QStringLiteral("6"),
                                  QStringLiteral("8"),
                                  QStringLiteral("2200000"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QStringLiteral("3"),
                                  QStringLiteral("21"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString()};
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(fields[k], expected[k]) << "field " << k;
    }
    // The whole text also proves the closing separator, which Fields drops.
    EXPECT_EQ(Record1(), QStringLiteral("10¤6¤8¤2200000¤¤¤¤¤¤3¤21¤¤¤¤¤¤"));
    EXPECT_TRUE(t.app.core.Dirty);
}

TEST_F(SignatureTest, ValiderMirrorsTheKeyAndTimeSignature) {
    SignatureBoxes boxes;
    boxes.Sign1 = QStringLiteral("3");
    boxes.Sign2 = QStringLiteral("4");
    boxes.NbCrA = QStringLiteral("2");
    TickSharp(boxes, 1, true);
    // A flat in force whose box is not ticked: storing must clear the old signs as well as set the
    // new ones.
    t.app.score.KeyFlats[2] = true;
    StoreSignature(RecordDialogScopeOf(t.app), boxes);
    EXPECT_EQ(t.app.score.TimeSigBeats, 3);
    EXPECT_EQ(t.app.score.TimeSigUnit, 4);
    EXPECT_EQ(t.app.score.StrongBeatEighths, 2);
    EXPECT_TRUE(t.app.score.KeySharps[1]);
    EXPECT_FALSE(t.app.score.KeyFlats[2]);
    // The signs are numbered from 1, so element 0 of both arrays must stay false.
    EXPECT_FALSE(t.app.score.KeySharps[0]);
    EXPECT_FALSE(t.app.score.KeyFlats[0]);
}

TEST_F(SignatureTest, TheDefaultSignatureKeepsNoBarLine) {
    // Field 10 of a new score's record 1 is empty: the bar line kept is 0.
    SignatureBoxes boxes = SignatureOpened(RecordDialogScopeOf(t.app));
    StoreSignature(RecordDialogScopeOf(t.app), boxes);
    EXPECT_EQ(Record1(), QStringLiteral("10¤4¤4¤0000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"));
}

TEST_F(SignatureTest, BoxesThatAreNotCountsKeepTheValuesInForce) {
    t.app.score.TimeSigBeats = 5;
    t.app.score.TimeSigUnit = 4;
    t.app.score.StrongBeatEighths = 2;
    SignatureBoxes boxes;
    // Three kinds of refused text: no number, zero and a negative number. Each box falls back on
    // its own value in force.
    boxes.Sign1 = QStringLiteral("abc");
    boxes.Sign2 = QStringLiteral("0");
    boxes.NbCrA = QStringLiteral("-3");
    StoreSignature(RecordDialogScopeOf(t.app), boxes);
    EXPECT_EQ(t.app.score.TimeSigBeats, 5);
    EXPECT_EQ(t.app.score.TimeSigUnit, 4);
    EXPECT_EQ(t.app.score.StrongBeatEighths, 2);
    const QStringList fields = Fields(Record1());
    // The record gets the values kept, not the texts of the boxes.
    EXPECT_EQ(fields[1], QStringLiteral("5"));
    EXPECT_EQ(fields[2], QStringLiteral("4"));
    EXPECT_EQ(fields[9], QStringLiteral("2"));
}

TEST_F(SignatureTest, ClosingAfterValiderRedrawsAndReselects) {
    t.app.score.CurrentNote = 4;
    t.app.core.EditFocus = false;
    t.app.display.RepaintOnChange = 0;
    SignatureClosed(RecordDialogScopeOf(t.app), true);
    // With RepaintOnChange at 0 the score is drawn twice, before and after note 4 is selected
    // again. With 1, as checked below, a single RedrawScore is left.
    EXPECT_EQ(t.view.calls,
              (QStringList{QStringLiteral("ProcessEvents"), QStringLiteral("RedrawScore"),
                           QStringLiteral("ProcessEvents"), QStringLiteral("SelectNote 4 shown"),
                           QStringLiteral("RedrawScore")}));
    EXPECT_TRUE(t.app.core.EditFocus);
    // Without this the count below would include the two redraws of the first close.
    t.view.calls.clear();
    t.app.display.RepaintOnChange = 1;
    SignatureClosed(RecordDialogScopeOf(t.app), true);
    EXPECT_EQ(t.view.calls.count(QStringLiteral("RedrawScore")), 1);
}

TEST_F(SignatureTest, CancellingStoresNothingAndRedraws) {
    const QString before = Record1();
    SignatureOpened(RecordDialogScopeOf(t.app));
    SignatureClosed(RecordDialogScopeOf(t.app), false);
    EXPECT_EQ(Record1(), before);
    EXPECT_FALSE(t.app.core.Dirty);
    // The list is complete: opening records no call, and closing without storing neither processes
    // events nor selects the note again.
    EXPECT_EQ(t.view.calls, QStringList{QStringLiteral("RedrawScore")});
}

} // namespace

// A short melody typed into the real main window with the arrows, the keypad digits, the space bar and
// Enter; then Backspace and Delete; and the 5000-note limit reached from the keyboard.
#include "app/editor_scope_of.h"
#include "e2e_harness.h"
#include "editor/cursor.h"

#include "core/score.h"

#include <QFile>
#include <QTest>

namespace {

// The records the melody writes, one a line, from record 2 on.
QStringList MelodyRecords() {
    QFile file(QStringLiteral(BRIS_SOURCE_DIR "/tests/editor/fixtures/melody_records.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList Fields(const QString& record) {
    return record.split(QStringLiteral("¤"));
}

class E2eMelodyTest : public EditorHarness {
protected:
    void TypeMelody() {
        Keys({Qt::Key_Up, Qt::Key_Up});
        KeypadDigit(4);
        Keys({Qt::Key_Space, Qt::Key_Return});
        Key(Qt::Key_Down);
        KeypadDigit(4);
        Keys({Qt::Key_Space, Qt::Key_Space, Qt::Key_Return});
        Key(Qt::Key_Down);
        KeypadDigit(5);
        Keys({Qt::Key_Space, Qt::Key_Return});
        Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
        KeypadDigit(1);
        KeypadDigit(0);
        Keys({Qt::Key_Space, Qt::Key_Return});
    }

    void ExpectRecords(const QStringList& expected, int from = 2) {
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(Fields(Record(from + i)), Fields(expected[i])) << "record " << from + i;
        EXPECT_TRUE(Record(from + static_cast<int>(expected.size())).isEmpty())
            << "record " << from + expected.size();
    }
};

TEST_F(E2eMelodyTest, TheMelodyWritesEveryRecordFieldByField) {
    NewScore();
    ASSERT_EQ(CurrentNote(), 2);
    ASSERT_EQ(KeyTarget()->objectName(), QStringLiteral("pctEdit"));
    TypeMelody();
    const QStringList melody = MelodyRecords();
    ASSERT_EQ(melody.size(), 4);
    ExpectRecords(melody);
    EXPECT_EQ(CurrentNote(), 6);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(window.StatusPanel(4), QStringLiteral("Note : 5"));
    EXPECT_EQ(window.StatusPanel(3), QStringLiteral("Ligne : 1"));
    // The new slot starts from the last note's duration and position.
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 6);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QString());
}

TEST_F(E2eMelodyTest, TheKeypadDigitsAloneEnterHoles) {
    NewScore();
    KeypadDigit(1);
    KeypadDigit(0);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("10"));
    KeypadDigit(2);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QString());
    KeypadDigit(3);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("3"));
    EXPECT_EQ(window.StatusPanel(2),
              QStringLiteral("Appuyer sur la barre espace plusieurs fois pour définir la flèche. (Haut = "
                             "souffler, Bas = aspirer)"));
    // A digit of the main keyboard is any other key: it only commits.
    Key(Qt::Key_7);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("3"));
    EXPECT_EQ(Field(2, 2), QStringLiteral("3"));
}

TEST_F(E2eMelodyTest, BackspaceAndDeleteCloseTheScoreUp) {
    NewScore();
    TypeMelody();
    const QStringList melody = MelodyRecords();

    // Back onto the last note, then Backspace: it goes and the cursor lands on the note before it.
    Key(Qt::Key_Left);
    EXPECT_EQ(CurrentNote(), 5);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(CurrentNote(), 4);
    ExpectRecords(melody.mid(0, 3));

    // Delete on record 3: the cursor stays at 3, which now holds what followed.
    Key(Qt::Key_Left);
    ASSERT_EQ(CurrentNote(), 3);
    Key(Qt::Key_Delete);
    EXPECT_EQ(CurrentNote(), 3);
    ExpectRecords({melody[0], melody[2]});
    EXPECT_EQ(window.StatusPanel(4), QStringLiteral("Note : 2"));

    // Backspace on record 3 leaves the cursor on record 2.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(CurrentNote(), 2);
    ExpectRecords({melody[0]});
}

TEST_F(E2eMelodyTest, ShiftDeleteRemovesOneRecordThroughTheMenu) {
    NewScore();
    TypeMelody();
    const QStringList melody = MelodyRecords();
    Keys({Qt::Key_Left, Qt::Key_Left});
    ASSERT_EQ(CurrentNote(), 4);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(CurrentNote(), 3);
    ExpectRecords({melody[0], melody[1], melody[3]});
}

TEST_F(E2eMelodyTest, TheNoteLimitReachedFromTheKeyboardShowsItsMessageAndKeepsTheScore) {
    QStringList events;
    for (int i = 2; i <= kLastSlot; ++i)
        events << EventRecord({"2", QString::number(6 + i % 8), QString::number(1 + i % 10), "1", "0", "Faux",
                               "Faux", "Faux", "", "0", "0", "", "Faux"});
    OpenScoreWith(events);
    ASSERT_EQ(Record(kLastSlot), events.back());
    SelectNote(EditorScopeOf(t.app), kLastSlot, true);
    ASSERT_EQ(CurrentNote(), kLastSlot);
    t.prompts.ClearRecord();

    Key(Qt::Key_Return);

    ASSERT_EQ(t.prompts.Texts().size(), 1u);
    EXPECT_EQ(t.prompts.Texts()[0],
              QStringLiteral("Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter."));
    EXPECT_EQ(CurrentNote(), kLastSlot);
    EXPECT_TRUE(Record(kLastRecord).isEmpty());
    for (int i = 0; i < events.size(); ++i)
        ASSERT_EQ(Fields(Record(2 + i)), Fields(events[i])) << "record " << 2 + i;

    // The next key edits the last note; still nothing reaches record 5000.
    Key(Qt::Key_Up);
    EXPECT_EQ(CurrentNote(), kLastSlot);
    EXPECT_TRUE(Record(kLastRecord).isEmpty());
}

} // namespace

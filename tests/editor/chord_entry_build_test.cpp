// Building a chord from the choices of fAccord: names, note codes of every quality, bass notes.
#include "editor/chord_entry.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Checks how a chord choice becomes a name and up to six note codes. UpdateChord builds both from
// the root, the quality, the accidentals and the bass, and ChordText joins them into the stored
// text. A note code is "3" followed by the hexadecimal number of semitones above C, so "30" is C
// and "3B" is B. The tables run the whole path first, and later tests take ChordNoteCode,
// NoteCodeName and the dialog's lists on their own.
struct QualityCase {
    const char* quality;
    const char* name;
    std::array<const char*, 6> notes;
};

// Every quality on the root C: the name and the six note codes the chord text stores.
const QualityCase kQualities[] = {
    {"M", "C", {"30", "34", "37", "30", "", ""}},
    {"7", "C7", {"30", "34", "37", "3A", "30", ""}},
    {"7M", "C7M", {"30", "34", "37", "3B", "30", ""}},
    {"6", "C6", {"30", "34", "37", "39", "30", ""}},
    {"m", "Cm", {"30", "33", "37", "30", "", ""}},
    {"m7", "Cm7", {"30", "33", "37", "3A", "30", ""}},
    {"m6", "Cm6", {"30", "33", "37", "39", "30", ""}},
    {"sus4", "Csus4", {"30", "35", "37", "30", "", ""}},
    {"dim", "Cdim", {"30", "33", "37", "3A", "32", "30"}},
    {"aug", "Caug", {"30", "34", "38", "30", "", ""}},
    {"9", "C9", {"30", "34", "37", "3A", "32", "30"}},
    {"M9", "CM9", {"30", "34", "37", "3B", "32", "30"}},
    {"m9", "Cm9", {"30", "33", "37", "3A", "32", "30"}},
    {"13", "C13", {"30", "34", "37", "3A", "32", "39"}},
};

// Compares all six places, so a shorter chord must leave its last ones empty and not merely
// unused.
void ExpectChord(const BuiltChord& chord, const char* name, const std::array<const char*, 6>& notes) {
    EXPECT_EQ(chord.Name, QString::fromUtf8(name));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(chord.Notes[i], QString::fromLatin1(notes[i])) << "note " << i + 1 << " of " << name;
    }
}

TEST(ChordQualityTest, EveryQualityOfTheListHasItsNotes) {
    // Equal sizes, together with the lookup of each quality below, mean that a quality added to
    // the list without a row here makes the test fail.
    ASSERT_EQ(ChordQualities().size(), static_cast<qsizetype>(std::size(kQualities)));
    for (const QualityCase& c : kQualities) {
        EXPECT_TRUE(ChordQualities().contains(QString::fromLatin1(c.quality))) << c.quality;
        // A new choice stands for C with no accidental and no bass, so only the quality varies.
        ChordChoice choice;
        choice.Quality = QString::fromLatin1(c.quality);
        ExpectChord(UpdateChord(choice), c.name, c.notes);
    }
}

TEST(ChordQualityTest, DiminishedSoundsLikeMinorNinth) {
    // The two rows above hold the same codes, 30 33 37 3A 32 30; only the names differ.
    EXPECT_EQ(ChordIntervals(QStringLiteral("dim")), ChordIntervals(QStringLiteral("m9")));
}

struct ChoiceCase {
    const char* label;
    ChordChoice choice;
    const char* name;
    std::array<const char*, 6> notes;
};

// An accidental is 0 for none, 1 for sharp and 2 for flat. A bass of " " means no bass, like the
// first entry of the bass list.
ChordChoice Choose(const char* root, const char* quality, int accidental = 0, const char* bass = " ",
                   int bassAccidental = 0) {
    ChordChoice c;
    c.Root = QString::fromLatin1(root);
    c.Quality = QString::fromLatin1(quality);
    c.Sharp = accidental == 1;
    c.Flat = accidental == 2;
    c.Bass = QString::fromLatin1(bass);
    c.BassSharp = bassAccidental == 1;
    c.BassFlat = bassAccidental == 2;
    return c;
}

// A bass replaces note 1 and leaves the others: Am7 alone would be 39 30 34 37 39, and with G
// below it starts with 37. Notes past B wrap round to C: B flat is 10, so its third is 10 + 4 =
// 14, which folds to 2 and gives "32".
const ChoiceCase kChoices[] = {
    {"B flat seventh", Choose("B", "7", 2), "Bb7", {"3A", "32", "35", "38", "3A", ""}},
    {"C over E", Choose("C", "M", 0, "E"), "C/E", {"34", "34", "37", "30", "", ""}},
    {"G thirteenth", Choose("G", "13"), "G13", {"37", "3B", "32", "35", "39", "34"}},
    {"A minor seventh over G", Choose("A", "m7", 0, "G"), "Am7/G", {"37", "30", "34", "37", "39", ""}},
    // E# has no index: the root notes stay empty and the others are those of the same chord on B.
    {"E sharp", Choose("E", "M", 1), "E#", {"", "33", "36", "", "", ""}},
    {"E sharp seventh", Choose("E", "7", 1), "E#7", {"", "33", "36", "39", "", ""}},
    // A sharp with no bass letter: the name ends in "#" and note 1 is empty.
    {"sharp without bass letter", Choose("C", "M", 0, " ", 1), "C#", {"", "34", "37", "30", "", ""}},
    {"F sharp minor", Choose("F", "m", 1), "F#m", {"36", "39", "31", "36", "", ""}},
    {"C flat is B", Choose("C", "M", 2), "Cb", {"3B", "33", "36", "3B", "", ""}},
    {"F flat is E", Choose("F", "m", 2), "Fbm", {"34", "37", "3B", "34", "", ""}},
    {"D over F sharp", Choose("D", "M", 0, "F", 1), "D/F#", {"36", "36", "39", "32", "", ""}},
    {"G over B flat", Choose("G", "m", 0, "B", 2), "Gm/Bb", {"3A", "3A", "32", "37", "", ""}},
    {"A flat augmented wraps", Choose("A", "aug", 2), "Abaug", {"38", "30", "34", "38", "", ""}},
};

TEST(UpdateChordTest, ChoicesGiveTheirNameAndNotes) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.label);
        ExpectChord(UpdateChord(c.choice), c.name, c.notes);
    }
}

TEST(UpdateChordTest, ChordTextEndsEveryPartWithPercent) {
    ChordChoice choice = Choose("A", "m7", 0, "G");
    // There are always seven parts, the name and six notes, and an empty note still gets its "%".
    // Five notes therefore end in "%%" and the four of C major in "%%%", which keeps each note at
    // a fixed position.
    EXPECT_EQ(ChordText(UpdateChord(choice)), QStringLiteral("Am7/G%37%30%34%37%39%%"));
    EXPECT_EQ(ChordText(UpdateChord(ChordChoice())), QStringLiteral("C%30%34%37%30%%%"));
}

TEST(ChordNoteCodeTest, FoldsIntoTheOctaveFromC) {
    struct Case {
        const char* root;
        int interval;
        const char* code;
    };
    // The sum of root and interval is folded into 0 to 11: G is 7, and 7 + 11 = 18 gives 6, "36".
    // An unknown root counts as -1, so it gives an empty code at interval 0, but "H" with 5 gives
    // 4, "34". Flat names are unknown here too, as "Db" shows.
    const Case cases[] = {{"C", 0, "30"},  {"C#", 0, "31"}, {"B", 0, "3B"}, {"B", 1, "30"}, {"A#", 4, "32"},
                          {"G", 11, "36"}, {"E#", 0, ""},   {"H", 5, "34"}, {"", 0, ""},    {"Db", 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(ChordNoteCode(QString::fromLatin1(c.root), c.interval), QString::fromLatin1(c.code))
            << c.root << " + " << c.interval;
    }
}

TEST(NoteCodeNameTest, NamesTheTwelveCodes) {
    const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
    for (int i = 0; i < 12; ++i) {
        // The digit must be upper case: "3a" is among the codes refused below.
        const QString code = QStringLiteral("3") + QString::number(i, 16).toUpper();
        EXPECT_EQ(NoteCodeName(code), QString::fromLatin1(names[i])) << code.toStdString();
    }
    // Also refused are a digit past B ("3C"), a wrong first character ("40") and a wrong length
    // ("3", "300"); each gives an empty name.
    for (const char* other : {"", "3C", "40", "3a", "3", "300"}) {
        EXPECT_EQ(NoteCodeName(QString::fromLatin1(other)), QString()) << other;
    }
}

TEST(ChordListsTest, HoldTheDialogsEntriesInOrder) {
    EXPECT_EQ(ChordRootLetters().join(QString()), QStringLiteral("CDEFGAB"));
    // The leading space is a real entry, the choice of no bass.
    EXPECT_EQ(ChordBassLetters().join(QString()), QStringLiteral(" CDEFGAB"));
    EXPECT_EQ(ChordQualities().join(QLatin1Char(',')),
              QStringLiteral("M,7,7M,6,m,m7,m6,sus4,dim,aug,9,M9,m9,13"));
}

TEST(ChordCaptionTest, InsertOrModify) {
    // The flag is true when an existing chord is being changed and false when a new one is
    // inserted.
    EXPECT_EQ(ChordAddCaption(false), QStringLiteral("Insérer un accord d'accompagnement"));
    EXPECT_EQ(ChordAddCaption(true), QStringLiteral("Modifier l'accord d'accompagnement"));
}

} // namespace

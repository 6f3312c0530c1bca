// Accompaniment chords: building a chord from the choices of fAccord, and storing or removing it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct CoreState;
struct EditorScope;
struct ScoreState;
class CursorView;
class ErrorReporter;

// The lists of fAccord, in the order shown.
const QStringList& ChordRootLetters(); // lstNote
const QStringList& ChordQualities();   // lstPlus
const QStringList& ChordBassLetters(); // lstBase, " " for none

// What the dialog's lists and check boxes hold.
struct ChordChoice {
    QString Root = QStringLiteral("C");
    bool Sharp = false; // chkDièse
    bool Flat = false;  // chkBémol
    QString Quality = QStringLiteral("M");
    QString Bass = QStringLiteral(" ");
    bool BassSharp = false; // chkBaseD
    bool BassFlat = false;  // chkBaseB
};

// A chord as fAccord shows it: its name and notes 1..6 (two hex digits, or empty).
struct BuiltChord {
    QString Name;
    std::array<QString, 6> Notes;
};

// The semitones above the root of notes 1..6 for a quality; -1 leaves the note empty. Unknown
// qualities give six empty notes.
std::array<int, 6> ChordIntervals(const QString& quality);
// The code of the note `interval` semitones above `root` ("C", "C#" ... "B"), folded into the octave
// from C: "30".."3B"; empty for a root without an index.
QString ChordNoteCode(const QString& root, int interval);
// The sharp name of a letter with its accidental: "D" flat gives "C#", "F" flat "E".
QString SharpNoteName(const QString& letter, bool sharp, bool flat);
// What the name label of a note code shows: "C", "C#", "D", "Eb" ... "B"; empty for any other code.
QString NoteCodeName(const QString& code);
// UpdateChord: the name and notes of the current choices.
BuiltChord UpdateChord(const ChordChoice& choice);
// The text stored in field 11: the name and the six notes, each followed by "%".
QString ChordText(const BuiltChord& chord);

// The caption of optAdd: "Insérer ..." when the record under the cursor has no chord, else "Modifier ...".
QString ChordAddCaption(bool hasChord);
// Whether the record under the cursor carries a chord.
bool CurrentNoteHasChord(ScoreState& score, ErrorReporter& errors);

// fAccord opening: EditFocus cleared.
void ChordDialogOpened(CoreState& core);
// "Valider": the chord built (add) or no chord (delete) committed in place on the record under the
// cursor, then the score redrawn. The dialog is closed before this runs.
void ValiderAccord(EditorScope& scope, bool add, const BuiltChord& chord);
// Closing fAccord by any means: the edit box owns the keyboard again and blinks.
void ChordDialogClosed(CoreState& core, CursorView& cursor);
// "Supprimer cet accord" (Ctrl+D): the record under the cursor loses its chord.
void SupprimerCetAccord(EditorScope& scope);

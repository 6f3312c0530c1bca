// Accompaniment chords: the chord built from the choices of fAccord, and its commit into the record.
#include "editor/chord_entry.h"

#include "core/chords.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor_view.h"
#include "editor/editor_scope.h"
#include "editor/undo.h"

#include <map>

namespace {

const QString kNoBass = QStringLiteral(" ");

// C 1, C# 2 ... B 12: the rank of a sharp note name; 0 for any other name.
int NoteIndex(const QString& name) {
    static const QStringList names = {QStringLiteral("C"),  QStringLiteral("C#"), QStringLiteral("D"),
                                      QStringLiteral("D#"), QStringLiteral("E"),  QStringLiteral("F"),
                                      QStringLiteral("F#"), QStringLiteral("G"),  QStringLiteral("G#"),
                                      QStringLiteral("A"),  QStringLiteral("A#"), QStringLiteral("B")};
    return static_cast<int>(names.indexOf(name)) + 1;
}

// A flat letter as the sharp name one semitone down.
QString FlatAsSharpName(const QString& letter) {
    static const std::map<QString, QString> below = {
        {QStringLiteral("C"), QStringLiteral("B")},  {QStringLiteral("D"), QStringLiteral("C#")},
        {QStringLiteral("E"), QStringLiteral("D#")}, {QStringLiteral("F"), QStringLiteral("E")},
        {QStringLiteral("G"), QStringLiteral("F#")}, {QStringLiteral("A"), QStringLiteral("G#")},
        {QStringLiteral("B"), QStringLiteral("A#")}};
    const auto it = below.find(letter);
    return it == below.end() ? letter : it->second;
}

QString AccidentalSuffix(bool sharp, bool flat) {
    if (sharp) {
        return QStringLiteral("#");
    }
    return flat ? QStringLiteral("b") : QString();
}

constexpr int kNone = -1;

} // namespace

const QStringList& ChordRootLetters() {
    static const QStringList letters = {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"),
                                        QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("A"),
                                        QStringLiteral("B")};
    return letters;
}

const QStringList& ChordQualities() {
    static const QStringList qualities = {
        QStringLiteral("M"),   QStringLiteral("7"),   QStringLiteral("7M"), QStringLiteral("6"),
        QStringLiteral("m"),   QStringLiteral("m7"),  QStringLiteral("m6"), QStringLiteral("sus4"),
        QStringLiteral("dim"), QStringLiteral("aug"), QStringLiteral("9"),  QStringLiteral("M9"),
        QStringLiteral("m9"),  QStringLiteral("13")};
    return qualities;
}

const QStringList& ChordBassLetters() {
    static const QStringList letters = QStringList{kNoBass} + ChordRootLetters();
    return letters;
}

std::array<int, 6> ChordIntervals(const QString& quality) {
    static const std::map<QString, std::array<int, 6>> intervals = {
        {QStringLiteral("M"), {0, 4, 7, 0, kNone, kNone}},
        {QStringLiteral("7"), {0, 4, 7, 10, 0, kNone}},
        {QStringLiteral("7M"), {0, 4, 7, 11, 0, kNone}},
        {QStringLiteral("6"), {0, 4, 7, 9, 0, kNone}},
        {QStringLiteral("m"), {0, 3, 7, 0, kNone, kNone}},
        {QStringLiteral("m7"), {0, 3, 7, 10, 0, kNone}},
        {QStringLiteral("m6"), {0, 3, 7, 9, 0, kNone}},
        {QStringLiteral("sus4"), {0, 5, 7, 0, kNone, kNone}},
        {QStringLiteral("dim"), {0, 3, 7, 10, 2, 0}},
        {QStringLiteral("aug"), {0, 4, 8, 0, kNone, kNone}},
        {QStringLiteral("9"), {0, 4, 7, 10, 2, 0}},
        {QStringLiteral("M9"), {0, 4, 7, 11, 2, 0}},
        {QStringLiteral("m9"), {0, 3, 7, 10, 2, 0}},
        {QStringLiteral("13"), {0, 4, 7, 10, 2, 9}}};
    const auto it = intervals.find(quality);
    if (it == intervals.end()) {
        return {kNone, kNone, kNone, kNone, kNone, kNone};
    }
    return it->second;
}

QString ChordNoteCode(const QString& root, int interval) {
    int s = NoteIndex(root) + interval;
    if (s > 12) {
        s -= 12;
    }
    if (s < 1 || s > 12) {
        return QString();
    }
    return QStringLiteral("3") + QString::number(s - 1, 16).toUpper();
}

QString SharpNoteName(const QString& letter, bool sharp, bool flat) {
    if (sharp) {
        return letter + QStringLiteral("#");
    }
    return flat ? FlatAsSharpName(letter) : letter;
}

QString NoteCodeName(const QString& code) {
    static const QStringList names = {QStringLiteral("C"),  QStringLiteral("C#"), QStringLiteral("D"),
                                      QStringLiteral("Eb"), QStringLiteral("E"),  QStringLiteral("F"),
                                      QStringLiteral("F#"), QStringLiteral("G"),  QStringLiteral("G#"),
                                      QStringLiteral("A"),  QStringLiteral("Bb"), QStringLiteral("B")};
    if (code.size() != 2 || code[0] != QLatin1Char('3')) {
        return QString();
    }
    bool ok = false;
    const int digit = code.mid(1).toInt(&ok, 16);
    // Only the upper-case digits are note codes.
    if (!ok || digit > 11 || code[1].isLower()) {
        return QString();
    }
    return names[digit];
}

BuiltChord UpdateChord(const ChordChoice& choice) {
    BuiltChord chord;
    chord.Name = choice.Root + AccidentalSuffix(choice.Sharp, choice.Flat);
    const QString root = SharpNoteName(choice.Root, choice.Sharp, choice.Flat);
    if (choice.Quality != QStringLiteral("M")) {
        chord.Name += choice.Quality;
    }
    const QString bassLetter = choice.Bass == kNoBass ? QString() : choice.Bass;
    QString bass = bassLetter.isEmpty() ? QString() : QStringLiteral("/") + bassLetter;
    bass += AccidentalSuffix(choice.BassSharp, choice.BassFlat);
    if (!bass.isEmpty()) {
        chord.Name += bass;
    }
    const std::array<int, 6> intervals = ChordIntervals(choice.Quality);
    for (int i = 0; i < 6; ++i) {
        chord.Notes[i] = intervals[i] == kNone ? QString() : ChordNoteCode(root, intervals[i]);
    }
    if (!bass.isEmpty()) {
        chord.Notes[0] = ChordNoteCode(SharpNoteName(bassLetter, choice.BassSharp, choice.BassFlat), 0);
    }
    return chord;
}

QString ChordText(const BuiltChord& chord) {
    QString text = chord.Name + QChar(kChordPartSeparator);
    for (const QString& note : chord.Notes) {
        text += note + QChar(kChordPartSeparator);
    }
    return text;
}

QString ChordAddCaption(bool hasChord) {
    return hasChord ? QStringLiteral("Modifier l'accord d'accompagnement")
                    : QStringLiteral("Insérer un accord d'accompagnement");
}

bool CurrentNoteHasChord(ScoreState& score, ErrorReporter& errors) {
    const LooseValue chord = ExtractNote(score, score.CurrentNote, EventField::Chord, errors);
    return chord.IsText() && !chord.ToText().isEmpty();
}

void ChordDialogOpened(CoreState& core) {
    core.EditFocus = false;
}

void ValiderAccord(EditorScope& scope, bool add, const BuiltChord& chord) {
    const UndoStepGroup step(scope.undo, UndoAction::Accord);
    if (add) {
        scope.editor.NoteBuffer.Chord = ChordText(chord);
        scope.core.Interactive = true;
    } else {
        scope.editor.NoteBuffer.Chord.clear();
    }
    ValidateNote(scope, false, true);
    scope.view.RedrawScore();
}

void ChordDialogClosed(CoreState& core, CursorView& cursor) {
    core.EditFocus = true;
    cursor.StartBlinkTimer();
}

void SupprimerCetAccord(EditorScope& scope) {
    const UndoStepGroup step(scope.undo, UndoAction::Accord);
    scope.editor.NoteBuffer.Chord.clear();
    ValidateNote(scope, false, true);
    scope.view.RedrawScore();
}

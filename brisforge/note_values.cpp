// Note names, letter values and key offsets.
#include "brisforge/note_values.h"

#include <QStringList>

namespace brisforge {

namespace {

const QStringList kLetters = {"C", "D", "E", "F", "G", "A", "B"};
constexpr int kLetterValues[] = {1, 3, 5, 6, 8, 10, 12};
const QStringList kKeys = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
const QStringList kNames = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};

} // namespace

int LetterValue(const QString& letter) {
    const qsizetype index = kLetters.indexOf(letter);
    return index < 0 ? 0 : kLetterValues[index];
}

int KeyOffset(const QString& key) {
    const qsizetype index = kKeys.indexOf(key);
    return index < 0 ? 0 : int(index);
}

QString NoteName(int value) {
    if (value < 1 || value > 12) {
        return "/";
    }
    return kNames[value - 1];
}

QString NoteLabelText(qint16 value, const QString& key) {
    if (value == 0) {
        return QString();
    }
    // NOTE: only a pitch class is named; a stray value from a hand-edited file must not pass for a note.
    if (value < 1 || value > 12) {
        return "/";
    }
    int shown = value + KeyOffset(key);
    if (shown > 12) {
        shown -= 12;
    }
    return NoteName(shown);
}

qint16 ChosenNoteValue(const QString& chosenNoteText, const QString& key) {
    if (chosenNoteText.isEmpty()) {
        return 0;
    }
    int value = LetterValue(chosenNoteText.left(1));
    if (chosenNoteText.size() > 1) {
        const QChar sign = chosenNoteText.back();
        if (sign == '#') {
            value += 1;
        } else if (sign == 'b') {
            value -= 1;
        }
    }
    value -= KeyOffset(key);
    if (value > 12) {
        value -= 12;
    }
    if (value < 1) {
        value += 12;
    }
    return qint16(value);
}

} // namespace brisforge

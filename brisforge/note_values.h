// Note names, letter values and key offsets: how a stored value is shown under a key and how a chosen
// note becomes a stored value.
#pragma once

#include <QString>
#include <QtGlobal>

namespace brisforge {

// "C" 1, "D" 3, "E" 5, "F" 6, "G" 8, "A" 10, "B" 12, any other text 0.
int LetterValue(const QString& letter);
// "C" 0, "Db" 1 ... "B" 11, any other text 0.
int KeyOffset(const QString& key);
// The name of a pitch class 1..12 ("C", "C#", "D", "Eb" ...), "/" for anything else.
QString NoteName(int value);
// What a note label shows for a stored value under `key`: the empty text for no note, "/" for a value
// that is no pitch class, else the name of the value moved up by the key's offset.
QString NoteLabelText(qint16 value, const QString& key);
// The stored value of the chooser's answer under `key`: 0 for the empty text, else the letter's value
// with its sign, moved down by the key's offset into 1..12.
qint16 ChosenNoteValue(const QString& chosenNoteText, const QString& key);

} // namespace brisforge

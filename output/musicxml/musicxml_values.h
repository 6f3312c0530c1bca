// What the score's values are called in MusicXML: note types, key signatures, bar lines and chord names.
#pragma once

#include <QString>
#include <array>
#include <optional>

// The quarter note's divisions: the ticks of the MIDI export, so that every length is a whole number.
inline constexpr int kMusicXmlDivisions = 480;

// The note type of an event kind ("whole" .. "16th"; the appoggiatura "eighth"), empty for another kind.
QString NoteTypeOfKind(int kind);

// A key signature: the circle-of-fifths count of a standard key, or the altered steps of another.
struct MusicXmlKey {
    bool standard = true;
    int fifths = 0;
    // For another key: the steps ("F", "C", …) and their alterations, in the order they are written.
    std::array<QString, 7> steps;
    std::array<int, 7> alters{};
    int count = 0;
};
MusicXmlKey KeyOfSignature(const std::array<bool, 8>& KeySharps, const std::array<bool, 8>& KeyFlats);

// A bar-line code (type + 10 x repeats) seen from the bar it closes and the bar it opens.
struct MusicXmlBar {
    QString closingStyle;  // bar-style on the right of the closed bar, empty for a plain bar
    int backwardTimes = 0; // a backward repeat played this many times in all, 0 for none
    QString openingStyle;  // bar-style on the left of the next bar, empty for none
    bool forwardRepeat = false;
};
MusicXmlBar BarOfCode(int code);

// A chord name ("F#m7/D") as MusicXML's harmony: root, its alteration, kind, and the bass.
struct MusicXmlHarmony {
    QString rootStep;
    int rootAlter = 0;
    QString kind;     // "major", "minor-seventh", …
    QString kindText; // the quality as the name wrote it ("m7"), empty for major
    QString bassStep;
    int bassAlter = 0;
};
std::optional<MusicXmlHarmony> HarmonyOfChordName(const QString& name);

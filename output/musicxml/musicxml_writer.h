// The score as a partwise MusicXML document: one part for the harmonica, its notes with the tablature
// as lyrics and fingerings, the chords as harmonies and the text above the notes as words.
#pragma once

#include <QByteArray>
#include <QStringList>

struct LayoutState;
struct ModelState;
struct ScoreState;

struct MusicXmlSource {
    ScoreState& score;         // the records, key, time signature and tempo
    const LayoutState& layout; // the bar lines and the accidentals in force of the last layout
    ModelState& model;         // the depth of each bend in the tablature
};

struct MusicXmlDocument {
    QByteArray bytes;    // UTF-8
    QStringList skipped; // the events that could not be written, with why
};

MusicXmlDocument WriteMusicXml(const MusicXmlSource& source);

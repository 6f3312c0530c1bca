// The full score of the converter benchmarks (4998 events) as a Brisalto score and as the same notes in
// MusicXML for MuseScore 3.
#pragma once

#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/score_file.h"
#include "support/test_app.h"

#include <QFile>
#include <QString>

constexpr int kEvents = kLastRecord - 2;
constexpr int kTempo = 300;
const char* const kSteps[] = {"C", "D", "E", "F", "G", "A", "B"};

// Event i: an eighth then two sixteenths in every beat, climbing C to B in octave 3 then octave 4.
struct BenchNote {
    int step;
    int octave;
    bool eighth;
};

inline BenchNote NoteOf(int i) {
    return BenchNote{i % 7, 3 + (i / 7) % 2, i % 3 == 0};
}

// Staff positions: middle C (octave 4) at 9, one position a degree, C of octave 3 at 16.
inline int StaffPosition(const BenchNote& note) {
    return (note.octave == 4 ? 9 : 16) - note.step;
}

inline QString WriteScore(TestApp& t) {
    InitialiseState(t.app, false);
    t.app.score.Partition[0] = QStringLiteral("Banc d'essai¤Brisalto¤¤Richter en Do¤¤%1¤150¤").arg(kTempo);
    for (int i = 0; i < kEvents; ++i) {
        const BenchNote note = NoteOf(i);
        t.app.score.Partition[2 + i] = QStringLiteral("%1¤%2¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤")
                                           .arg(note.eighth ? 3 : 4)
                                           .arg(StaffPosition(note));
    }
    const QString path = t.Path(QStringLiteral("full.bsl"));
    SaveScore(FilesScopeOf(t.app), path, false);
    return path;
}

inline QString WriteMusicXml(const TestApp& t) {
    QString xml = QString::fromLatin1(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">
<score-partwise version="3.1">
<part-list><score-part id="P1"><part-name>Harmonica</part-name>
<score-instrument id="P1-I1"><instrument-name>Harmonica</instrument-name></score-instrument>
<midi-instrument id="P1-I1"><midi-channel>1</midi-channel><midi-program>23</midi-program></midi-instrument>
</score-part></part-list>
<part id="P1">
<measure number="1"><attributes><divisions>4</divisions><key><fifths>0</fifths></key>
<time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>
<sound tempo="%1"/>
)")
                      .arg(kTempo);
    int measure = 1;
    int divisions = 0;
    for (int i = 0; i < kEvents; ++i) {
        const BenchNote note = NoteOf(i);
        const int duration = note.eighth ? 2 : 1;
        xml += QStringLiteral("<note><pitch><step>%1</step><octave>%2</octave></pitch><duration>%3</duration>"
                              "<voice>1</voice><type>%4</type></note>\n")
                   .arg(QLatin1String(kSteps[note.step]))
                   .arg(note.octave)
                   .arg(duration)
                   .arg(note.eighth ? QStringLiteral("eighth") : QStringLiteral("16th"));
        divisions += duration;
        if (divisions == 16 && i + 1 < kEvents) {
            divisions = 0;
            xml += QStringLiteral("</measure>\n<measure number=\"%1\">\n").arg(++measure);
        }
    }
    xml += QStringLiteral("</measure></part></score-partwise>\n");
    const QString path = t.Path(QStringLiteral("full.musicxml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(xml.toUtf8());
    }
    return path;
}

// Small scores for the MusicXML tests, laid out as the editor shows them, with the delivered C Richter
// model for the depth of the bends.
#pragma once

#include "core/score.h"
#include "output/musicxml/musicxml_writer.h"
#include "render/layout.h"
#include "support/delivered_model_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace musicxml_test {

// An event record: kind, position, holes, breath, accidental, dotted, rest, triplet, text, effect, bar
// line, chord, slur.
struct Ev {
    int kind = 2;
    int position = 9;
    QString holes = QStringLiteral("4");
    int breath = 1;
    int accidental = 0;
    bool dotted = false;
    bool rest = false;
    bool triplet = false;
    QString text{};
    int effect = 0;
    int bar = 0;
    QString chord{};
    bool slur = false;
};

inline QString RecordOf(const Ev& e) {
    const auto b = [](bool v) { return v ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    const QStringList fields = {QString::number(e.kind),
                                QString::number(e.position),
                                e.holes,
                                QString::number(e.breath),
                                QString::number(e.accidental),
                                b(e.dotted),
                                b(e.rest),
                                b(e.triplet),
                                e.text,
                                QString::number(e.effect),
                                QString::number(e.bar),
                                e.chord,
                                b(e.slur)};
    return fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
}

class MusicXmlTest : public DeliveredModelTest {
protected:
    void SetUp() override {
        DeliveredModelTest::SetUp();
        score.Partition[0] = QStringLiteral("Titre¤Auteur¤¤Richter en C¤¤120¤¤");
    }

    // The properties record with this title, author, harmonica and tempo.
    void Properties(const QString& title, const QString& author, const QString& harmonica, int tempo) {
        score.Partition[0] =
            QStringList{title, author, QString(), harmonica, QString(), QString::number(tempo), QString()}
                .join(QChar(kFieldSeparator)) +
            QChar(kFieldSeparator);
        score.Tempo = static_cast<int16_t>(tempo);
    }

    // The time signature and a key of `flats` flats (or `sharps` sharps), in record 1 and in memory.
    void Signature(int beats, int unit, int sharps, int flats, int barBefore = 0) {
        QString digits;
        for (int k = 1; k <= 7; ++k) {
            score.KeySharps[k] = k <= sharps;
            score.KeyFlats[k] = k <= flats;
            digits += k <= sharps ? QLatin1Char('1') : k <= flats ? QLatin1Char('2') : QLatin1Char('0');
        }
        score.TimeSigBeats = static_cast<int16_t>(beats);
        score.TimeSigUnit = static_cast<int16_t>(unit);
        score.Partition[1] =
            QStringLiteral("10¤%1¤%2¤%3¤¤¤¤¤¤2¤%4¤¤¤¤¤¤").arg(beats).arg(unit).arg(digits).arg(barBefore);
    }

    void AddAll(const std::vector<Ev>& events) {
        int r = 2;
        for (const Ev& e : events) {
            score.Partition[r++] = RecordOf(e);
        }
        LayoutScore(layout, score, display, errors, 12000);
    }

    MusicXmlDocument Write() { return WriteMusicXml(MusicXmlSource{score, layout, model}); }
};

// A score of every kind of note: lengths, dots, a rest, triplets, a tie, a bend, a grace note.
inline std::vector<Ev> NotesScore() {
    return {
        Ev{.kind = 1, .position = 9, .dotted = true},
        Ev{.kind = 2, .position = 15, .holes = "", .breath = 0, .rest = true},
        Ev{.kind = 3, .position = 8, .breath = 2, .triplet = true},
        Ev{.kind = 3, .position = 7, .holes = "5", .triplet = true},
        Ev{.kind = 3, .position = 6, .holes = "5", .breath = 2, .triplet = true},
        Ev{.kind = 3, .position = 5, .holes = "6"},
        Ev{.kind = 4, .position = 4, .holes = "6", .breath = 2},
        Ev{.kind = 4, .position = 4, .holes = "6", .breath = 2, .slur = true},
        Ev{.kind = 2, .position = 10, .holes = "3", .breath = 2, .accidental = 2, .effect = 1},
        Ev{.kind = 5, .position = 9},
        Ev{.kind = 0, .position = 9, .holes = "3-4", .breath = 2},
        Ev{.kind = 2, .position = 12, .holes = "2", .breath = 2, .effect = 2, .bar = 3},
    };
}

// A score of marks: key, 3/4, chords, words, repeats with their counts, double bars and a slur.
inline std::vector<Ev> MarksScore() {
    return {
        Ev{.position = 10, .holes = "3", .breath = 2, .text = "Refrain", .chord = "Bb7%3A%32%35%38%3A%%"},
        Ev{.position = 9},
        Ev{.position = 8, .breath = 2, .bar = 4},
        Ev{.kind = 1, .position = 7, .holes = "5", .chord = "F#m7/D%32%39%34%37%34%%"},
        Ev{.position = 6, .holes = "5", .breath = 2, .bar = 23},
        Ev{.kind = 1, .position = 5, .holes = "6", .chord = "Cx9%30%%%%%%"},
        Ev{.position = 4, .holes = "6", .breath = 2, .bar = 15},
        Ev{.position = 9},
        Ev{.position = 8, .breath = 2, .slur = true},
        Ev{.position = 7, .holes = "5", .bar = 2},
        Ev{.kind = 0, .position = 9, .bar = 3},
    };
}

} // namespace musicxml_test

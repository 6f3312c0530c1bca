// Helpers of the import tests: the fields of imported records and the pitch a record stands for.
#pragma once

#include "core/score.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace import_test {

struct ImportedEvent {
    int kind = 0;
    int position = 0;
    bool sharp = false;
    bool dotted = false;
    bool rest = false;
};

inline ImportedEvent ReadImported(const QString& record) {
    const QStringList f = record.split(QChar(kFieldSeparator));
    ImportedEvent e;
    e.kind = f.value(0).toInt();
    e.position = f.value(1).toInt();
    e.sharp = f.value(4) == QStringLiteral("1");
    e.dotted = f.value(5) == QStringLiteral("True");
    e.rest = f.value(6) == QStringLiteral("True");
    return e;
}

inline std::vector<ImportedEvent> ReadAll(const std::vector<QString>& records) {
    std::vector<ImportedEvent> events;
    for (const QString& r : records) {
        events.push_back(ReadImported(r));
    }
    return events;
}

// The MIDI note of a staff position (9 is middle C, 60; one position a white key) and a sharp.
inline int PitchOf(int position, bool sharp) {
    static const int kSemitones[7] = {0, 2, 4, 5, 7, 9, 11}; // C D E F G A B
    const int steps = 9 - position;                          // white keys above middle C
    const int octave = steps >= 0 ? steps / 7 : -((-steps + 6) / 7);
    const int degree = steps - 7 * octave;
    return 60 + 12 * octave + kSemitones[degree] + (sharp ? 1 : 0);
}

} // namespace import_test

// Helpers of the import tests: the fields of imported records, the note a record sounds, and the score
// time of a run of records.
#pragma once

#include "core/score.h"
#include "midi_import/quantise.h"
#include "midi_import/smf_reader.h"
#include "midi_import/spelling.h"
#include "midi_import/store_import.h"
#include "midi_import/track_import.h"
#include "midi_import/track_listing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

namespace import_test {

struct ImportedEvent {
    int kind = 0;
    int position = 0;
    int sign = 0;
    bool dotted = false;
    bool rest = false;
    bool triplet = false;
    bool slur = false;
};

inline bool Flag(const QString& field) {
    return field == QStringLiteral("True") || field == QStringLiteral("Vrai");
}

inline ImportedEvent ReadImported(const QString& record) {
    const QStringList f = record.split(QChar(kFieldSeparator));
    ImportedEvent e;
    e.kind = f.value(0).toInt();
    e.position = f.value(1).toInt();
    e.sign = f.value(4).toInt();
    e.dotted = Flag(f.value(5));
    e.rest = Flag(f.value(6));
    e.triplet = Flag(f.value(7));
    e.slur = Flag(f.value(12));
    return e;
}

inline std::vector<ImportedEvent> ReadAll(const std::vector<QString>& records) {
    std::vector<ImportedEvent> events;
    for (const QString& r : records) {
        events.push_back(ReadImported(r));
    }
    return events;
}

// A note as it sounds and lasts on the score, in twelfths of a quarter: tied records joined.
struct Sounded {
    int64_t start = 0;
    int64_t length = 0;
    int pitch = 0;
    bool grace = false;
    bool operator==(const Sounded&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Sounded& s) {
    return os << "{" << s.start << ", " << s.length << ", " << s.pitch << (s.grace ? ", grace" : "") << "}";
}

// The notes of imported records as the layout plays them: the key, the signs written in the bar and the
// naturals carried on (the layout's own bar state), tied records joined.
inline std::vector<Sounded> SoundedNotes(const std::vector<QString>& records, int fifths, int64_t barUnits) {
    LetterFlags sharps{};
    LetterFlags flats{};
    for (int k = 1; k <= 7; ++k) {
        sharps[static_cast<size_t>(k)] = k <= fifths;
        flats[static_cast<size_t>(k)] = k <= -fifths;
    }
    BarAccidentals bar(sharps, flats);
    std::vector<Sounded> notes;
    int64_t time = 0;
    for (const QString& record : records) {
        const ImportedEvent e = ReadImported(record);
        const int64_t units = UnitsOf(Piece{e.kind, e.dotted, e.triplet});
        const BarAccidentals::InEffect effect = bar.Apply(e.position, e.sign);
        if (!e.rest) {
            const bool sharp = effect.sharps[static_cast<size_t>(KeyLetterIndex(e.position, 1))];
            const bool flat = effect.flats[static_cast<size_t>(KeyLetterIndex(e.position, 2))];
            const int pitch = PitchOfSpelled({e.position, (sharp ? 1 : 0) - (flat ? 1 : 0)});
            if (e.slur && !notes.empty()) {
                notes.back().length += units;
            } else {
                notes.push_back({time, units, pitch, e.kind == 5});
            }
        }
        time += units;
        if (barUnits > 0 && units > 0 && time % barUnits == 0) {
            bar.CloseBar();
        }
    }
    return notes;
}

// The whole-bar check: every bar of the records adds up to `barUnits`.
inline int64_t TotalUnits(const std::vector<QString>& records) {
    int64_t total = 0;
    for (const QString& record : records) {
        const ImportedEvent e = ReadImported(record);
        total += UnitsOf(Piece{e.kind, e.dotted, e.triplet});
    }
    return total;
}

// The first entry of a file given as bytes, imported with the score's capacity.
inline ImportedTrack ImportBytes(const QByteArray& bytes, size_t entry = 0, int capacity = kImportCapacity) {
    const SmfFile file = ReadSmf(bytes);
    const std::vector<ImportEntry> entries = ListEntries(file);
    if (entry >= entries.size()) {
        return {};
    }
    return ImportTrack(file, entries[entry], capacity);
}

} // namespace import_test

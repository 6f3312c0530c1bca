// The fields of an event record that the MIDI generation reads, read once per record.
#pragma once

#include <QString>
#include <QStringView>

// A field the record does not have reads empty; booleans that do not convert read false; an empty or
// non-numeric bar-line code reads 0.
struct MidiEventFields {
    // False when the kind or the staff position is not a number: the record cannot be played.
    bool playable = false;
    int kind = 0;
    int position = 0;
    bool dotted = false;
    bool rest = false;
    bool triplet = false;
    int barCode = 0;
    bool hasChord = false;
    bool slur = false;
};

MidiEventFields ReadMidiEvent(const QString& record);
// The place of the first `c` at or after `from` in `text`, -1 when there is none. A plain scan: the
// fields are a few characters long.
qsizetype FindChar(QStringView text, char16_t c, qsizetype from);

// What reading each record gave the layout, kept with the text it was read from: a record whose text is
// still shared with its entry (an edit gives a record a text of its own) is not read again.
#pragma once

#include <QString>
#include <cstdint>

struct PlacedRecord {
    // Shares the text read: while it does, no other text can take its place in memory.
    QString text;
    int16_t kind = 0;
    int16_t position = 0;
    int16_t accidental = 0;
    int16_t barLine = 0;
    bool dotted = false;
    bool triplet = false;
    // Which of the fields above the record gave (EventField bits), and how many fields it has.
    uint16_t given = 0;
    int16_t fieldCount = 0;
    bool truncated = false;
};

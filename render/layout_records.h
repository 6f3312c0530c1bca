// What reading each record gave the layout, kept with the text it was read from: a record whose text is
// still shared with its entry (an edit gives a record a text of its own) is not read again.
#pragma once

#include "core/event_record.h"

#include <QString>
#include <cstdint>

// The six fields the layout places a record by, converted.
struct LayoutFields {
    int16_t kind = 0;
    int16_t position = 0;
    int16_t accidental = 0;
    int16_t barLine = 0;
    bool dotted = false;
    bool triplet = false;
};

struct PlacedRecord {
    // Shares the text read: while it does, no other text can take its place in memory.
    QString text;
    LayoutFields values;
    // Which of the fields above the record gave, and how many fields it has.
    EventFieldSet given;
    int16_t fieldCount = 0;
    bool truncated = false;
};

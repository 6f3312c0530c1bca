// The walk over the symbols of a version-1 score: what each symbol does to the edit buffer, which notes
// are committed, and the key signature and bar lines found on the way.
#pragma once

#include "core/note_buffer.h"
#include "files/hrm_document.h"

#include <array>
#include <optional>
#include <vector>

// One symbol walked: the progress shown before it, and the buffer committed for it when it is a note
// or rest.
struct HrmStep {
    int percent = 0;
    std::optional<NoteBufferRecord> note;
};

struct HrmWalk {
    std::vector<HrmStep> steps;
    // The key found in the accidentals before the notes (entries 1..7; entry 0 stays false).
    std::array<bool, 8> KeySharps{};
    std::array<bool, 8> KeyFlats{};
    // A "Ligne" before the first note: the bar line after the signature.
    int16_t signatureBarLine = 0;
    // The buffer as the last symbol left it.
    NoteBufferRecord buffer;
};

// The progress before symbol at column x of line b: (30 b - 30 + x) x 100 / (30 x blocks), within 0..100.
int HrmProgress(int column, int line, int blocks);

// Walks the symbols from `buffer` (the edit buffer before the import) and the key in force. A "Ligne"
// carries its bar onto the note before it (or the signature when no note came yet).
HrmWalk WalkHrmSymbols(const HrmDocument& document, const NoteBufferRecord& buffer,
                       const std::array<bool, 8>& sharps, const std::array<bool, 8>& flats);

// What the edit toolbar and the "Note" and "Effet" menus show of the note being entered.
#pragma once

#include <optional>

struct CoreState;
struct NoteBufferRecord;

// Pressed buttons and ticked entries: one duration, at most one accidental, the four switches and at
// most one effect.
struct EditToolbarState {
    int Kind = 2;       // the one duration pressed: 0 ronde .. 5 appogiature; -1 none
    int Accidental = 0; // 1 "Dièse", 2 "Bémol", 3 "Bécar" pressed; 0 none
    bool Dotted = false;
    bool Triplet = false;
    bool Rest = false;
    bool Slur = false;
    int Effect = 0; // 1 "Tiré / Bend", 2 "Wah wah", 3 "Slide" ticked; 0 none

    bool operator==(const EditToolbarState&) const = default;
};

// The state UpdateEditToolbar shows; nothing while the MIDI import holds the window.
std::optional<EditToolbarState> EditToolbarStateFor(const CoreState& core,
                                                    const NoteBufferRecord& NoteBuffer);

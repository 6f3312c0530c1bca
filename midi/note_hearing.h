// Hearing the note in the edit box: its MIDI note as the score's file would sound it, and whether it is
// to be heard now.
#pragma once

#include <optional>

struct LayoutState;
struct NoteBufferRecord;

// How long the note is heard.
constexpr int kHeardNoteMilliseconds = 400;

struct NoteHearingState {
    // The switch of the "Affichage" menu.
    bool On = true;
    // The record and note last heard: the same note on the same record is not heard again when a key
    // commits it unchanged (a breath, a hole).
    int lastRecord = 0;
    int lastKey = -1;
};

// The MIDI note of `buffer` on record `record`: its staff position, raised or lowered by its own
// accidental, or else by the accidentals the last layout found in force there; nothing for a rest or a
// note outside 0..127.
std::optional<int> BufferNoteKey(const NoteBufferRecord& buffer, const LayoutState& layout, int record);
// The note to sound for the cursor's note now, remembered as heard; nothing while the switch is off,
// while the score plays, for a rest, or when that note was the last one heard on that record.
std::optional<int> NoteToHear(NoteHearingState& hearing, const NoteBufferRecord& buffer,
                              const LayoutState& layout, int record, bool playing);

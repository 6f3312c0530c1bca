// What the edit toolbar and the "Note" and "Effet" menus show of the note being entered.
#include "editor/toolbar_state.h"

#include "core/app_state.h"
#include "core/note_buffer.h"

#include <algorithm>

namespace {

// A value outside the buttons' range presses none of them.
int WithinOrNone(int value, int first, int last) {
    return value >= first && value <= last ? value : -1;
}

} // namespace

std::optional<EditToolbarState> EditToolbarStateFor(const CoreState& core,
                                                    const NoteBufferRecord& NoteBuffer) {
    if (core.ImportBusy)
        return std::nullopt;
    EditToolbarState state;
    state.Kind = WithinOrNone(NoteBuffer.Kind, 0, 5);
    state.Accidental = std::max(0, WithinOrNone(NoteBuffer.Accidental, 1, 3));
    state.Dotted = NoteBuffer.Dotted;
    state.Triplet = NoteBuffer.Triplet;
    state.Rest = NoteBuffer.Rest;
    state.Slur = NoteBuffer.Slur;
    state.Effect = std::max(0, WithinOrNone(NoteBuffer.Effect, 1, 3));
    return state;
}

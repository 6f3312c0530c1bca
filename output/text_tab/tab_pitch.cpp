// Model pitches of tab notes.
#include "output/text_tab/tab_pitch.h"

#include "core/score.h"
#include "core/staff_pitch.h"
#include "models/assistants.h"
#include "models/model_state.h"

// Finds the note a tab's holes give unbent and how far below it a written pitch lies. A sign on
// the note wins over the key; without one, the key's sharps and flats, each looked up through its
// own letter index, give +1, -1 or 0.
int AlterWritten(const TabKey& key, int position, int accidental) {
    if (const std::optional<int> own = AlterOfSign(accidental)) {
        return *own;
    }
    return (key.KeySharps[KeyLetterIndex(position, 1)] ? 1 : 0) -
           (key.KeyFlats[KeyLetterIndex(position, 2)] ? 1 : 0);
}

std::optional<SpelledPitch> UnbentNote(ModelState& model, const TabKey& key, const QString& holes,
                                       int breath) {
    // The answer comes back in the model's own fields, where position -1 means no note.
    NoteFromTab(model, holes, breath, false, KeySignature{key.KeySharps, key.KeyFlats});
    if (model.AutoNotePosition == -1) {
        return std::nullopt;
    }
    return SpelledPitch{model.AutoNotePosition,
                        AlterWritten(key, model.AutoNotePosition, model.AutoNoteAccidental)};
}

int BendDepth(ModelState& model, const TabKey& key, const QString& holes, int breath, int pitch) {
    const std::optional<SpelledPitch> plain = UnbentNote(model, key, holes, breath);
    if (!plain) {
        return 1;
    }
    // An unbent 74 against a written 72 gives 2; 72 against 72 gives 0, which becomes 1.
    const int depth = PitchOfPosition(plain->position, plain->alter) - pitch;
    return depth > 0 ? depth : 1;
}

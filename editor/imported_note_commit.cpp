// CommitImportedNote: the record the note commit writes, without the editor around it.
#include "editor/imported_note_commit.h"

#include "core/note_buffer.h"
#include "core/score.h"

void CommitImportedNote(ScoreState& score, NoteBufferRecord& buffer) {
    const int target = score.CurrentNote;
    if (target < 2 || target > kLastSlot) {
        return;
    }
    score.Partition[static_cast<size_t>(target)] = EventRecordText(buffer);
    ClearCommitted(buffer);
}

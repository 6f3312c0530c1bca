// The note commit of an import run away from the editor's window (the converter, the tests): the buffer
// written as its record, without undo snapshot, harmonica model or redraw.
#pragma once

#include "files/hrm_import.h"

struct NoteBufferRecord;
struct ScoreState;

// Writes `buffer` into record CurrentNote as the note commit does, and clears what a commit clears.
void CommitImportedNote(ScoreState& score, NoteBufferRecord& buffer);

// An import host without windows: no wait window, and CommitImportedNote for each note.
class PlainHrmHost : public HrmImportHost {
public:
    PlainHrmHost(ScoreState& score, NoteBufferRecord& buffer) : score_(score), buffer_(buffer) {}
    void OpenWaitWindow() override {}
    void SetProgress(int) override {}
    void CloseWaitWindow() override {}
    void CommitNote() override { CommitImportedNote(score_, buffer_); }

private:
    ScoreState& score_;
    NoteBufferRecord& buffer_;
};

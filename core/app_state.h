// The application core's own state: the flags and values every subsystem shares.
#pragma once

#include "core/note_buffer.h"

#include <QString>
#include <cstdint>

struct CoreState {
    QString CurrentFile;
    bool Dirty = false;
    bool SaveCancelled = false;
    int LastAnswer = 0; // 6 Yes, 7 No, 2 Cancel
    bool Interactive = true;
    bool UndoEnabled = true;
    int16_t BackupTicks = 0;
    bool ScoreLoaded = false;
    bool EditFocus = true;
    bool ImportBusy = false;
    bool HarmoShown = false;
};

// The editor's working values that the reset touches.
struct EditorState {
    NoteBufferRecord NoteBuffer;
    int16_t EditBlink = 0;
    // Set by every key or toolbar action that changes the buffer, cleared when SelectNote loads a record;
    // the Right arrow redraws before advancing only when it is set.
    bool EntryChanged = false;
    // Set while SelectNote opens a slot for a record without a place, so that a slot the layout cannot
    // place does not open another one.
    bool OpeningSlot = false;
    // The record where the range chosen with Shift and the arrows started; 0 while there is none.
    int16_t SelectionStart = 0;
    // The record whose accidental auto-note gave at its last commit, not the user; 0 while there is none.
    // A later commit of that note asks the model again without holding on to that sign.
    int16_t ModelSignRecord = 0;
};

// The version shown in the caption, the status bar and the About box.
inline const QString kVersionText = QStringLiteral("2.2");
// The program's web site, shown in the caption after the version; none is published yet.
inline const QString kWebSiteAddress = QString();
// The author's e-mail address shown and opened by the About box; none is published yet.
inline const QString kEMailAddress = QString();
// The author's name shown by the About box.
inline const QString kAuthorName = QStringLiteral("Les auteurs de Brisalto");

// ImportHrm: a version-1 score (.hrm) read into the score being edited, its notes committed one by one
// through the note commit.
#pragma once

#include <QString>

class ErrorReporter;
struct CoreState;
struct NoteBufferRecord;
struct ScoreState;

inline const QString kHrmFilter = QStringLiteral("Fichiers Brisalto 1 (*.hrm)|*.hrm");

// What the import asks of the program around it: the wait window and the note commit.
class HrmImportHost {
public:
    virtual ~HrmImportHost() = default;
    // The wait window: hourglass, caption "Importation", text "Importation du fichier en cours...".
    virtual void OpenWaitWindow() = 0;
    // Sets the progress bar (0..100) and lets pending window events run.
    virtual void SetProgress(int percent) = 0;
    virtual void CloseWaitWindow() = 0;
    // Commits NoteBuffer into record CurrentNote with the note commit, without advancing or redrawing.
    virtual void CommitNote() = 0;
};

struct HrmImportScope {
    ScoreState& score;        // Partition, CurrentNote, the key signature, Tempo
    NoteBufferRecord& buffer; // the edit buffer the commits write from
    CoreState& core;          // Interactive, ScoreLoaded, Dirty
    ErrorReporter& errors;    // code 16 when the file cannot be read
    HrmImportHost& host;
};

// Reads the document at `path` and imports it; an unreadable file is reported (code 16) and nothing
// changes.
void ImportHrm(HrmImportScope& scope, const QString& path);
// Imports the plain text of a version-1 document: record 0, the events from record 2 on, the key
// signature into KeySharps, KeyFlats and record 1; the last event is removed at the end.
void ImportHrmText(HrmImportScope& scope, const QString& text);
// Record 0 of an imported score: title, author, two empty fields, the information and tempo 120.
QString HrmPropertiesRecord(const QString& title, const QString& author, const QString& information);

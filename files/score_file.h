// The score file (.bsl): the records of Partition as the text of an RTF document, and the File menu
// commands that create, open and save scores.
#pragma once

#include <QString>
#include <vector>

struct Application;
struct ScoreState;

inline const QString kScoreFilter = QStringLiteral("Fichiers Brisalto 2 (*.bsl)|*.bsl");

// Records 0..5000, each followed by the record separator.
QString ScoreText(const ScoreState& score);

struct ScoreSplit {
    int recordsRead = 0;     // records 0..recordsRead-1 took their text from the file
    bool formatValid = true; // false when a record had no separator within 600 characters or the text ended
};
// Splits a score text into `Partition`: records read keep their new text, the others keep what they held.
// Text after the 5001st separator is ignored.
ScoreSplit SplitScoreText(const QString& text, std::vector<QString>& Partition);

// Reads a score text into Partition and the state mirrored from records 0 and 1 (key, strong beats, tempo,
// spacing) over the values they hold; a text of the wrong format is reported and read as far as it goes.
void ReadScoreText(Application& app, const QString& text);

void SaveScore(Application& app, const QString& path, bool IsBackup);
void OpenScore(Application& app, const QString& path, bool IsBackup);
// Asks about unsaved changes, then starts a new empty score; sets SaveCancelled when the user backs out.
void Nouveau(Application& app, bool FromOpen);

// The "Fichier" menu entries.
void MenuNouveau(Application& app);
void MenuOuvrir(Application& app);
void MenuEnregistrer(Application& app);
void MenuEnregistrerSous(Application& app);

// The path named by a command line. The registered open command puts it in double quotes; the Linux
// desktop passes it bare, so a line not already quoted is quoted first.
QString CommandLinePath(const QString& commandLine);
// Opens (.bsl, .BSL) or imports (.hrm, .HRM) the file named on the command line; empty does nothing.
void OpenCommandLineFile(Application& app, QString commandLine);

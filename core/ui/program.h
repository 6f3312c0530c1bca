// Assembling the editor: the hooks between the subsystems and the start-up steps of Main.
#pragma once

#include <QString>
#include <QStringList>

class fMain;
class PlaybackUi;
struct Application;

// Connects the procedures the core calls into the subsystems built on top of it.
void ConnectHooks(Application& app);
// Main's steps once the main window exists, hidden: the reset with the recovery question, the window
// shown maximised, the first redraw and the first hint.
void StartUp(Application& app, fMain& window, bool maximised = true);
// The command line as the file opener takes it: the arguments after the program's name, one text.
QString CommandLineText(const QStringList& arguments);
// The settings file of a program folder.
QString SettingsPath(const QString& programFolder);
// Puts playback into the main window: the "Partition" menu's play commands, "Exporter..." > "Fichier midi
// (.mid)" in the "Fichier" menu, and the position slider's range and state from the score redraw.
void ConnectPlayback(Application& app, fMain& window, PlaybackUi& playback);

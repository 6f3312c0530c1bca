// The reset of the whole application state and the hint line of the status bar.
#pragma once

#include <QString>

struct Application;

// Resets the score and the global state; AtStartup adds the recovery question and the start-up panes.
void InitialiseState(Application& app, bool AtStartup);
// Writes the hint of `code` into the second panel of the status bar.
void ShowHint(Application& app, int code);
QString HintText(int code);
// "Brisalto v2.2 - " and the web-site address: the main window's caption after every reset.
QString VersionCaption();
// The MIDI instrument code of an instrument setting such as "23 - HARMONICA": its leading decimal
// number in two upper-case hexadecimal digits ("17"); empty when the setting holds no number.
QString InstrumentCode(const QString& instrument);

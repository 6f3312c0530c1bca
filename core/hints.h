// The hints of the status bar, the version caption and the instrument codes of the settings.
#pragma once

#include <QString>

class MainView;

// Writes the hint of `code` into the second panel of the status bar.
void ShowHint(MainView& view, int code);
QString HintText(int code);
// "Brisalto v2.2 - " and the web-site address: the main window's caption after every reset.
QString VersionCaption();
// The MIDI instrument code of an instrument setting such as "23 - HARMONICA": its leading decimal
// number in two upper-case hexadecimal digits ("17"); empty when the setting holds no number.
QString InstrumentCode(const QString& instrument);

// The texts of the status bar panels that follow the cursor: its line (panel 3) and its note (panel 4).
#pragma once

#include <QString>

constexpr int kLinePanel = 3;
constexpr int kNotePanel = 4;

// "Ligne : " and the layout line of the cursor.
QString LinePanelText(int line);
// "Note : " and the record index minus one: events are numbered for the user from 1 (record 2).
QString NotePanelText(int record);

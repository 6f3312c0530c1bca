// Where the General MIDI soundfont the player and the renderer sound with is found.
#pragma once

#include <QString>

// Debian's TimGM6mb soundfont, or failing it the first .sf2 or .sf3 file of the system's soundfont
// folders; empty when there is none.
QString FindGeneralMidiSoundFont();

// "Exporter..." > "Fichier midi (.mid)": the score's MIDI file wherever the user chooses.
#pragma once

struct Application;

// Takes the backup, asks for the file (and whether to replace one that exists), writes the MIDI file
// from record 2 with the repeats at the score's own tempo, and puts the cursor on the first event.
void MenuExportMid(Application& app);

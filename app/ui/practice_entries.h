// The main window's entries for moving a tune to a harmonica: Assistants > "Quel harmonica ?" and
// Partition > "Transposer...".
#pragma once

class fMain;
class RetabWindows;
struct Application;

// "Quel harmonica ?" at the end of the Assistants menu: the ranking window, and the chosen row's model
// loaded and the score re-tabulated for it.
void AddWhichHarmonicaEntry(fMain& window, Application& app, RetabWindows& windows);
// "Transposer..." in the Partition menu, after "Propriétés".
void AddTransposeEntry(fMain& window, Application& app);

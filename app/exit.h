// Leaving the program: the "Quitter" command and the steps every closing of the main window runs.
#pragma once

struct Application;

// The "Quitter" steps; true when the main window should now be closed and the program ended.
// False when the user cancelled, or when the save asked for did not happen (the changes would be lost).
bool MenuQuitter(Application& app);
// What closing the main window does, by any means: the same question as "Quitter", with Yes, No and
// Cancel, then the settings of every exit. False when the window must stay open: the user cancelled,
// or the save asked for did not happen.
bool CloseMainWindow(Application& app);

// Leaving the program: the "Quitter" command and the steps every closing of the main window runs.
#pragma once

struct Application;

// The "Quitter" steps; true when the main window should now be closed and the program ended.
// False when the user cancelled, or when the save asked for did not happen (the changes would be lost).
bool MenuQuitter(Application& app);
// What closing the main window does, by any means; it cannot be cancelled. When the user asked for a
// save that did not happen, the changes are kept in the automatic backup and the exit is left unclean,
// so that the next start offers to recover them.
void CloseMainWindow(Application& app);

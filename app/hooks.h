// Wiring the program: every call a subsystem makes into another one built on top of it goes through the
// hooks connected here, and nowhere else.
#pragma once

struct Application;
struct DesktopPlaces;

// Connects the hooks of the logic: the reset, the backup, the File menu's save, the working tables, the
// harmonica model's assistants and the registration of the file types. The program and every test application
// call it.
void ConnectHooks(Application& app);
// The registration of the file types with the user's desktop at the first start; without it they are
// registered nowhere.
void ConnectDesktopHooks(Application& app, const DesktopPlaces& desktop);

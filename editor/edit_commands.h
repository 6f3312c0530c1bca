// The commands of the menu "Edition" and of the edit buttons, as the main window calls them.
#pragma once

struct Application;

// "Annuler" (Ctrl+Z): writes the automatic backup, then restores the undo copy.
void MenuAnnuler(Application& app);
// "Couper" (Ctrl+X), "Copier" (Ctrl+C), "Coller" (Ctrl+V): the range dialog over the current note.
void MenuCouper(Application& app);
void MenuCopier(Application& app);
void MenuColler(Application& app);
// "Insérer un temps" (Shift+Ins): a quarter rest before the current note.
void MenuInsérerTemps(Application& app);
// "Supprimer un temps   " (Shift+Del): removes the current note and redraws the score.
void MenuSupprimerTemps(Application& app);
// The button "Barre": the bar-line dialog on the current note.
void OpenBarDialog(Application& app);
// Opens the range dialog over records first..last (mode: RangeMode); nothing without a dialog host.
void ShowRangeDialog(Application& app, int mode, int first, int last);

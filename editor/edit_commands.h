// The commands of the menu "Edition" and of the edit buttons, as the main window calls them.
#pragma once

struct EditorScope;
class EditDialogs;

// "Annuler" (Ctrl+Z): writes the automatic backup, then takes back the last change of the history.
void MenuAnnuler(EditorScope& scope);
// "Rétablir" (Ctrl+Y, Ctrl+Shift+Z): writes the automatic backup, then does again the last change undone.
void MenuRétablir(EditorScope& scope);
// "Couper" (Ctrl+X), "Copier" (Ctrl+C), "Coller" (Ctrl+V): the range dialog over the notes chosen with
// Shift and the arrows, or over the current note when none are.
void MenuCouper(EditorScope& scope);
void MenuCopier(EditorScope& scope);
void MenuColler(EditorScope& scope);
// "Insérer un temps" (Shift+Ins): a quarter rest before the current note.
void MenuInsérerTemps(EditorScope& scope);
// "Supprimer un temps   " (Shift+Del): removes the current note and redraws the score.
void MenuSupprimerTemps(EditorScope& scope);
// The button "Barre": the bar-line dialog on the current note.
void OpenBarDialog(EditDialogs& dialogs);
// Opens the range dialog over records first..last (mode: RangeMode); nothing without a dialog host.
void ShowRangeDialog(EditDialogs& dialogs, int mode, int first, int last);

// The commands of the "Note" and "Effet" menus and of the edit toolbar tEdit on the note being entered.
#pragma once

#include <QString>
#include <cstdint>

struct EditorScope;
struct NoteBufferScope;
class Prompts;

// Menu "Note". Each command changes the buffer only (the key released after a shortcut commits it),
// then shows the buffer on the edit toolbar, the menus and the edit box.
// "Ronde" (F1) .. "Double-croche     " (F5): Kind 0..4; "Appogiature": 5.
void SetDuration(NoteBufferScope& scope, int16_t Kind);
// "Pointer" (F6): the dot toggles and a rest becomes a note.
void ToggleDotted(NoteBufferScope& scope);
// "Triolet" (F7).
void ToggleTriplet(NoteBufferScope& scope);
// "Silence" (F8): a rest becomes a note; a note becomes a rest without slur or effect.
void ToggleRest(NoteBufferScope& scope);
// "Liaison": the slur goes off, or goes on at the position of the event before the cursor, then the
// record is committed in place with a redraw.
void ToggleSlur(EditorScope& scope);
// "Dièse" (F9), "Bémol" (F11), "Bécar" (F12): Accidental 1, 2, 3, or 0 when it already is that one.
// Holes, breath and bend stay, unless auto-tab is on: then they are cleared as by the toolbar's
// accidentals, so that the commit tabs the new note from the model instead of keeping the old hole.
void ToggleAccidental(NoteBufferScope& scope, int16_t Accidental, bool AutoTabOn = false);
// "Valider la note": commit and advance with a redraw.
void MenuValiderNote(EditorScope& scope);

// Menu "Effet": "Supprimer l'effet" 0, "Tiré / Bend" (Ctrl+T) 1 (and no slur), "Wah wah" (Ctrl+W) 2,
// "Slide" (Ctrl+L) 3.
void SetEffect(NoteBufferScope& scope, int16_t Effect);
// "Plusieurs trous" (Ctrl+U): the holes typed in an input box, as typed; empty when cancelled.
void AskSeveralHoles(NoteBufferScope& scope, Prompts& prompts);

// A button of tEdit, by its description ("Ronde", "DblCroche", "Pointer", "Dièse", "Souffler",
// "Valider"...): its effect on the buffer, then the sequence every button ends with (no dot on a double
// croche, a commit in place with redraw while the edit box owns the keyboard, the toolbar and edit box
// shown again, EntryChanged set). For "Texte", "Barre" and "Accord" the caller opens the dialog (which
// clears EditFocus) and then calls this for the ending sequence.
void EditToolbarButtonClick(EditorScope& scope, const QString& description);

// The commands that open the dialogs of chords, texts, score properties and signature, as the menus,
// the toolbars and the clicks on the score view call them.
#pragma once

struct CoreState;
struct EditorScope;

// The windows these commands open; the widgets implement it, tests record the calls.
class ScoreDialogs {
public:
    virtual ~ScoreDialogs() = default;
    virtual void ShowChordDialog() = 0;      // fAccord, on the record under the cursor
    virtual void ShowTextDialog() = 0;       // fTexte, on the record under the cursor
    virtual void ShowPropertiesDialog() = 0; // fPropriétés
    virtual void ShowSignatureDialog() = 0;  // fSignature
};

// No windows: the commands that would open one do nothing.
class NullScoreDialogs : public ScoreDialogs {
public:
    void ShowChordDialog() override {}
    void ShowTextDialog() override {}
    void ShowPropertiesDialog() override {}
    void ShowSignatureDialog() override {}
};

// What opening one of them touches: EditFocus, cleared so that the window takes the keyboard, and the
// windows.
struct ScoreDialogScope {
    CoreState& core;
    ScoreDialogs& dialogs;
};

// "Insérer un accord" (menu Partition, Ctrl+A; the button "Accord"; a click in the chord row).
void MenuInsérerAccord(ScoreDialogScope& scope);
// "Supprimer cet accord" (menu Partition, Ctrl+D).
void MenuSupprimerAccord(EditorScope& scope);
// The button "Texte".
void OpenTextDialog(ScoreDialogScope& scope);
// "Propriétés" (menu Partition, the button "Propriétés", the tempo label, a click on the heading).
void MenuPropriétés(ScoreDialogScope& scope);
// The button "Signature" and a click on the clef and key signature.
void OpenSignatureDialog(ScoreDialogScope& scope);

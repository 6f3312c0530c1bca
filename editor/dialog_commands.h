// The commands that open the dialogs of chords, texts, score properties and signature, as the menus,
// the toolbars and the clicks on the score view call them.
#pragma once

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

// "Insérer un accord" (menu Partition, Ctrl+A; the button "Accord"; a click in the chord row).
void MenuInsérerAccord(EditorScope& scope);
// "Supprimer cet accord" (menu Partition, Ctrl+D).
void MenuSupprimerAccord(EditorScope& scope);
// The button "Texte".
void OpenTextDialog(EditorScope& scope);
// "Propriétés" (menu Partition, the button "Propriétés", the tempo label, a click on the heading).
void MenuPropriétés(EditorScope& scope);
// The button "Signature" and a click on the clef and key signature.
void OpenSignatureDialog(EditorScope& scope);

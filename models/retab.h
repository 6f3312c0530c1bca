// Re-tabulation of the score: every event committed again with the tablature the harmonica model gives.
#pragma once

#include <QString>

struct Application;

// The windows re-tabulation opens: the wait window fWait and the creation wizard fCreaMod.
class RetabWindows {
public:
    virtual ~RetabWindows() = default;
    // Shows the wait window with its caption and label and the progress bar at 0, then lets pending
    // events run.
    virtual void OpenWait(const QString& caption, const QString& label) = 0;
    virtual void SetWaitProgress(int percent) = 0;
    virtual void CloseWait() = 0;
    // Shows the creation wizard and returns once it has closed; SaveCancelled tells whether it was
    // cancelled (-1) or put its model into memory (0).
    virtual void RunWizard() = 0;
};

inline const QString kRetabQuestion =
    QStringLiteral("Etes vous sur de vouloir modifiers toute les tablatures pour le modèle chargé ?");

// RetabScore: holes, breath and bend of every event rewritten from the model through the note commit,
// auto-tab forced on and auto-note off meanwhile; both switches are put back afterwards.
void RetabScore(Application& app, RetabWindows& windows);
// "Retabler pour le modèle en cours" (mnuRetabCurrent): backup, the question, one undo copy, RetabScore.
void MenuRetabCurrent(Application& app, RetabWindows& windows);
// "Retabler pour un autre harmonica" (mnuRetab): backup, the wizard, then one undo copy and RetabScore
// unless the wizard was cancelled.
void MenuRetab(Application& app, RetabWindows& windows);

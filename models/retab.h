// The windows re-tabulation opens and its question.
#pragma once

#include <QString>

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

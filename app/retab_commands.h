// Re-tabulation of the score: every event committed again with the tablature the harmonica model gives.
// It spans the files (the backup), the editor (the commit, the undo copy) and the models.
#pragma once

#include "models/retab.h"

struct Application;

// RetabScore: holes, breath and bend of every event rewritten from the model through the note commit,
// auto-tab forced on and auto-note off meanwhile; both switches are put back afterwards.
void RetabScore(Application& app, RetabWindows& windows);
// One undo copy of the score as it is, then RetabScore, whose commits take none of their own.
void RetabWithOneUndo(Application& app, RetabWindows& windows);
// "Retabler pour le modèle en cours" (mnuRetabCurrent): backup, the question, one undo copy, RetabScore.
void MenuRetabCurrent(Application& app, RetabWindows& windows);
// "Retabler pour un autre harmonica" (mnuRetab): backup, the wizard, then one undo copy and RetabScore
// unless the wizard was cancelled.
void MenuRetab(Application& app, RetabWindows& windows);

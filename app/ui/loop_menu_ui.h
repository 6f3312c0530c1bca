// The loop's entries in "Partition", after "Stop": "Jouer la sélection en boucle" (Ctrl+B) over the notes
// chosen (or the cursor's note), and its switches "Décompte d'une mesure" and "Clic du métronome".
#pragma once

struct Application;
class fMain;
class PlaybackUi;

void AddLoopEntries(Application& app, fMain& window, PlaybackUi& playback);

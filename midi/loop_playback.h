// "Jouer la sélection en boucle": the chosen notes played over and over from the playback window, which
// shows the pass being played, until "Stop".
#pragma once

struct PlaybackContext;

// Plays records first..last (the notes chosen, or the cursor's note) in a loop at the play bar's tempo
// factor, with the count-in and the click the loop's switches ask for.
void MenuJouerEnBoucle(PlaybackContext& context, int first, int last);
// After the tempo factor changed during a loop: the loop starts again at the new speed.
void LoopTempoFactorChanged(PlaybackContext& context);

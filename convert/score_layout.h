// The layout the editor's first redraws leave, made for a converter that draws nothing.
#pragma once

struct Application;

// Lays the loaded score out for `widthTwips`, draws record 1 on a blank surface for the time signature
// it sets (TimeSigBeats, TimeSigUnit), and lays it out again with that signature, as the editor's view
// stands once it has shown the score: the accidentals in force are then those the MIDI file plays.
void LayOutScoreAsShown(Application& app, int widthTwips);

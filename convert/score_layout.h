// The layout the editor's first redraw makes, for a converter that draws nothing.
#pragma once

struct Application;

// Lays the loaded score out for `widthTwips` from the first line, as the editor's view stands once it
// has shown the score: the accidentals in force are then those the MIDI file plays. Opening the score
// has read its time signature, so one layout is enough.
void LayOutScoreAsShown(Application& app, int widthTwips);

// Whether every bar of the loaded score fits a line of a surface `widthTwips` wide (the display's margins
// taken off); the layout tables of `app` are left alone.
bool ScoreFitsWidth(Application& app, int widthTwips);
// The narrowest width from `fromTwips` up to `toTwips` that every bar fits, or 0 when none does.
int NarrowestFittingWidth(Application& app, int fromTwips, int toTwips);

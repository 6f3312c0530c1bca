// The converter's --which-harmonica: the ranking of the harmonicas that play the score, as a table.
#pragma once

#include "convert/convert_options.h"

struct Application;

// Lays the loaded score out as the editor shows it and prints the ranking over the tunings of the
// program's "Modèles" to the standard output.
void PrintHarmonicaRanking(Application& app, const ConvertOptions& options);

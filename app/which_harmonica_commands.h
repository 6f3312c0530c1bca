// "Quel harmonica ?": the ranking of the harmonicas that play the open score, and the choice of one.
#pragma once

#include "models/harmonica_ranking.h"
#include "models/retab.h"

#include <QString>
#include <vector>

struct Application;

// What the ranking window shows: the tunings read from "Modèles" and the harmonicas, best first.
struct HarmonicaRanking {
    std::vector<RankedTuning> tunings;
    std::vector<HarmonicaFit> fits;
    // The key signature the positions are counted from, as the window names it.
    QString scoreKey;
};

// The ranking of the open score, laid out afresh on the score view so that the accidentals in force are
// those the score plays with.
HarmonicaRanking RankOpenScore(Application& app);
// Choosing a harmonica: the backup, its model built as the wizard builds it and put in memory, then the
// score re-tabulated for it in one undo step.
void ChooseHarmonica(Application& app, RetabWindows& windows, const HarmonicaRanking& ranking,
                     const HarmonicaFit& fit);

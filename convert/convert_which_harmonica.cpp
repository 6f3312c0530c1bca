// The ranking of the harmonicas that play the converted score, printed as a table.
#include "convert/convert_which_harmonica.h"

#include "app/application.h"
#include "convert/score_layout.h"
#include "models/harmonica_ranking.h"
#include "models/model.h"

#include <cstdio>

void PrintHarmonicaRanking(Application& app, const ConvertOptions& options) {
    // The accidentals in force come from the layout, as the MIDI file plays them.
    LayOutScoreAsShown(app, options.widthTwips);
    const std::vector<RankedTuning> tunings = ReadTunings(ModelFolder(app.programFolder));
    const QString table = RankingTable(RankHarmonicas(PitchesOfScore(app.score, app.layout, app.errors), tunings));
    std::fputs(table.toLocal8Bit().constData(), stdout);
}

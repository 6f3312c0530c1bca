// The ranking of the harmonicas for the open score, and the re-tabulation for the one chosen.
#include "app/which_harmonica_commands.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/retab_commands.h"
#include "editor/cursor.h"
#include "editor/transpose.h"
#include "models/model.h"
#include "models/model_status.h"

// Ranks the harmonicas for the open score, then re-tabulates it for the one chosen. A fit names
// its tuning by index, so it must be passed on with the ranking it came from.
HarmonicaRanking RankOpenScore(Application& app) {
    LayOutScoreView(CursorLayoutScopeOf(app));
    HarmonicaRanking ranking;
    ranking.tunings = ReadTunings(ModelFolder(app.programFolder));
    ranking.fits = RankHarmonicas(PitchesOfScore(app.score, app.layout, app.errors), ranking.tunings);
    ranking.scoreKey = KeySignatureText(app.score.KeySharps, app.score.KeyFlats);
    return ranking;
}

void ChooseHarmonica(Application& app, RetabWindows& windows, const HarmonicaRanking& ranking,
                     const HarmonicaFit& fit) {
    // With 3 tunings, indexes 0 to 2 pass; -1 or 3 returns before the backup is made or the model
    // changed.
    if (fit.tuning < 0 || fit.tuning >= static_cast<int>(ranking.tunings.size()))
        return;
    app.hooks.SaveBackup();
    BuildFitModel(app.model, fit, ranking.tunings[fit.tuning].table);
    ShowModelStatus(*app.view, app.model);
    RetabWithOneUndo(app, windows);
}

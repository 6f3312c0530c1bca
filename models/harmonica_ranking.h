// Which harmonica plays a score: every tuning in every key, moved by octaves, ranked by how its notes
// are played (straight, bent, overblown or overdrawn, not at all).
#pragma once

#include "models/model_state.h"
#include "models/tuning_reader.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct ScoreState;
struct LayoutState;
class ErrorReporter;

// The notes of a score counted by the pitch they sound, in semitones from the "Do" of staff position 16
// (MIDI 60), read as auto-tab reads them: a note's own sign, else the key's, else that of an earlier note
// of its bar at the same position (the bar lines from the last layout).
struct ScorePitches {
    static constexpr int kLowest = -4; // the flat of position 18
    static constexpr int kSpan = 32;   // up to the sharp of position 1
    std::array<int, kSpan> count{};
    // Notes at a position that no model cell holds (outside 1..18): no harmonica plays them.
    int offStaff = 0;
    // The tonic of the key signature read as a major key, 0 C .. 11 B.
    int keyClass = 0;

    void Add(int pitch) { ++count[pitch - kLowest]; }
    int Total() const;
};
ScorePitches PitchesOfScore(ScoreState& score, const LayoutState& layout, ErrorReporter& errors);

// A tuning as its file holds it, for a harmonica in C.
struct RankedTuning {
    QString name;
    TuningNotes table;
};
// The readable tunings of `folder` ("Modèles"): the standard ones in the order players know them
// (Richter, Paddy Richter, Country, Natural Minor, Melody Maker), then the others in name order.
std::vector<RankedTuning> ReadTunings(const QString& folder);
QStringList OrderedTuningNames(QStringList names);

// How well one harmonica plays the score.
struct HarmonicaFit {
    int tuning = 0; // index in the tunings ranked
    QString tuningName;
    int key = 0;      // key offset, 0 C .. 11 B
    int shift = 0;    // semitones, a multiple of 12: the harmonica sounds each written note this much lower
    int position = 1; // the position of the score's key on the harmonica: 1 first, 2 second ...
    int holes = 0;    // the holes of the tuning
    int lowestHole = 0;
    int highestHole = 0; // 0 for both when no note is played
    int straight = 0;
    int bent = 0;
    int overblown = 0; // overblows and overdraws
    int impossible = 0;

    // The order of the ranking: fewest impossible notes, then fewest bends, then fewest overblows.
    bool BetterThan(const HarmonicaFit& other) const;
};

// The position (1..12) of a score in key `keyClass` on a harmonica in `key`: 1 the harmonica's own key,
// 2 a fifth above it, 3 two fifths ...
int PositionOf(int keyClass, int key);
// "1re", "2e" ... as the ranking shows a position.
QString PositionText(int position);
// Every tuning in each of the 12 keys, each at the octave that plays the score best, best first.
std::vector<HarmonicaFit> RankHarmonicas(const ScorePitches& score, const std::vector<RankedTuning>& tunings);
// The model of a fit, built as the creation wizard builds it: the tuning moved to the fit's key, every
// cell of note entry (positions 1..18) given the note that sounds it; name, key and hole count set.
void BuildFitModel(ModelState& model, const HarmonicaFit& fit, const TuningNotes& table);
// The ranking as a text table, one line a harmonica under a line of column names.
QString RankingTable(const std::vector<HarmonicaFit>& ranking);
// The column names of the ranking and the cells of one row.
QStringList RankingColumns();
QStringList RankingCells(const HarmonicaFit& fit);

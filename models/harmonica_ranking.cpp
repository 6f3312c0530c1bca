// The ranking of the harmonicas that play a score.
#include "models/harmonica_ranking.h"

#include "core/event_record.h"
#include "core/note_buffer.h"
#include "core/score.h"
#include "models/assistants.h"
#include "models/tuning_pitches.h"
#include "models/tuning_search.h"
#include "models/wizard.h"
#include "render/layout_state.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace {

constexpr int kOctave = 12;
constexpr int kKeys = 12;
constexpr int kLowestPosition = 18; // note index 0
constexpr int kMaxOctaves = 3;      // how far the harmonica may sound from the written notes
// The pitches a harmonica may be asked for: the score's, moved by up to kMaxOctaves octaves.
constexpr int kAskedLowest = ScorePitches::kLowest - kMaxOctaves * kOctave;
// Room for kMaxOctaves octaves on both sides: 2 * 3 * 12 = 72 pitches more than the score's own
// span.
constexpr int kAskedSpan = ScorePitches::kSpan + 2 * kMaxOctaves * kOctave;

enum class Way : uint8_t { Straight, Bent, Overblown, Impossible };

// The defaults mean "not playable": hole 0 is no hole, and a fresh PlayTable holds only such
// entries until PlayTableOf fills it.
struct Played {
    Way way = Way::Impossible;
    int hole = 0;
};

// How one harmonica plays every pitch it may be asked for.
using PlayTable = std::array<Played, kAskedSpan>;

// The order of this list is the order OrderedTuningNames sorts by, and so the last tie-break
// between tunings in the ranking.
const QStringList& StandardTunings() {
    static const QStringList names = {QStringLiteral("Richter"), QStringLiteral("Paddy Richter"),
                                      QStringLiteral("Country"), QStringLiteral("Natural Minor"),
                                      QStringLiteral("Melody Maker")};
    return names;
}

// An overblow sounds a semitone above the higher reed's closed note: above the draw note where the draw
// reed is the higher one (holes 1..6 of a Richter harmonica), above the blow note where it is the lower
// (an overdraw, holes 7..10).
void AddOverblows(PlayTable& table, const TuningPitches& pitches, int holeCount) {
    for (int hole = 1; hole <= holeCount; ++hole) {
        const std::optional<int> blow = pitches.At(hole, NoteS);
        const std::optional<int> draw = pitches.At(hole, NoteA);
        // With a reed missing, or both on the same pitch, there is no higher reed to start from.
        if (!blow || !draw || *blow == *draw)
            continue;
        // With blow at pitch 0 and draw at 2 the result is 3; with blow at 2 and draw at 1 it is
        // also 3, this time from the blow reed.
        const int over = std::max(*blow, *draw) == *draw ? *draw + 1 : *blow + 1;
        const int at = over - kAskedLowest;
        // Only pitches still impossible are filled, so a straight or bent note is never replaced,
        // and of several holes giving the same overblow the lowest is kept.
        if (at >= 0 && at < kAskedSpan && table[at].way == Way::Impossible)
            table[at] = {Way::Overblown, hole};
    }
}

PlayTable PlayTableOf(const TuningPitches& pitches, int holeCount) {
    PlayTable table;
    for (int at = 0; at < kAskedSpan; ++at) {
        const FoundNote found = SearchPitch(pitches, kAskedLowest + at, holeCount);
        // SearchPitch answers hole 0 when it finds nothing, and the entry then stays impossible. A
        // bend depth of 0 is a note played straight.
        if (found.hole != 0)
            table[at] = {BendDepthOf(found.note) == 0 ? Way::Straight : Way::Bent, found.hole};
    }
    // This has to follow the loop, since overblows take only the entries the search left
    // impossible.
    AddOverblows(table, pitches, holeCount);
    return table;
}

TuningPitches PitchesInKey(const TuningNotes& table, int key) {
    // TransposeTuning changes the table it is given, so it works on a copy: the same loaded tuning
    // is transposed again for each of the twelve keys.
    TuningNotes moved = table;
    TransposeTuning(moved, KeyText(key));
    return PitchesOfTuning(moved);
}

// Counts notes, not distinct pitches: a pitch written five times adds five to its way of playing.
// Notes off the staff count as impossible from the start, whatever the harmonica.
HarmonicaFit FitAt(const ScorePitches& score, const PlayTable& table, int shift) {
    HarmonicaFit fit;
    fit.impossible = score.offStaff;
    for (int i = 0; i < ScorePitches::kSpan; ++i) {
        const int n = score.count[i];
        if (n == 0)
            continue;
        // The written pitch is looked up shift semitones lower. The index equals i - shift + 36,
        // so shifts from -36 to 36 stay within kAskedSpan.
        const Played& played = table[ScorePitches::kLowest + i - shift - kAskedLowest];
        switch (played.way) {
        case Way::Straight:
            fit.straight += n;
            break;
        case Way::Bent:
            fit.bent += n;
            break;
        case Way::Overblown:
            fit.overblown += n;
            break;
        case Way::Impossible:
            fit.impossible += n;
            break;
        }
        if (played.way != Way::Impossible) {
            // 0 stands for "no hole yet"; a plain minimum would never leave it.
            fit.lowestHole = fit.lowestHole == 0 ? played.hole : std::min(fit.lowestHole, played.hole);
            fit.highestHole = std::max(fit.highestHole, played.hole);
        }
    }
    fit.shift = shift;
    return fit;
}

// The octave that plays the score best; of two as good, the one nearer the written notes.
HarmonicaFit BestOctave(const ScorePitches& score, const PlayTable& table) {
    // Starts from the written octave and tries 12, 24 and 36 semitones each way, seven fits in
    // all. A later fit must be strictly better, so when -12 and +12 tie, -12 stays because it is
    // tried first.
    HarmonicaFit best = FitAt(score, table, 0);
    for (int octaves = 1; octaves <= kMaxOctaves; ++octaves)
        for (const int sign : {-1, 1}) {
            const HarmonicaFit fit = FitAt(score, table, sign * octaves * kOctave);
            if (fit.BetterThan(best))
                best = fit;
        }
    return best;
}

// Compared in order: one impossible note fewer outweighs any number of bends, and overblows count
// only when the bends are equal too. Straight notes need no place here, because the four counts
// add up to the same total for every harmonica.
auto RankKey(const HarmonicaFit& fit) {
    return std::make_tuple(fit.impossible, fit.bent, fit.overblown);
}

int KeyClassOf(const ScoreState& score) {
    int fifths = 0;
    for (int k = 1; k <= 7; ++k)
        fifths += (score.KeySharps[k] ? 1 : 0) - (score.KeyFlats[k] ? 1 : 0);
    // Each sharp moves the major key up a fifth, 7 semitones, and each flat down one. Two sharps
    // give 14 % 12 = 2 (D); one flat gives -7, which the added octave brings to 5 (F).
    return ((fifths * 7) % kOctave + kOctave) % kOctave;
}

} // namespace

// Off-staff notes are included, so this matches the sum of the four counts of a fit.
int ScorePitches::Total() const {
    int total = offStaff;
    for (const int n : count)
        total += n;
    return total;
}

ScorePitches PitchesOfScore(ScoreState& score, const LayoutState& layout, ErrorReporter& errors) {
    ScorePitches pitches;
    pitches.keyClass = KeyClassOf(score);
    const EventFieldSet wanted{EventField::Position, EventField::Accidental, EventField::Rest};
    // Events start at record 2 and end at the first empty record.
    for (int i = 2; i <= kLastRecord && !score.Partition[i].isEmpty(); ++i) {
        const EventFields event = ReadEventRecord(score.Partition[i], RecordReach::Whole, wanted);
        if (event.Rest)
            continue;
        const int position = event.Position;
        // A record without a position, or with one outside 1 to 18, has no pitch to look up but is
        // still counted, so that it weighs as impossible on every harmonica.
        if (!event.Has(EventField::Position) || position < 1 || position > kLowestPosition) {
            ++pitches.offStaff;
            continue;
        }
        // The note as auto-tab asks the model for it, so that the model of a row plays what it counts.
        NoteBufferRecord note;
        note.Position = event.Position;
        note.Accidental = event.Accidental;
        // The accidental may come from the key or an earlier sign in the bar, and bar lines are
        // read from the layout, so the layout must be the one made for this score.
        const int row = ModelRowOfAccidental(AccidentalForAutoTab(score, layout, note, i, errors));
        pitches.Add(StaffPitch(kLowestPosition - position, row));
    }
    return pitches;
}

QStringList OrderedTuningNames(QStringList names) {
    const QStringList& standard = StandardTunings();
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const qsizetype ia = standard.indexOf(a);
        const qsizetype ib = standard.indexOf(b);
        // A name not in the standard list gets the list's size as its rank and goes after all the
        // standard ones; the stable sort keeps such names in the order they came.
        return (ia < 0 ? standard.size() : ia) < (ib < 0 ? standard.size() : ib);
    });
    return names;
}

std::vector<RankedTuning> ReadTunings(const QString& folder) {
    std::vector<RankedTuning> tunings;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString& name : OrderedTuningNames(ListTunings(folder))) {
        RankedTuning tuning{name, {}};
        // A tuning that cannot be read is left out of the ranking: its holes are unknown.
        if (LoadTuning(prefix + name + QStringLiteral(".md"), tuning.table))
            tunings.push_back(std::move(tuning));
    }
    return tunings;
}

bool HarmonicaFit::BetterThan(const HarmonicaFit& other) const {
    if (RankKey(*this) != RankKey(other))
        return RankKey(*this) < RankKey(other);
    // Reached only when the playing counts are equal. Equal distances give false both ways, which
    // keeps the comparison strict.
    return std::abs(shift) < std::abs(other.shift);
}

// The result runs from 1 to 12. A score in G (7) on a C harmonica (0) gives 7 * 7 = 49, 49 % 12 =
// 1, so position 2.
int PositionOf(int keyClass, int key) {
    // Each position is a fifth (7 semitones) above the one before; 7 is its own inverse modulo 12.
    return ((keyClass - key) * 7 % kOctave + kOctave) % kOctave + 1;
}

QString PositionText(int position) {
    return QString::number(position) + (position == 1 ? QStringLiteral("re") : QStringLiteral("e"));
}

// Gives one entry for each tuning in each of the twelve keys, at its best octave; harmonicas with
// impossible notes stay in the list, lower down.
std::vector<HarmonicaFit> RankHarmonicas(const ScorePitches& score,
                                         const std::vector<RankedTuning>& tunings) {
    std::vector<HarmonicaFit> ranking;
    ranking.reserve(tunings.size() * kKeys);
    for (size_t t = 0; t < tunings.size(); ++t) {
        const int holes = TuningHoleCount(tunings[t].table);
        for (int key = 0; key < kKeys; ++key) {
            HarmonicaFit fit = BestOctave(score, PlayTableOf(PitchesInKey(tunings[t].table, key), holes));
            // An index into the tunings passed in, valid only as long as that vector keeps its
            // order.
            fit.tuning = static_cast<int>(t);
            fit.tuningName = tunings[t].name;
            fit.key = key;
            fit.holes = holes;
            fit.position = PositionOf(score.keyClass, key);
            ranking.push_back(fit);
        }
    }
    // Of harmonicas as good, the lower position, then the tunings and keys in their order.
    std::stable_sort(ranking.begin(), ranking.end(), [](const HarmonicaFit& a, const HarmonicaFit& b) {
        // The octave shift is not compared here: it has already served to choose the best octave
        // within each harmonica.
        return std::make_tuple(RankKey(a), a.position) < std::make_tuple(RankKey(b), b.position);
    });
    return ranking;
}

// The table must be the untransposed one of the tuning the fit was ranked with, as it is moved to
// fit.key here. The last index, 17, is staff position 1, the highest PitchesOfScore accepts.
void BuildFitModel(ModelState& model, const HarmonicaFit& fit, const TuningNotes& table) {
    FillModelCells(model, PitchesInKey(table, fit.key), fit.shift, fit.holes, kLowestPosition - 1);
    model.ModelName = fit.tuningName;
    model.ModelKey = KeyText(fit.key);
    model.ModelHoles = static_cast<int16_t>(fit.holes);
}

// The order must match RankingCells, and RankingTable sizes its widths from this row, so a column
// is added in both places.
QStringList RankingColumns() {
    return {QStringLiteral("Accordage"), QStringLiteral("Tonalité"),   QStringLiteral("Position"),
            QStringLiteral("Trous"),     QStringLiteral("Directes"),   QStringLiteral("Tirées"),
            QStringLiteral("Overblows"), QStringLiteral("Impossibles")};
}

QStringList RankingCells(const HarmonicaFit& fit) {
    // highestHole stays 0 when no note can be played, and there is then no range to show.
    const QString holes = fit.highestHole == 0
                              ? QStringLiteral("-")
                              : QStringLiteral("%1-%2").arg(fit.lowestHole).arg(fit.highestHole);
    return {fit.tuningName,
            KeyText(fit.key),
            PositionText(fit.position),
            holes,
            QString::number(fit.straight),
            QString::number(fit.bent),
            QString::number(fit.overblown),
            QString::number(fit.impossible)};
}

QString RankingTable(const std::vector<HarmonicaFit>& ranking) {
    std::vector<QStringList> rows{RankingColumns()};
    for (const HarmonicaFit& fit : ranking)
        rows.push_back(RankingCells(fit));
    // Widths are measured over the headings and all rows before any line is written.
    std::vector<qsizetype> widths(rows.front().size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        // Names are aligned left and the other columns right, with two extra characters of width
        // to keep neighbouring columns apart.
        for (qsizetype c = 0; c < row.size(); ++c)
            line += (c == 0 ? row[c].leftJustified(widths[c]) : row[c].rightJustified(widths[c] + 2));
        text += line.trimmed() + QLatin1Char('\n');
    }
    return text;
}

// Transposition of the score by an interval, spelled for the new key.
#include "editor/transpose.h"

#include "core/event_record.h"
#include "core/record_text.h"
#include "core/score.h"
#include "render/layout_accidentals.h"
#include "render/layout_state.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int kLetters = 7;
constexpr int kOctave = 12;
constexpr int kTopPosition = 1;
constexpr int kBottomPosition = 18;
constexpr int kKeyField = 3;
constexpr int kSharpSign = 1;
constexpr int kFlatSign = 2;
constexpr int kNaturalSign = 3;

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Letters are counted upwards from the C of staff position 16 (letter 0); position p is letter 16 - p.
int LetterOfPosition(int position) {
    return 16 - position;
}
int PositionOfLetter(int letter) {
    return 16 - letter;
}

// The semitones of a letter without sign above the C of letter 0.
int NaturalPitch(int letter) {
    static constexpr int kNaturals[kLetters] = {0, 2, 4, 5, 7, 9, 11}; // C D E F G A B
    const int octave = FloorDiv(letter, kLetters);
    return kNaturals[letter - kLetters * octave] + kOctave * octave;
}

// The ranks of letter C..B (0..6) in the orders of sharps (F C G D A E B) and flats (B E A D G C F).
constexpr int kSharpRank[kLetters] = {2, 4, 6, 1, 3, 5, 7};
constexpr int kFlatRank[kLetters] = {6, 4, 2, 7, 5, 3, 1};

using KeyAlterations = std::array<int, kLetters>; // letter C..B: -1, 0 or +1

KeyAlterations AlterationsOf(const std::array<bool, 8>& sharps, const std::array<bool, 8>& flats) {
    KeyAlterations key{};
    for (int l = 0; l < kLetters; ++l)
        key[l] = (sharps[kSharpRank[l]] ? 1 : 0) - (flats[kFlatRank[l]] ? 1 : 0);
    return key;
}

// The key moved by the interval, letter by letter; nothing when a letter needs a double sign.
std::optional<KeyAlterations> MovedKey(const KeyAlterations& key, TransposeInterval interval) {
    KeyAlterations moved{};
    for (int l = 0; l < kLetters; ++l) {
        const int to = l + interval.steps;
        const int alteration = key[l] + interval.semitones - (NaturalPitch(to) - NaturalPitch(l));
        if (alteration < -1 || alteration > 1)
            return std::nullopt;
        moved[((to % kLetters) + kLetters) % kLetters] = alteration;
    }
    return moved;
}

int SignCount(const KeyAlterations& key) {
    return static_cast<int>(std::count_if(key.begin(), key.end(), [](int a) { return a != 0; }));
}

// The spelling of the new key: the interval as given, or the enharmonic one a letter away when the key
// would need double signs, or all seven signs where five of the other kind do (C sharp major becomes D
// flat major) unless the score only moves by octaves.
std::optional<std::pair<TransposeInterval, KeyAlterations>> SpelledKey(const KeyAlterations& key,
                                                                       TransposeInterval interval) {
    const std::optional<KeyAlterations> plain = MovedKey(key, interval);
    const bool octavesOnly = interval.steps % kLetters == 0 && interval.semitones % kOctave == 0;
    if (plain && (SignCount(*plain) < kLetters || octavesOnly))
        return std::make_pair(interval, *plain);
    for (const int letter : {1, -1}) {
        const TransposeInterval other{interval.steps + letter, interval.semitones};
        if (const std::optional<KeyAlterations> moved = MovedKey(key, other);
            moved && (!plain || SignCount(*moved) < SignCount(*plain)))
            return std::make_pair(other, *moved);
    }
    if (plain)
        return std::make_pair(interval, *plain);
    return std::nullopt;
}

// A note as it sounds: its letter and its alteration.
struct SpelledNote {
    int letter = 0;
    int alteration = 0;
};

// The note moved by the interval, respelled a letter away where it would need a double sign.
SpelledNote Moved(SpelledNote note, TransposeInterval interval) {
    const int pitch = NaturalPitch(note.letter) + note.alteration + interval.semitones;
    SpelledNote moved{note.letter + interval.steps, 0};
    moved.alteration = pitch - NaturalPitch(moved.letter);
    if (moved.alteration > 1)
        ++moved.letter;
    else if (moved.alteration < -1)
        --moved.letter;
    moved.alteration = pitch - NaturalPitch(moved.letter);
    return moved;
}

int SignOf(int alteration) {
    return alteration > 0 ? kSharpSign : alteration < 0 ? kFlatSign : kNaturalSign;
}

// The alteration the key and the bar give a note at `position` with no sign of its own, read from a copy
// of the bar state so that asking changes nothing.
int AlterationInForce(BarAccidentals bar, LayoutState& scratch, int index, int position) {
    bar.Apply(scratch, index, position, 0);
    return (scratch.SharpInEffect[index][KeyLetterIndex(position, 1)] ? 1 : 0) -
           (scratch.FlatInEffect[index][KeyLetterIndex(position, 2)] ? 1 : 0);
}

bool BarLineAfter(const LayoutState& layout, int index) {
    return index + 1 < static_cast<int>(layout.BarPlace.size()) && layout.BarPlace[index + 1].X != 0;
}

} // namespace

const std::vector<NamedInterval>& TransposeIntervals() {
    static const std::vector<NamedInterval> intervals = {
        {QStringLiteral("Seconde mineure"), {1, 1}},   {QStringLiteral("Seconde majeure"), {1, 2}},
        {QStringLiteral("Tierce mineure"), {2, 3}},    {QStringLiteral("Tierce majeure"), {2, 4}},
        {QStringLiteral("Quarte juste"), {3, 5}},      {QStringLiteral("Quarte augmentée"), {3, 6}},
        {QStringLiteral("Quinte diminuée"), {4, 6}},   {QStringLiteral("Quinte juste"), {4, 7}},
        {QStringLiteral("Sixte mineure"), {5, 8}},     {QStringLiteral("Sixte majeure"), {5, 9}},
        {QStringLiteral("Septième mineure"), {6, 10}}, {QStringLiteral("Septième majeure"), {6, 11}},
        {QStringLiteral("Octave"), {7, 12}},
    };
    return intervals;
}

TransposePlan PlanTransposition(const ScoreState& score, const LayoutState& layout,
                                TransposeInterval interval) {
    TransposePlan plan;
    const auto key = SpelledKey(AlterationsOf(score.KeySharps, score.KeyFlats), interval);
    if (!key) {
        plan.ok = false;
        return plan;
    }
    plan.spelled = key->first;
    for (int l = 0; l < kLetters; ++l) {
        plan.KeySharps[kSharpRank[l]] = key->second[l] > 0;
        plan.KeyFlats[kFlatRank[l]] = key->second[l] < 0;
    }
    // The signs are written again as the new key and the bar need them, through the layout's own rules.
    BarAccidentals bar(plan.KeySharps, plan.KeyFlats);
    auto scratch = std::make_unique<LayoutState>();
    const EventFieldSet wanted{EventField::Position, EventField::Accidental, EventField::Rest};
    for (int i = 2; i <= kLastRecord && !score.Partition[i].isEmpty(); ++i) {
        const EventFields event = ReadEventRecord(score.Partition[i], RecordReach::Whole, wanted);
        if (event.Rest || !event.Has(EventField::Position)) {
            bar.Apply(*scratch, i, event.Position, event.Accidental);
        } else {
            const int position = event.Position;
            const int sounding = (layout.SharpInEffect[i][KeyLetterIndex(position, 1)] ? 1 : 0) -
                                 (layout.FlatInEffect[i][KeyLetterIndex(position, 2)] ? 1 : 0);
            SpelledNote moved = Moved({LetterOfPosition(position), sounding}, plan.spelled);
            int newPosition = PositionOfLetter(moved.letter);
            if (newPosition < kTopPosition || newPosition > kBottomPosition) {
                plan.leaving.push_back(i);
                while (newPosition < kTopPosition)
                    newPosition += kLetters;
                while (newPosition > kBottomPosition)
                    newPosition -= kLetters;
            }
            const int inForce = AlterationInForce(bar, *scratch, i, newPosition);
            // A sign the note carried stays, as a courtesy, in the new spelling.
            const int sign =
                inForce == moved.alteration && event.Accidental == 0 ? 0 : SignOf(moved.alteration);
            bar.Apply(*scratch, i, newPosition, sign);
            QString record = WithField(score.Partition[i], static_cast<int>(EventField::Position),
                                       QString::number(newPosition));
            record = WithField(record, static_cast<int>(EventField::Accidental), QString::number(sign));
            plan.records.emplace_back(i, record);
        }
        if (BarLineAfter(layout, i))
            bar.CloseBar();
    }
    return plan;
}

void ApplyTransposition(ScoreState& score, const TransposePlan& plan) {
    if (!plan.ok)
        return;
    for (const auto& [index, record] : plan.records)
        score.Partition[index] = record;
    score.KeySharps = plan.KeySharps;
    score.KeyFlats = plan.KeyFlats;
    const QString signature = score.Partition[1].isEmpty() ? kDefaultSignatureRecord : score.Partition[1];
    score.Partition[1] = WithField(signature, kKeyField, KeyDigits(plan.KeySharps, plan.KeyFlats));
}

QString KeySignatureText(const std::array<bool, 8>& sharps, const std::array<bool, 8>& flats) {
    static const QStringList kTonics = {
        QStringLiteral("Do bémol"), QStringLiteral("Sol bémol"), QStringLiteral("Ré bémol"),
        QStringLiteral("La bémol"), QStringLiteral("Mi bémol"),  QStringLiteral("Si bémol"),
        QStringLiteral("Fa"),       QStringLiteral("Do"),        QStringLiteral("Sol"),
        QStringLiteral("Ré"),       QStringLiteral("La"),        QStringLiteral("Mi"),
        QStringLiteral("Si"),       QStringLiteral("Fa dièse"),  QStringLiteral("Do dièse")};
    int sharpCount = 0;
    int flatCount = 0;
    bool inOrder = true; // the signs of a major key are the first ones of their order
    for (int k = 1; k <= 7; ++k) {
        sharpCount += sharps[k] ? 1 : 0;
        flatCount += flats[k] ? 1 : 0;
        inOrder = inOrder && (!sharps[k] || sharps[k - 1] || k == 1) && (!flats[k] || flats[k - 1] || k == 1);
    }
    QString text =
        sharpCount + flatCount == 0 ? QStringLiteral("Aucune altération")
        : flatCount == 0  ? QStringLiteral("%1 dièse%2").arg(sharpCount).arg(sharpCount > 1 ? "s" : "")
        : sharpCount == 0 ? QStringLiteral("%1 bémol%2").arg(flatCount).arg(flatCount > 1 ? "s" : "")
                          : QStringLiteral("%1 dièses et %2 bémols").arg(sharpCount).arg(flatCount);
    if (inOrder && (sharpCount == 0 || flatCount == 0))
        text += QStringLiteral(" (%1 majeur)").arg(kTonics[7 + sharpCount - flatCount]);
    return text;
}

QString LeavingNotesText(const TransposePlan& plan) {
    QStringList numbers;
    for (const int index : plan.leaving)
        numbers.push_back(QString::number(index - 1));
    return numbers.join(QStringLiteral(", "));
}

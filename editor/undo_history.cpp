// The history of undo and redo: steps as splices of the records, closed at each snapshot.
#include "editor/undo_history.h"

#include "core/score.h"

#include <algorithm>

namespace {

// One past the last record that holds a text: the records after it are all empty.
size_t UsedLength(const std::vector<QString>& records) {
    size_t length = records.size();
    while (length > 0 && records[length - 1].isEmpty())
        --length;
    return length;
}

// What each action is called after "Annuler" and "Rétablir", in the order of UndoAction.
constexpr std::array<const char16_t*, 13> kPhrases{u"la modification",
                                                   u"la saisie",
                                                   u"l'insertion d'un temps",
                                                   u"la suppression d'un temps",
                                                   u"la coupe",
                                                   u"le collage",
                                                   u"les propriétés",
                                                   u"la signature",
                                                   u"la barre de mesure",
                                                   u"l'accord",
                                                   u"le texte",
                                                   u"le retablage",
                                                   u"la transposition"};

QString Phrase(UndoAction action) {
    return QString::fromUtf16(kPhrases.at(static_cast<size_t>(action)));
}

QString Caption(const QString& verb, const UndoStep* step) {
    return step ? verb + QLatin1Char(' ') + Phrase(step->action) : verb;
}

size_t TextsBytes(const std::vector<QString>& texts) {
    size_t bytes = texts.capacity() * sizeof(QString);
    for (const QString& text : texts)
        bytes += static_cast<size_t>(text.capacity()) * sizeof(QChar);
    return bytes;
}

// The score after `step` is taken back (forward: done again), and the score as it is made the base.
void ApplyStep(const UndoStep& step, bool forward, std::vector<QString>& base, UndoHistory& history,
               ScoreState& score) {
    const std::vector<QString>& removed = forward ? step.before : step.after;
    SpliceRecords(score.Partition, step.first, removed.size(), forward ? step.after : step.before);
    PutMirror(score, forward ? step.mirrorAfter : step.mirrorBefore);
    base = score.Partition;
    history.baseMirror = MirrorOf(score);
    history.pending = UndoAction::Modification;
}

} // namespace

ScoreMirror MirrorOf(const ScoreState& score) {
    return ScoreMirror{score.TimeSigBeats,      score.TimeSigUnit, score.KeySharps, score.KeyFlats,
                       score.StrongBeatEighths, score.Tempo,       score.BeatWidth};
}

void PutMirror(ScoreState& score, const ScoreMirror& mirror) {
    score.TimeSigBeats = mirror.TimeSigBeats;
    score.TimeSigUnit = mirror.TimeSigUnit;
    score.KeySharps = mirror.KeySharps;
    score.KeyFlats = mirror.KeyFlats;
    score.StrongBeatEighths = mirror.StrongBeatEighths;
    score.Tempo = mirror.Tempo;
    score.BeatWidth = mirror.BeatWidth;
}

bool DiffRecords(const std::vector<QString>& before, const std::vector<QString>& after, UndoStep& step) {
    const size_t lengthBefore = UsedLength(before);
    const size_t lengthAfter = UsedLength(after);
    size_t same = 0;
    while (same < lengthBefore && same < lengthAfter && before[same] == after[same])
        ++same;
    if (same == lengthBefore && same == lengthAfter)
        return false;
    // The records that end both alike, each list keeping its own length.
    size_t tail = 0;
    while (tail < lengthBefore - same && tail < lengthAfter - same &&
           before[lengthBefore - 1 - tail] == after[lengthAfter - 1 - tail])
        ++tail;
    step.first = static_cast<int>(same);
    step.before.assign(before.begin() + static_cast<std::ptrdiff_t>(same),
                       before.begin() + static_cast<std::ptrdiff_t>(lengthBefore - tail));
    step.after.assign(after.begin() + static_cast<std::ptrdiff_t>(same),
                      after.begin() + static_cast<std::ptrdiff_t>(lengthAfter - tail));
    return true;
}

void SpliceRecords(std::vector<QString>& records, int first, size_t removed,
                   const std::vector<QString>& inserted) {
    const size_t count = records.size();
    const size_t start = std::min(static_cast<size_t>(std::max(first, 0)), count);
    const size_t resume = std::min(start + removed, count);
    const size_t used = std::max(UsedLength(records), resume);
    std::vector<QString> result;
    result.reserve(count + inserted.size());
    result.insert(result.end(), records.begin(), records.begin() + static_cast<std::ptrdiff_t>(start));
    result.insert(result.end(), inserted.begin(), inserted.end());
    result.insert(result.end(), records.begin() + static_cast<std::ptrdiff_t>(resume),
                  records.begin() + static_cast<std::ptrdiff_t>(used));
    // NOTE: the score never holds more than its records: what a splice would push past the last is dropped.
    result.resize(count);
    records.swap(result);
}

void CloseUndoStep(UndoHistory& history, std::vector<QString>& base, const ScoreState& score) {
    UndoStep step;
    if (DiffRecords(base, score.Partition, step)) {
        step.action = history.pending;
        step.mirrorBefore = history.baseMirror;
        step.mirrorAfter = MirrorOf(score);
        history.undo.push_back(std::move(step));
        if (history.undo.size() > kUndoStepLimit)
            history.undo.pop_front();
        history.redo.clear();
        base = score.Partition;
    }
    history.baseMirror = MirrorOf(score);
    history.pending = UndoAction::Modification;
}

namespace {

// The last step of `from` applied (forward: done again, else taken back) and moved to the end of `to`.
template <typename From, typename To>
bool MoveStep(From& from, To& to, bool forward, UndoHistory& history, std::vector<QString>& base,
              ScoreState& score) {
    CloseUndoStep(history, base, score);
    if (from.empty())
        return false;
    to.push_back(std::move(from.back()));
    from.pop_back();
    ApplyStep(to.back(), forward, base, history, score);
    return true;
}

} // namespace

bool UndoStepBack(UndoHistory& history, std::vector<QString>& base, ScoreState& score) {
    return MoveStep(history.undo, history.redo, false, history, base, score);
}

bool RedoStepForward(UndoHistory& history, std::vector<QString>& base, ScoreState& score) {
    return MoveStep(history.redo, history.undo, true, history, base, score);
}

UndoCaptions UndoMenuCaptions(const UndoHistory& history, const std::vector<QString>& base, bool baseTaken,
                              const ScoreState& score) {
    const QString undoVerb = QStringLiteral("Annuler");
    const QString redoVerb = QStringLiteral("Rétablir");
    // A change since the last snapshot is the first to be taken back, and leaves nothing to redo.
    if (baseTaken && base != score.Partition) {
        UndoStep pending;
        pending.action = history.pending;
        return {Caption(undoVerb, &pending), redoVerb};
    }
    return {Caption(undoVerb, history.undo.empty() ? nullptr : &history.undo.back()),
            Caption(redoVerb, history.redo.empty() ? nullptr : &history.redo.back())};
}

size_t UndoHistoryBytes(const UndoHistory& history) {
    size_t bytes = sizeof(UndoHistory);
    const auto add = [&bytes](const UndoStep& step) {
        bytes += sizeof(UndoStep) + TextsBytes(step.before) + TextsBytes(step.after);
    };
    std::for_each(history.undo.begin(), history.undo.end(), add);
    std::for_each(history.redo.begin(), history.redo.end(), add);
    return bytes;
}

// Walking the score into melody events, the time map and the chord table.
#include "midi/score_walk.h"

#include "core/errors.h"
#include "core/score.h"
#include "midi/event_reader.h"
#include "midi/event_values.h"
#include "midi/hex_text.h"
#include "midi/midi_context.h"
#include "midi/midi_state.h"
#include "midi/note_event.h"
#include "midi/repeats.h"
#include "midi/time_map.h"
#include "render/layout_state.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kFirstEvent = 2;
// The last record a score may hold an event in before it is taken as never ending.
constexpr int kLastPlayable = 4999;
// More records than this played means the repeats loop for ever.
constexpr int kVisitLimit = 4999;
// Bytes of a TrackEvents note of short deltas and durations, with its blanks.
constexpr qsizetype kNoteChars = 27;

const QString kEndlessRepeatQuestion =
    QStringLiteral("La partition contient une erreure due aux reprises qui forment une boucle sans fin. "
                   "Voulez-vous jouer la partition sans tenir compte des reprises ?");

class ScoreWalk {
public:
    ScoreWalk(MidiContext& context, bool repeats, int last)
        : c_(context), repeats_(repeats), last_(std::min(last, kLastRecord)), events_(kRecordCount) {}

    WalkOutcome Run(int start) {
        c_.midi.TrackEvents.reserve(kNoteChars * 64);
        for (int r = start;; ++r) {
            if (r > last_ || c_.score.Partition[r].isEmpty())
                return WalkOutcome::Finished;
            if (r > kLastPlayable) {
                ReportNeverEnds();
                return WalkOutcome::NeverEnds;
            }
            if (++visits_ > kVisitLimit) {
                AskAboutEndlessRepeats();
                return WalkOutcome::Abandoned;
            }
            if (!Play(r))
                return WalkOutcome::Failed;
            if (repeats_)
                r = FollowRepeat(repeatWalk_, r, Event(r).barCode,
                                 [this](int i) { return Event(i).barCode; });
        }
    }

    void Finish() { c_.midi.ChordTable.push_back({previousChord_, previousChordTicks_}); }

private:
    // Each record is split once, however many times repeats play it.
    const MidiEventFields& Event(int r) {
        std::optional<MidiEventFields>& e = events_[r];
        if (!e)
            e = ReadMidiEvent(c_.score.Partition[r]);
        return *e;
    }

    // The ticks of the records slurred to record r, which its note holds on.
    int32_t TiedTicksAfter(int r) {
        int32_t tied = 0;
        for (int k = r + 1; k <= last_ && !c_.score.Partition[k].isEmpty(); ++k) {
            const MidiEventFields& next = Event(k);
            if (!next.slur)
                break;
            tied += TiedTicks(next.kind, next.dotted, next.triplet);
        }
        return tied;
    }

    bool Play(int r) {
        const MidiEventFields e = Event(r);
        if (!e.playable)
            return ReportFailure(r);
        const int32_t own = EventTicks(e.kind, e.dotted, e.triplet);
        const int32_t d = own + TiedTicksAfter(r);
        if (own < 0 || d > kMaxVarLen)
            return ReportFailure(r);
        seconds_ = AdvancePlayingTime(seconds_, own, c_.score.Tempo);
        if (!MarkTimeMap(c_.midi.TimeMap, seconds_, r))
            return ReportFailure(r);
        CollectChord(r, e.hasChord, own);
        if (e.rest) {
            pendingDelay_ += d;
            return pendingDelay_ <= kMaxVarLen || ReportFailure(r);
        }
        if (e.slur)
            return true; // its time is inside the note it is slurred to
        return Sound(r, e.position, d);
    }

    bool Sound(int r, int position, int32_t d) {
        StaffNote note = StaffPositionNote(position);
        const LayoutState& layout = c_.layout;
        if (layout.SharpInEffect[r][KeyLetterIndex(position, 1)])
            ++note.semitone;
        if (layout.FlatInEffect[r][KeyLetterIndex(position, 2)])
            --note.semitone;
        if (note.Number() < 0 || note.Number() > 127)
            return ReportFailure(r);
        AddNoteEvent(c_.midi.TrackEvents, note.semitone, d, note.octave, pendingDelay_);
        pendingDelay_ = 0;
        return true;
    }

    // A chord sounds from its record to the next chord; the time before the first one is the lead-in.
    void CollectChord(int r, bool hasChord, int32_t own) {
        if (hasChord) {
            c_.midi.ChordTable.push_back({previousChord_, previousChordTicks_});
            previousChord_ = static_cast<int16_t>(r);
            previousChordTicks_ = own;
            chordSeen_ = true;
        } else if (chordSeen_) {
            previousChordTicks_ += own;
        } else {
            c_.midi.AccompLeadIn += own;
        }
    }

    bool ReportFailure(int r) {
        c_.errors.ReportError(
            7, QStringLiteral("Brisalto"),
            QStringLiteral("Une erreur s'est produite dans la fonction CreateMidi, note %1 . "
                           "Impossible de créer le fichier midi.")
                .arg(r),
            QString(), r);
        return false;
    }

    void ReportNeverEnds() {
        c_.errors.ReportError(
            8, QStringLiteral("Brisalto"),
            QStringLiteral("Une erreur s'est produite dans la fonction CreatMidi. Boucle sans fin."));
    }

    void AskAboutEndlessRepeats() {
        const int answer = c_.prompts.Ask(QStringLiteral("Brisalto"), kEndlessRepeatQuestion,
                                          PromptButtons::YesNo, PromptIcon::Error);
        if (answer == AnswerYes)
            c_.midi.RepeatsAllowed = false;
    }

    MidiContext& c_;
    bool repeats_;
    int last_;
    std::vector<std::optional<MidiEventFields>> events_;
    RepeatWalk repeatWalk_;
    double seconds_ = 0;
    int32_t pendingDelay_ = 0;
    int16_t previousChord_ = 0;
    int32_t previousChordTicks_ = 0;
    bool chordSeen_ = false;
    int visits_ = 0;
};

} // namespace

WalkOutcome WalkScore(MidiContext& context, bool repeats, int startRecord, int lastRecord) {
    MidiState& midi = context.midi;
    midi.TimeMap.clear();
    midi.ChordTable.clear();
    midi.TrackEvents.clear();
    midi.AccompLeadIn = 0;
    ScoreWalk walk(context, repeats, lastRecord);
    const WalkOutcome outcome = walk.Run(std::max(startRecord, kFirstEvent));
    if (outcome == WalkOutcome::Finished)
        walk.Finish();
    return outcome;
}

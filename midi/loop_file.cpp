// Building the loop of a passage: its notes walked once, then laid end to end after a count-in, with the
// click track on the percussion channel.
#include "midi/loop_file.h"

#include "core/errors.h"
#include "core/score.h"
#include "midi/accompaniment.h"
#include "midi/event_reader.h"
#include "midi/event_values.h"
#include "midi/hex_text.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"
#include "midi/midi_state.h"
#include "midi/score_walk.h"
#include "midi/tempo_scope.h"
#include "midi/time_map.h"
#include "midi/track_texts.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kWholeTicks = 4 * kQuarterTicks;
constexpr int kClickTicks = 60;
constexpr int kClickVelocity = 100;
constexpr int kMaxPasses = 999;
constexpr double kLiveSeconds = 1800;

// The ticks an event text runs for: the sum of its deltas (each event a delta, a status or the running
// status of the event before, and its data).
int32_t EventTextTicks(const QString& events) {
    const QStringList bytes = events.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto byte = [&bytes](qsizetype i) { return i < bytes.size() ? int(HexTextValue(bytes[i])) : 0; };
    int32_t ticks = 0;
    int status = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        int32_t delta = 0;
        do
            delta = (delta << 7) | (byte(i) & 0x7F);
        while (byte(i++) & 0x80 && i < bytes.size());
        ticks += delta;
        if (byte(i) >= 0x80)
            status = byte(i++);
        if (status == 0xFF) {
            ++i;
            i += byte(i) + 1;
        } else
            i += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
    }
    return ticks;
}

// The ticks of records first..last: the length of one pass, rests included.
int32_t PassTicks(const ScoreState& score, int first, int last) {
    int32_t ticks = 0;
    for (int r = first; r <= last && !score.Partition[r].isEmpty(); ++r) {
        const MidiEventFields e = ReadMidiEvent(score.Partition[r]);
        ticks += std::max(EventTicks(e.kind, e.dotted, e.triplet), 0);
    }
    return ticks;
}

void AppendBytes(QString& text, std::initializer_list<int> bytes) {
    for (int b : bytes) {
        text.append(QLatin1Char(' '));
        AppendHexByte(text, b);
    }
}

// A marker meta event `delta` ticks after the event before it.
void AppendMarker(QString& text, int32_t delta, const QString& name) {
    text.append(QLatin1Char(' '));
    AppendVarLen(text, delta);
    const QByteArray latin = name.toLatin1();
    AppendBytes(text, {0xFF, 0x06, int(latin.size())});
    for (char c : latin)
        AppendBytes(text, {static_cast<unsigned char>(c)});
}

// The melody, each event after a blank as the walk writes them: after the count-in, each pass's marker then
// the passage's events; the passage's last rests stand between its last note and the next marker.
QString LoopEvents(const QString& passage, int32_t countIn, int32_t passTicks, int passes) {
    const int32_t trailing = std::max(passTicks - EventTextTicks(passage), 0);
    QString events;
    events.reserve((passage.size() + 40) * passes);
    for (int p = 1; p <= passes; ++p) {
        AppendMarker(events, p == 1 ? countIn : trailing, QStringLiteral("Passage %1").arg(p));
        events.append(passage);
    }
    // The last pass ends after its rests too, so the file lasts the count-in and every pass.
    if (trailing > 0)
        AppendMarker(events, trailing, QStringLiteral("Fin"));
    return events;
}

// The clicks of `length` ticks from tick `from`, on the beats of the score: `phase` is where `from` falls
// in the bar (ticks from the bar's start), so a passage that starts off the beat clicks on the beat, and
// the first beat of each bar is accented.
void AddClicks(LoopFile& loop, int32_t from, int32_t length, int32_t phase, int beatTicks, int beats) {
    const int32_t barTicks = beatTicks * beats;
    for (int32_t t = (beatTicks - phase % beatTicks) % beatTicks; t < length; t += beatTicks) {
        loop.clickTicks.push_back(from + t);
        loop.accents.push_back((phase + t) % barTicks == 0);
    }
}

// The click track: the percussion channel's notes at every click, each 60 ticks long.
QByteArray ClickTrack(const LoopFile& loop) {
    QString events;
    int32_t now = 0;
    for (size_t i = 0; i < loop.clickTicks.size(); ++i) {
        const int key = loop.accents[i] ? kAccentClickKey : kClickKey;
        events.append(QLatin1Char(' '));
        AppendVarLen(events, loop.clickTicks[i] - now);
        AppendBytes(events, {0x99, key, kClickVelocity});
        events.append(QLatin1Char(' '));
        AppendVarLen(events, kClickTicks);
        AppendBytes(events, {0x89, key, 0x40});
        now = loop.clickTicks[i] + kClickTicks;
    }
    AppendBytes(events, {0x00, 0xFF, 0x2F, 0x00});
    QByteArray body;
    WriteHexBytes(body, events.trimmed());
    QByteArray track("MTrk");
    for (int shift = 24; shift >= 0; shift -= 8)
        track.append(static_cast<char>((body.size() >> shift) & 0xFF));
    return track + body;
}

// The time map of one pass (the walk's), laid at every pass.
std::vector<int16_t> LoopTimeMap(const std::vector<int16_t>& pass, const LoopFile& loop) {
    std::vector<int16_t> map;
    for (int p = 0; p < loop.passes; ++p) {
        const double start = loop.countInSeconds + p * loop.passSeconds;
        for (size_t tenth = 0; tenth < pass.size(); ++tenth)
            if (pass[tenth] != 0)
                MarkTimeMap(map, start + tenth / 10.0, pass[tenth]);
    }
    return map;
}

} // namespace

bool BuildLoopFile(MidiContext& context, int first, int last, const LoopOptions& options, LoopFile& loop) {
    loop = LoopFile();
    ScoreState& score = context.score;
    MidiState& midi = context.midi;
    const TempoScope tempo(score, true, options.tempoFactor);
    if (WalkScore(context, false, first, last) != WalkOutcome::Finished)
        return false;
    const int32_t passTicks = PassTicks(score, std::max(first, 2), last);
    const int beatTicks = kWholeTicks / std::max<int>(score.TimeSigUnit, 1);
    const int beats = std::max<int>(score.TimeSigBeats, 1);
    const int32_t countIn = options.countIn ? beats * beatTicks : 0;
    // Where the passage starts in its bar, the bars counted from the first event.
    const int32_t phase = first > 2 ? PassTicks(score, 2, first - 1) % (beats * beatTicks) : 0;
    loop.countInSeconds = AdvancePlayingTime(0, countIn, score.Tempo);
    loop.passSeconds = AdvancePlayingTime(0, passTicks, score.Tempo);
    loop.passes = options.passes > 0 ? std::min(options.passes, kMaxPasses) : LivePasses(loop.passSeconds);
    if (midi.TrackEvents.isEmpty() || passTicks <= 0 || !std::isfinite(loop.passSeconds)) {
        context.errors.ReportError(
            2, QStringLiteral("Brisalto"),
            QStringLiteral("Impossible de jouer la sélection en boucle : aucune note à "
                           "jouer."));
        return false;
    }
    const std::vector<int16_t> passMap = midi.TimeMap;
    midi.TrackEvents = LoopEvents(midi.TrackEvents, countIn, passTicks, loop.passes);
    midi.TimeMap = LoopTimeMap(passMap, loop);
    if (options.countIn)
        AddClicks(loop, 0, countIn, 0, beatTicks, beats);
    if (options.click)
        for (int p = 0; p < loop.passes; ++p)
            AddClicks(loop, countIn + p * passTicks, passTicks, phase, beatTicks, beats);
    // The chords of the passage, looped as its notes are, then the clicks, after the melody track.
    const bool chords = midi.ChordTable.size() >= 2;
    if (chords) {
        BuildAccompEvents(midi, score, context.errors);
        midi.AccompEvents = LoopEvents(midi.AccompEvents, countIn, passTicks, loop.passes);
    }
    midi.TrackCountText = QStringLiteral("02");
    MidiFileImage image = MakeMidiFile(midi, score, context.errors);
    midi.TrackEvents.clear();
    if (image.failureCode != 0)
        return false;
    if (chords)
        AppendAccompanimentChunk(midi, image.tracks);
    if (!loop.clickTicks.empty())
        image.tracks += ClickTrack(loop);
    const int tracks = 2 + (chords ? 1 : 0) + (loop.clickTicks.empty() ? 0 : 1);
    image.header.clear();
    WriteHexBytes(image.header, HeaderChunkText(HexByteText(tracks)));
    loop.bytes = image.Bytes();
    return true;
}

int LivePasses(double passSeconds) {
    if (!(passSeconds > 0))
        return 1;
    return static_cast<int>(std::clamp(std::ceil(kLiveSeconds / passSeconds), 1.0, double(kMaxPasses)));
}

QString LoopPassText(double countInSeconds, double passSeconds, double seconds) {
    if (seconds < countInSeconds || !(passSeconds > 0))
        return QStringLiteral("Décompte");
    return QStringLiteral("Passage %1").arg(static_cast<int>((seconds - countInSeconds) / passSeconds) + 1);
}

// The state of playback: the playing and paused flags and what the playback window keeps between ticks.
#pragma once

#include <cstdint>

struct PlaybackState {
    bool Playing = false;
    bool Paused = false;
    // The record last shown as being heard.
    int16_t NoteJouée = 0;
    // The layout line the score view was last scrolled to.
    int16_t LastScrolledLine = 1;
    // TopMargin as it was before the playback window moved the score up; put back when it closes.
    int16_t RememberedTopMargin = 0;
    // The playback window exists (its load steps have run and its unload steps have not).
    bool WindowLoaded = false;
    // A passage plays over and over: records LoopFirst..LoopLast, after a count-in of LoopCountInSeconds,
    // each pass LoopPassSeconds long.
    bool Looping = false;
    int16_t LoopFirst = 0;
    int16_t LoopLast = 0;
    double LoopCountInSeconds = 0;
    double LoopPassSeconds = 0;
    // The switches of the loop: a bar counted in before it, a click on every beat.
    bool LoopCountIn = true;
    bool LoopClick = false;
};

// The reset of a new score: neither playing nor paused.
inline void ResetPlaybackState(PlaybackState& playback) {
    playback.Playing = false;
    playback.Paused = false;
}

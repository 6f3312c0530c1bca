// The media player the playback hands its MIDI file to: the few operations the playback window asks of it.
#pragma once

#include <QString>

// The play states the playback window reads; any other number means stopped or ended.
enum MediaPlayState : int { PlayStateStopped = 0, PlayStatePaused = 1, PlayStatePlaying = 2 };

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // Whether the player could open an audio output when it was made (or at its last try since).
    // Without one no file opens and nothing plays.
    virtual bool HasAudioOutput() const = 0;
    // The empty text closes the current file; a path opens that file, paused at its start. False when the
    // file cannot be opened or no audio output can be had.
    virtual bool SetFile(const QString& path) = 0;
    // Plays the open file from where it stands: its start, the place it was paused, or its start again once
    // it has ended. False when no file is open.
    virtual bool Play() = 0;
    virtual void Pause() = 0;
    // Stops and goes back to the start of the file.
    virtual void Stop() = 0;
    // Seconds of the file played so far, never past its end.
    virtual double CurrentPosition() const = 0;
    // A MediaPlayState.
    virtual int PlayState() const = 0;
    // Hundredths of a decibel below full volume: 0 is full, -2500 is 25 dB quieter.
    virtual void SetVolume(int hundredthsOfDecibel) = 0;
};

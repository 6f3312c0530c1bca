#!/usr/bin/env python3
"""Reads a MIDI file with mido and prints what it plays, one fact a line, for the MIDI tests."""
import sys

import mido


def describe(path):
    midi = mido.MidiFile(path)
    lines = [f"format {midi.type} tracks {len(midi.tracks)} division {midi.ticks_per_beat}"]
    for number, track in enumerate(midi.tracks):
        lines.append(f"track {number} name '{track.name}'")
        now = 0
        sounding = {}
        notes = []
        for message in track:
            now += message.time
            if message.type == "set_tempo":
                lines.append(f"tempo {message.tempo}")
            elif message.type == "time_signature":
                lines.append(f"time signature {message.numerator}/{message.denominator} "
                             f"clocks {message.clocks_per_click} "
                             f"thirty-seconds {message.notated_32nd_notes_per_beat}")
            elif message.type == "program_change":
                lines.append(f"program channel {message.channel} program {message.program}")
            elif message.type == "control_change" and message.control == 7:
                lines.append(f"volume channel {message.channel} value {message.value}")
            elif message.type == "note_on" and message.velocity > 0:
                # A chord may sound the same note twice: the first note off ends the first one.
                sounding.setdefault((message.channel, message.note), []).append((now, message.velocity))
            elif message.type in ("note_off", "note_on"):
                start, velocity = sounding[(message.channel, message.note)].pop(0)
                notes.append((start, message.channel, message.note, now - start, velocity))
        for start, channel, note, duration, velocity in sorted(notes):
            lines.append(f"note channel {channel} note {note} start {start} duration {duration} "
                         f"velocity {velocity}")
        lines.append(f"end {now}")
    return lines


if __name__ == "__main__":
    print("\n".join(describe(sys.argv[1])))

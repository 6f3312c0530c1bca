#!/usr/bin/env python3
# midi_fixture_tunes.py: writes the tunes of the MIDI import's round-trip fixtures as the sources of three
# MIDI writers (ABC for abc2midi, LilyPond, MusicXML for MuseScore 3) and, beside them, the notes each tune
# holds (<tune>.notes: start, length in twelfths of a quarter, MIDI pitch, "grace" for a grace note).
# Called by make_midi_import_fixtures.sh; the files it writes are committed.
import random
import sys
from pathlib import Path

UNITS_PER_QUARTER = 12
NATURAL = [0, 2, 4, 5, 7, 9, 11]
LETTERS = "CDEFGAB"
SHARP_ORDER = [3, 0, 4, 1, 5, 2, 6]  # F C G D A E B as letters from C
MAJOR_TONIC = {-2: ("bes", "Bb"), -1: ("f", "F"), 0: ("c", "C"), 1: ("g", "G"), 2: ("d", "D")}


class Tune:
    def __init__(self, name, title, beats, unit, fifths, tempo, notes):
        # notes: (pitch or None for a rest, units, grace)
        self.name, self.title, self.beats, self.unit = name, title, beats, unit
        self.fifths, self.tempo, self.notes = fifths, tempo, notes
        self.bar = beats * 4 * UNITS_PER_QUARTER // unit


def key_alteration(letter, fifths):
    order = SHARP_ORDER if fifths > 0 else list(reversed(SHARP_ORDER))
    return (1 if fifths > 0 else -1) if letter in order[: abs(fifths)] else 0


def spell(pitch, fifths):
    """(letter, alteration, octave) as the import spells it: the key first, then white keys, then the
    key's own sign."""
    pc = pitch % 12
    for alteration in (0, 1, -1):
        for letter in range(7):
            if (NATURAL[letter] + alteration) % 12 == pc and key_alteration(letter, fifths) == alteration:
                return letter, alteration, (pitch - alteration - NATURAL[letter]) // 12 - 1
    for letter in range(7):
        if NATURAL[letter] == pc:
            return letter, 0, pitch // 12 - 1
    alteration = -1 if fifths < 0 else 1
    for letter in range(7):
        if (NATURAL[letter] + alteration) % 12 == pc:
            return letter, alteration, (pitch - alteration - NATURAL[letter]) // 12 - 1
    raise ValueError(pitch)


# Written values: units -> (MusicXML type, dotted, triplet, LilyPond duration)
VALUES = {
    72: ("whole", True, False, "1."), 48: ("whole", False, False, "1"), 36: ("half", True, False, "2."),
    24: ("half", False, False, "2"), 18: ("quarter", True, False, "4."), 12: ("quarter", False, False, "4"),
    9: ("eighth", True, False, "8."), 6: ("eighth", False, False, "8"), 3: ("16th", False, False, "16"),
    16: ("half", False, True, "2*2/3"), 8: ("quarter", False, True, "4*2/3"), 4: ("eighth", False, True, "8*2/3"),
    2: ("16th", False, True, "16*2/3"),
}


def pieces(start, length, bar):
    """The written parts of a note: cut at bar lines, each part one value (tunes are written so)."""
    out = []
    at, end = start, start + length
    while at < end:
        part = min(end, (at // bar + 1) * bar) - at
        if part not in VALUES:
            for v in sorted((v for v in VALUES if not VALUES[v][2]), reverse=True):
                if v <= part and (part - v) in VALUES or v == part:
                    part = v
                    break
        out.append(part)
        at += part
    return out


def timed(tune):
    """(start, length, pitch, grace) of every note and rest, graces at the start of the note after them."""
    t, out = 0, []
    for pitch, units, grace in tune.notes:
        out.append((t, 0 if grace else units, pitch, grace))
        if not grace:
            t += units
    if t % tune.bar:
        raise ValueError(f"{tune.name}: the last bar is not whole")
    return out


def write_notes(tune, folder):
    lines = [f"{s} {l} {p}{' grace' if g else ''}" for s, l, p, g in timed(tune) if p is not None]
    (folder / f"{tune.name}.notes").write_text("\n".join(lines) + "\n")


def abc_pitch(pitch, fifths):
    letter, alteration, octave = spell(pitch, fifths)
    sign = {1: "^", -1: "_", 0: "="}[alteration]
    name = LETTERS[letter]
    if octave >= 5:
        return sign + name.lower() + "'" * (octave - 5)
    return sign + name + "," * (4 - octave)


def write_abc(tune, folder):
    body, triplets = [], 0
    for start, length, pitch, grace in timed(tune):
        if grace:
            body.append("{" + abc_pitch(pitch, tune.fifths) + "}")
            continue
        parts = pieces(start, length, tune.bar)
        at = start
        for i, part in enumerate(parts):
            # L:1/16 is three units; the notes of a triplet are written at their straight value after "(3".
            if VALUES[part][2]:
                if triplets % 3 == 0:
                    body.append("(3")
                triplets += 1
                length = str(part * 3 // 2 // 3)
            else:
                length = str(part // 3)
            body.append(("z" if pitch is None else abc_pitch(pitch, tune.fifths)) + length)
            if pitch is not None and i + 1 < len(parts):
                body.append("-")
            at += part
            if at % tune.bar == 0:
                body.append(" |\n" if (at // tune.bar) % 4 == 0 else " | ")
            else:
                body.append(" ")
    key = MAJOR_TONIC[tune.fifths][1]
    text = (f"X:1\nT:{tune.title}\nM:{tune.beats}/{tune.unit}\nL:1/16\nQ:1/4={tune.tempo}\n"
            f"%%MIDI program 22\nK:{key}\n" + "".join(body).rstrip(" |\n") + " |]\n")
    (folder / f"{tune.name}.abc").write_text(text)


def ly_pitch(pitch, fifths):
    letter, alteration, octave = spell(pitch, fifths)
    name = "cdefgab"[letter]
    if alteration == 1:
        name += "is"
    elif alteration == -1:
        name = {"e": "es", "a": "as"}.get(name, name + "es")
    return name + ("'" * (octave - 3) if octave >= 3 else "," * (3 - octave))


def write_ly(tune, folder):
    body = []
    for start, length, pitch, grace in timed(tune):
        if grace:
            body.append("\\grace " + ly_pitch(pitch, tune.fifths) + "16")
            continue
        parts = pieces(start, length, tune.bar)
        for i, part in enumerate(parts):
            body.append(("r" if pitch is None else ly_pitch(pitch, tune.fifths)) + VALUES[part][3])
            if pitch is not None and i + 1 < len(parts):
                body[-1] += "~"
    key = MAJOR_TONIC[tune.fifths][0]
    text = ("\\version \"2.24.0\"\n"
            f"\\header {{ title = \"{tune.title}\" }}\n"
            "\\score {\n"
            f"  \\new Staff = \"{tune.title}\" \\with {{ midiInstrument = \"harmonica\" }} {{\n"
            f"    \\tempo 4 = {tune.tempo} \\time {tune.beats}/{tune.unit} \\key {key} \\major\n    "
            + " ".join(body) + "\n  }\n  \\midi { }\n}\n")
    (folder / f"{tune.name}.ly").write_text(text)


def xml_note(pitch, part, fifths, tie_start, tie_stop, grace=False):
    kind, dotted, triplet, _ = VALUES[part] if not grace else ("16th", False, False, "")
    out = ["      <note>"]
    if grace:
        out.append('        <grace slash="yes"/>')
    if pitch is None:
        out.append("        <rest/>")
    else:
        letter, alteration, octave = spell(pitch, fifths)
        out.append(f"        <pitch><step>{LETTERS[letter]}</step>"
                   + (f"<alter>{alteration}</alter>" if alteration else "") + f"<octave>{octave}</octave></pitch>")
    if not grace:
        out.append(f"        <duration>{part}</duration>")
    if tie_stop:
        out.append('        <tie type="stop"/>')
    if tie_start:
        out.append('        <tie type="start"/>')
    out.append("        <voice>1</voice>")
    out.append(f"        <type>{kind}</type>")
    if dotted:
        out.append("        <dot/>")
    if pitch is not None and alteration != key_alteration(letter, fifths):
        out.append("        <accidental>" + {1: "sharp", -1: "flat", 0: "natural"}[alteration] + "</accidental>")
    if triplet:
        out.append("        <time-modification><actual-notes>3</actual-notes>"
                   "<normal-notes>2</normal-notes></time-modification>")
    if tie_start or tie_stop:
        out.append("        <notations>" + ('<tied type="stop"/>' if tie_stop else "")
                   + ('<tied type="start"/>' if tie_start else "") + "</notations>")
    out.append("      </note>")
    return "\n".join(out)


def write_musicxml(tune, folder):
    measures, current, at = [], [], 0
    for start, length, pitch, grace in timed(tune):
        if grace:
            current.append(xml_note(pitch, 0, tune.fifths, False, False, grace=True))
            continue
        parts = pieces(start, length, tune.bar)
        for i, part in enumerate(parts):
            current.append(xml_note(pitch, part, tune.fifths, pitch is not None and i + 1 < len(parts),
                                    pitch is not None and i > 0))
            at += part
            if at % tune.bar == 0:
                measures.append(current)
                current = []
    xml = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN" '
           '"http://www.musicxml.org/dtds/partwise.dtd">',
           '<score-partwise version="3.1">',
           f"  <work><work-title>{tune.title}</work-title></work>",
           '  <part-list><score-part id="P1"><part-name>Harmonica</part-name>'
           '<score-instrument id="P1-I1"><instrument-name>Harmonica</instrument-name></score-instrument>'
           '<midi-instrument id="P1-I1"><midi-channel>1</midi-channel><midi-program>23</midi-program>'
           '</midi-instrument></score-part></part-list>',
           '  <part id="P1">']
    for n, notes in enumerate(measures, 1):
        xml.append(f'    <measure number="{n}">')
        if n == 1:
            xml.append(f"      <attributes><divisions>{UNITS_PER_QUARTER}</divisions>"
                       f"<key><fifths>{tune.fifths}</fifths></key>"
                       f"<time><beats>{tune.beats}</beats><beat-type>{tune.unit}</beat-type></time>"
                       "<clef><sign>G</sign><line>2</line></clef></attributes>")
            xml.append(f'      <direction placement="above"><direction-type><metronome><beat-unit>quarter'
                       f'</beat-unit><per-minute>{tune.tempo}</per-minute></metronome></direction-type>'
                       f'<sound tempo="{tune.tempo}"/></direction>')
        xml.extend(notes)
        xml.append("    </measure>")
    xml += ["  </part>", "</score-partwise>", ""]
    (folder / f"{tune.name}.musicxml").write_text("\n".join(xml))


def random_melody(seed, count, fifths, lowest, highest, bar, rests=True):
    """`count` notes in whole bars: values a score writes, a few rests, chromatic notes now and then."""
    rng = random.Random(seed)
    scale = [p for p in range(lowest, highest + 1) if spell(p, fifths)[1] == key_alteration(spell(p, fifths)[0], fifths)]
    notes, written, t, pitch = [], 0, 0, rng.choice(scale)
    values = [6, 6, 12, 12, 12, 18, 24, 36, 48, 3, 9]
    while written < count or t % bar:
        units = rng.choice(values)
        if written >= count:
            units = min(units, bar - t % bar)
            if units not in VALUES:
                units = 3
        # Sixteenths in pairs on the sixteenth grid, nothing else off the eighths.
        if units in (3, 9) or t % 6:
            units = 3 if t % 6 else units
        if rests and rng.random() < 0.06:
            notes.append((None, units, False))
        else:
            step = rng.choice([-2, -1, -1, 1, 1, 2, 3, -3])
            index = max(0, min(len(scale) - 1, scale.index(pitch) + step))
            pitch = scale[index]
            sounding = pitch + (1 if rng.random() < 0.05 and pitch + 1 <= highest else 0)
            notes.append((sounding, units, False))
            written += 1
        t += units
    return notes


def tunes():
    out = []
    out.append(Tune("melody200", "Melodie", 4, 4, 1, 100, random_melody(200, 200, 1, 69, 86, 48)))
    jig = []
    phrase = [(74, 6), (76, 6), (78, 6), (79, 18), (78, 12), (76, 6), (74, 18), (None, 6), (73, 6), (71, 6),
              (69, 6), (71, 6), (73, 6), (74, 36)]
    for _ in range(4):
        jig += [(p, u, False) for p, u in phrase]
    out.append(Tune("jig68", "Gigue", 6, 8, 2, 110, jig))
    waltz = []
    # Ties across bars: a blanche that starts on the third beat, a dotted blanche tied into the next bar.
    phrase = [(72, 12), (74, 12), (76, 24), (77, 12), (79, 36), (77, 12), (76, 12), (74, 12), (72, 24),
              (71, 12), (72, 36), (74, 12)]
    for _ in range(3):
        waltz += [(p, u, False) for p, u in phrase]
    out.append(Tune("waltz34", "Valse", 3, 4, 1, 132, waltz))
    flat = []
    phrase = [(70, 12), (72, 6), (74, 6), (75, 12), (77, 12), (79, 24), (80, 12), (79, 12), (77, 12), (75, 12),
              (74, 12), (72, 12), (70, 48)]
    for _ in range(3):
        flat += [(p, u, False) for p, u in phrase]
    out.append(Tune("flatkey", "Bemols", 4, 4, -2, 90, flat))
    triplets = []
    phrase = [(72, 4), (74, 4), (76, 4), (77, 12), (79, 8), (77, 8), (76, 8), (74, 2), (76, 2), (74, 2),
              (72, 2), (71, 2), (72, 2), (74, 12), (72, 24), (79, 16), (77, 16), (76, 16)]
    for _ in range(3):
        triplets += [(p, u, False) for p, u in phrase]
    out.append(Tune("triplets", "Triolets", 4, 4, 0, 96, triplets))
    grace = []
    phrase = [(74, 0, True), (72, 12, False), (76, 12, False), (79, 0, True), (77, 12, False), (76, 12, False),
              (72, 0, True), (74, 24, False), (76, 0, True), (74, 0, True), (72, 24, False)]
    for _ in range(4):
        grace += phrase
    out.append(Tune("grace", "Ornements", 4, 4, 0, 100, grace))
    out.append(Tune("long2000", "Longue", 4, 4, 0, 120, random_melody(2000, 2000, 0, 69, 86, 48, rests=False)))
    return out


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for tune in tunes():
        write_notes(tune, folder)
        write_abc(tune, folder)
        write_ly(tune, folder)
        write_musicxml(tune, folder)


if __name__ == "__main__":
    main()

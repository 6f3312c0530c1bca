#!/usr/bin/env python3
"""Writes three scores (a folk tune in C, a 12-bar blues in G with triplets and bends, the full score of
4,998 notes) as Brisalto scores and as MusicXML, and puts the first page of each, engraved by
brisalto-convert and by MuseScore 3, side by side in docs/engraving/.

    python3 tools/make_engraving_comparison.py BUILD_DIR

Needs mscore3 (musescore3), pdftoppm (poppler-utils) and ImageMagick's convert."""

import os
import subprocess
import sys
import tempfile

F = "\u00a4"  # field separator
R = "\u00a7"  # record separator
STEPS = "CDEFGAB"


def rtf(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) > 127:
            out.append("\\'%02x" % ch.encode("cp1252")[0])
        else:
            out.append(ch)
    return ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 " + "".join(out) + "}\n").encode(
        "ascii")


# A note: kind (0 whole .. 4 sixteenth), staff position (9 the C in the third space), holes, breath,
# dotted, triplet, bend, tied to the previous one, bar line after it.
def note(kind, pos, holes="", breath=1, dotted=False, triplet=False, bend=False, tie=False, bar=0, rest=False):
    return dict(kind=kind, pos=pos, holes=holes, breath=breath, dotted=dotted, triplet=triplet, bend=bend,
                tie=tie, bar=bar, rest=rest)


def record(n):
    b = lambda v: "Vrai" if v else "Faux"
    fields = [n["kind"], n["pos"], n["holes"], n["breath"], 0, b(n["dotted"]), b(n["rest"]), b(n["triplet"]),
              "", 1 if n["bend"] else 0, n["bar"], "", b(n["tie"])]
    return "".join(str(f) + F for f in fields)


def bsl(title, author, harmonica, key_digits, notes):
    records = ["%s%s%s%s%s%s%s%s120%s150%s" % (title, F, author, F, F, harmonica, F, F, F, F),
               "10%s4%s4%s%s%s%s%s%s%s%s2%s0%s" % (F, F, F, key_digits, F, F, F, F, F, F, F, F)]
    records += [record(n) for n in notes]
    records += [""] * (5001 - len(records))
    return rtf(R.join(records) + R)


DURATIONS = {0: (16, "whole"), 1: (8, "half"), 2: (4, "quarter"), 3: (2, "eighth"), 4: (1, "16th")}


def musicxml(title, author, fifths, notes):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN" '
           '"http://www.musicxml.org/dtds/partwise.dtd">',
           '<score-partwise version="3.1">',
           '<work><work-title>%s</work-title></work>' % title,
           '<identification><creator type="composer">%s</creator></identification>' % author,
           '<part-list><score-part id="P1"><part-name>Harmonica</part-name>'
           '<score-instrument id="P1-I1"><instrument-name>Harmonica</instrument-name></score-instrument>'
           '<midi-instrument id="P1-I1"><midi-channel>1</midi-channel><midi-program>23</midi-program>'
           '</midi-instrument></score-part></part-list>', '<part id="P1">']
    measure = 1
    beat = 0.0
    out.append('<measure number="1"><attributes><divisions>12</divisions><key><fifths>%d</fifths></key>'
               '<time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef>'
               '</attributes>' % fifths)
    triplet_count = 0
    for i, n in enumerate(notes):
        sixteenths, name = DURATIONS[n["kind"]]
        dur = sixteenths * 3
        if n["dotted"]:
            dur = dur * 3 // 2
        if n["triplet"]:
            dur = dur * 2 // 3
        d = 16 - n["pos"]
        step, octave = STEPS[d % 7], 4 + d // 7
        xml = "<note>"
        xml += "<rest/>" if n["rest"] else "<pitch><step>%s</step><octave>%d</octave></pitch>" % (step, octave)
        xml += "<duration>%d</duration>" % dur
        nxt = notes[i + 1] if i + 1 < len(notes) else None
        if nxt is not None and nxt["tie"]:
            xml += '<tie type="start"/>'
        if n["tie"]:
            xml += '<tie type="stop"/>'
        xml += "<type>%s</type>" % name
        if n["dotted"]:
            xml += "<dot/>"
        if n["triplet"]:
            xml += "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification>"
        notations = []
        if n["tie"]:
            notations.append('<tied type="stop"/>')
        if nxt is not None and nxt["tie"]:
            notations.append('<tied type="start"/>')
        if n["triplet"]:
            triplet_count += 1
            if triplet_count % 3 == 1:
                notations.append('<tuplet type="start" bracket="no"/>')
            elif triplet_count % 3 == 0:
                notations.append('<tuplet type="stop"/>')
        if n["holes"] and not n["tie"]:
            mark = n["holes"] + ("'" * n.get("depth", 0))
            notations.append("<technical><fingering>%s</fingering></technical>" % mark)
        if notations:
            xml += "<notations>%s</notations>" % "".join(notations)
        xml += "</note>"
        out.append(xml)
        beat += dur / 12.0
        if beat >= 3.999 and i + 1 < len(notes):
            measure += 1
            beat = 0.0
            out.append('</measure><measure number="%d">' % measure)
    out.append('<barline location="right"><bar-style>light-heavy</bar-style></barline></measure></part>'
               '</score-partwise>')
    return "\n".join(out)


def folk_tune():
    # Au clair de la lune, twice, on a C harmonica: C C C D | E - D - | C E D D | C - - -
    phrase = [(9, "4", 1), (9, "4", 1), (9, "4", 1), (8, "4", 2), (7, "5", 1, 1), (8, "4", 2, 1),
              (9, "4", 1), (7, "5", 1), (8, "4", 2), (8, "4", 2)]
    notes = []
    for _ in range(4):
        for p in phrase:
            kind = 1 if len(p) == 4 and p[3] == 1 else 2
            notes.append(note(kind, p[0], p[1], p[2]))
        notes.append(note(0, 9, "4", 1))
    notes[-1]["bar"] = 3
    return notes


def blues():
    # 12 bars in G (second position on a C harmonica): triplet eighths, bent draws (the depth the player
    # writes: 3' a half step, 3'' a whole step), ties over the bar.
    notes = []
    riff = [note(3, 12, "2", 2, triplet=True), note(3, 11, "3", 2, triplet=True, bend=True),
            note(3, 12, "2", 2, triplet=True), note(2, 10, "3", 1), note(1, 12, "2", 2)]
    riff[1]["depth"] = 1
    answer = [note(2, 9, "4", 1), note(3, 10, "3", 2, triplet=True, bend=True),
              note(3, 11, "3", 2, triplet=True, bend=True), note(3, 12, "2", 2, triplet=True),
              note(1, 12, "2", 2, tie=True), note(2, 11, "3", 2, bend=True)]
    answer[1]["depth"] = 1
    answer[2]["depth"] = 2
    answer[5]["depth"] = 2
    for bar in range(12):
        for n in (riff if bar % 2 == 0 else answer):
            notes.append(dict(n))
    notes[-1]["bar"] = 3
    return notes


def full_score():
    notes = []
    for i in range(4998):
        step, octave, eighth = i % 7, 3 + (i // 7) % 2, i % 3 == 0
        notes.append(note(3 if eighth else 4, (9 if octave == 4 else 16) - step, "4", 1))
    return notes


def run(*args):
    subprocess.run(list(args), check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    converter = os.path.join(build, "bin", "brisalto-convert")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "docs", "engraving")
    os.makedirs(out, exist_ok=True)
    scores = [("folk-c", "Au clair de la lune", "Traditionnel", "Richter en Do", "0000000", 0, folk_tune()),
              ("blues-g", "Blues en Sol", "Brisalto", "Richter en Do", "1000000", 1, blues()),
              ("full-score", "Banc d'essai", "Brisalto", "Richter en Do", "0000000", 0, full_score())]
    with tempfile.TemporaryDirectory() as work:
        for name, title, author, harmonica, key, fifths, notes in scores:
            score = os.path.join(work, name + ".bsl")
            with open(score, "wb") as f:
                f.write(bsl(title, author, harmonica, key, notes))
            xml = os.path.join(work, name + ".musicxml")
            with open(xml, "w", encoding="utf-8") as f:
                f.write(musicxml(title, author, fifths, notes))
            ours = os.path.join(work, name + "-brisalto.pdf")
            theirs = os.path.join(work, name + "-mscore3.pdf")
            run(converter, score, ours)
            run("mscore3", "-o", theirs, xml)
            pictures = []
            for pdf in (ours, theirs):
                prefix = pdf[:-4]
                run("pdftoppm", "-r", "100", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, prefix)
                pictures.append(prefix + ".png")
            run("convert", pictures[0], pictures[1], "-resize", "x1170", "+append",
                os.path.join(out, name + ".png"))
            # A detail of the first line at 300 dpi.
            for pdf, side in ((ours, "brisalto"), (theirs, "mscore3")):
                prefix = pdf[:-4] + "-300"
                run("pdftoppm", "-r", "300", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, prefix)
                run("convert", prefix + ".png", "-crop", "2480x1100+0+0", os.path.join(out, name + "-" + side + "-detail.png"))


if __name__ == "__main__":
    main()

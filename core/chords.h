// The accompaniment chord of an event: its name and six note codes, read from field 11.
#pragma once

#include "core/loose_value.h"

#include <QString>

class ErrorReporter;
struct ScoreState;

// Every part of a chord text ends with this.
inline constexpr char16_t kChordPartSeparator = u'%';
// The name and the six note codes.
constexpr int kChordPartCount = 7;

// Part `part` (0 the name, 1..6 the note codes) of the chord text of record `index`: the empty text when
// the record has no chord, -1 after a failure (a beep and a journal line).
LooseValue ExtractAccord(ScoreState& score, int index, int part, ErrorReporter& errors);
// The same on a chord text already read from record `index` (the journal line names that record).
LooseValue ChordTextPart(const QString& chordText, int index, int part, ErrorReporter& errors);

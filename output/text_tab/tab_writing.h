// The players' writing of one tab note ("4", "-4", "-3''", "-(3 4)", "5w") and of a whole score as text.
#pragma once

#include <QString>

struct LayoutState;
struct ModelState;
struct ScoreState;

// The note played with `holes` (one hole, or several joined by "-"), `breath` (2 draws: "-" before it),
// `bends` semitones of bend ("'" each) and `effect` (2 wah-wah "w", 3 slide "/").
QString TabNoteText(const QString& holes, int breath, int bends, int effect);

// The tab written for record `index` of the score, or the empty text for a rest, a note slurred to the one
// before it or a note without holes. The bend's depth is measured on `model`; the pitch comes from the
// accidentals in force of `layout`.
QString TabOfRecord(ScoreState& score, const LayoutState& layout, ModelState& model, int index);
struct EventFields;
// The same for the fields of record `index` already read.
QString TabOfEvent(ScoreState& score, const LayoutState& layout, ModelState& model, int index,
                   const EventFields& e);

// The score as a text tab: the title, a blank line, then one line of text per line of the layout with "|"
// at its bar lines; lines end with "\n".
QString ScoreTabText(ScoreState& score, const LayoutState& layout, ModelState& model);

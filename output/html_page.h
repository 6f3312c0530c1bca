// The web page of a score: title, author, comments and the tablature as three lines of text a layout
// line (blown holes above the dashes, drawn holes below, bar lines as "|").
#pragma once

#include <QByteArray>
#include <QString>

class BendDepthSource;
class ErrorReporter;
class SettingsSource;
struct LayoutState;
struct ScoreState;

// `text` with &, <, >, and " written as entities, so that a score can never add markup to the page.
QString HtmlEscaped(const QString& text);
// The characters a duration takes in the tablature: ronde 8, blanche 4, noire 2, shorter kinds 1, any
// other kind 0; dotted, half as much again (rounded, halves to even).
int HtmlDurationWidth(int kind, bool dotted);
// The whole page for records 2 .. LastEvent of the last layout, lines ended by CR LF; a bend shows its
// depth, asked of `bends`, after its holes ("3''").
QString HtmlPageText(ScoreState& score, const LayoutState& layout, const BendDepthSource& bends,
                     ErrorReporter& errors, SettingsSource& settings);
// The page as single-byte Windows-1252 text; a character the code page lacks becomes a numeric
// character reference.
QByteArray HtmlPageBytes(const QString& page);

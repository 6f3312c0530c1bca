// ExportationBMP: the score drawn block by block, a fixed number of text lines a picture, each picture
// written as a numbered Windows bitmap.
#pragma once

#include "platform/bitmap_canvas.h"

#include <QString>

struct LayoutState;
struct OutputScope;
struct ScoreState;

// The widths and line counts the export window offers.
constexpr int kExportMinimumWidth = 5000;
constexpr int kExportMaximumWidth = 20000;
constexpr int kExportWidthStep = 1000;
constexpr int kExportDefaultWidth = 10000;
constexpr int kExportMaximumLines = 9;
// Room kept above the first line of pictures 2, 3, …: the chord names and texts of a line stand above
// its top, where the first picture has its heading.
constexpr int kPictureRoomAbove = 400;

// Picture i of the chosen path: the path without its ".bmp" (any case), a space, i and ".bmp"; a path
// without one is kept whole, so a name is never cut into.
QString BitmapFileName(const QString& path, int i);
// The text line of the last record of the score (the record before the first empty one from record 2).
int LastRecordLine(const ScoreState& score, const LayoutState& layout);

// The height in twips of a picture holding `lines` text lines of `lineHeight`: the first picture starts
// with the heading, the others with the room above their first line.
int BitmapPictureHeight(int lines, int lineHeight, bool first);

// Draws pictures `widthTwips` wide holding `lines` text lines each, from line 0 (the heading) to the
// line of the last record, and writes picture i to BitmapFileName(path, i). The whole set goes to
// temporary files first and replaces the pictures only when every one is written: a failure is reported
// once, leaves every earlier picture as it was and gives 0. Returns how many pictures were written. With
// 0 lines per picture nothing is drawn and 0 is returned. FirstVisibleLine is given back and the cursor
// put on record 2.
int ExportationBMP(OutputScope& scope, BitmapCanvas& canvas, const QString& path, int widthTwips, int lines);

// "Exporter" of the export window: the save dialog, the question before replacing a picture, then the
// pictures. True when they were written and the window closes; a cancelled dialog or a No sets
// SaveCancelled. With 0 lines per picture it beeps and does nothing.
bool ExporterCommand(OutputScope& scope, BitmapCanvas& canvas, int widthTwips, int lines);

// The largest width and line count of the export window, from its maximised size.
struct ExportLimits {
    int largestWidth = 0;
    int largestLines = 0;
};
ExportLimits ExportLimitsOf(int windowWidthTwips, int windowHeightTwips, int lineHeight);

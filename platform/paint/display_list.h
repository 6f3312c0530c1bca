// A drawing kept as the list of what it drew, so that the next drawing of the same picture repaints only
// where the two differ. Most redraws of the score view follow one key and change a few notes.
#pragma once

#include "platform/paint/paint_cache.h"
#include "platform/surface.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainterSurface;

// One drawing operation with the surface state it was drawn in; `bounds` (twips) holds all its ink.
struct DrawCommand {
    enum class Kind : uint8_t { Clear, Line, Circle, Fill, Picture, Text };

    Kind kind = Kind::Clear;
    Color back = kWhite;
    Color ink = kBlack;
    int pen = 1;
    // Line: the two ends; circle: centre and radius; picture: corner and size.
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    std::optional<double> startAngle;
    std::optional<double> endAngle;
    std::optional<double> aspect;
    std::vector<TwipPoint> shape;
    Picture picture = Picture::Fond;
    bool stretched = false;
    QString text;
    const MeasuredFont* font = nullptr;
    // A text's corner: a print starts where the previous one's line ended, between whole twips.
    QPointF corner;
    QRectF bounds;

    bool operator==(const DrawCommand&) const = default;
};

using DisplayList = std::vector<DrawCommand>;

// Whether the list paints its whole picture afresh, so that replaying it over any old picture gives the
// same pixels as drawing it on a blank one.
bool StartsWithClear(const DisplayList& list, const QRectF& whole);

// Where `now` paints differently from `before` (twips): the commands between their common beginning and
// their common end. Empty when the lists are equal.
QRectF ChangedArea(const DisplayList& before, const DisplayList& now);

// Draws the commands whose ink may reach `area` (twips), in their order; the caller clips to `area`.
// The recording surface is in display_list_surface.h.
void Replay(const DisplayList& list, QPainterSurface& surface, const QRectF& area);

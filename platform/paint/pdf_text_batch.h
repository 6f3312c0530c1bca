// The texts of a PDF page held back and written together: one text object for many glyphs of a font and
// colour instead of one for each print, which the document would otherwise repeat thousands of times.
#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPen>
#include <QRawFont>
#include <QRectF>
#include <vector>

class QPainter;

class PdfTextBatch {
public:
    // Holds `run` drawn at `origin` in `ink`; `area` is where it inks, in the same coordinates.
    void Add(const QGlyphRun& run, QPointF origin, const QColor& ink, const QRectF& area);
    // Whether drawing in `ink` over `area` would cover a held text of another colour: it must be written
    // first, so that what is drawn later stays on top.
    bool Covers(const QRectF& area, const QColor& ink) const;
    // Draws the held texts and forgets them.
    void Flush(QPainter& painter);
    bool Empty() const { return groups_.empty(); }

private:
    struct Group {
        QRawFont font;
        QColor ink;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    struct Area {
        QRectF box;
        QColor ink;
    };
    std::vector<Group> groups_;
    std::vector<Area> areas_;
};

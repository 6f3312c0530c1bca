// The glyph pictures: note heads shaped on their 10x7 pixel designs, signs, rests, flags and clef from the
// engraved music font, figures, the wah-wah mark and a paper texture, all scaled to their boxes in twips.
#include "platform/paint/glyph_art.h"

#include "platform/paint/music_font.h"
#include "platform/paint/paper_texture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kPictureCount = int(Picture::Signature16) + 1;

// Twips of one pixel of the head designs.
constexpr double kPx = 15;

QPainterPath Ellipse(const QRectF& box, double degrees) {
    QPainterPath path;
    path.addEllipse(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()));
    QTransform turn;
    turn.translate(box.center().x(), box.center().y());
    turn.rotate(degrees);
    return turn.map(path);
}

// A head inside `box` (the ink bounds of its pixel design), hollow or filled, slightly tilted as engraved
// heads are.
QPainterPath Head(const QRectF& box, bool filled) {
    QPainterPath outer = Ellipse(box.adjusted(1, 2, -1, -2), -4);
    if (filled) {
        return outer;
    }
    // The hole leaves a ring about one pixel wide at 100 %, thicker along the tilt as engraved heads are.
    const QRectF inner(box.center().x() - 0.40 * box.width(), box.center().y() - 0.31 * box.height(),
                       0.80 * box.width(), 0.62 * box.height());
    outer.addPath(Ellipse(inner, -10));
    outer.setFillRule(Qt::OddEvenFill);
    return outer;
}

// Twice the signed area of the outline's polygon: its sign tells which way the outline turns.
double TurnOf(const QPainterPath& path) {
    const QPolygonF polygon = path.toFillPolygon();
    double area = 0;
    for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
        area += polygon[i].x() * polygon[i + 1].y() - polygon[i + 1].x() * polygon[i].y();
    }
    return area;
}

// Heads with a stub: stem up joins at the upper right, stem down at the lower left.
QPainterPath StemmedHead(bool filled, bool stemDown) {
    const QRectF ink = stemDown ? QRectF(0, 1 * kPx, 9 * kPx, 6 * kPx) : QRectF(1 * kPx, 0, 9 * kPx, 6 * kPx);
    QPainterPath head = Head(ink, filled);
    QPainterPath stub;
    stub.addRect(stemDown ? QRectF(0, 4.5 * kPx, kPx, 2.5 * kPx) : QRectF(9 * kPx, 0, kPx, 2.5 * kPx));
    if (filled) {
        // Both outlines turning the same way, the non-zero rule fills their union while the head keeps its
        // curves (a computed union is hundreds of straight segments, each written out on paper).
        if ((TurnOf(head) < 0) != (TurnOf(stub) < 0)) {
            stub = stub.toReversed();
        }
        head.addPath(stub);
        head.setFillRule(Qt::WindingFill);
        return head;
    }
    head.addPath(stub);
    return head;
}

QPainterPath Stroke(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// `path` scaled uniformly to fit `box`; `anchorY`, when given, is where the glyph's baseline goes.
QPainterPath Fitted(const QPainterPath& path, const QRectF& box, std::optional<double> anchorY = std::nullopt,
                    Qt::Alignment align = Qt::AlignCenter) {
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty()) {
        return QPainterPath();
    }
    double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    if (anchorY) {
        if (bounds.top() < 0) {
            scale = std::min(scale, (*anchorY - box.top()) / -bounds.top());
        }
        if (bounds.bottom() > 0) {
            scale = std::min(scale, (box.bottom() - *anchorY) / bounds.bottom());
        }
    }
    double dx = box.center().x() - bounds.center().x() * scale;
    if (align & Qt::AlignLeft) {
        dx = box.left() - bounds.left() * scale;
    } else if (align & Qt::AlignRight) {
        dx = box.right() - bounds.right() * scale;
    }
    double dy = box.center().y() - bounds.center().y() * scale;
    if (anchorY) {
        dy = *anchorY;
    } else if (align & Qt::AlignTop) {
        dy = box.top() - bounds.top() * scale;
    } else if (align & Qt::AlignBottom) {
        dy = box.bottom() - bounds.bottom() * scale;
    }
    QTransform place;
    place.translate(dx, dy);
    place.scale(scale, scale);
    return place.map(path);
}

// `path` stretched to fill `box`, its baseline at `anchorY`.
QPainterPath Stretched(const QPainterPath& path, const QRectF& box, double anchorY) {
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty() || bounds.top() >= 0 || bounds.bottom() <= 0) {
        return Fitted(path, box);
    }
    const double sy =
        std::min((anchorY - box.top()) / -bounds.top(), (box.bottom() - anchorY) / bounds.bottom());
    const double sx = box.width() / bounds.width();
    QTransform place;
    place.translate(box.left() - bounds.left() * sx, anchorY);
    place.scale(sx, sy);
    return place.map(path);
}

QPainterPath Music(char16_t code) {
    return MusicGlyphPath(code);
}

// Without the music font: plain strokes in the same places.
QPainterPath PlainSharp(const QRectF& box) {
    QPainterPath lines;
    const double w = box.width();
    const double h = box.height();
    lines.moveTo(0.35 * w, 0.05 * h);
    lines.lineTo(0.35 * w, 0.95 * h);
    lines.moveTo(0.65 * w, 0.05 * h);
    lines.lineTo(0.65 * w, 0.95 * h);
    lines.moveTo(0.1 * w, 0.4 * h);
    lines.lineTo(0.9 * w, 0.3 * h);
    lines.moveTo(0.1 * w, 0.7 * h);
    lines.lineTo(0.9 * w, 0.6 * h);
    return Stroke(lines, 14);
}

QPainterPath Sharp() {
    const QRectF box(0, 0, 120, 165);
    const QPainterPath glyph = Music(music_glyph::kSharp);
    return glyph.isEmpty() ? PlainSharp(box) : Fitted(glyph, box, 80.0);
}

QPainterPath Flat() {
    const QRectF box(0, 0, 60, 195);
    const QPainterPath glyph = Music(music_glyph::kFlat);
    if (!glyph.isEmpty()) {
        return Fitted(glyph, box, 145.0);
    }
    QPainterPath lines;
    lines.moveTo(10, 5);
    lines.lineTo(10, 190);
    lines.cubicTo(60, 160, 60, 110, 10, 125);
    return Stroke(lines, 12);
}

QPainterPath Natural() {
    const QRectF box(0, 0, 75, 195);
    const QPainterPath glyph = Music(music_glyph::kNatural);
    if (!glyph.isEmpty()) {
        return Fitted(glyph, box, 100.0);
    }
    QPainterPath lines;
    lines.moveTo(12, 10);
    lines.lineTo(12, 140);
    lines.lineTo(63, 125);
    lines.moveTo(63, 185);
    lines.lineTo(63, 55);
    lines.lineTo(12, 70);
    return Stroke(lines, 12);
}

QPainterPath Rest(char16_t code, const QRectF& box) {
    const QPainterPath glyph = Music(code);
    if (!glyph.isEmpty()) {
        return Fitted(glyph, box);
    }
    QPainterPath lines;
    lines.moveTo(box.center().x() + 20, box.top() + 10);
    lines.lineTo(box.center().x() - 20, box.bottom() - 10);
    return Stroke(lines, 18);
}

QPainterPath Flag(char16_t code, const QRectF& box, bool up) {
    const QPainterPath glyph = Music(code);
    const Qt::Alignment align = Qt::AlignLeft | (up ? Qt::AlignTop : Qt::AlignBottom);
    if (!glyph.isEmpty()) {
        return Fitted(glyph, box, std::nullopt, align);
    }
    QPainterPath curve;
    curve.moveTo(0, up ? 0 : box.height());
    curve.cubicTo(10, up ? 100 : box.height() - 100, box.width(), up ? 120 : box.height() - 120, 60,
                  up ? box.height() : 0);
    return Stroke(curve, 14);
}

QPainterPath TrebleClef() {
    const QRectF box(0, 0, 255, 795);
    // The clef's curl sits on the G line, 490 twips from the top of the picture.
    const QPainterPath glyph = Music(music_glyph::kTrebleClef);
    if (!glyph.isEmpty()) {
        return Stretched(glyph, box, 490);
    }
    QPainterPath curve;
    curve.moveTo(150, 795);
    curve.lineTo(120, 30);
    curve.cubicTo(240, 80, 30, 300, 40, 500);
    curve.cubicTo(50, 650, 250, 620, 220, 500);
    curve.cubicTo(200, 400, 90, 430, 110, 520);
    return Stroke(curve, 22);
}

QPainterPath GraceNote() {
    QPainterPath ink = Ellipse(QRectF(5, 168, 78, 52), -18);
    QPainterPath stem;
    stem.moveTo(79, 192);
    stem.lineTo(79, 12);
    ink = ink.united(Stroke(stem, 11, Qt::FlatCap));
    const QPainterPath flag = Music(music_glyph::kFlagUp8);
    if (!flag.isEmpty()) {
        ink = ink.united(Fitted(flag, QRectF(76, 6, 60, 125), std::nullopt, Qt::AlignLeft | Qt::AlignTop));
    }
    QPainterPath slash;
    slash.moveTo(42, 150);
    slash.lineTo(138, 62);
    return ink.united(Stroke(slash, 10));
}

QPainterPath WahMark() {
    QPainterPath lines;
    lines.moveTo(8, 45);
    lines.lineTo(60, 45);
    lines.moveTo(34, 19);
    lines.lineTo(34, 71);
    QPainterPath ring;
    ring.addEllipse(QPointF(103, 45), 24, 24);
    return Stroke(lines, 13).united(Stroke(ring, 13));
}

QSizeF SignatureSize(int n) {
    return QSizeF(n < 10 ? 285 : 330, 225);
}

QPainterPath Figures(int n) {
    const QRectF box(QPointF(0, 0), SignatureSize(n));
    const QString digits = QString::number(n);
    QPainterPath line;
    double x = 0;
    for (const QChar digit : digits) {
        const char16_t code = digit.unicode();
        QPainterPath glyph = Music(code);
        glyph.translate(x, 0);
        line.addPath(glyph);
        x += MusicGlyphAdvance(code);
    }
    if (line.isEmpty()) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(300);
        line.addText(0, 0, font, digits);
    }
    return Fitted(line, box.adjusted(10, 0, -10, 0));
}

// The heads' pixel designs, row by row from the top ('#' ink).
const char* const* HeadRows(Picture picture) {
    static constexpr const char* kRondVide[] = {"...#####..", "..#.....#.", ".#.......#", ".#.......#",
                                                "..#.....#.", "...#####..", ".........."};
    static constexpr const char* kRondPlein[] = {"...#####..", "..#######.", ".#########", ".#########",
                                                 "..#######.", "...#####..", ".........."};
    static constexpr const char* kRondVideNorm[] = {"...#####.#", "..#.....##", ".#.......#", ".#.......#",
                                                    "..#.....#.", "...#####..", ".........."};
    static constexpr const char* kRondVideInv[] = {"..........", "..#####...", ".#.....#..", "#.......#.",
                                                   "#.......#.", "##.....#..", "#.#####..."};
    static constexpr const char* kRondPleinNorm[] = {"...#####.#", "..########", ".#########", ".#########",
                                                     "..#######.", "...#####..", ".........."};
    static constexpr const char* kRondPleinInv[] = {"..........", "..#####...", ".#######..", "#########.",
                                                    "#########.", "########..", "#.#####..."};
    switch (picture) {
    case Picture::RondVide:
        return kRondVide;
    case Picture::RondPlein:
        return kRondPlein;
    case Picture::RondVideNorm:
        return kRondVideNorm;
    case Picture::RondVideInv:
        return kRondVideInv;
    case Picture::RondPleinNorm:
        return kRondPleinNorm;
    case Picture::RondPleinInv:
        return kRondPleinInv;
    default:
        return nullptr;
    }
}

QSizeF NaturalSize(Picture picture) {
    switch (picture) {
    case Picture::RondVide:
    case Picture::RondPlein:
    case Picture::RondVideNorm:
    case Picture::RondVideInv:
    case Picture::RondPleinNorm:
    case Picture::RondPleinInv:
        return {150, 105};
    case Picture::CrNorm:
    case Picture::CrInv:
        return {105, 300};
    case Picture::DblCrNorm:
    case Picture::DblCrInv:
        return {105, 315};
    case Picture::Appogiature:
        return {150, 225};
    case Picture::Dièse:
        return {120, 165};
    case Picture::Bémol:
        return {60, 195};
    case Picture::Bécar:
        return {75, 195};
    case Picture::Soupir:
        return {120, 315};
    case Picture::DmSoupir:
    case Picture::QuartSoupir:
        return {120, 210};
    case Picture::Wah:
        return {135, 90};
    case Picture::ClefSol:
        return {255, 795};
    case Picture::Fond:
        return {9600, 1875};
    default:
        break;
    }
    const int n = int(picture) - int(Picture::Signature1) + 1;
    return (n >= 1 && n <= 16) ? SignatureSize(n) : QSizeF();
}

QPainterPath BuildArt(Picture picture) {
    const QRectF plain(1 * kPx, 0, 9 * kPx, 6 * kPx);
    switch (picture) {
    case Picture::RondVide:
        return Head(plain, false);
    case Picture::RondPlein:
        return Head(plain, true);
    case Picture::RondVideNorm:
        return StemmedHead(false, false);
    case Picture::RondVideInv:
        return StemmedHead(false, true);
    case Picture::RondPleinNorm:
        return StemmedHead(true, false);
    case Picture::RondPleinInv:
        return StemmedHead(true, true);
    case Picture::CrNorm:
        return Flag(music_glyph::kFlagUp8, QRectF(0, 0, 105, 300), true);
    case Picture::CrInv:
        return Flag(music_glyph::kFlagDown8, QRectF(0, 0, 105, 300), false);
    case Picture::DblCrNorm:
        return Flag(music_glyph::kFlagUp16, QRectF(0, 0, 105, 315), true);
    case Picture::DblCrInv:
        return Flag(music_glyph::kFlagDown16, QRectF(0, 0, 105, 315), false);
    case Picture::Appogiature:
        return GraceNote();
    case Picture::Dièse:
        return Sharp();
    case Picture::Bémol:
        return Flat();
    case Picture::Bécar:
        return Natural();
    case Picture::Soupir:
        return Rest(music_glyph::kQuarterRest, QRectF(10, 0, 100, 315));
    case Picture::DmSoupir:
        return Rest(music_glyph::kEighthRest, QRectF(10, 0, 100, 210));
    case Picture::QuartSoupir:
        return Rest(music_glyph::kSixteenthRest, QRectF(10, 0, 100, 210));
    case Picture::Wah:
        return WahMark();
    case Picture::ClefSol:
        return TrebleClef();
    case Picture::Fond:
        return QPainterPath();
    default:
        break;
    }
    const int n = int(picture) - int(Picture::Signature1) + 1;
    return (n >= 1 && n <= 16) ? Figures(n) : QPainterPath();
}

// Every picture's outline, built once: the artwork never changes while the program runs.
const std::array<QPainterPath, kPictureCount>& Art() {
    static const std::array<QPainterPath, kPictureCount> art = [] {
        std::array<QPainterPath, kPictureCount> built;
        for (int i = 0; i < kPictureCount; ++i) {
            built[i] = BuildArt(static_cast<Picture>(i));
        }
        return built;
    }();
    return art;
}

} // namespace

QSizeF GlyphSize(Picture picture) {
    return NaturalSize(picture);
}

bool MusicFontAvailable() {
    return MusicFontFound();
}

void PaintGlyph(QPainter& painter, Picture picture, const QRectF& target) {
    const int index = int(picture);
    if (index < 0 || index >= kPictureCount || target.isEmpty()) {
        return;
    }
    if (picture == Picture::Fond) {
        painter.drawImage(target, PaperTexture());
        return;
    }
    const QSizeF size = NaturalSize(picture);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setPen(Qt::NoPen);
    painter.fillPath(Art()[index], Qt::black);
    painter.restore();
}

QImage HeadPixelDesign(Picture picture) {
    const char* const* rows = HeadRows(picture);
    if (!rows) {
        return QImage();
    }
    QImage design(10, 7, QImage::Format_ARGB32_Premultiplied);
    design.fill(Qt::transparent);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            if (rows[y][x] == '#') {
                design.setPixel(x, y, qRgba(0, 0, 0, 255));
            }
        }
    }
    return design;
}

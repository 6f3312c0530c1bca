// The glyph pictures: note heads shaped on their 10x7 pixel designs, signs, rests, flags and clef from the
// engraved music font, figures, the wah-wah mark and a paper texture, all scaled to their boxes in twips.
#include "platform/paint/glyph_art.h"

#include "platform/engraving.h"
#include "platform/paint/music_font.h"
#include "platform/paint/paper_texture.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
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

QPainterPath Music(char16_t code) {
    return MusicGlyphPath(code);
}

QRectF BoxRect(const engraving::GlyphBox& box) {
    return QRectF(0, 0, box.width, box.height);
}

// The music font's glyph at its design size (four staff spaces to the em), its origin moved to where `box`
// puts it inside the picture; `fallback` fills the box when the font is missing.
QPainterPath Designed(char16_t code, const engraving::GlyphBox& box, const QPainterPath& fallback) {
    const QPainterPath glyph = Music(code);
    if (glyph.isEmpty()) {
        return Fitted(fallback, BoxRect(box));
    }
    QTransform place;
    place.translate(-box.left, -box.top);
    place.scale(engraving::kMusicEm / 1000.0, engraving::kMusicEm / 1000.0);
    return place.map(glyph);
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
    return Designed(music_glyph::kSharp, engraving::kSharp, PlainSharp(BoxRect(engraving::kSharp)));
}

QPainterPath Flat() {
    QPainterPath lines;
    lines.moveTo(10, 5);
    lines.lineTo(10, 190);
    lines.cubicTo(60, 160, 60, 110, 10, 125);
    return Designed(music_glyph::kFlat, engraving::kFlat, Stroke(lines, 12));
}

QPainterPath Natural() {
    QPainterPath lines;
    lines.moveTo(12, 10);
    lines.lineTo(12, 140);
    lines.lineTo(63, 125);
    lines.moveTo(63, 185);
    lines.lineTo(63, 55);
    lines.lineTo(12, 70);
    return Designed(music_glyph::kNatural, engraving::kNatural, Stroke(lines, 12));
}

QPainterPath Rest(char16_t code, const engraving::GlyphBox& design) {
    const QRectF box = BoxRect(design);
    QPainterPath lines;
    lines.moveTo(box.center().x() + 20, box.top() + 10);
    lines.lineTo(box.center().x() - 20, box.bottom() - 10);
    return Designed(code, design, Stroke(lines, 18));
}

QPainterPath Flag(char16_t code, const engraving::GlyphBox& design, bool up) {
    const QRectF box = BoxRect(design);
    QPainterPath curve;
    curve.moveTo(0, up ? 0 : box.height());
    curve.cubicTo(10, up ? 100 : box.height() - 100, box.width(), up ? 120 : box.height() - 120, 60,
                  up ? box.height() : 0);
    return Designed(code, design, Stroke(curve, 14));
}

QPainterPath TrebleClef() {
    // The clef's curl sits on the G line, at the glyph's origin.
    QPainterPath curve;
    curve.moveTo(150, 795);
    curve.lineTo(120, 30);
    curve.cubicTo(240, 80, 30, 300, 40, 500);
    curve.cubicTo(50, 650, 250, 620, 220, 500);
    curve.cubicTo(200, 400, 90, 430, 110, 520);
    return Designed(music_glyph::kTrebleClef, engraving::kTrebleClef, Stroke(curve, 22));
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

QSizeF Size(const engraving::GlyphBox& box) {
    return QSizeF(box.width, box.height);
}

// A head of the music font; without it, the shape of its pixel design stretched to the same box.
QPainterPath DesignedHead(char16_t code, const engraving::GlyphBox& box, bool filled) {
    QPainterPath plain = Head(QRectF(1 * kPx, 0, 9 * kPx, 6 * kPx), filled);
    return Designed(code, box, plain);
}

QSizeF NaturalSize(Picture picture) {
    switch (picture) {
    case Picture::RondVide:
        return Size(engraving::kWholeHead);
    case Picture::RondVideNorm:
    case Picture::RondVideInv:
        return Size(engraving::kHalfHead);
    case Picture::RondPlein:
    case Picture::RondPleinNorm:
    case Picture::RondPleinInv:
        return Size(engraving::kBlackHead);
    case Picture::CrNorm:
        return Size(engraving::kFlagUp8);
    case Picture::CrInv:
        return Size(engraving::kFlagDown8);
    case Picture::DblCrNorm:
        return Size(engraving::kFlagUp16);
    case Picture::DblCrInv:
        return Size(engraving::kFlagDown16);
    case Picture::Appogiature:
        return {150, 225};
    case Picture::Dièse:
        return Size(engraving::kSharp);
    case Picture::Bémol:
        return Size(engraving::kFlat);
    case Picture::Bécar:
        return Size(engraving::kNatural);
    case Picture::Soupir:
        return Size(engraving::kQuarterRest);
    case Picture::DmSoupir:
        return Size(engraving::kEighthRest);
    case Picture::QuartSoupir:
        return Size(engraving::kSixteenthRest);
    case Picture::Wah:
        return {135, 90};
    case Picture::ClefSol:
        return Size(engraving::kTrebleClef);
    case Picture::Fond:
        return {9600, 1875};
    default:
        break;
    }
    const int n = int(picture) - int(Picture::Signature1) + 1;
    return (n >= 1 && n <= 16) ? SignatureSize(n) : QSizeF();
}

QPainterPath BuildArt(Picture picture) {
    switch (picture) {
    // The stems are drawn apart, so a head with a stub is the plain head of the font.
    case Picture::RondVide:
        return DesignedHead(music_glyph::kWholeHead, engraving::kWholeHead, false);
    case Picture::RondVideNorm:
    case Picture::RondVideInv:
        return DesignedHead(music_glyph::kHalfHead, engraving::kHalfHead, false);
    case Picture::RondPlein:
    case Picture::RondPleinNorm:
    case Picture::RondPleinInv:
        return DesignedHead(music_glyph::kBlackHead, engraving::kBlackHead, true);
    case Picture::CrNorm:
        return Flag(music_glyph::kFlagUp8, engraving::kFlagUp8, true);
    case Picture::CrInv:
        return Flag(music_glyph::kFlagDown8, engraving::kFlagDown8, false);
    case Picture::DblCrNorm:
        return Flag(music_glyph::kFlagUp16, engraving::kFlagUp16, true);
    case Picture::DblCrInv:
        return Flag(music_glyph::kFlagDown16, engraving::kFlagDown16, false);
    case Picture::Appogiature:
        return GraceNote();
    case Picture::Dièse:
        return Sharp();
    case Picture::Bémol:
        return Flat();
    case Picture::Bécar:
        return Natural();
    case Picture::Soupir:
        return Rest(music_glyph::kQuarterRest, engraving::kQuarterRest);
    case Picture::DmSoupir:
        return Rest(music_glyph::kEighthRest, engraving::kEighthRest);
    case Picture::QuartSoupir:
        return Rest(music_glyph::kSixteenthRest, engraving::kSixteenthRest);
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

struct FontGlyph {
    char16_t code;
    engraving::GlyphBox box;
};

// The pictures that are one glyph of the music font at its design size.
std::optional<FontGlyph> FontGlyphOf(Picture picture) {
    switch (picture) {
    case Picture::RondVide:
        return FontGlyph{music_glyph::kWholeHead, engraving::kWholeHead};
    case Picture::RondVideNorm:
    case Picture::RondVideInv:
        return FontGlyph{music_glyph::kHalfHead, engraving::kHalfHead};
    case Picture::RondPlein:
    case Picture::RondPleinNorm:
    case Picture::RondPleinInv:
        return FontGlyph{music_glyph::kBlackHead, engraving::kBlackHead};
    case Picture::CrNorm:
        return FontGlyph{music_glyph::kFlagUp8, engraving::kFlagUp8};
    case Picture::CrInv:
        return FontGlyph{music_glyph::kFlagDown8, engraving::kFlagDown8};
    case Picture::DblCrNorm:
        return FontGlyph{music_glyph::kFlagUp16, engraving::kFlagUp16};
    case Picture::DblCrInv:
        return FontGlyph{music_glyph::kFlagDown16, engraving::kFlagDown16};
    case Picture::Dièse:
        return FontGlyph{music_glyph::kSharp, engraving::kSharp};
    case Picture::Bémol:
        return FontGlyph{music_glyph::kFlat, engraving::kFlat};
    case Picture::Bécar:
        return FontGlyph{music_glyph::kNatural, engraving::kNatural};
    case Picture::Soupir:
        return FontGlyph{music_glyph::kQuarterRest, engraving::kQuarterRest};
    case Picture::DmSoupir:
        return FontGlyph{music_glyph::kEighthRest, engraving::kEighthRest};
    case Picture::QuartSoupir:
        return FontGlyph{music_glyph::kSixteenthRest, engraving::kSixteenthRest};
    case Picture::ClefSol:
        return FontGlyph{music_glyph::kTrebleClef, engraving::kTrebleClef};
    default:
        return std::nullopt;
    }
}

// On a PDF a glyph of the music font goes out as text of the embedded font: a few bytes where its outline
// would take a hundred. At its own proportions it is set where it stands, so that the page's transform,
// and with it the engine's state, stays as it is; the pen is left black. False when the font cannot be had
// so.
bool PaintAsText(QPainter& painter, Picture picture, const QRectF& target, const QSizeF& size) {
    const QPaintEngine* engine = painter.paintEngine();
    const std::optional<FontGlyph> glyph = FontGlyphOf(picture);
    if (!engine || engine->type() != QPaintEngine::Pdf || !glyph) {
        return false;
    }
    const double scaleX = target.width() / size.width();
    const double scaleY = target.height() / size.height();
    const bool uniform = std::abs(scaleX - scaleY) < 1e-9;
    const QGlyphRun run = MusicGlyphRun(glyph->code, engraving::kMusicEm * (uniform ? scaleX : 1.0));
    if (run.glyphIndexes().isEmpty()) {
        return false;
    }
    static const QPen black(Qt::black);
    painter.setPen(black);
    if (uniform) {
        painter.drawGlyphRun(target.topLeft() - QPointF(glyph->box.left, glyph->box.top) * scaleX, run);
        return true;
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scaleX, scaleY);
    painter.drawGlyphRun(QPointF(-glyph->box.left, -glyph->box.top), run);
    painter.restore();
    return true;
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
    if (PaintAsText(painter, picture, target, size)) {
        return;
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setPen(Qt::NoPen);
    painter.fillPath(Art()[index], Qt::black);
    painter.restore();
}

// The pictures of the toolbar buttons, drawn as vectors so they stay sharp at every screen scale.
#include "editor/ui/toolbar_icons.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <functional>

namespace {

// Every picture is drawn on a 22 x 22 grid; the painter's scale makes the 200 % rendering.
using Artwork = std::function<void(QPainter&)>;

const QColor kInk(0x20, 0x20, 0x28);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlue(0x2a, 0x5d, 0xb0);
const QColor kRed(0xc0, 0x30, 0x30);
const QColor kGreen(0x2e, 0x8b, 0x3a);
const QColor kFolder(0xe8, 0xb8, 0x3a);
const QColor kBoard(0xa0, 0x6a, 0x3a);

QPen Pen(const QColor& color, qreal width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Page(QPainter& p, const QRectF& r, qreal fold) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void TextLines(QPainter& p, qreal left, qreal right, qreal top, int count) {
    p.setPen(Pen(kBlue, 1.0));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 3), QPointF(right, top + i * 3));
}

// A note head centred at (x, y), tilted like an engraved one.
void Head(QPainter& p, qreal x, qreal y, bool filled, qreal scale = 1.0) {
    p.save();
    p.translate(x, y);
    p.rotate(-20);
    p.setPen(Pen(kInk, filled ? 1.0 : 1.5));
    p.setBrush(filled ? QBrush(kInk) : Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 3.6 * scale, 2.5 * scale);
    p.restore();
}

void Stem(QPainter& p, qreal x, qreal bottom, qreal top) {
    p.setPen(Pen(kInk, 1.3));
    p.drawLine(QPointF(x, bottom), QPointF(x, top));
}

void Flag(QPainter& p, qreal x, qreal top) {
    QPainterPath flag;
    flag.moveTo(x, top);
    flag.cubicTo(x + 1, top + 3, x + 6, top + 4, x + 4, top + 9);
    p.setPen(Pen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
}

// A stemmed note with `flags` flags, head at the lower left.
void StemmedNote(QPainter& p, bool filled, int flags) {
    Head(p, 8, 16, filled);
    Stem(p, 11.2, 15.2, 3);
    for (int i = 0; i < flags; ++i)
        Flag(p, 11.2, 3 + i * 4);
}

void Glyph(QPainter& p, const QString& text, int pixelSize, const QColor& color, bool bold = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, text);
}

void Arrow(QPainter& p, bool up, const QColor& color) {
    const qreal tip = up ? 3 : 19;
    const qreal tail = up ? 19 : 3;
    const qreal barb = up ? 9 : 13;
    p.setPen(Pen(color, 2.4));
    p.drawLine(QPointF(11, tail), QPointF(11, tip + (up ? 2 : -2)));
    QPainterPath head;
    head.moveTo(11, tip);
    head.lineTo(5, barb);
    head.lineTo(17, barb);
    head.closeSubpath();
    p.setPen(Pen(color, 1.0));
    p.setBrush(color);
    p.drawPath(head);
}

void Sharp(QPainter& p) {
    p.setPen(Pen(kInk, 1.6));
    p.drawLine(QPointF(8.5, 3), QPointF(8.5, 20));
    p.drawLine(QPointF(13.5, 2), QPointF(13.5, 19));
    p.setPen(Pen(kInk, 2.6));
    p.drawLine(QPointF(5, 9), QPointF(17, 6.5));
    p.drawLine(QPointF(5, 15.5), QPointF(17, 13));
}

void Flat(QPainter& p) {
    p.setPen(Pen(kInk, 1.6));
    p.drawLine(QPointF(8, 2), QPointF(8, 19.5));
    QPainterPath bowl;
    bowl.moveTo(8, 13);
    bowl.cubicTo(11, 10, 16, 11, 14.5, 14.5);
    bowl.cubicTo(13.5, 16.5, 10.5, 18, 8, 19.5);
    p.setPen(Pen(kInk, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bowl);
}

void Natural(QPainter& p) {
    p.setPen(Pen(kInk, 1.6));
    p.drawLine(QPointF(8, 2), QPointF(8, 16));
    p.drawLine(QPointF(14, 6), QPointF(14, 20));
    p.setPen(Pen(kInk, 2.6));
    p.drawLine(QPointF(8, 9), QPointF(14, 7.5));
    p.drawLine(QPointF(8, 15), QPointF(14, 13.5));
}

void Staff(QPainter& p) {
    p.setPen(Pen(kInk.lighter(250), 0.9));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(2, 5 + i * 3), QPointF(20, 5 + i * 3));
}

void Scissors(QPainter& p) {
    p.setPen(Pen(kInk, 1.5));
    p.drawLine(QPointF(7, 2), QPointF(14, 14));
    p.drawLine(QPointF(15, 2), QPointF(8, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(kRed, 1.8));
    p.drawEllipse(QPointF(6.5, 17), 3, 3);
    p.drawEllipse(QPointF(15.5, 17), 3, 3);
}

void Clipboard(QPainter& p) {
    p.setPen(Pen(kInk, 1.0));
    p.setBrush(kBoard);
    p.drawRoundedRect(QRectF(3, 3, 14, 17), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5, 6, 10, 12));
    p.setBrush(QColor(0x90, 0x90, 0x98));
    p.drawRoundedRect(QRectF(7, 1.5, 6, 3), 1, 1);
    Page(p, QRectF(11, 9, 9, 11), 2.5);
}

void Folder(QPainter& p) {
    p.setPen(Pen(kInk, 1.1));
    p.setBrush(kFolder.darker(115));
    QPainterPath back;
    back.moveTo(2, 5);
    back.lineTo(8, 5);
    back.lineTo(10, 7);
    back.lineTo(18, 7);
    back.lineTo(18, 18);
    back.lineTo(2, 18);
    back.closeSubpath();
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(4.5, 10);
    front.lineTo(21, 10);
    front.lineTo(18, 18);
    front.lineTo(2, 18);
    front.closeSubpath();
    p.setBrush(kFolder);
    p.drawPath(front);
}

void Floppy(QPainter& p) {
    p.setPen(Pen(kInk, 1.1));
    p.setBrush(kBlue);
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(17, 3);
    body.lineTo(19, 5);
    body.lineTo(19, 19);
    body.lineTo(3, 19);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 3, 10, 6));
    p.setBrush(kInk);
    p.drawRect(QRectF(12.5, 4, 2, 4));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 12, 10, 7));
}

// A printer, a sheet going in at the back and the printed one coming out at the front.
void Printer(QPainter& p) {
    p.setPen(Pen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 2, 10, 7));
    p.setBrush(QColor(0xb4, 0xba, 0xc2));
    p.drawRoundedRect(QRectF(2, 8, 18, 8), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 13, 10, 7));
    TextLines(p, 8, 14, 15.5, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(17, 10.5), 1, 1);
}

void UndoArrow(QPainter& p) {
    QPainterPath curve;
    curve.moveTo(7, 8);
    curve.cubicTo(14, 5, 20, 9, 18, 15);
    curve.cubicTo(17, 18, 13, 19, 10, 18);
    p.setPen(Pen(kBlue, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    QPainterPath head;
    head.moveTo(3, 9);
    head.lineTo(9, 3.5);
    head.lineTo(10, 12);
    head.closeSubpath();
    p.setPen(Pen(kBlue, 1.0));
    p.setBrush(kBlue);
    p.drawPath(head);
}

void TimeBar(QPainter& p) {
    Staff(p);
    p.setPen(Pen(kInk, 1.6));
    p.drawLine(QPointF(7, 5), QPointF(7, 17));
}

void PlusSign(QPainter& p, const QColor& color) {
    p.setPen(Pen(color, 2.6));
    p.drawLine(QPointF(15, 10), QPointF(15, 20));
    p.drawLine(QPointF(10, 15), QPointF(20, 15));
}

void CrossSign(QPainter& p, const QColor& color) {
    p.setPen(Pen(color, 2.6));
    p.drawLine(QPointF(11, 11), QPointF(19, 19));
    p.drawLine(QPointF(19, 11), QPointF(11, 19));
}

void Properties(QPainter& p) {
    Page(p, QRectF(4, 2, 14, 18), 4);
    p.setPen(Pen(kInk, 1.6));
    p.drawLine(QPointF(7, 6), QPointF(12, 6));
    TextLines(p, 7, 15, 10, 3);
}

// A clef-less "3/4": two stacked digits between two short bar lines.
void TimeSignature(QPainter& p) {
    p.setPen(Pen(kInk.lighter(250), 0.9));
    p.drawLine(QPointF(3, 11), QPointF(19, 11));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, 22, 11), Qt::AlignCenter, QStringLiteral("3"));
    p.drawText(QRectF(0, 11, 22, 11), Qt::AlignCenter, QStringLiteral("4"));
}

// Three sliders at different settings: the preferences.
void Sliders(QPainter& p) {
    const qreal knobs[] = {7, 15, 10};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 5 + i * 6;
        p.setPen(Pen(kInk, 1.4));
        p.drawLine(QPointF(3, y), QPointF(19, y));
        p.setPen(Pen(kBlue.darker(130), 1.0));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(knobs[i] - 2, y - 3, 4, 6), 1, 1);
    }
}

// A blue disc with the letter i: about the program.
void About(QPainter& p) {
    p.setPen(Pen(kBlue.darker(130), 1.0));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(11, 11), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(11, 6.5), 1.7, 1.7);
    p.drawRoundedRect(QRectF(9.5, 9.5, 3, 7.5), 1, 1);
}

void Triplet(QPainter& p) {
    Head(p, 5, 17, true, 0.8);
    Head(p, 11, 17, true, 0.8);
    Head(p, 17, 17, true, 0.8);
    p.setPen(Pen(kInk, 1.1));
    p.drawLine(QPointF(2, 10), QPointF(2, 8));
    p.drawLine(QPointF(2, 8), QPointF(7, 8));
    p.drawLine(QPointF(15, 8), QPointF(20, 8));
    p.drawLine(QPointF(20, 8), QPointF(20, 10));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.drawText(QRectF(6, 2, 10, 10), Qt::AlignCenter, QStringLiteral("3"));
}

void QuarterRest(QPainter& p) {
    QPainterPath rest;
    rest.moveTo(9, 2);
    rest.lineTo(14, 8);
    rest.lineTo(9.5, 12);
    rest.lineTo(14, 16);
    rest.cubicTo(10, 14.5, 8, 17, 11.5, 20);
    p.setPen(Pen(kInk, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rest);
}

void Slur(QPainter& p) {
    Head(p, 5, 16, true, 0.85);
    Head(p, 17, 16, true, 0.85);
    QPainterPath arc;
    arc.moveTo(4, 11);
    arc.cubicTo(8, 4, 14, 4, 18, 11);
    p.setPen(Pen(kBlue, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
}

void Chord(QPainter& p) {
    Head(p, 8, 17, true, 0.9);
    Head(p, 8, 12, true, 0.9);
    Head(p, 8, 7, true, 0.9);
    Stem(p, 11, 17, 2);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kBlue);
    p.drawText(QRectF(12, 12, 10, 10), Qt::AlignCenter, QStringLiteral("C"));
}

void Tick(QPainter& p) {
    QPainterPath tick;
    tick.moveTo(3.5, 11.5);
    tick.lineTo(8.5, 17);
    tick.lineTo(19, 4.5);
    p.setPen(Pen(kGreen, 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void GraceNote(QPainter& p) {
    Head(p, 8, 16, true, 0.75);
    Stem(p, 10.5, 15.5, 4);
    Flag(p, 10.5, 4);
    p.setPen(Pen(kInk, 1.1));
    p.drawLine(QPointF(6, 13), QPointF(16, 6));
}

void DottedNote(QPainter& p) {
    StemmedNote(p, true, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(16.5, 16), 2.2, 2.2);
}

// A ten-hole harmonica seen from the front: chrome cover plates over a wooden comb with its holes.
void Harmonica(QPainter& p) {
    const QRectF body(1.5, 7, 19, 9);
    p.setPen(Pen(kInk, 1.0));
    p.setBrush(kBoard);
    p.drawRoundedRect(body, 1.5, 1.5);
    QLinearGradient chrome(0, 7, 0, 16);
    chrome.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    chrome.setColorAt(1, QColor(0x9a, 0xa2, 0xac));
    p.setBrush(chrome);
    p.drawRoundedRect(QRectF(1, 5, 20, 4), 1.2, 1.2);
    p.drawRoundedRect(QRectF(1, 14, 20, 4), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int hole = 0; hole < 5; ++hole)
        p.drawRect(QRectF(3.2 + hole * 3.4, 10.2, 2, 2.6));
}

const QHash<QString, Artwork>& Artworks() {
    static const QHash<QString, Artwork> artworks{
        {QStringLiteral("Nouveau"), [](QPainter& p) { Page(p, QRectF(4, 2, 14, 18), 5); }},
        {QStringLiteral("Ouvrir"), Folder},
        {QStringLiteral("Enregistrer"), Floppy},
        {QStringLiteral("Imprimer"), Printer},
        {QStringLiteral("Annuler"), UndoArrow},
        {QStringLiteral("Couper"), Scissors},
        {QStringLiteral("Copier"),
         [](QPainter& p) {
             Page(p, QRectF(2, 2, 11, 14), 3);
             TextLines(p, 4, 10, 7, 2);
             Page(p, QRectF(9, 6, 11, 14), 3);
             TextLines(p, 11, 17, 11, 3);
         }},
        {QStringLiteral("Coller"), Clipboard},
        {QStringLiteral("Insérer"),
         [](QPainter& p) {
             TimeBar(p);
             PlusSign(p, kGreen);
         }},
        {QStringLiteral("Supprimer"),
         [](QPainter& p) {
             TimeBar(p);
             CrossSign(p, kRed);
         }},
        {QStringLiteral("Propriétés"), Properties},
        {QStringLiteral("Signature"), TimeSignature},
        {QStringLiteral("Options"), Sliders},
        {QStringLiteral("Modèle"), Harmonica},
        {QStringLiteral("APropos"), About},
        {QStringLiteral("Texte"),
         [](QPainter& p) {
             Glyph(p, QStringLiteral("T"), 16, kInk);
             p.setPen(Pen(kBlue, 1.5));
             p.drawLine(QPointF(4, 20), QPointF(18, 20));
         }},
        {QStringLiteral("Ronde"), [](QPainter& p) { Head(p, 11, 12, false, 1.25); }},
        {QStringLiteral("Blanche"), [](QPainter& p) { StemmedNote(p, false, 0); }},
        {QStringLiteral("Noire"), [](QPainter& p) { StemmedNote(p, true, 0); }},
        {QStringLiteral("Croche"), [](QPainter& p) { StemmedNote(p, true, 1); }},
        {QStringLiteral("DblCroche"), [](QPainter& p) { StemmedNote(p, true, 2); }},
        {QStringLiteral("Appogiature"), GraceNote},
        {QStringLiteral("Pointer"), DottedNote},
        {QStringLiteral("Triolet"), Triplet},
        {QStringLiteral("Silence"), QuarterRest},
        {QStringLiteral("Liaison"), Slur},
        {QStringLiteral("Dièse"), Sharp},
        {QStringLiteral("Bémol"), Flat},
        {QStringLiteral("Bécar"), Natural},
        {QStringLiteral("Barre"),
         [](QPainter& p) {
             Staff(p);
             p.setPen(Pen(kInk, 1.2));
             p.drawLine(QPointF(13, 5), QPointF(13, 17));
             p.setPen(Pen(kInk, 2.6));
             p.drawLine(QPointF(16.5, 5), QPointF(16.5, 17));
         }},
        {QStringLiteral("Souffler"), [](QPainter& p) { Arrow(p, true, kBlue); }},
        {QStringLiteral("Aspirer"), [](QPainter& p) { Arrow(p, false, kRed); }},
        {QStringLiteral("Accord"), Chord},
        {QStringLiteral("Valider"), Tick},
    };
    return artworks;
}

} // namespace

bool HasToolbarArtwork(const QString& description) {
    return Artworks().contains(description);
}

QPixmap ToolbarPixmap(const QString& description, qreal devicePixelRatio) {
    const int side = qRound(kToolbarIconSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    const auto artwork = Artworks().constFind(description);
    if (artwork != Artworks().constEnd()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        (*artwork)(painter);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

namespace {

// Draws the picture when a button first shows it, at the size and scale asked, and keeps it: a start
// draws only the pictures it shows, at the screen's own scale.
class ArtworkIconEngine final : public QIconEngine {
public:
    explicit ArtworkIconEngine(QString description) : description_(std::move(description)) {}

    QIconEngine* clone() const override { return new ArtworkIconEngine(*this); }
    QString key() const override { return QStringLiteral("ArtworkIconEngine"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(kToolbarIconSize, kToolbarIconSize), QSize(2 * kToolbarIconSize, 2 * kToolbarIconSize)};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return QPixmap();
        const quint64 key = quint64(side) << 8 | quint64(mode);
        if (const auto known = drawn_.constFind(key); known != drawn_.constEnd())
            return *known;
        QPixmap picture = ToolbarPixmap(description_, qreal(side) / kToolbarIconSize);
        picture.setDevicePixelRatio(1.0);
        if (mode != QIcon::Normal) {
            // Greyed as the style greys any other icon.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        drawn_.insert(key, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

private:
    QString description_;
    QHash<quint64, QPixmap> drawn_;
};

} // namespace

QIcon ToolbarIcon(const QString& description) {
    if (!HasToolbarArtwork(description))
        return QIcon();
    return QIcon(new ArtworkIconEngine(description));
}

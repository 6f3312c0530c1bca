// The play bar tPlay: the tempo frame and the volume frame; the play buttons and the position slider come
// with playback.
#include "editor/ui/play_toolbar.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kVolumeFromRight = 1850 / kTwipsPerPixel;
constexpr int kTempoBeforeVolume = 1950 / kTwipsPerPixel;
constexpr int kBarHeight = 30;

QFrame* Frame(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* layout = new QHBoxLayout(frame);
    // Tight, so that the tempo, its factor and their captions fit the frame with a value in bold.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    return frame;
}

// `widest` is the longest text the label shows: the label keeps the room it needs in bold, which the
// mouse over it gives, so that the texts beside it never move under it.
ClickLabel* Value(QFrame* frame, const QString& name, const QString& text, const QString& widest) {
    auto* label = new ClickLabel(text, frame);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    QFont bold = label->font();
    bold.setBold(true);
    label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(widest));
    label->setAlignment(Qt::AlignCenter);
    frame->layout()->addWidget(label);
    return label;
}

void Caption(QFrame* frame, const QString& text) {
    frame->layout()->addWidget(new QLabel(text, frame));
}

} // namespace

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
        clicked();
}

PlayBar::PlayBar(QWidget* parent) : QToolBar(parent), body_(new QWidget(this)) {
    setObjectName(QStringLiteral("tPlay"));
    setWindowTitle(QStringLiteral("tPlay"));
    setMovable(false);
    setFloatable(false);
    body_->setFixedHeight(kBarHeight);
    body_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addWidget(body_);
    body_->installEventFilter(this);

    fraTempo = Frame(body_, QStringLiteral("fraTempo"));
    Caption(fraTempo, QStringLiteral("Tempo :"));
    lblTempo = Value(fraTempo, QStringLiteral("lblTempo"), QStringLiteral("120"), QStringLiteral("500"));
    Caption(fraTempo, QStringLiteral("x"));
    lblXTempo = Value(fraTempo, QStringLiteral("lblXTempo"), QStringLiteral("1"), QStringLiteral("0,00"));

    fraVolume = Frame(body_, QStringLiteral("fraVolume"));
    Caption(fraVolume, QStringLiteral("Volume :"));
    lblVolume = Value(fraVolume, QStringLiteral("lblVolume"), QStringLiteral("100"), QStringLiteral("100"));
    Caption(fraVolume, QStringLiteral("%"));
    ArrangeFrames();
}

void PlayBar::ArrangeFrames() {
    const int width = body_->width();
    const int height = body_->height();
    fraVolume->setGeometry(width - kVolumeFromRight, 1, kVolumeFromRight - 8, height - 2);
    const int tempoLeft = fraVolume->x() - kTempoBeforeVolume;
    fraTempo->setGeometry(tempoLeft, 1, kTempoBeforeVolume - 8, height - 2);
}

// The frames follow the bar's body, which the toolbar's layout sizes.
bool PlayBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == body_ && event->type() == QEvent::Resize)
        ArrangeFrames();
    return QToolBar::eventFilter(watched, event);
}

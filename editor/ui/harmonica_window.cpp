// fHarmo: the holes laid out, the marker moved by the cursor, the playback and the mouse, and the note
// entered by a click on the marker.
#include "editor/ui/harmonica_window.h"

#include "core/app_state.h"
#include "core/errors.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "platform/paint/qpainter_surface.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/drawing_scope.h"
#include "render/event_draw_state.h"
#include "render/glyphs.h"
#include "render/layout_state.h"
#include "render/tile_background.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWindowHeight = 1800;
constexpr int kEndWidth = 650;
constexpr int kBodyTop = 395;
constexpr int kBodyHeight = 555;
constexpr int kControlsTop = 1300;
const QColor kGrey(192, 192, 192);

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

class SilentPrompts : public Prompts {
public:
    int Ask(const QString&, const QString&, PromptButtons, PromptIcon) override { return AnswerOk; }
    void Beep() override {}
};

// The body: grey, with the dialogs' background tiled over it.
class HarmonicaBody : public QWidget {
public:
    explicit HarmonicaBody(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kGrey);
        QPainterSurface surface(painter, QSizeF(width(), height()), QPainterSurface::kScreenUnitTwips,
                                devicePixelRatioF());
        TileBackground(surface);
    }
};

// A hole: the dark opening with its number.
class HoleBox : public QWidget {
public:
    HoleBox(QWidget* parent, int index) : QWidget(parent), index_(index) {
        setFixedSize(Px(kHoleBoxWidth), Px(kHoleBoxHeight));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(60, 60, 60));
        painter.fillRect(rect().adjusted(3, 16, -3, -3), Qt::black);
        painter.setPen(Qt::white);
        const int x = index_ > 9 ? 30 : 80;
        painter.drawText(QPoint(Px(x), Px(170)), QString::number(index_ + 1));
    }

private:
    int index_;
};

// An end of the harmonica.
QPixmap EndPicture(bool left) {
    QPixmap picture(Px(kEndWidth), Px(kBodyHeight));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(110, 110, 120));
    painter.setPen(Qt::NoPen);
    const QRectF r = picture.rect();
    painter.drawRoundedRect(left ? r.adjusted(0, 0, 12, 0) : r.adjusted(-12, 0, 0, 0), 10, 10);
    return picture;
}

} // namespace

// The marker pctSelect: grey, the breath's arrow drawn by DrawArrow, a border while hovered.
class HarmonicaMarker : public QWidget {
public:
    explicit HarmonicaMarker(QWidget* parent) : QWidget(parent) {
        setFixedSize(Px(kMarkerSize), Px(kMarkerSize));
        setCursor(Qt::ArrowCursor);
    }

    void Show(const MarkerPlace& place) {
        breath_ = place.breath;
        display_.TabArrowColor = place.arrowColor;
        move(Px(place.left), Px(place.top));
        show();
        update();
    }
    void SetBorder(bool border) {
        border_ = border;
        update();
    }
    int32_t ArrowColor() const { return display_.TabArrowColor; }
    int16_t Breath() const { return breath_; }

    std::function<void()> clicked;
    std::function<bool()> mayHover;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kGrey);
        QPainterSurface surface(painter, QSizeF(width(), height()), QPainterSurface::kScreenUnitTwips,
                                devicePixelRatioF());
        DrawingScope scope{score_, core_, display_, layout_, draw_, eventDraw_, errors_, settings_};
        DrawArrow(scope, surface, breath_, 60, 20, 0);
        if (border_) {
            painter.setPen(Qt::black);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void enterEvent(QEnterEvent*) override { SetBorder(mayHover && mayHover()); }
    void leaveEvent(QEvent*) override { SetBorder(false); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && clicked)
            clicked();
    }

private:
    int16_t breath_ = 1;
    bool border_ = false;
    // What DrawArrow reads: only the arrow's colour matters here.
    ScoreState score_;
    CoreState core_;
    DisplayState display_;
    LayoutState layout_;
    DrawState draw_;
    EventDrawState eventDraw_;
    SilentPrompts prompts_;
    ErrorReporter errors_{prompts_};
    NoSettings settings_;
};

fHarmo::fHarmo(QWidget* mainWindow, HarmonicaScope scope)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pctHarmo(new HarmonicaBody(this)), imgDebut(new QLabel(this)), imgFin(new QLabel(this)),
      pctSelect(new HarmonicaMarker(this)), scrTrous(new QScrollBar(Qt::Horizontal, this)),
      Label(new QLabel(QStringLiteral("Harmonica 10 trous"), this)), Timer(new QTimer(this)), scope_(scope) {
    setObjectName(QStringLiteral("fHarmo"));
    setWindowTitle(QStringLiteral("Harmonica virtuel"));
    setAttribute(Qt::WA_DeleteOnClose);
    pctHarmo->setObjectName(QStringLiteral("pctHarmo"));
    pctHarmo->setGeometry(0, Px(kBodyTop), Px(HarmonicaWidth(state_.NbTrous)), Px(kBodyHeight));
    imgDebut->setObjectName(QStringLiteral("imgDebut"));
    imgDebut->setPixmap(EndPicture(true));
    imgDebut->setGeometry(0, Px(kBodyTop), Px(kEndWidth), Px(kBodyHeight));
    imgFin->setObjectName(QStringLiteral("imgFin"));
    imgFin->setPixmap(EndPicture(false));
    for (int i = 0; i < kHoleBoxes; ++i) {
        pctTrou[i] = new HoleBox(this, i);
        pctTrou[i]->setObjectName(QStringLiteral("pctTrou%1").arg(i));
        pctTrou[i]->installEventFilter(this);
        pctTrou[i]->hide();
    }
    pctSelect->setObjectName(QStringLiteral("pctSelect"));
    pctSelect->hide();
    pctSelect->clicked = [this] { MarkerClicked(); };
    pctSelect->mayHover = [this] {
        return MarkerHoverBorder(scope_.host.Playing(), scope_.host.ScoreLoaded());
    };
    scrTrous->setObjectName(QStringLiteral("scrTrous"));
    scrTrous->setRange(kMinimumHoles, kMaximumHoles);
    scrTrous->setValue(state_.NbTrous);
    scrTrous->setGeometry(Px(100), Px(kControlsTop), Px(2200), Px(255));
    Label->setObjectName(QStringLiteral("Label"));
    Label->setGeometry(Px(2400), Px(kControlsTop), Px(2400), Px(255));
    connect(scrTrous, &QScrollBar::valueChanged, this, [this](int value) { HoleCountChanged(value); });
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setSingleShot(true);
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, [this] {
        state_.NbTrous = 10;
        scrTrous->setValue(10);
        DrawHarmonica();
    });
    scope_.core.HarmoShown = true;
    scope_.settings.ChangeParamètre(ShowVirtualHarmonica, BoolText(true));
    Resize();
    Timer->start();
}

fHarmo::~fHarmo() {
    if (!closed_)
        scope_.core.HarmoShown = false;
}

void fHarmo::Open() {
    move(400, 100);
    show();
    raise();
}

void fHarmo::PlaceAtStartup() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    move(available.width() - width() - Px(2000), available.height() - height() - Px(1500));
}

void fHarmo::HoleCountChanged(int value) {
    if (Timer->isActive())
        return;
    state_.NbTrous = static_cast<int16_t>(value);
    Label->setText(HoleCountLabel(value));
    // NOTE: the marker is hidden when the holes change, not on every repaint: a repaint follows each move
    // of the marker itself, which would hide it again at once.
    pctSelect->hide();
    DrawHarmonica();
}

void fHarmo::DrawHarmonica() {
    for (int i = 0; i < kHoleBoxes; ++i) {
        if (i < state_.NbTrous) {
            pctTrou[i]->move(Px(HoleBoxLeft(i)), Px(kHoleBoxTop));
            pctTrou[i]->show();
        } else {
            pctTrou[i]->hide();
        }
    }
    imgFin->setGeometry(Px(RightEndLeft(state_.NbTrous)), Px(kBodyTop), Px(kEndWidth), Px(kBodyHeight));
    Resize();
    pctSelect->raise();
}

void fHarmo::Resize() {
    const int width = Px(HarmonicaWidth(state_.NbTrous));
    setFixedSize(width, Px(kWindowHeight));
    pctHarmo->setGeometry(0, Px(kBodyTop), width, Px(kBodyHeight));
    pctHarmo->lower();
}

void fHarmo::ShowHoleOnHarmonica(int hole, int breath, bool bend) {
    pctSelect->SetBorder(false);
    if (const std::optional<MarkerPlace> place = ::ShowHoleOnHarmonica(state_, hole, breath, bend)) {
        pctSelect->Show(*place);
        pctSelect->raise();
    }
}

bool fHarmo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < kHoleBoxes; ++i) {
            if (watched == pctTrou[i]) {
                Pointed(i, static_cast<QMouseEvent*>(event)->position().toPoint().y() * kTwipsPerPixel);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void fHarmo::Pointed(int box, int y) {
    if (scope_.host.Playing())
        return;
    pctSelect->SetBorder(false);
    if (const std::optional<PointedHole> pointed = PointAtHole(state_, box, y, false))
        ShowHoleOnHarmonica(pointed->hole, pointed->breath, false);
}

void fHarmo::MarkerClicked() {
    EnterMarkedHole(state_, scope_.buffer);
    scope_.host.CommitEnteredNote();
}

void fHarmo::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        scope_.core.HarmoShown = false;
        scope_.settings.ChangeParamètre(ShowVirtualHarmonica, BoolText(false));
    }
    event->accept();
}

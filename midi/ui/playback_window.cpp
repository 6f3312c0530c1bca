// The playback window and the player's control panel.
#include "midi/ui/playback_window.h"

#include "midi/ui/play_pictures.h"
#include "platform/media_player.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWindowWidth = 4275 / kTwipsPerPixel;
constexpr int kWindowHeight = 705 / kTwipsPerPixel;
constexpr int kLeftOfRightEdge = 5000 / kTwipsPerPixel;
constexpr int kAboveBottom = 2000 / kTwipsPerPixel;

QToolButton* PanelButton(QWidget* parent, const QString& name, int picture, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kPlayPictureSize, kPlayPictureSize));
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(PlayBarPicture(picture, ratio));
    button->setIcon(icon);
    return button;
}

QString TimeText(double seconds) {
    const int tenths = std::max(0, static_cast<int>(seconds * 10));
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg(tenths / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

} // namespace

PlayerPanel::PlayerPanel(MediaPlayer& player, QWidget* parent) : QWidget(parent), player_(player) {
    setObjectName(QStringLiteral("midiPlayer"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    btnPlay = PanelButton(this, QStringLiteral("btnPlay"), 1, QStringLiteral("Lecture"));
    btnPause = PanelButton(this, QStringLiteral("btnPause"), 5, QStringLiteral("Pause"));
    btnStop = PanelButton(this, QStringLiteral("btnStop"), 7, QStringLiteral("Stop"));
    lblTime = new QLabel(TimeText(0), this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPasse = new QLabel(this);
    lblPasse->setObjectName(QStringLiteral("lblPasse"));
    lblPasse->hide();
    for (QWidget* widget :
         {static_cast<QWidget*>(btnPlay), static_cast<QWidget*>(btnPause), static_cast<QWidget*>(btnStop)})
        layout->addWidget(widget);
    layout->addWidget(lblPasse);
    layout->addWidget(lblTime, 1);
    // The playback window's timer sees the new play state at its next tick.
    connect(btnPlay, &QToolButton::clicked, this, [this] { player_.Play(); });
    connect(btnPause, &QToolButton::clicked, this, [this] { player_.Pause(); });
    connect(btnStop, &QToolButton::clicked, this, [this] { player_.Stop(); });
}

void PlayerPanel::ShowPass(const QString& text) {
    lblPasse->setText(text);
    lblPasse->setVisible(!text.isEmpty());
}

void PlayerPanel::Refresh() {
    lblTime->setText(TimeText(player_.CurrentPosition()));
}

fLecture::fLecture(MediaPlayer& player, QWidget* parent)
    : QWidget(parent, Qt::Tool), midiPlayer(new PlayerPanel(player, this)) {
    setObjectName(QStringLiteral("fLecture"));
    setWindowTitle(QStringLiteral("Lecture"));
    setFixedSize(kWindowWidth, kWindowHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(midiPlayer);
    tmrLecture.setInterval(1);
    connect(&tmrLecture, &QTimer::timeout, this, [this] {
        midiPlayer->Refresh();
        if (ticked)
            ticked();
    });
}

void fLecture::PlaceOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.right() + 1 - kLeftOfRightEdge, area.bottom() + 1 - kAboveBottom);
}

void fLecture::Unload() {
    unloading_ = true;
    tmrLecture.stop();
    close();
    unloading_ = false;
}

void fLecture::closeEvent(QCloseEvent* event) {
    tmrLecture.stop();
    event->accept();
    if (!unloading_ && closedByUser)
        closedByUser();
}

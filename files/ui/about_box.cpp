// The About box fAPropos.
#include "files/ui/about_box.h"

#include "core/app_state.h"

#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box is 3885 x 4110 twips, its banner 3900 x 915.
constexpr int kWidthTwips = 3885;
constexpr int kHeightTwips = 4110;
const QSize kBannerSize(TwipsToPixels(3900), TwipsToPixels(915));
const QColor kLightYellow(0xFF, 0xFF, 0xC0); // &H00C0FFFF

QPixmap Banner() {
    QPixmap banner(kBannerSize);
    QPainter p(&banner);
    QLinearGradient fill(0, 0, kBannerSize.width(), 0);
    fill.setColorAt(0, QColor(0x15, 0x35, 0x80));
    fill.setColorAt(1, QColor(0x40, 0x80, 0xD0));
    p.fillRect(banner.rect(), fill);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(kBannerSize.height() / 2);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(banner.rect(), Qt::AlignCenter, QStringLiteral("Brisalto"));
    return banner;
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QFont BoldItalic(QFont font) {
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace

LinkLabel::LinkLabel(const QString& address, const QString& tip, QWidget* parent)
    : QLabel(address, parent), address_(address) {
    QFont font = BoldItalic(this->font());
    font.setPointSizeF(9.75);
    setFont(font);
    if (IsLink()) {
        setToolTip(tip);
        setCursor(Qt::PointingHandCursor);
    }
    setAutoFillBackground(false);
}

void LinkLabel::Highlight(bool on) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     on ? kLightYellow : parentWidget()->palette().color(QPalette::WindowText));
    setPalette(colours);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    if (IsLink())
        Highlight(true);
    QLabel::enterEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (IsLink() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        Clicked)
        Clicked();
    QLabel::mouseReleaseEvent(event);
}

fAPropos::fAPropos(QWidget* mainWindow, CoreState& core, Links links)
    : TiledWindow(mainWindow, QStringLiteral("A propos de Brisalto..."), kWidthTwips, kHeightTwips, false,
                  true),
      core_(core), links_(std::move(links)) {
    setObjectName(QStringLiteral("fAPropos"));
    setMouseTracking(true);
    // The box has the size of its texts at 8 points.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 6);
    layout->setSpacing(2);
    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("imgBanner"));
    banner->setPixmap(Banner());
    layout->addWidget(banner);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 2, 0);
    body->setSpacing(1);
    layout->addLayout(body);

    body->addWidget(Caption(QStringLiteral("Version :"), this));
    lblVersion = new QLabel(kVersionText, this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(BoldItalic(font()));
    body->addWidget(lblVersion);
    body->addWidget(Caption(QStringLiteral("Développé par :"), this));
    auto* author = new QLabel(kAuthorName, this);
    author->setObjectName(QStringLiteral("lblAuteur"));
    author->setFont(BoldItalic(font()));
    body->addWidget(author);
    QLabel* siteCaption = Caption(
        QStringLiteral("Pour plus d'information, télécharger une mise à jour ou des partitions, visitez :"),
        this);
    body->addWidget(siteCaption);
    lblSite = new LinkLabel(links_.webSite, QStringLiteral("Visiter le site"), this);
    lblSite->setObjectName(QStringLiteral("lblSite"));
    lblSite->Clicked = [this] {
        if (links_.openWebSite)
            links_.openWebSite();
    };
    body->addWidget(lblSite);
    QLabel* mailCaption =
        Caption(QStringLiteral("Et pour signaler des bugs, échanger des partitions ou des idées, "
                               "n'hésitez pas à m'écrire à :"),
                this);
    body->addWidget(mailCaption);
    lblMail = new LinkLabel(links_.eMail, QStringLiteral("Envoyer un e-mail à l'auteur"), this);
    lblMail->setObjectName(QStringLiteral("lblMail"));
    lblMail->Clicked = [this] {
        // The mail program must be able to come in front of the box.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        show();
        if (links_.writeToAuthor)
            links_.writeToAuthor();
    };
    body->addWidget(lblMail);
    // An address not published leaves out its sentence too: nothing follows the colon.
    siteCaption->setVisible(!links_.webSite.isEmpty());
    lblSite->setVisible(!links_.webSite.isEmpty());
    mailCaption->setVisible(!links_.eMail.isEmpty());
    lblMail->setVisible(!links_.eMail.isEmpty());
    body->addStretch();

    auto* close = new QPushButton(QStringLiteral("X"), this);
    close->setObjectName(QStringLiteral("cmdFermer"));
    close->setToolTip(QStringLiteral("Fermer"));
    close->setFixedSize(24, 24);
    connect(close, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    SetDefaultButton(close);
    SetCancelButton(close);
    layout->addWidget(close, 0, Qt::AlignRight | Qt::AlignBottom);
}

void fAPropos::Open() {
    core_.EditFocus = false;
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ShowCentred();
}

void fAPropos::mouseMoveEvent(QMouseEvent* event) {
    lblSite->Highlight(false);
    lblMail->Highlight(false);
    TiledWindow::mouseMoveEvent(event);
}

void fAPropos::Closed(bool) {
    core_.EditFocus = true;
}

// The note chooser mNote.
#include "brisforge/ui/note_window.h"

#include "brisforge/ui/twips.h"
#include "platform/qt/wait_for_answer.h"
#include "platform/qt/window_keys.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

namespace brisforge {

namespace {

QListWidget* MakeList(const QStringList& items, QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(items);
    return list;
}

// The two picture buttons: a green tick and a red cross.
QPixmap ButtonPicture(bool ok) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ok ? QColor(0x1E, 0x8C, 0x2E) : QColor(0xC8, 0x24, 0x1E), 2.5, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    if (ok) {
        painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else {
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return picture;
}

QToolButton* MakeButton(bool ok, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(ok ? "cmdOK" : "cmdAnnuler");
    button->setIcon(ButtonPicture(ok));
    button->setToolTip(ok ? "OK" : "Annuler");
    return button;
}

} // namespace

NoteWindow::NoteWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("mNote");
    setWindowTitle("Note :");
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The main window waits for this answer: it takes no other click meanwhile.
    setWindowModality(Qt::ApplicationModal);
    const double scale = FontScale(font());

    lstNote_ = MakeList({"C", "D", "E", "F", "G", "A", "B"}, this, "lstNote");
    lstSup_ = MakeList({" ", "#", "b"}, this, "lstSup");
    lstSup_->setCurrentRow(0);
    ok_ = MakeButton(true, this);
    cancel_ = MakeButton(false, this);
    ok_->setEnabled(false);

    // Every letter shows at once: the lists are as high as their seven rows, whatever the font.
    const int rowHeight = std::max(lstNote_->sizeHintForRow(0), lstSup_->sizeHintForRow(0));
    const int listHeight = std::max(Px(1200, scale), 7 * rowHeight + 2 * lstNote_->frameWidth());
    const int columnWidth = std::max(Px(540, scale), ok_->sizeHint().width());
    const int margin = Px(90, scale);
    const int gap = Px(75, scale);
    const int buttonHeight = std::max(Px(285, scale), ok_->sizeHint().height());
    lstNote_->setGeometry(margin, margin, columnWidth, listHeight);
    lstSup_->setGeometry(margin + columnWidth + gap, margin, columnWidth, listHeight);
    const int buttonTop = margin + listHeight + Px(30, scale);
    ok_->setGeometry(margin, buttonTop, columnWidth, buttonHeight);
    cancel_->setGeometry(margin + columnWidth + gap, buttonTop, columnWidth, buttonHeight);
    // The caption shares the title bar with the window's icon, its three buttons and their margins, about
    // six lines high; window managers draw it bold.
    QFont captionFont = font();
    captionFont.setBold(true);
    const QFontMetrics metrics(captionFont);
    const int captionWidth = metrics.horizontalAdvance(windowTitle()) + 6 * (metrics.height() + 6);
    setFixedSize(std::max({Px(1335, scale), 2 * margin + 2 * columnWidth + gap, captionWidth}),
                 std::max(Px(1650, scale), buttonTop + buttonHeight + Px(45, scale)));

    // Without a letter there is nothing to choose.
    connect(lstNote_, &QListWidget::currentRowChanged, this, [this](int row) { ok_->setEnabled(row >= 0); });
    connect(ok_, &QToolButton::clicked, this, [this] { Answer(ChosenText()); });
    connect(cancel_, &QToolButton::clicked, this, [this] { Answer(QString()); });
    AcceptOnEnter(this, ok_);
    CancelOnEscape(this, [this] { cancel_->click(); });
}

QString NoteWindow::ChosenText() const {
    const QListWidgetItem* letter = lstNote_->currentItem();
    if (letter == nullptr) {
        return QString();
    }
    const QListWidgetItem* sign = lstSup_->currentItem();
    if (sign == nullptr || sign->text() == " ") {
        return letter->text();
    }
    return letter->text() + sign->text();
}

void NoteWindow::Answer(const QString& text) {
    if (answered_) {
        return;
    }
    answered_ = true;
    emit Answered(text);
    close();
}

void NoteWindow::closeEvent(QCloseEvent* event) {
    Answer(QString());
    event->accept();
}

QString QtNoteChooser::ChooseNote() {
    NoteWindow window(owner_);
    if (owner_ != nullptr) {
        const QPoint centre = owner_->frameGeometry().center();
        window.move(centre - QPoint(window.width() / 2, window.height() / 2));
    }
    QString answer;
    bool answered = false;
    QObject::connect(&window, &NoteWindow::Answered, &window, [&](const QString& text) {
        answer = text;
        answered = true;
    });
    window.show();
    WaitForAnswer(&window, [&answered] { return answered; });
    return answer;
}

} // namespace brisforge

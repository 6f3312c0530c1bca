// The wait window fWait that long operations open, and the wait label of the main window.
#include "editor/ui/wait_window.h"

#include "core/app_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QFont SansSerif(qreal points, bool italic) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

void Highlight(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    label->setPalette(palette);
}

} // namespace

fWait::fWait(CoreState& core, QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblWait(new QLabel(this)), Progress(new QProgressBar(this)), core_(core) {
    setObjectName(QStringLiteral("fWait"));
    setWindowTitle(QString());
    setFixedSize(300, 70);
    lblWait->setObjectName(QStringLiteral("lblWait"));
    lblWait->setFont(SansSerif(9.75, false));
    Highlight(lblWait);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWait);
    layout->addWidget(Progress);
}

fWait::~fWait() {
    RestorePointers();
}

void fWait::Open() {
    core_.EditFocus = false;
    busy_ = true;
    // Over every window of the program: the score view's redraws set the main window's own cursor back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    raise();
    QCoreApplication::processEvents();
}

void fWait::SetLabel(const QString& text) {
    lblWait->setText(text);
}

void fWait::SetProgress(int percent) {
    Progress->setValue(percent);
}

void fWait::closeEvent(QCloseEvent* event) {
    RestorePointers();
    event->accept();
}

void fWait::RestorePointers() {
    if (!busy_)
        return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

QLabel* MakeWaitLabel(QWidget* mainWindow) {
    auto* label = new QLabel(mainWindow);
    label->setObjectName(QStringLiteral("lblWait"));
    label->setFont(SansSerif(13.5, true));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    Highlight(label);
    label->hide();
    return label;
}

void PlaceWaitLabel(QLabel* lblWait, const QString& caption) {
    lblWait->setText(caption);
    lblWait->adjustSize();
    const QWidget* window = lblWait->parentWidget();
    if (window)
        lblWait->move((window->width() - lblWait->width()) / 2, (window->height() - lblWait->height()) / 2);
    lblWait->show();
    lblWait->raise();
}

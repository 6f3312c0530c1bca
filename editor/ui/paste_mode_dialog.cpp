// The paste-mode question fColler: at the end, before the selection or over it.
#include "editor/ui/paste_mode_dialog.h"

#include "app/application.h"
#include "editor/edit_ops_state.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 4200;
constexpr int kHeightTwips = 2400;

} // namespace

fColler::fColler(Application& app, QWidget* parent)
    : TiledWindow(parent, QStringLiteral("Collage"), kWidthTwips, kHeightTwips, false, false), app_(app) {
    setObjectName(QStringLiteral("fColler"));
    Label1 = new QLabel(QStringLiteral("Comment désirez-vous coller :"), this);
    optFin = new QRadioButton(QStringLiteral("Coller à la fin"), this);
    optInsérer = new QRadioButton(QStringLiteral("Insérer avant la séléction"), this);
    optSur = new QRadioButton(QStringLiteral("Coller sur la séléction"), this);
    optFin->setChecked(true);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setToolTip(QStringLiteral("Annuler"));
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setToolTip(QStringLiteral("Coller"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAnnuler);
    buttons->addWidget(cmdOk);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(optFin);
    all->addWidget(optInsérer);
    all->addWidget(optSur);
    all->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    app_.core.EditFocus = false;
}

fColler::~fColler() {
    if (!answered_ && !closed_)
        app_.editOps.PasteMode = PasteCancel;
}

void fColler::Ok() {
    answered_ = true;
    app_.editOps.PasteMode = optSur->isChecked()       ? PasteOver
                             : optInsérer->isChecked() ? PasteBefore
                                                       : PasteAtEnd;
    CloseFromButton();
}

void fColler::Closed(bool) {
    closed_ = true;
    // "Annuler" and the close box alike: the waiting paste is cancelled.
    if (!answered_)
        app_.editOps.PasteMode = PasteCancel;
}

void QtPasteModeQuestion::Open() {
    window_ = new fColler(app_, mainWindow_);
    window_->ShowCentred();
}

void QtPasteModeQuestion::ProcessEvents() {
    // A question hidden unanswered can never be answered: the waiting paste is cancelled before the wait
    // for events, which might never come.
    if (!window_ || !window_->isVisible()) {
        app_.editOps.PasteMode = PasteCancel;
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

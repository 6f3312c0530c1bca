// The paste-mode question fColler: at the end, before the selection or over it.
#include "editor/ui/paste_mode_dialog.h"

#include "editor/edit_ops_state.h"
#include "platform/qt/wait_for_answer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 4200;
constexpr int kHeightTwips = 2400;

} // namespace

fColler::fColler(PasteModeScope scope, QWidget* parent)
    : TiledWindow(parent, QStringLiteral("Collage"), kWidthTwips, kHeightTwips, false, false), scope_(scope) {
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
    SetDefaultButton(cmdOk);
    SetCancelButton(cmdAnnuler);
    scope_.core.EditFocus = false;
}

fColler::~fColler() {
    if (!answered_ && !closed_)
        scope_.editOps.PasteMode = PasteCancel;
}

void fColler::Ok() {
    answered_ = true;
    scope_.editOps.PasteMode = optSur->isChecked()       ? PasteOver
                               : optInsérer->isChecked() ? PasteBefore
                                                         : PasteAtEnd;
    CloseFromButton();
}

void fColler::Closed(bool) {
    closed_ = true;
    // "Annuler" and the close box alike: the waiting paste is cancelled.
    if (!answered_)
        scope_.editOps.PasteMode = PasteCancel;
}

void QtPasteModeQuestion::Open() {
    window_ = new fColler(scope_, mainWindow_);
    window_->ShowCentred();
}

void QtPasteModeQuestion::ProcessEvents() {
    // A question hidden unanswered can never be answered: the waiting paste is cancelled instead of
    // waiting for events that might never come.
    if (!WaitForAnswer(window_, [this] { return scope_.editOps.PasteMode != PasteNone; }))
        scope_.editOps.PasteMode = PasteCancel;
}

// The range dialog fEdition: the notes to cut, copy or paste, and their frames on the score view.
#include "editor/ui/range_dialog.h"

#include "core/loose_value.h"
#include "editor/clipboard.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops_state.h"
#include "editor/editor_scope.h"
#include "editor/range_frame.h"
#include "editor/ui/paste_mode_dialog.h"
#include "editor/ui/range_frame_shape.h"
#include "platform/qt/spin_scroll_bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kWidthTwips = 3600;
constexpr int kHeightTwips = 1500;
constexpr int kFirstNote = 1;
constexpr int kLastNote = 5000;

QString CaptionOfMode(int mode) {
    switch (mode) {
    case RangeCut:
        return QStringLiteral("Couper");
    case RangeCopy:
        return QStringLiteral("Copier");
    case RangePaste:
        return QStringLiteral("Coller");
    default:
        return QString();
    }
}

QScrollBar* NoteSpinner(QWidget* parent) {
    // Up raises the number, as on a spin box.
    auto* scroll = new SpinScrollBar(parent);
    scroll->setRange(kFirstNote, kLastNote);
    scroll->setFixedHeight(24);
    return scroll;
}

} // namespace

fEdition::fEdition(EditorScope& scope, QWidget* mainWindow, QWidget* scoreView)
    : TiledWindow(mainWindow, QString(), kWidthTwips, kHeightTwips, false, false), scope_(scope),
      question_(
          std::make_unique<QtPasteModeQuestion>(PasteModeScope{scope.core, scope.editOps}, mainWindow)) {
    setObjectName(QStringLiteral("fEdition"));
    BuildControls();
    if (scoreView) {
        shpCopy = new RangeFrameShape(scoreView);
        shpCopy2 = new RangeFrameShape(scoreView);
    }
    Timer.setSingleShot(true);
    Timer.setInterval(1);
    connect(&Timer, &QTimer::timeout, this, [this] { AskPasteModeAndPaste(); });
}

fEdition::~fEdition() {
    delete shpCopy.data();
    delete shpCopy2.data();
}

void fEdition::BuildControls() {
    Label1 = new QLabel(QStringLiteral("Note :"), this);
    txtNoteStart = new QLineEdit(this);
    txtNoteStart->setToolTip(QStringLiteral("Note de début de séléction"));
    scrStart = NoteSpinner(this);
    Label2 = new QLabel(QStringLiteral("à"), this);
    txtNoteEnd = new QLineEdit(this);
    txtNoteEnd->setToolTip(QStringLiteral("Note de fin de séléction"));
    scrEnd = NoteSpinner(this);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    SetDefaultButton(cmdOk);
    SetCancelButton(cmdAnnuler);

    auto* range = new QHBoxLayout;
    range->addWidget(Label1);
    range->addWidget(txtNoteStart);
    range->addWidget(scrStart);
    range->addWidget(Label2);
    range->addWidget(txtNoteEnd);
    range->addWidget(scrEnd);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAnnuler);
    buttons->addWidget(cmdOk);
    auto* all = new QVBoxLayout(this);
    all->addLayout(range);
    all->addLayout(buttons);

    connect(txtNoteStart, &QLineEdit::textChanged, this, [this] { BoxChanged(txtNoteStart, scrStart); });
    connect(txtNoteEnd, &QLineEdit::textChanged, this, [this] { BoxChanged(txtNoteEnd, scrEnd); });
    connect(scrStart, &QScrollBar::valueChanged, this,
            [this](int value) { txtNoteStart->setText(QString::number(value)); });
    connect(scrEnd, &QScrollBar::valueChanged, this,
            [this](int value) { txtNoteEnd->setText(QString::number(value)); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
}

void fEdition::SetPasteModeQuestion(std::unique_ptr<PasteModeQuestion> question) {
    question_ = std::move(question);
}

void fEdition::Open(int mode, int first, int last) {
    mode_ = mode;
    setWindowTitle(CaptionOfMode(mode));
    scope_.core.EditFocus = false;
    scope_.editOps.PasteMode = PasteNone;
    txtNoteStart->setText(QString::number(first - 1));
    txtNoteEnd->setText(QString::number(last - 1));
    UpdateFrames();
    ShowCentred();
    if (mode == RangePaste)
        Timer.start();
}

void fEdition::BoxChanged(QLineEdit* box, QScrollBar* scroll) {
    if (const std::optional<int16_t> number = TextToInt(box->text())) {
        // The box may show a number the scroll bar cannot hold (note 0): the box keeps it.
        const QSignalBlocker blocker(scroll);
        scroll->setValue(std::clamp<int>(*number, kFirstNote, kLastNote));
    }
    UpdateFrames();
}

void fEdition::UpdateFrames() {
    const std::optional<int16_t> start = TextToInt(txtNoteStart->text());
    const std::optional<int16_t> end = TextToInt(txtNoteEnd->text());
    RangeFrames frames;
    if (start && end)
        frames = ShowRangeFrame(scope_.layout, scope_.display, scope_.score.BeatWidth, *start, *end);
    if (shpCopy)
        shpCopy->Place(frames.firstVisible, frames.first);
    if (shpCopy2)
        shpCopy2->Place(frames.secondVisible, frames.second);
}

void fEdition::AskPasteModeAndPaste() {
    const int start = TextToInt(txtNoteStart->text()).value_or(0);
    txtNoteEnd->setText(QString::number(start + ClipboardCount(scope_.editOps) - 1));
    txtNoteEnd->setEnabled(false);
    hide();
    const QPointer<fEdition> self(this);
    AskPasteMode(scope_.editOps, *question_);
    if (self)
        Ok();
}

void fEdition::Ok() {
    PerformRangeOperation(scope_, mode_, txtNoteStart->text(), txtNoteEnd->text());
    CloseFromButton();
}

void fEdition::Closed(bool) {
    scope_.core.EditFocus = true;
    scope_.editOps.PasteMode = PasteNone;
    if (shpCopy)
        shpCopy->hide();
    if (shpCopy2)
        shpCopy2->hide();
}

fEdition* OpenRangeWindow(EditorScope& scope, QWidget* mainWindow, int mode, int first, int last) {
    auto* window = FindOpenWindow<fEdition>(mainWindow, QStringLiteral("fEdition"));
    if (!window) {
        QWidget* scoreView = mainWindow ? mainWindow->findChild<QWidget*>(QStringLiteral("pctTab")) : nullptr;
        window = new fEdition(scope, mainWindow, scoreView);
    }
    window->Open(mode, first, last);
    return window;
}

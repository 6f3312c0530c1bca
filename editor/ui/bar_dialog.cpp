// The bar-line dialog fBMesures: type, repeats and place of the bar line round the selected note.
#include "editor/ui/bar_dialog.h"

#include "core/main_view.h"
#include "editor/editor_scope.h"
#include "platform/qt/spin_scroll_bar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 4200;

} // namespace

fBMesures::fBMesures(EditorScope& scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Type de barre de mesure..."), kWidthTwips, kHeightTwips, false,
                  false),
      scope_(scope) {
    setObjectName(QStringLiteral("fBMesures"));
    BuildControls();
    ConnectControls();
}

void fBMesures::BuildControls() {
    Label1 = new QLabel(QStringLiteral("Placer la barre :"), this);
    cmbPosition = new QComboBox(this);
    cmbPosition->addItems({QStringLiteral("Avant"), QStringLiteral("Après")});
    cmbPosition->setToolTip(QStringLiteral("Position de la barre de mesure"));
    Label2 = new QLabel(QStringLiteral("la note séléctionnée."), this);

    auto* frame = new QGroupBox(this);
    auto* group = new QButtonGroup(this);
    auto* column = new QVBoxLayout(frame);
    for (int option = 0; option < kBarOptionCount; ++option) {
        options_[option] = new QRadioButton(BarOptionCaption(option), frame);
        group->addButton(options_[option], option);
        column->addWidget(options_[option]);
    }
    // No option is chosen for a code the options do not show.
    group->setExclusive(false);
    optAutomatique = options_[OptAutomatique];
    optNormale = options_[OptNormale];
    optDébutRep = options_[OptDébutRep];
    optFinRep = options_[OptFinRep];
    optFinDébut = options_[OptFinDébut];

    chkStartRep = new QCheckBox(QStringLiteral("Début de reprise"), this);
    chkRep = new QCheckBox(QStringLiteral("Avec             reprises"), this);
    txtNbRep = new QLineEdit(QStringLiteral("1"), this);
    txtNbRep->resize(30, txtNbRep->height());
    // Up gives one repeat more.
    scrReprises = new SpinScrollBar(this);
    scrReprises->setRange(1, kMaxRepeats);
    scrReprises->setValue(1);
    imgBM = new QLabel(this);
    imgBM->setFixedSize(64, 64);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setToolTip(QStringLiteral("Annuler"));
    cmdValider = new QPushButton(QStringLiteral("Valider"), this);
    cmdValider->setToolTip(QStringLiteral("Valider l'insertion de la barre"));

    auto* place = new QHBoxLayout;
    place->addWidget(Label1);
    place->addWidget(cmbPosition);
    place->addWidget(Label2);
    place->addStretch();
    auto* side = new QVBoxLayout;
    side->addWidget(imgBM);
    side->addWidget(chkStartRep);
    side->addWidget(chkRep);
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(frame);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAnnuler);
    buttons->addWidget(cmdValider);
    auto* all = new QVBoxLayout(this);
    all->addLayout(place);
    all->addLayout(middle);
    all->addLayout(buttons);
}

void fBMesures::ConnectControls() {
    for (int option = 0; option < kBarOptionCount; ++option) {
        connect(options_[option], &QRadioButton::clicked, this, [this, option] {
            ChooseBarOption(state_, option);
            ShowState();
        });
    }
    connect(chkStartRep, &QCheckBox::clicked, this,
            [this](bool ticked) { state_.StartRepeatTicked = ticked; });
    connect(chkRep, &QCheckBox::clicked, this, [this](bool ticked) {
        SetRepeatTicked(state_, ticked);
        ShowState();
    });
    connect(txtNbRep, &QLineEdit::textEdited, this, [this](const QString& text) {
        SetCountText(state_, text);
        ShowState();
    });
    connect(scrReprises, &QScrollBar::valueChanged, this, [this](int value) {
        SetCountScroll(state_, value);
        ShowState();
    });
    connect(cmbPosition, &QComboBox::currentIndexChanged, this,
            [this](int index) { state_.Before = index == 0; });
    connect(cmdValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { Annuler(); });
    SetDefaultButton(cmdValider);
    SetCancelButton(cmdAnnuler);
}

void fBMesures::PlaceCountOverCaption() {
    // The count sits in the blanks of "Avec             reprises", after "Avec".
    const int indicator = chkRep->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, chkRep) +
                          chkRep->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, chkRep);
    const QFontMetrics metrics(chkRep->font());
    const QPoint origin =
        chkRep->mapTo(this, QPoint(indicator + metrics.horizontalAdvance(QStringLiteral("Avec ")), 0));
    const int height = chkRep->height();
    txtNbRep->setGeometry(origin.x(), origin.y(), txtNbRep->width(), height);
    scrReprises->setGeometry(origin.x() + txtNbRep->width(), origin.y(), scrReprises->sizeHint().width(),
                             height);
    txtNbRep->raise();
    scrReprises->raise();
}

void fBMesures::showEvent(QShowEvent* event) {
    TiledWindow::showEvent(event);
    PlaceCountOverCaption();
}

void fBMesures::resizeEvent(QResizeEvent* event) {
    TiledWindow::resizeEvent(event);
    PlaceCountOverCaption();
}

void fBMesures::Open() {
    scope_.core.EditFocus = false;
    state_ = OpenBarDialogState(scope_.editor.NoteBuffer.BarLine);
    ShowState();
    ShowCentred();
}

void fBMesures::ShowState() {
    for (int option = 0; option < kBarOptionCount; ++option) {
        const QSignalBlocker blocker(options_[option]);
        options_[option]->setChecked(option == state_.Option);
    }
    const QSignalBlocker blockStart(chkStartRep);
    const QSignalBlocker blockRep(chkRep);
    const QSignalBlocker blockScroll(scrReprises);
    chkStartRep->setChecked(state_.StartRepeatTicked);
    chkStartRep->setEnabled(state_.StartRepeatEnabled);
    chkRep->setChecked(state_.RepeatTicked);
    chkRep->setEnabled(state_.RepeatCheckEnabled);
    if (txtNbRep->text() != state_.CountText)
        txtNbRep->setText(state_.CountText);
    txtNbRep->setEnabled(state_.CountBoxEnabled);
    scrReprises->setValue(state_.ScrollValue);
    scrReprises->setEnabled(state_.ScrollEnabled);
    cmbPosition->setCurrentIndex(state_.Before ? 0 : 1);
    ShowPicture();
}

void fBMesures::ShowPicture() {
    if (state_.Option == NoBarOption)
        return;
    imgBM->setPixmap(QPixmap(BarPicturePath(scope_.programFolder, state_.Option)));
}

void fBMesures::Valider() {
    PlaceBarLine(scope_, state_);
    CloseFromButton();
}

void fBMesures::Annuler() {
    cancelled_ = true;
    CloseFromButton();
}

void fBMesures::Closed(bool) {
    scope_.core.EditFocus = true;
    if (cancelled_)
        scope_.view.RedrawScore();
}

fBMesures* OpenBarWindow(EditorScope& scope, QWidget* mainWindow) {
    if (auto* open = FindOpenWindow<fBMesures>(mainWindow, QStringLiteral("fBMesures"))) {
        open->ShowCentred();
        return open;
    }
    auto* window = new fBMesures(scope, mainWindow);
    window->Open();
    return window;
}

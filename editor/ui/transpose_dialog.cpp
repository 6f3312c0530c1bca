// The transposition dialog on screen.
#include "editor/ui/transpose_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 3300;
const QString kName = QStringLiteral("fTransposer");

} // namespace

fTransposer::fTransposer(std::function<TransposePlan(TransposeInterval)> plan,
                         std::function<void(TransposeInterval)> apply, QWidget* parent)
    : TiledWindow(parent, QStringLiteral("Transposer"), kWidthTwips, kHeightTwips, false, false),
      plan_(std::move(plan)), apply_(std::move(apply)) {
    setObjectName(kName);
    cmbIntervalle = new QComboBox(this);
    cmbIntervalle->setToolTip(QStringLiteral("Intervalle de la transposition"));
    for (const NamedInterval& interval : TransposeIntervals())
        cmbIntervalle->addItem(interval.name);
    optHaut = new QRadioButton(QStringLiteral("Vers le haut"), this);
    optBas = new QRadioButton(QStringLiteral("Vers le bas"), this);
    optHaut->setChecked(true);
    lblArmure = new QLabel(this);
    lblHorsPortée = new QLabel(this);
    lblHorsPortée->setWordWrap(true);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setToolTip(QStringLiteral("Transposer la partition"));

    auto* direction = new QHBoxLayout;
    direction->addWidget(optHaut);
    direction->addWidget(optBas);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Intervalle :"), cmbIntervalle);
    form->addRow(QStringLiteral("Sens :"), direction);
    form->addRow(QStringLiteral("Nouvelle armure :"), lblArmure);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAnnuler);
    buttons->addWidget(cmdOk);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(lblHorsPortée);
    all->addLayout(buttons);

    connect(cmbIntervalle, &QComboBox::currentIndexChanged, this, [this] { Preview(); });
    connect(optHaut, &QRadioButton::toggled, this, [this] { Preview(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    SetDefaultButton(cmdOk);
    cmbIntervalle->setCurrentIndex(1); // a major second, the commonest step between harmonica keys
    Preview();
}

TransposeInterval fTransposer::Interval() const {
    const std::vector<NamedInterval>& intervals = TransposeIntervals();
    const int index = std::clamp(cmbIntervalle->currentIndex(), 0, static_cast<int>(intervals.size()) - 1);
    TransposeInterval interval = intervals[index].interval;
    if (optBas->isChecked())
        interval = {-interval.steps, -interval.semitones};
    return interval;
}

void fTransposer::Preview() {
    const TransposePlan plan = plan_(Interval());
    cmdOk->setEnabled(plan.ok);
    if (!plan.ok) {
        lblArmure->setText(QStringLiteral("Aucune armure ne convient."));
        lblHorsPortée->clear();
        return;
    }
    lblArmure->setText(KeySignatureText(plan.KeySharps, plan.KeyFlats));
    lblHorsPortée->setText(plan.leaving.empty()
                               ? QStringLiteral("Aucune note ne sort de la portée.")
                               : QStringLiteral("Notes hors de la portée, ramenées d'une octave : %1")
                                     .arg(LeavingNotesText(plan)));
}

void fTransposer::Ok() {
    const TransposeInterval interval = Interval();
    const std::function<void(TransposeInterval)> apply = apply_;
    CloseFromButton();
    if (apply)
        apply(interval);
}

void fTransposer::Closed(bool) {}

fTransposer* OpenTransposeDialog(std::function<TransposePlan(TransposeInterval)> plan,
                                 std::function<void(TransposeInterval)> apply, QWidget* mainWindow) {
    if (fTransposer* open = FindOpenWindow<fTransposer>(mainWindow, kName))
        open->CloseFromButton();
    auto* window = new fTransposer(std::move(plan), std::move(apply), mainWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowCentred();
    return window;
}

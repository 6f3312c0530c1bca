// The ranking of the harmonicas on screen.
#include "models/ui/which_harmonica_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows the ranked harmonicas in a table and hands the chosen one back through a callback. Opening
// the window closes one already open, found by its object name, then builds and centres the new
// one. The constructor fills the table before it connects the signals, and both the button and a
// double click end in the same choice. That choice closes the window first and calls back
// afterwards, so the callback must not count on the window still being there.
constexpr int kWidthTwips = 9600;
constexpr int kHeightTwips = 7200;
const QString kName = QStringLiteral("fQuelHarmonica");

} // namespace

fQuelHarmonica::fQuelHarmonica(std::vector<HarmonicaFit> fits, const QString& scoreKey,
                               std::function<void(const HarmonicaFit&)> choose, QWidget* parent)
    : TiledWindow(parent, QStringLiteral("Quel harmonica ?"), kWidthTwips, kHeightTwips, true, false),
      fits_(std::move(fits)), choose_(std::move(choose)) {
    setObjectName(kName);
    lblRanking =
        new QLabel(QStringLiteral("Armure de la partition : %1. Les harmonicas qui la jouent, du meilleur au "
                                  "moins bon : le moins de notes impossibles, puis de notes tirées, puis "
                                  "d'overblows.")
                       .arg(scoreKey),
                   this);
    lblRanking->setWordWrap(true);
    grdHarmonicas = new QTableWidget(this);
    grdHarmonicas->setObjectName(QStringLiteral("grdHarmonicas"));
    grdHarmonicas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHarmonicas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdHarmonicas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHarmonicas->verticalHeader()->setVisible(false);
    cmdChoisir = new QPushButton(QStringLiteral("Choisir"), this);
    cmdChoisir->setToolTip(QStringLiteral("Charger le modèle de cet harmonica et retabler la partition"));
    cmdFermer = new QPushButton(QStringLiteral("Fermer"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdChoisir);
    buttons->addWidget(cmdFermer);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lblRanking);
    all->addWidget(grdHarmonicas);
    all->addLayout(buttons);

    Fill();
    connect(cmdChoisir, &QPushButton::clicked, this, [this] { Choose(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    connect(grdHarmonicas, &QTableWidget::cellDoubleClicked, this, [this] { Choose(); });
    // Connected after Fill, so the first selection does not pass through here; Fill sets the
    // button's state itself.
    connect(grdHarmonicas, &QTableWidget::itemSelectionChanged, this,
            [this] { cmdChoisir->setEnabled(!grdHarmonicas->selectedItems().isEmpty()); });
    SetDefaultButton(cmdChoisir);
}

// Row n of the table shows fits_[n], and Choose relies on that match: sorting the table alone
// would make it return another harmonica.
void fQuelHarmonica::Fill() {
    const QStringList columns = RankingColumns();
    grdHarmonicas->setColumnCount(static_cast<int>(columns.size()));
    grdHarmonicas->setHorizontalHeaderLabels(columns);
    grdHarmonicas->setRowCount(static_cast<int>(fits_.size()));
    for (int row = 0; row < static_cast<int>(fits_.size()); ++row) {
        const QStringList cells = RankingCells(fits_[row]);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The first column stays left-aligned; the others are centred.
            if (column > 0)
                item->setTextAlignment(Qt::AlignCenter);
            grdHarmonicas->setItem(row, column, item);
        }
    }
    grdHarmonicas->resizeColumnsToContents();
    grdHarmonicas->horizontalHeader()->setStretchLastSection(true);
    // The best fit comes first, so the default button can take it at once. With no fits nothing is
    // selected and the button is off.
    if (!fits_.empty())
        grdHarmonicas->selectRow(0);
    cmdChoisir->setEnabled(!fits_.empty());
}

void fQuelHarmonica::Choose() {
    const int row = grdHarmonicas->currentRow();
    // currentRow is -1 when no row is current, as in an empty table.
    if (row < 0 || row >= static_cast<int>(fits_.size()))
        return;
    // The fit and the callback are copied out because both belong to the window, which is set to
    // delete itself when it closes.
    const HarmonicaFit fit = fits_[row];
    const std::function<void(const HarmonicaFit&)> choose = choose_;
    CloseFromButton();
    if (choose)
        choose(fit);
}

void fQuelHarmonica::Closed(bool) {}

fQuelHarmonica* OpenWhichHarmonica(std::vector<HarmonicaFit> fits, const QString& scoreKey,
                                   std::function<void(const HarmonicaFit&)> choose, QWidget* mainWindow) {
    if (fQuelHarmonica* open = FindOpenWindow<fQuelHarmonica>(mainWindow, kName))
        open->CloseFromButton();
    auto* window = new fQuelHarmonica(std::move(fits), scoreKey, std::move(choose), mainWindow);
    // The pointer returned below is therefore good only until the window closes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowCentred();
    return window;
}

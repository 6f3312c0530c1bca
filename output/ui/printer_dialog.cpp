// The print configuration dialog's controls and commands.
#include "output/ui/printer_dialog.h"

#include "output/print_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kWidthTwips = 4785;
// One row taller than the configuration's design, for the printer list.
constexpr int kHeightTwips = 4065 + 400;

QLineEdit* CentredBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

fPrinter::fPrinter(OutputScope scope, PrinterService& printers, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Configuration de l'impression"), kWidthTwips, kHeightTwips,
                  false, true),
      scope_(scope), printers_(printers) {
    setObjectName(QStringLiteral("fPrinter"));
    auto* configuration = new QGroupBox(QStringLiteral("Configuration"), this);
    txtHaut = CentredBox(configuration);
    txtBas = CentredBox(configuration);
    txtGauche = CentredBox(configuration);
    txtDroite = CentredBox(configuration);
    cmbQualité = new QComboBox(configuration);
    cmbQualité->addItems(QualityEntries());
    auto* marginGrid = new QGridLayout(configuration);
    marginGrid->setVerticalSpacing(2);
    const std::pair<const char*, QWidget*> rows[] = {{"Marge en haut :", txtHaut},
                                                     {"Marge en bas :", txtBas},
                                                     {"Marge à gauche :", txtGauche},
                                                     {"Marge à droite :", txtDroite},
                                                     {"Qualité :", cmbQualité}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        marginGrid->addWidget(new QLabel(QString::fromUtf8(caption), configuration), row, 0);
        marginGrid->addWidget(box, row++, 1);
    }

    auto* footer = new QGroupBox(QStringLiteral("Pied de page"), this);
    chkTitre = new QCheckBox(QStringLiteral("Titre"), footer);
    chkAuteur = new QCheckBox(QStringLiteral("Auteur"), footer);
    chkPage = new QCheckBox(QStringLiteral("Numéro de page"), footer);
    auto* footerGrid = new QGridLayout(footer);
    footerGrid->addWidget(chkTitre, 0, 0);
    footerGrid->addWidget(chkAuteur, 0, 1);
    footerGrid->addWidget(chkPage, 1, 0, 1, 2);

    cmbImprimante = new QComboBox(this);
    cmbImprimante->setObjectName(QStringLiteral("cmbImprimante"));
    txtCopies = CentredBox(this);
    txtCopies->setText(QStringLiteral("1"));
    cmdValider = new QPushButton(QStringLiteral("Valider"), this);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setToolTip(QStringLiteral("Annuler l'impression"));
    cmdImprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    cmdImprimer->setToolTip(QStringLiteral("Imprimer le document"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->addWidget(configuration, 0, 0, 1, 3);
    grid->addWidget(footer, 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Imprimante :"), this), 2, 0);
    grid->addWidget(cmbImprimante, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Copies :"), this), 3, 0);
    grid->addWidget(txtCopies, 3, 1);
    grid->addWidget(cmdValider, 4, 0);
    grid->addWidget(cmdAnnuler, 4, 1);
    grid->addWidget(cmdImprimer, 4, 2);

    for (QLineEdit* box : {txtHaut, txtBas, txtGauche, txtDroite, txtCopies}) {
        box->installEventFilter(this);
    }
    connect(cmdValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer(); });
    SetDefaultButton(cmdValider);
    SetCancelButton(cmdAnnuler);
    // The window grows to what its boxes need in the desktop's font: a box squeezed to fit the designed
    // size shows no text.
    setFixedSize(size().expandedTo(sizeHint()));
}

void fPrinter::Open() {
    scope_.core.EditFocus = false;
    const PrinterDialogValues values = LoadPrinterDialog(scope_.settings);
    txtHaut->setText(values.top);
    txtBas->setText(values.bottom);
    txtGauche->setText(values.left);
    txtDroite->setText(values.right);
    cmbQualité->setCurrentText(values.quality);
    chkTitre->setChecked(values.title);
    chkAuteur->setChecked(values.author);
    chkPage->setChecked(values.page);
    ShowPrinters();
    ShowCentred();
}

void fPrinter::ShowPrinters() {
    cmbImprimante->clear();
    const QStringList installed = printers_.PrinterNames();
    cmbImprimante->addItems(installed);
    cmbImprimante->setEnabled(!installed.isEmpty());
    cmbImprimante->setToolTip(installed.isEmpty()
                                  ? QStringLiteral("Aucune imprimante : le document sera enregistré en PDF")
                                  : QStringLiteral("L'imprimante du document"));
    // Several printers without a default and none chosen yet: nothing is chosen for the user.
    cmbImprimante->setCurrentIndex(int(installed.indexOf(ChosenPrinter(scope_.settings, printers_))));
}

PrinterDialogValues fPrinter::Values() const {
    PrinterDialogValues values;
    values.top = txtHaut->text();
    values.bottom = txtBas->text();
    values.left = txtGauche->text();
    values.right = txtDroite->text();
    values.quality = cmbQualité->currentText();
    values.title = chkTitre->isChecked();
    values.author = chkAuteur->isChecked();
    values.page = chkPage->isChecked();
    values.printer = cmbImprimante->currentIndex() >= 0 ? cmbImprimante->currentText() : QString();
    return values;
}

void fPrinter::Valider() {
    SavePrinterDialog(scope_.settings, Values());
    CloseFromButton();
}

void fPrinter::Imprimer() {
    SavePrinterDialog(scope_.settings, Values());
    const std::optional<int> copies = CopiesOf(txtCopies->text());
    OutputScope scope = scope_;
    PrinterService& printers = printers_;
    CloseFromButton();
    if (copies) {
        PrintDocument(scope, printers, *copies);
    }
}

void fPrinter::Closed(bool) {}

bool fPrinter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // After the click that gave the focus, which would place the caret instead.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return TiledWindow::eventFilter(watched, event);
}

fPrinter* OpenPrinterDialog(OutputScope scope, PrinterService& printers, QWidget* mainWindow) {
    if (auto* open = FindOpenWindow<fPrinter>(mainWindow, QStringLiteral("fPrinter"))) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new fPrinter(scope, printers, mainWindow);
    window->Open();
    return window;
}

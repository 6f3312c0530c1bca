// The options dialog fOptions: its four panels, the font and colour choices, "Valeurs par défaut",
// "Valider" and "Annuler".
#include "files/ui/options_dialog.h"

#include "files/instruments.h"
#include "files/ui/colour_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kWidthTwips = 4950;
constexpr int kHeightTwips = 6120;

QLineEdit* NumberBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(10);
    box->setFixedWidth(70);
    return box;
}

QComboBox* ChoiceBox(QWidget* parent, const QStringList& choices) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(choices);
    return box;
}

QSlider* VolumeSlider(QWidget* parent, const QString& tip) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(kVolumeSliderMin, kVolumeSliderMax);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(5);
    slider->setToolTip(tip);
    return slider;
}

// The wait pointer for as long as the object lives.
class WaitPointer {
public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace

fOptions::fOptions(OptionsScope& scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Options"), kWidthTwips, kHeightTwips, false, true),
      scope_(scope) {
    setObjectName(QStringLiteral("fOptions"));
    tabOptions = new QTabWidget(this);
    tabOptions->setObjectName(QStringLiteral("tabOptions"));
    tabOptions->addTab(BuildPartitionPanel(), QStringLiteral("Partition"));
    tabOptions->addTab(BuildFontsPanel(), QStringLiteral("Polices"));
    tabOptions->addTab(BuildColoursPanel(), QStringLiteral("Couleurs"));
    tabOptions->addTab(BuildMidiPanel(), QStringLiteral("Midi"));

    cmdValider = new QPushButton(QStringLiteral("Valider"), this);
    cmdValider->setToolTip(QStringLiteral("Valider les modifications"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setToolTip(QStringLiteral("Ne pas enregistrer les modifications"));
    connect(cmdValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    SetDefaultButton(cmdValider);
    SetCancelButton(cmdAnnuler);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdValider);
    buttons->addWidget(cmdAnnuler);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(tabOptions, 1);
    column->addLayout(buttons);
    // NOTE: the toolkit's fonts are larger than those the size was drawn for: the window keeps its width
    // and grows as tall as its panels need, so that no row is squeezed.
    setFixedHeight(std::max(height(), sizeHint().height()));
}

QWidget* fOptions::BuildPartitionPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("fraPartition"));

    auto* margins = new QGroupBox(QStringLiteral("Marges"), panel);
    auto* marginGrid = new QGridLayout(margins);
    marginGrid->setVerticalSpacing(3);
    txtMargeGauche = NumberBox(margins);
    txtMargeDroite = NumberBox(margins);
    txtMargeHaut = NumberBox(margins);
    txtMargeBas = NumberBox(margins);
    const std::pair<const char*, QLineEdit*> marginRows[] = {{"Marge à gauche :", txtMargeGauche},
                                                             {"Marge à droite :", txtMargeDroite},
                                                             {"Marge en haut :", txtMargeHaut},
                                                             {"Marge en bas :", txtMargeBas}};
    int row = 0;
    for (const auto& [caption, box] : marginRows) {
        marginGrid->addWidget(new QLabel(QString::fromUtf8(caption), margins), row, 0);
        marginGrid->addWidget(box, row++, 1);
    }

    auto* formats = new QGroupBox(QStringLiteral("Formats"), panel);
    auto* formatGrid = new QGridLayout(formats);
    txtHauteur = NumberBox(formats);
    txtLargeur = NumberBox(formats);
    txtLargeur->hide();
    formatGrid->addWidget(new QLabel(QStringLiteral("Hauteur d'une ligne (en twips) :"), formats), 0, 0);
    formatGrid->addWidget(txtHauteur, 0, 1);

    cmdDéfaut = new QPushButton(QStringLiteral("Valeurs par défaut"), panel);
    cmdDéfaut->setToolTip(QStringLiteral("Réstaurer les valeures par défaut"));
    connect(cmdDéfaut, &QPushButton::clicked, this, [this] {
        OptionsBoxes boxes = Boxes();
        RestoreDefaultValues(boxes);
        Fill(boxes);
    });

    auto* options = new QGroupBox(QStringLiteral("Options"), panel);
    chkNumMesures = new QCheckBox(QStringLiteral("Afficher les numéros de mesures"), options);
    (new QVBoxLayout(options))->addWidget(chkNumMesures);

    auto* notation = new QGroupBox(QStringLiteral("Type de notation"), panel);
    optDiatonique = new QRadioButton(QStringLiteral("Tablatures pour diatonnique"), notation);
    optChromatique = new QRadioButton(QStringLiteral("Tablatures pour chromatique"), notation);
    auto* notationColumn = new QVBoxLayout(notation);
    notationColumn->addWidget(optDiatonique);
    notationColumn->addWidget(optChromatique);

    auto* column = new QVBoxLayout(panel);
    column->setSpacing(4);
    column->addWidget(margins);
    column->addWidget(formats);
    column->addWidget(cmdDéfaut, 0, Qt::AlignRight);
    column->addWidget(options);
    column->addWidget(notation);
    column->addStretch(1);
    return panel;
}

QWidget* fOptions::BuildFontsPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("fraPolices"));
    auto* column = new QVBoxLayout(panel);
    const std::array<QString, 3> captions{QStringLiteral("Titre"), QStringLiteral("Auteur et commentaire"),
                                          QStringLiteral("Harmonica utilisé")};
    for (int group = TitleGroup; group <= HarmoGroup; ++group) {
        auto* frame = new QGroupBox(captions[group], panel);
        auto* grid = new QGridLayout(frame);
        txtPolice[group] = new QLineEdit(frame);
        cboTaille[group] = ChoiceBox(frame, FontSizeChoices());
        cboTaille[group]->setFixedWidth(60);
        cmdModifier[group] = new QPushButton(QStringLiteral("Modifier"), frame);
        grid->addWidget(new QLabel(QStringLiteral("Police :"), frame), 0, 0);
        grid->addWidget(txtPolice[group], 0, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Taille :"), frame), 1, 0);
        grid->addWidget(cboTaille[group], 1, 1);
        grid->addWidget(cmdModifier[group], 1, 2, Qt::AlignRight);
        grid->setColumnStretch(2, 1);
        connect(cmdModifier[group], &QPushButton::clicked, this,
                [this, group] { Modifier(static_cast<FontGroup>(group)); });
        column->addWidget(frame);
    }
    column->addStretch(1);
    return panel;
}

QWidget* fOptions::BuildColoursPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("fraCouleurs"));
    auto* grid = new QGridLayout(panel);
    const std::array<QString, 8> captions{
        QStringLiteral("Titre :"),
        QStringLiteral("Auteur et commentaires :"),
        QStringLiteral("Harmonica utilisé :"),
        QStringLiteral("Chiffre des tablatures :"),
        QStringLiteral("Flèches des tablatures :"),
        QStringLiteral("Effets :"),
        QStringLiteral("Accords et texte :"),
        QStringLiteral("Numérotaion des mesures :"),
    };
    for (int box = 0; box < static_cast<int>(picCouleur.size()); ++box) {
        picCouleur[box] = new ColourBox(panel);
        picCouleur[box]->setObjectName(QStringLiteral("picCouleur%1").arg(box));
        picCouleur[box]->Clicked = [this, box] { ChooseColour(box); };
        grid->addWidget(new QLabel(captions[box], panel), box, 0);
        grid->addWidget(picCouleur[box], box, 1);
    }
    grid->setRowStretch(static_cast<int>(picCouleur.size()), 1);
    grid->setColumnStretch(2, 1);
    return panel;
}

QWidget* fOptions::BuildMidiPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("fraMidi"));

    auto* instruments = new QGroupBox(QStringLiteral("Instruments :"), panel);
    auto* instrumentColumn = new QVBoxLayout(instruments);
    cboPrincipal = ChoiceBox(instruments, InstrumentList());
    cboAccomp = ChoiceBox(instruments, InstrumentList());
    instrumentColumn->addWidget(new QLabel(QStringLiteral("Piste principale :"), instruments));
    instrumentColumn->addWidget(cboPrincipal);
    instrumentColumn->addWidget(new QLabel(QStringLiteral("Accompagnement :"), instruments));
    instrumentColumn->addWidget(cboAccomp);

    auto* volumes = new QGroupBox(QStringLiteral("Volumes"), panel);
    auto* volumeColumn = new QVBoxLayout(volumes);
    sldPrincipal = VolumeSlider(volumes, QStringLiteral("Volume de la piste principale"));
    sldAccomp = VolumeSlider(volumes, QStringLiteral("Volume de l'accompagnement"));
    volumeColumn->addWidget(new QLabel(QStringLiteral("Piste principale :"), volumes));
    volumeColumn->addWidget(sldPrincipal);
    volumeColumn->addWidget(new QLabel(QStringLiteral("Accompagnement :"), volumes));
    volumeColumn->addWidget(sldAccomp);

    auto* column = new QVBoxLayout(panel);
    column->addWidget(instruments);
    column->addWidget(volumes);
    column->addStretch(1);
    return panel;
}

void fOptions::Fill(const OptionsBoxes& boxes) {
    for (int group = TitleGroup; group <= HarmoGroup; ++group) {
        txtPolice[group]->setText(boxes.FontName[group]);
        cboTaille[group]->setCurrentText(boxes.FontSize[group]);
    }
    for (int box = 0; box < static_cast<int>(picCouleur.size()); ++box)
        picCouleur[box]->SetColour(boxes.Colour[box]);
    txtMargeGauche->setText(boxes.LeftMargin);
    txtMargeDroite->setText(boxes.RightMargin);
    txtMargeHaut->setText(boxes.TopMargin);
    txtMargeBas->setText(boxes.BottomMargin);
    txtLargeur->setText(boxes.BeatWidth);
    txtHauteur->setText(boxes.LineHeight);
    chkNumMesures->setChecked(boxes.ShowBarNumbers);
    optDiatonique->setChecked(boxes.NotationType != 2);
    optChromatique->setChecked(boxes.NotationType == 2);
    repaintOnChange_ = boxes.RepaintOnChange;
    cboPrincipal->setCurrentText(boxes.MainInstrument);
    cboAccomp->setCurrentText(boxes.AccInstrument);
    sldPrincipal->setValue(boxes.MainVolume);
    sldAccomp->setValue(boxes.AccVolume);
}

OptionsBoxes fOptions::Boxes() const {
    OptionsBoxes boxes;
    for (int group = TitleGroup; group <= HarmoGroup; ++group) {
        boxes.FontName[group] = txtPolice[group]->text();
        boxes.FontSize[group] = cboTaille[group]->currentText();
    }
    for (int box = 0; box < static_cast<int>(picCouleur.size()); ++box)
        boxes.Colour[box] = picCouleur[box]->Colour();
    boxes.LeftMargin = txtMargeGauche->text();
    boxes.RightMargin = txtMargeDroite->text();
    boxes.TopMargin = txtMargeHaut->text();
    boxes.BottomMargin = txtMargeBas->text();
    boxes.BeatWidth = txtLargeur->text();
    boxes.LineHeight = txtHauteur->text();
    boxes.ShowBarNumbers = chkNumMesures->isChecked();
    boxes.NotationType = optChromatique->isChecked() ? 2 : 1;
    boxes.RepaintOnChange = repaintOnChange_;
    boxes.MainInstrument = cboPrincipal->currentText();
    boxes.AccInstrument = cboAccomp->currentText();
    boxes.MainVolume = sldPrincipal->value();
    boxes.AccVolume = sldAccomp->value();
    return boxes;
}

void fOptions::Open() {
    Fill(OptionsOpened(scope_));
    ShowCentred();
}

void fOptions::Valider() {
    OptionsBoxes boxes = Boxes();
    // The refusal's message comes before the wait pointer.
    const std::optional<int16_t> lineHeight = CheckLineHeight(scope_, boxes);
    if (!lineHeight) {
        txtHauteur->setText(boxes.LineHeight);
        return;
    }
    const WaitPointer wait;
    ApplyOptions(scope_, boxes, *lineHeight);
    validated_ = true;
    CloseFromButton();
}

void fOptions::Modifier(FontGroup group) {
    OptionsBoxes boxes = Boxes();
    ModifierFont(scope_, boxes, group);
    txtPolice[group]->setText(boxes.FontName[group]);
    cboTaille[group]->setCurrentText(boxes.FontSize[group]);
    picCouleur[group]->SetColour(boxes.Colour[group]);
}

void fOptions::ChooseColour(int box) {
    OptionsBoxes boxes = Boxes();
    if (ChooseBoxColour(scope_, boxes, box))
        picCouleur[box]->SetColour(boxes.Colour[box]);
}

void fOptions::Closed(bool) {
    if (validated_)
        OptionsValidated(scope_);
    else
        OptionsCancelled(scope_);
}

fOptions* OpenOptionsWindow(OptionsScope& scope, QWidget* mainWindow) {
    if (auto* open = FindOpenWindow<fOptions>(mainWindow, QStringLiteral("fOptions"))) {
        open->ShowCentred();
        return open;
    }
    auto* window = new fOptions(scope, mainWindow);
    window->Open();
    return window;
}

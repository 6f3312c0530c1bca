// Brisforge's main window mCreaMod.
#include "brisforge/ui/forge_window.h"

#include "brisforge/forge_commands.h"
#include "brisforge/note_values.h"
#include "brisforge/tuning_layout.h"
#include "brisforge/ui/harmonica_view.h"
#include "brisforge/ui/note_label.h"
#include "brisforge/ui/twips.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace brisforge {

namespace {

constexpr int kDesignWidth = 5310;
constexpr int kClientHeight = 4455;
constexpr int kDrawingTop = 1680;
constexpr int kDrawingHeight = 2175;
constexpr int kButtonTop = 3960;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 45;

const QStringList kKeys = {"G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "F#"};

QLabel* Caption(const QString& text, QWidget* parent, int y) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(Px(240), Px(y), Px(1560), Px(300));
    return label;
}

} // namespace

ForgeWindow::ForgeWindow(ForgeServices& services, NoteChooser& chooser, QStringList arguments,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services), chooser_(chooser), arguments_(std::move(arguments)), widthTwips_(kDesignWidth) {
    setObjectName("mCreaMod");
    setWindowTitle("Création d'un modèle d'harmonica");
    setFixedSize(Px(widthTwips_), Px(kClientHeight));
    // The small dialog font the window was laid out for.
    QFont small("Arial");
    small.setPixelSize(11);
    setFont(small);
    BuildProperties();

    pctHarmo_ = new HarmonicaView(this);
    pctHarmo_->setGeometry(Px(120), Px(kDrawingTop), Px(6855), Px(kDrawingHeight));
    connect(pctHarmo_, &HarmonicaView::DrawingClicked, this, &ForgeWindow::DrawTuning);
    connect(pctHarmo_, &HarmonicaView::NoteClicked, this, &ForgeWindow::EditNote);

    BuildButtons();
    DrawTuning();
    QTimer::singleShot(10, this, &ForgeWindow::ReadCommandLine);
}

void ForgeWindow::BuildProperties() {
    properties_ = new QGroupBox("Propriétés de l'harmonica :", this);
    properties_->setGeometry(Px(120), Px(120), Px(kMinimumWindowWidth - 240), Px(1455));
    Caption("Type d'accordage :", properties_, 330);
    Caption("Tonalité :", properties_, 735);
    Caption("Nombre de trous :", properties_, 1140);

    txtAccordage_ = new QLineEdit(properties_);
    txtAccordage_->setObjectName("txtAccordage");
    txtAccordage_->setGeometry(Px(1860), Px(330), Px(3090), Px(300));

    cmbTona_ = new QComboBox(properties_);
    cmbTona_->setObjectName("cmbTona");
    cmbTona_->addItems(kKeys);
    cmbTona_->setCurrentText("C");
    cmbTona_->setGeometry(Px(1860), Px(735), Px(1200), Px(315));
    cmbTona_->installEventFilter(this);
    connect(cmbTona_, &QComboBox::currentTextChanged, this, &ForgeWindow::DrawTuning);
    connect(cmbTona_, &QComboBox::activated, this, &ForgeWindow::DrawTuning);

    txtNbTrous_ = new QLineEdit("10", properties_);
    txtNbTrous_->setObjectName("txtNbTrous");
    txtNbTrous_->setGeometry(Px(1860), Px(1140), Px(600), Px(300));
    connect(txtNbTrous_, &QLineEdit::textChanged, this, &ForgeWindow::DrawTuning);
}

void ForgeWindow::BuildButtons() {
    const QStringList texts = {"Nouveau", "Ouvrir", "Enregistrer", "Aide/Conseils", "Fermer"};
    for (const QString& text : texts) {
        auto* button = new QPushButton(text, this);
        buttons_.append(button);
    }
    Button("Aide/Conseils").setToolTip("Lire le fichier d'aide");
    connect(&Button("Nouveau"), &QPushButton::clicked, this, [this] {
        NewTuning(state_);
        DrawTuning();
    });
    connect(&Button("Ouvrir"), &QPushButton::clicked, this, &ForgeWindow::OpenFile);
    connect(&Button("Enregistrer"), &QPushButton::clicked, this,
            [this] { SaveTuningCommand(state_, services_, txtAccordage_->text()); });
    connect(&Button("Aide/Conseils"), &QPushButton::clicked, this, &ForgeWindow::ShowHelp);
    connect(&Button("Fermer"), &QPushButton::clicked, this, &QWidget::close);
    PlaceButtons();
}

QPushButton& ForgeWindow::Button(const QString& text) {
    for (QPushButton* button : buttons_) {
        if (button->text() == text) {
            return *button;
        }
    }
    Q_ASSERT_X(false, "ForgeWindow::Button", "no such button");
    return *buttons_.front();
}

// The buttons share the bottom of the window, whatever width the drawing gave it.
void ForgeWindow::PlaceButtons() {
    const int count = int(buttons_.size());
    const int width = (widthTwips_ - 240 - kButtonGap * (count - 1)) / count;
    for (int i = 0; i < count; ++i) {
        buttons_[i]->setGeometry(Px(120 + i * (width + kButtonGap)), Px(kButtonTop), Px(width),
                                 Px(kButtonHeight));
    }
}

void ForgeWindow::DrawTuning() {
    const int holes = HoleCountFromText(txtNbTrous_->text());
    const QString key = cmbTona_->currentText();
    pctHarmo_->SetHoleCount(holes);
    for (int hole = 1; hole <= kTuningHoles; ++hole) {
        for (int note = 1; note <= kNotesPerHole; ++note) {
            NoteLabel& label = pctHarmo_->Label(hole, note);
            if (hole > holes) {
                label.hide();
                continue;
            }
            label.setText(NoteLabelText(state_.TuningTable.At(hole, note), key));
            label.setGeometry(Px(LabelX(hole)), Px(LabelY(note)), Px(kLabelWidth), Px(kLabelHeight));
            label.show();
        }
    }
    const int drawingWidth = DrawingWidth(holes);
    pctHarmo_->resize(Px(drawingWidth), Px(kDrawingHeight));
    const int windowWidth = WindowWidthAround(widthTwips_, drawingWidth);
    if (windowWidth != widthTwips_) {
        widthTwips_ = windowWidth;
        setFixedSize(Px(widthTwips_), Px(kClientHeight));
        PlaceButtons();
    }
}

void ForgeWindow::ReadCommandLine() {
    const QString name = OpenFromCommandLine(state_, services_, arguments_);
    if (!name.isEmpty()) {
        txtAccordage_->setText(name);
        DrawTuning();
    }
}

void ForgeWindow::EditNote(int hole, int note) {
    EditTuningNote(state_, chooser_, cmbTona_->currentText(), hole, note);
    DrawTuning();
}

void ForgeWindow::OpenFile() {
    const QString name = OpenTuning(state_, services_);
    if (!name.isEmpty()) {
        txtAccordage_->setText(name);
        DrawTuning();
    }
}

void ForgeWindow::ShowHelp() {
    // A missing page or browser is not reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(services_.programFolder + "/Aide/brisforge.htm"));
}

bool ForgeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbTona_ && event->type() == QEvent::FocusOut) {
        DrawTuning();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brisforge

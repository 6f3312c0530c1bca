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
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace brisforge {

namespace {

constexpr int kDesignWidth = 5310;
constexpr int kClientHeight = 4455;
constexpr int kDrawingTop = 1680;
constexpr int kDrawingHeight = 2175;
constexpr int kButtonTop = 3960;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 45;
// Room a button keeps around its text, in pixels.
constexpr int kButtonPadding = 20;

const QStringList kKeys = {"G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "F#"};

QLabel* Caption(const QString& text, QWidget* parent, int y, double scale) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(Px(240, scale), Px(y, scale), Px(1650, scale), Px(300, scale));
    return label;
}

} // namespace

ForgeWindow::ForgeWindow(ForgeServices& services, NoteChooser& chooser, QStringList arguments,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services), chooser_(chooser), arguments_(std::move(arguments)), scale_(FontScale(font())),
      widthTwips_(kDesignWidth) {
    setObjectName("mCreaMod");
    setWindowTitle("Création d'un modèle d'harmonica");
    setFixedSize(Px(widthTwips_), Px(kClientHeight));
    BuildProperties();

    pctHarmo_ = new HarmonicaView(this, scale_);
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
    Caption("Type d'accordage :", properties_, 330, scale_);
    Caption("Tonalité :", properties_, 735, scale_);
    Caption("Nombre de trous :", properties_, 1140, scale_);

    txtAccordage_ = new QLineEdit(properties_);
    txtAccordage_->setObjectName("txtAccordage");
    txtAccordage_->setGeometry(Px(1920), Px(330), Px(3090), Px(300));

    cmbTona_ = new QComboBox(properties_);
    cmbTona_->setObjectName("cmbTona");
    cmbTona_->addItems(kKeys);
    cmbTona_->setCurrentText("C");
    cmbTona_->setGeometry(Px(1920), Px(735), Px(1200), Px(315));
    cmbTona_->installEventFilter(this);
    connect(cmbTona_, &QComboBox::currentTextChanged, this, &ForgeWindow::DrawTuning);
    connect(cmbTona_, &QComboBox::activated, this, &ForgeWindow::DrawTuning);

    txtNbTrous_ = new QLineEdit("10", properties_);
    txtNbTrous_->setObjectName("txtNbTrous");
    txtNbTrous_->setGeometry(Px(1920), Px(1140), Px(600), Px(300));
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
    // The buttons share one width, enough for the longest text.
    const QFontMetrics metrics(font());
    for (const QPushButton* button : buttons_) {
        buttonWidthTwips_ = std::max(
            buttonWidthTwips_, Twips(metrics.horizontalAdvance(button->text()) + kButtonPadding, scale_));
    }
    widthTwips_ = std::max(widthTwips_, NarrowestWidth());
    PlaceButtons();
}

int ForgeWindow::NarrowestWidth() const {
    const int count = int(buttons_.size());
    const int buttons = 240 + count * buttonWidthTwips_ + (count - 1) * kButtonGap;
    // The caption shares the title bar with the window's icon and three buttons, each about a line high.
    const QFontMetrics metrics(font());
    const int caption = Twips(metrics.horizontalAdvance(windowTitle()) + 4 * (metrics.height() + 6), scale_);
    return std::max({kMinimumWindowWidth, buttons, caption});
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

// The buttons share the bottom of the window, whatever width the drawing gave it; the frame of the
// properties spans the window too.
void ForgeWindow::PlaceButtons() {
    setFixedSize(Px(widthTwips_), Px(kClientHeight));
    properties_->resize(Px(widthTwips_ - 240), properties_->height());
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
    const int windowWidth = std::max(WindowWidthAround(widthTwips_, drawingWidth), NarrowestWidth());
    if (windowWidth != widthTwips_) {
        widthTwips_ = windowWidth;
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

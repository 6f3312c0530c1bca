// The model creation wizard fCreaMod.
#include "models/ui/wizard_window.h"

#include "models/model.h"
#include "models/model_status.h"
#include "platform/paint/qpainter_surface.h"
#include "platform/qt/spin_scroll_bar.h"
#include "platform/qt/wait_for_answer.h"
#include "render/drawing_scope.h"
#include "render/glyphs.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Lets the user pick a tuning, a key, a hole count and a reference note, and builds a harmonica
// model from them. A change in one of the first three, or in the reference scroll bar, leads to
// Refresh, which reads the boxes, has the wizard's logic rework its state, then writes boxes,
// staff and tuning drawing back. A flag stops those writes from starting another refresh. The
// create button builds the model from the same state and closes the window; closing reports
// whether a model was built, and RunModelWizard waits for that.
constexpr int kWizardWidth = 5325;
constexpr int kWizardHeight = 5535;
constexpr int kHarmoHeight = 2175;
// The order shown to the user starts at G. The key's offset is looked up by its text, not by its
// row here, so the order can differ from the one used for transposing.
const QStringList kKeyList = {"G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "F#"};

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

// The harmonica's pictures: the ends as rounded covers, a hole as a cell with its opening.
void PaintEnd(QPainter& painter, int x) {
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRoundedRect(QRectF(x, 700, 320, 520), 60, 60);
}

// The opening sits in the middle of the cell: 110 + 155 + 110 = 375 across and 150 + 180 + 150 =
// 480 down.
void PaintHole(QPainter& painter, int x) {
    painter.setBrush(QColor(205, 205, 215));
    painter.drawRect(QRectF(x, kHolePictureTop, 375, 480));
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRect(QRectF(x + 110, kHolePictureTop + 150, 155, 180));
}

} // namespace

TuningView::TuningView(QWidget* parent) : QWidget(parent) {
    static const std::array<const char*, kTuningNotesPerHole> names = {"lblSbb", "lblSb", "lblS",
                                                                       "lblA",   "lblAb", "lblAbb"};
    for (int note = 0; note < kTuningNotesPerHole; ++note)
        for (QLabel*& label : labels_[note]) {
            // `label` is a reference into labels_, so this assignment fills the array. Labels are
            // made once for every hole, and SetDrawing then only moves, shows or hides them.
            label = new QLabel(this);
            label->setObjectName(QString::fromLatin1(names[note]));
            label->hide();
        }
}

// The hole's index goes straight into labels_, so a drawing may hold at most kTuningHoleCount
// holes. Hiding all labels first clears those left over when the hole count drops.
void TuningView::SetDrawing(const TuningDrawing& drawing) {
    drawing_ = drawing;
    resize(TwipsToPixels(drawing.boxWidth), TwipsToPixels(kHarmoHeight));
    for (auto& row : labels_)
        for (QLabel* label : row)
            label->hide();
    for (std::size_t hole = 0; hole < drawing.holes.size(); ++hole)
        for (int note = 0; note < kTuningNotesPerHole; ++note) {
            const TuningLabel& place = drawing.holes[hole].labels[note];
            QLabel* label = labels_[note][hole];
            label->setText(place.text);
            label->setGeometry(TwipsRect(place.left, place.top, 300, 240));
            label->show();
        }
    update();
}

void TuningView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Positions are in twips, 15 to a pixel: a hole 375 wide is painted 25 pixels wide.
    painter.scale(1.0 / 15, 1.0 / 15);
    QPen pen(Qt::black);
    // A cosmetic pen ignores the scale; otherwise the outline would shrink to a fifteenth of a
    // pixel.
    pen.setCosmetic(true);
    painter.setPen(pen);
    PaintEnd(painter, drawing_.leftEndX);
    for (const TuningHoleDrawing& hole : drawing_.holes)
        PaintHole(painter, hole.x);
    PaintEnd(painter, drawing_.rightEndX);
}

void TuningView::mousePressEvent(QMouseEvent*) {
    emit Clicked();
}

ReferenceStaff::ReferenceStaff(DrawingScope scope, QWidget* parent) : QWidget(parent), scope_(scope) {}

void ReferenceStaff::SetReference(int R) {
    R_ = R;
    update();
}

void ReferenceStaff::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The note of index R stands at 880 - 60 R: the seventeen notes, ledger space included, are drawn at
    // a smaller scale so that all fit the picture.
    constexpr double kScale = 0.6;
    // This shift comes before the scale, so it stays a full 4 pixels. It makes room at the top for
    // the highest note: index 16 gives 880 - 960 = -80, above the edge.
    painter.translate(0, 60 / 15.0);
    painter.scale(kScale, kScale);
    // The size is divided by the scale so that, once shrunk, the surface covers the whole widget
    // again.
    QPainterSurface surface(painter, QSizeF(width() / kScale, height() / kScale),
                            QPainterSurface::kScreenUnitTwips, devicePixelRatioF() * kScale);
    surface.SetForeColor(kBlack);
    surface.SetPenWidth(1);
    // The five lines of the staff, index 12 (top line) down to index 4 (bottom line).
    for (int s = 4; s <= 12; s += 2) {
        // Index 12 gives 160 and index 4 gives 640, so the lines are 120 apart and a note between
        // two lines falls halfway.
        const int y = ReferenceNoteY(s);
        surface.Line(200, y, 1200, y);
    }
    DrawQuarter(scope_, surface, 700, ReferenceNoteY(R_), false);
}

fCreaMod::fCreaMod(ModelWizardScope scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Création d'un modèle d'harmonica"), kWizardWidth, kWizardHeight,
                  false, true),
      scope_(scope) {
    setObjectName(QStringLiteral("fCreaMod"));
    BuildProperties();
    pctHarmo = new TuningView(this);
    pctHarmo->setObjectName(QStringLiteral("pctHarmo"));
    pctHarmo->setGeometry(TwipsRect(120, 1680, 6855, kHarmoHeight));
    connect(pctHarmo, &TuningView::Clicked, this, &fCreaMod::Refresh);
    BuildReference();
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setGeometry(TwipsRect(1560, 5040, 1575, 375));
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    cmdCreer = new QPushButton(QStringLiteral("Créer le modèle"), this);
    cmdCreer->setGeometry(TwipsRect(3240, 5040, 1935, 375));
    connect(cmdCreer, &QPushButton::clicked, this, &fCreaMod::CreateModel);
    SetDefaultButton(cmdCreer);
    SetCancelButton(cmdAnnuler);
}

void fCreaMod::BuildProperties() {
    auto* frame = new QGroupBox(QStringLiteral("Propriétés de l'harmonica :"), this);
    frame->setGeometry(TwipsRect(120, 120, 5055, 1440));
    AddLabel(frame, QStringLiteral("Type d'accordage :"), TwipsRect(120, 330, 1800, 300));
    cmbAccordage = new QComboBox(frame);
    cmbAccordage->setObjectName(QStringLiteral("cmbAccordage"));
    cmbAccordage->setGeometry(TwipsRect(2040, 300, 2880, 330));
    AddLabel(frame, QStringLiteral("Tonalité :"), TwipsRect(120, 690, 1800, 300));
    cmbTona = new QComboBox(frame);
    cmbTona->setObjectName(QStringLiteral("cmbTona"));
    cmbTona->addItems(kKeyList);
    // Adding items to an empty box selects the first one, here G. Clearing the selection lets the
    // first refresh put C instead.
    cmbTona->setCurrentIndex(-1);
    cmbTona->setGeometry(TwipsRect(2040, 660, 1200, 330));
    AddLabel(frame, QStringLiteral("Nombre de trous :"), TwipsRect(120, 1050, 1800, 300));
    txtNbTrous = new QLineEdit(QStringLiteral("10"), frame);
    txtNbTrous->setObjectName(QStringLiteral("txtNbTrous"));
    txtNbTrous->setGeometry(TwipsRect(2040, 1020, 1200, 330));
    for (QComboBox* box : {cmbAccordage, cmbTona}) {
        connect(box, &QComboBox::currentIndexChanged, this, &fCreaMod::Refresh);
        // activated also fires when the user picks the entry already shown, which
        // currentIndexChanged does not report.
        connect(box, &QComboBox::activated, this, &fCreaMod::Refresh);
        box->installEventFilter(this);
    }
    connect(txtNbTrous, &QLineEdit::textChanged, this, &fCreaMod::Refresh);
}

void fCreaMod::BuildReference() {
    auto* frame = new QGroupBox(QStringLiteral("Note de référence :"), this);
    frame->setGeometry(TwipsRect(120, 4080, 5055, 900));
    pctNRefer = new ReferenceStaff(scope_.drawing, frame);
    pctNRefer->setObjectName(QStringLiteral("pctNRefer"));
    pctNRefer->setGeometry(TwipsRect(120, 240, 1380, 600));
    // Up raises the note.
    scrNRefer = new SpinScrollBar(frame);
    scrNRefer->setObjectName(QStringLiteral("scrNRefer"));
    scrNRefer->setRange(0, kReferenceTop);
    // Set before the connection below, so no refresh runs while the window is still being built.
    scrNRefer->setValue(8);
    scrNRefer->setGeometry(TwipsRect(1560, 240, 255, 600));
    connect(scrNRefer, &QScrollBar::valueChanged, this, &fCreaMod::Refresh);
    lblNRefer = new QLabel(frame);
    lblNRefer->setObjectName(QStringLiteral("lblNRefer"));
    lblNRefer->setGeometry(TwipsRect(1920, 390, 300, 300));
    AddLabel(frame, QStringLiteral("="), TwipsRect(2280, 390, 200, 300));
    // This box is left unconnected on purpose of the refresh cycle: a refresh rebuilds its list
    // and clears the choice, so reacting to a choice here would wipe it out.
    cmbNoteRefer = new QComboBox(frame);
    cmbNoteRefer->setObjectName(QStringLiteral("cmbNoteRefer"));
    cmbNoteRefer->setGeometry(TwipsRect(2520, 360, 2400, 330));
}

void fCreaMod::Open() {
    tunings_ = ListTunings(ModelFolder(scope_.programFolder));
    // Filling the box selects its first entry and signals a change; the flag holds back the
    // refresh until the window is shown.
    refreshing_ = true;
    cmbAccordage->addItems(tunings_);
    cmbAccordage->setCurrentIndex(-1);
    refreshing_ = false;
    scope_.core.EditFocus = false;
    show();
    raise();
    activateWindow();
    Refresh();
}

WizardBoxes fCreaMod::Boxes() const {
    WizardBoxes boxes;
    boxes.accordageList = tunings_;
    boxes.cmbAccordage = cmbAccordage->currentText();
    boxes.cmbTona = cmbTona->currentText();
    boxes.txtNbTrous = txtNbTrous->text();
    boxes.scrNRefer = scrNRefer->value();
    boxes.cmbNoteRefer = cmbNoteRefer->currentText();
    return boxes;
}

// Runs only inside Refresh, with the flag set, since setting these boxes sends the signals that
// call Refresh. A text missing from its list gives -1 and leaves the box empty.
void fCreaMod::ShowBoxes(const WizardBoxes& boxes) {
    cmbAccordage->setCurrentIndex(cmbAccordage->findText(boxes.cmbAccordage));
    cmbTona->setCurrentIndex(cmbTona->findText(boxes.cmbTona));
    lblNRefer->setText(NoteLetter(state_.R));
    pctNRefer->SetReference(state_.R);
    cmbNoteRefer->clear();
    cmbNoteRefer->addItems(state_.referenceTexts);
    // No reference is preselected: the user has to pick one, and BuildModel refuses an empty box.
    cmbNoteRefer->setCurrentIndex(-1);
}

void fCreaMod::Refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    WizardBoxes boxes = Boxes();
    // Works on the copy in `boxes` and fills its empty fields, such as C for a missing key;
    // ShowBoxes then puts these on screen.
    RefreshWizard(state_, boxes, scope_.programFolder, scope_.prompts);
    ShowBoxes(boxes);
    ApplyDrawing();
    refreshing_ = false;
}

void fCreaMod::ApplyDrawing() {
    const TuningDrawing drawing =
        DrawTuning(state_.TuningTable, WizardHoleCount(txtNbTrous->text()), width() * 15);
    pctHarmo->SetDrawing(drawing);
    setFixedWidth(TwipsToPixels(drawing.windowWidth));
}

bool fCreaMod::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == cmbAccordage || watched == cmbTona))
        Refresh();
    // The event is passed on in every case, so the box still handles its own loss of focus.
    return TiledWindow::eventFilter(watched, event);
}

void fCreaMod::CreateModel() {
    if (!BuildModel(scope_.model, state_, Boxes(), scope_.prompts))
        return;
    // Must be set before closing, because Closed reads it to tell a built model from a cancelled
    // wizard. A refused build returns above and leaves the wizard open.
    built_ = true;
    CloseFromButton();
}

// How the window was closed does not matter: without a built model it counts as cancelled.
void fCreaMod::Closed(bool) {
    scope_.core.SaveCancelled = !built_;
    scope_.core.EditFocus = false;
    ShowModelStatus(scope_.view, scope_.model);
}

void RunModelWizard(ModelWizardScope& scope, QWidget* mainWindow) {
    auto* wizard = new fCreaMod(scope, mainWindow);
    bool closed = false;
    // Set before Open so that no closing is missed. The lambda refers to a local variable, so this
    // function must not return while the window can still close.
    wizard->AfterClose = [&closed] { closed = true; };
    wizard->Open();
    WaitForAnswer(wizard, [&closed] { return closed; });
}

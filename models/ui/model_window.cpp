// The model window: selecting, editing and colouring the cells, and its buttons.
#include "models/ui/model_window.h"

#include "core/loose_value.h"
#include "core/main_view.h"
#include "editor/cursor_view.h"
#include "models/model.h"
#include "models/model_status.h"
#include "models/ui/model_grid_boxes.h"
#include "platform/qt/font_scale.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

const std::array<QString, 17> kColumnNames = {
    QStringLiteral("La"), QStringLiteral("Si"),  QStringLiteral("Do"),  QStringLiteral("Re"),
    QStringLiteral("Mi"), QStringLiteral("Fa"),  QStringLiteral("Sol"), QStringLiteral("La"),
    QStringLiteral("Si"), QStringLiteral("Do"),  QStringLiteral("Re"),  QStringLiteral("Mi"),
    QStringLiteral("Fa"), QStringLiteral("Sol"), QStringLiteral("La"),  QStringLiteral("Si"),
    QStringLiteral("Do")};

// Wide enough for holes such as "3-4" at the window's font, leaving a gap to the next column.
constexpr int kCellWidth = 390;
constexpr int kWindowWidth = 8160;
constexpr int kWindowHeight = 6180;

// The y of each row band's holes box and arrow box.
constexpr std::array<int, 3> kHolesY = {2205, 3045, 3885};
constexpr std::array<int, 3> kArrowY = {2520, 3360, 4200};
const std::array<QString, 3> kRowNames = {QStringLiteral("txtBécar"), QStringLiteral("txtDièse"),
                                          QStringLiteral("txtBémol")};
const std::array<QString, 3> kArrowNames = {QStringLiteral("pctBécar"), QStringLiteral("pctDièse"),
                                            QStringLiteral("pctBémol")};

int ColumnX(int note) {
    return 840 + 420 * note;
}

// Empty and texts that are no number count as 0.
int CellInt(const QString& cell) {
    return TextToInt(cell).value_or(0);
}

QLabel* BoldLabel(const QString& text, QWidget* parent, const QRect& place) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

QLineEdit* Box(QWidget* parent, const QString& name, const QString& tip, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setGeometry(place);
    return box;
}

} // namespace

const QColor fModèles::kSelectedColor = QColor(192, 255, 255);
const QColor fModèles::kBendColor = QColor(255, 224, 192);

fModèles::fModèles(ModelWindowScope scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Modèle d'harmonica"), kWindowWidth, kWindowHeight, false, true),
      scope_(scope), scale_(FontScale(font())) {
    setObjectName(QStringLiteral("fModèles"));
    setFixedSize(Px(kWindowWidth), Px(kWindowHeight));
    scope_.open.core.EditFocus = false;
    BuildGrid();
    BuildBoxes();
    BuildButtons();
    loadTimer_ = new QTimer(this);
    loadTimer_->setSingleShot(true);
    loadTimer_->setInterval(100);
    connect(loadTimer_, &QTimer::timeout, this, [this] { FinishLoading(); });
    loadTimer_->start();
}

void fModèles::BuildGrid() {
    auto* staff = new StaffPicture(this, scale_);
    staff->setGeometry(TwipsRect(120, 120, 7920, 1575));
    for (int row = 0; row < 3; ++row) {
        auto* sign = new SignPicture(row + 1, this, scale_);
        sign->setGeometry(TwipsRect(210, kHolesY[row] - 60, 450, 720));
    }
    for (int note = 0; note < kModelShownNotes; ++note) {
        lblNote[note] = new QLabel(kColumnNames[note], this);
        lblNote[note]->setAlignment(Qt::AlignCenter);
        lblNote[note]->setGeometry(TwipsRect(ColumnX(note) - 45, 1785, 420, 285));
        for (int row = 0; row < 3; ++row) {
            QLineEdit* box =
                Box(this, kRowNames[row], QString(), TwipsRect(ColumnX(note), kHolesY[row], kCellWidth, 285));
            box->setAlignment(Qt::AlignCenter);
            box->setAutoFillBackground(true);
            box->installEventFilter(this);
            connect(box, &QLineEdit::textEdited, this,
                    [this, note, row](const QString& text) { HolesEdited(note, row + 1, text); });
            holes_[row][note] = box;
            auto* arrow = new ArrowBox(scope_.drawing, this, scale_);
            arrow->setObjectName(kArrowNames[row]);
            arrow->setGeometry(TwipsRect(ColumnX(note), kArrowY[row], kCellWidth, 330));
            arrow->setFocusPolicy(Qt::ClickFocus);
            arrow->installEventFilter(this);
            arrow->Clicked = [this, note, row] { ArrowClicked(note, row + 1); };
            arrows_[row][note] = arrow;
        }
    }
}

void fModèles::BuildBoxes() {
    BoldLabel(QStringLiteral("Nom du modèle d'harmonica :"), this, TwipsRect(240, 4740, 3060, 285));
    txtNom = Box(this, QStringLiteral("txtNom"), QStringLiteral("Nom du modèle"),
                 TwipsRect(3330, 4710, 1800, 285));
    BoldLabel(QStringLiteral("Tonalité :"), this, TwipsRect(5200, 4740, 1000, 285));
    txtTonalité = Box(this, QStringLiteral("txtTonalité"), QStringLiteral("Tonalité de l'harmonica"),
                      TwipsRect(6240, 4710, 600, 285));
    BoldLabel(QStringLiteral("Nb de trous :"), this, TwipsRect(240, 5100, 1400, 285));
    txtNbTrous = Box(this, QStringLiteral("txtNbTrous"), QStringLiteral("Nombre de trous de l'harmonica"),
                     TwipsRect(1680, 5070, 600, 285));
    BoldLabel(QStringLiteral("Note en cours :"), this, TwipsRect(2460, 5100, 1650, 285));
    lblNom = new QLabel(this);
    lblNom->setGeometry(TwipsRect(4140, 5100, 500, 285));
    lblArm = new QLabel(this);
    lblArm->setToolTip(QStringLiteral("Note en cours"));
    lblArm->setGeometry(TwipsRect(4650, 5100, 800, 285));
    BoldLabel(QStringLiteral("Effet :"), this, TwipsRect(5460, 5100, 800, 285));
    chkTirer = new QCheckBox(QStringLiteral("Note tirée"), this);
    chkTirer->setToolTip(QStringLiteral("Tirer la note"));
    chkTirer->setGeometry(TwipsRect(6300, 5070, 1600, 315));
    connect(chkTirer, &QCheckBox::clicked, this, [this] { BendReleased(); });
    // The three boxes set the model's name, key and hole count at once, typed or filled.
    connect(txtNom, &QLineEdit::textChanged, this,
            [this](const QString& text) { scope_.open.model.ModelName = text; });
    connect(txtTonalité, &QLineEdit::textChanged, this,
            [this](const QString& text) { scope_.open.model.ModelKey = text; });
    connect(txtNbTrous, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const std::optional<int16_t> holes = TextToInt(text))
            scope_.open.model.ModelHoles = *holes;
    });
}

void fModèles::BuildButtons() {
    // "Assistant de création" needs the widest button.
    constexpr std::array<int, 5> kLeft = {120, 1480, 2840, 4350, 6660};
    constexpr std::array<int, 5> kWidth = {1300, 1300, 1450, 2250, 1300};
    const auto button = [this, &kLeft, &kWidth](const QString& caption, const QString& tip, int index,
                                                void (fModèles::*command)()) {
        auto* b = new QPushButton(caption, this);
        b->setToolTip(tip);
        b->setGeometry(TwipsRect(kLeft[index], 5520, kWidth[index], 420));
        connect(b, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
        return b;
    };
    cmdNouveau =
        button(QStringLiteral("Nouveau"), QStringLiteral("Créer un nouveau modèle"), 0, &fModèles::Nouveau);
    cmdOuvrirModèle =
        button(QStringLiteral("Ouvrir"), QStringLiteral("Ouvrir un modèle existant"), 1, &fModèles::Ouvrir);
    cmdEnregistrer = button(QStringLiteral("Enregistrer"), QStringLiteral("Enregistrer ce modèle"), 2,
                            &fModèles::Enregistrer);
    cmdAssistant =
        button(QStringLiteral("Assistant de création"), QString(), 3, &fModèles::AssistantDeCréation);
    cmdFermer = button(QStringLiteral("Fermer"), QString(), 4, &fModèles::Fermer);
}

void fModèles::FinishLoading() {
    loadTimer_->stop();
    SelectModelCell(0, 1);
    RefreshModelGrid();
}

QColor fModèles::HolesBoxColor(int note, int row) const {
    return HolesBox(note, row)->palette().color(QPalette::Base);
}

void fModèles::SelectModelCell(int note, int row) {
    ModelState& model = scope_.open.model;
    model.ModelCellNote = static_cast<int16_t>(note);
    model.ModelCellRow = static_cast<int16_t>(row);
    const QColor background = palette().color(QPalette::Window);
    for (int r = 1; r <= 3; ++r)
        for (int i = 0; i < kModelShownNotes; ++i) {
            const QColor color = (i == note && r == row) ? kSelectedColor : background;
            QPalette boxPalette = HolesBox(i, r)->palette();
            boxPalette.setColor(QPalette::Base, color);
            HolesBox(i, r)->setPalette(boxPalette);
            ArrowBoxAt(i, r)->SetColor(color);
        }
    HolesBox(note, row)->setFocus();
    ShowCurrentNote(note, row);
}

void fModèles::RefreshModelGrid() {
    ModelState& model = scope_.open.model;
    filling_ = true;
    txtNom->setText(model.ModelName);
    txtTonalité->setText(model.ModelKey);
    txtNbTrous->setText(QString::number(model.ModelHoles));
    QString& bend = model.ModelTable[kBendField][model.ModelCellRow][model.ModelCellNote];
    if (bend.isEmpty())
        bend = QStringLiteral("0");
    chkTirer->setChecked(CellInt(bend) == 1);
    const QColor background = palette().color(QPalette::Window);
    for (int row = 1; row <= 3; ++row)
        for (int note = 0; note < kModelShownNotes; ++note) {
            ArrowBox* arrow = ArrowBoxAt(note, row);
            const bool selected = note == model.ModelCellNote && row == model.ModelCellRow;
            // A bend cleared since the last refresh gives its box back its selection colour.
            if (CellInt(model.ModelTable[kBendField][row][note]) == 1)
                arrow->SetColor(kBendColor);
            else
                arrow->SetColor(selected ? kSelectedColor : background);
            QLineEdit* box = HolesBox(note, row);
            const QString& holes = model.ModelTable[kHolesField][row][note];
            if (box->text() != holes)
                box->setText(holes);
            arrow->SetBreath(CellInt(model.ModelTable[kBreathField][row][note]));
        }
    filling_ = false;
}

void fModèles::HolesEdited(int note, int row, const QString& text) {
    if (filling_)
        return;
    scope_.open.model.ModelCellRow = static_cast<int16_t>(row);
    scope_.open.model.ModelCellNote = static_cast<int16_t>(note);
    scope_.open.model.ModelTable[kHolesField][row][note] = text;
    RefreshModelGrid();
}

void fModèles::ArrowClicked(int note, int row) {
    ModelState& model = scope_.open.model;
    model.ModelCellRow = static_cast<int16_t>(row);
    model.ModelCellNote = static_cast<int16_t>(note);
    QString& breath = model.ModelTable[kBreathField][row][note];
    const int value = CellInt(breath);
    breath = QString::number(value >= 2 || value < 0 ? 0 : value + 1);
    SelectModelCell(note, row);
    RefreshModelGrid();
}

void fModèles::BendReleased() {
    ModelState& model = scope_.open.model;
    QString& bend = model.ModelTable[kBendField][model.ModelCellRow][model.ModelCellNote];
    bend = CellInt(bend) == 0 ? QStringLiteral("1") : QStringLiteral("0");
    RefreshModelGrid();
}

void fModèles::MoveByKey(int key, int note, int row) {
    // Rows in their screen order, cyclically: natural, sharp, flat.
    switch (key) {
    case Qt::Key_Left:
        SelectModelCell(std::max(note - 1, 0), row);
        break;
    case Qt::Key_Right:
        SelectModelCell(std::min(note + 1, kModelShownNotes - 1), row);
        break;
    case Qt::Key_Up:
        SelectModelCell(note, row == 1 ? 3 : row - 1);
        break;
    case Qt::Key_Down:
        SelectModelCell(note, row == 3 ? 1 : row + 1);
        break;
    default:
        break;
    }
    RefreshModelGrid();
}

void fModèles::ShowCurrentNote(int note, int row) {
    lblNom->setText(kColumnNames[note]);
    lblArm->setText(row == 2 ? QStringLiteral("dièse") : row == 3 ? QStringLiteral("bémol") : QString());
}

bool fModèles::CellOf(QObject* box, int& note, int& row) const {
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < kModelShownNotes; ++i)
            if (holes_[r][i] == box || arrows_[r][i] == box) {
                note = i;
                row = r + 1;
                return true;
            }
    return false;
}

bool fModèles::eventFilter(QObject* watched, QEvent* event) {
    int note = 0;
    int row = 0;
    if (!CellOf(watched, note, row))
        return TiledWindow::eventFilter(watched, event);
    const bool holesBox = watched == HolesBox(note, row);
    switch (event->type()) {
    case QEvent::KeyRelease:
        MoveByKey(static_cast<QKeyEvent*>(event)->key(), note, row);
        break;
    case QEvent::MouseButtonPress:
        if (holesBox) {
            SelectModelCell(note, row);
            RefreshModelGrid();
        }
        break;
    case QEvent::FocusIn:
        if (holesBox)
            ShowCurrentNote(note, row);
        break;
    default:
        break;
    }
    return TiledWindow::eventFilter(watched, event);
}

void fModèles::Nouveau() {
    for (int note = 0; note < kModelShownNotes; ++note)
        for (int row = 1; row <= 3; ++row)
            for (int field = 1; field <= 3; ++field)
                scope_.open.model.ModelTable[field][row][note].clear();
    txtNom->setText(QString());
    txtNbTrous->setText(QStringLiteral("10"));
    txtTonalité->setText(QString());
    RefreshModelGrid();
}

void fModèles::Ouvrir() {
    if (!OpenModelFromDialog(scope_.open))
        return;
    RefreshModelGrid();
}

void fModèles::Enregistrer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text =
        ModelFileText(scope_.open.model, txtNom->text(), txtTonalité->text(), txtNbTrous->text());
    QApplication::restoreOverrideCursor();
    SaveModelFromDialog(scope_.save, text);
}

void fModèles::AssistantDeCréation() {
    if (!RunWizard)
        return;
    hide();
    RunWizard();
    show();
    RefreshModelGrid();
}

void fModèles::Fermer() {
    scope_.open.model.ModelName = txtNom->text();
    scope_.open.model.ModelKey = txtTonalité->text();
    if (const std::optional<int16_t> holes = TextToInt(txtNbTrous->text()))
        scope_.open.model.ModelHoles = *holes;
    CloseFromButton();
    scope_.open.view.RedrawScore();
}

void fModèles::Closed(bool) {
    ShowModelStatus(scope_.open.view, scope_.open.model);
    scope_.cursorView.StartBlinkTimer();
}

void fModèles::paintEvent(QPaintEvent* event) {
    TiledWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const int y : {2100, 2940, 3780, 4620})
        painter.drawLine(Px(105), Px(y), Px(7980), Px(y));
    for (const int x : {105, 735, 7980})
        painter.drawLine(Px(x), Px(2100), Px(x), Px(4620));
}

int fModèles::Px(int twips) const {
    return static_cast<int>(twips * scale_ / 15 + 0.5);
}

QRect fModèles::TwipsRect(int x, int y, int width, int height) const {
    return QRect(Px(x), Px(y), Px(width), Px(height));
}

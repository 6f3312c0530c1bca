// The signature dialog fSignature: its boxes, the two rows of key check boxes and its buttons.
#include "files/ui/signature_dialog.h"

#include "files/ui/key_picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 6165;
constexpr int kHeightTwips = 2640;

const std::array<const char*, 8> kSharpLetters = {"", "F", "C", "G", "D", "A", "E", "B"};
const std::array<const char*, 8> kFlatLetters = {"", "B", "E", "A", "D", "G", "C", "F"};

QComboBox* OfferBox(QWidget* parent, const QStringList& offered) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(offered);
    box->setMaximumWidth(64);
    return box;
}

} // namespace

fSignature::fSignature(RecordDialogScope& scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Signature"), kWidthTwips, kHeightTwips, false, true),
      scope_(scope) {
    setObjectName(QStringLiteral("fSignature"));
    txtSign1 = OfferBox(this, OfferedBeats());
    txtSign2 = OfferBox(this, OfferedUnits());
    txtNbCrA = OfferBox(this, OfferedStrongBeats());
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdValider = new QPushButton(QStringLiteral("Valider"), this);
    imgArmure = new KeyPicture(this);
    KeyPicture* picture = imgArmure;

    auto* time = new QVBoxLayout;
    time->addWidget(new QLabel(QStringLiteral("Signature :"), this));
    time->addWidget(txtSign1);
    time->addWidget(txtSign2);
    time->addStretch();

    auto* key = new QGridLayout;
    key->addWidget(new QLabel(QStringLiteral("Armure :"), this), 0, 0, 1, 7);
    key->addWidget(picture, 1, 0, 1, 7);
    for (int i = 1; i <= 7; ++i) {
        chkDièses[i] = new QCheckBox(this);
        chkDièses[i]->setToolTip(QString::fromLatin1(kSharpLetters[i]));
        chkBémol[i] = new QCheckBox(this);
        chkDièses[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        chkBémol[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        chkBémol[i]->setToolTip(QString::fromLatin1(kFlatLetters[i]));
        key->addWidget(chkDièses[i], 2, i - 1);
        key->addWidget(chkBémol[i], 3, i - 1);
        connect(chkDièses[i], &QCheckBox::clicked, this, [this, i, picture](bool on) {
            Tick(i, true, on);
            picture->Show(Boxes());
        });
        connect(chkBémol[i], &QCheckBox::clicked, this, [this, i, picture](bool on) {
            Tick(i, false, on);
            picture->Show(Boxes());
        });
    }

    auto* strong = new QHBoxLayout;
    strong->addWidget(new QLabel(QStringLiteral("Temps forts toutes les"), this));
    strong->addWidget(txtNbCrA);
    strong->addWidget(new QLabel(QStringLiteral("croches"), this));
    strong->addStretch();
    strong->addWidget(cmdAnnuler);
    strong->addWidget(cmdValider);

    auto* top = new QHBoxLayout;
    top->addLayout(time);
    top->addSpacing(20);
    top->addLayout(key);
    top->addStretch(1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(6, 4, 6, 4);
    all->setSpacing(2);
    key->setVerticalSpacing(0);
    key->setHorizontalSpacing(10);
    all->addLayout(top, 1);
    all->addLayout(strong);

    txtSign2->installEventFilter(this);
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    SetDefaultButton(cmdValider);
    SetCancelButton(cmdAnnuler);
    connect(cmdValider, &QPushButton::clicked, this, [this] {
        StoreSignature(scope_, Boxes());
        validated_ = true;
        CloseFromButton();
    });
}

void fSignature::Tick(int i, bool sharp, bool ticked) {
    SignatureBoxes boxes = Boxes();
    if (sharp) {
        TickSharp(boxes, i, ticked);
    } else {
        TickFlat(boxes, i, ticked);
    }
    chkDièses[i]->setChecked(boxes.Dièses[i]);
    chkBémol[i]->setChecked(boxes.Bémols[i]);
}

void fSignature::Fill(const SignatureBoxes& boxes) {
    for (int i = 1; i <= 7; ++i) {
        chkDièses[i]->setChecked(boxes.Dièses[i]);
        chkBémol[i]->setChecked(boxes.Bémols[i]);
    }
    txtSign1->setEditText(boxes.Sign1);
    txtSign2->setEditText(boxes.Sign2);
    txtNbCrA->setEditText(boxes.NbCrA);
    imgArmure->Show(boxes);
}

void fSignature::Open() {
    Fill(SignatureOpened(scope_));
    ShowCentred();
}

SignatureBoxes fSignature::Boxes() const {
    SignatureBoxes boxes;
    boxes.Sign1 = txtSign1->currentText();
    boxes.Sign2 = txtSign2->currentText();
    boxes.NbCrA = txtNbCrA->currentText();
    for (int i = 1; i <= 7; ++i) {
        boxes.Dièses[i] = chkDièses[i]->isChecked();
        boxes.Bémols[i] = chkBémol[i]->isChecked();
    }
    return boxes;
}

void fSignature::UnitBoxLeft() {
    txtNbCrA->setEditText(StrongBeatsForUnit(txtSign2->currentText(), txtNbCrA->currentText()));
}

void fSignature::Closed(bool) {
    SignatureClosed(scope_, validated_);
}

bool fSignature::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSign2 && event->type() == QEvent::FocusOut) {
        UnitBoxLeft();
    }
    return TiledWindow::eventFilter(watched, event);
}

fSignature* OpenSignatureWindow(RecordDialogScope& scope, QWidget* mainWindow) {
    if (auto* open = FindOpenWindow<fSignature>(mainWindow, QStringLiteral("fSignature"))) {
        open->ShowCentred();
        return open;
    }
    auto* window = new fSignature(scope, mainWindow);
    window->Open();
    return window;
}

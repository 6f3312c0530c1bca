// The chord dialog fAccord: its lists and check boxes, the chord they build and its commit.
#include "editor/ui/chord_dialog.h"

#include "editor/editor_scope.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 4200;
// The name labels stand left to right in the order of notes 1, 2, 3, 4, 6, 5.
constexpr std::array<int, 6> kLabelColumns = {0, 1, 2, 3, 5, 4};

QListWidget* ChoiceList(QWidget* parent, const QStringList& items) {
    auto* list = new QListWidget(parent);
    list->addItems(items);
    return list;
}

QCheckBox* AccidentalBox(QWidget* parent, const QString& caption, const QString& tip) {
    auto* box = new QCheckBox(caption, parent);
    if (!tip.isEmpty()) {
        box->setToolTip(tip);
    }
    return box;
}

// Ticking one box of a pair unticks the other.
void Exclusive(QCheckBox* ticked, QCheckBox* other) {
    if (ticked->isChecked()) {
        other->setChecked(false);
    }
}

QString CurrentText(const QListWidget* list, const QString& none) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : none;
}

} // namespace

fAccord::fAccord(EditorScope& scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Charger un accords"), kWidthTwips, kHeightTwips, false, false),
      scope_(scope) {
    setObjectName(QStringLiteral("fAccord"));
    optAdd = new QRadioButton(this);
    optDel = new QRadioButton(QStringLiteral("Supprimer l'accord en cours"), this);
    lstNote = ChoiceList(this, ChordRootLetters());
    chkDièse = AccidentalBox(this, QStringLiteral("#"), QStringLiteral("Dièse"));
    chkBémol = AccidentalBox(this, QStringLiteral("b"), QStringLiteral("Bémol"));
    lstPlus = ChoiceList(this, ChordQualities());
    Label3 = new QLabel(QStringLiteral("/"), this);
    lstBase = ChoiceList(this, ChordBassLetters());
    chkBaseD = AccidentalBox(this, QStringLiteral("#"), QString());
    chkBaseB = AccidentalBox(this, QStringLiteral("b"), QString());
    Label1 = new QLabel(QStringLiteral("Nom :"), this);
    txtNom = new QLineEdit(this);
    txtNom->setReadOnly(true);
    txtNom->setToolTip(QStringLiteral("Nom de l'accord"));
    for (int i = 0; i < 6; ++i) {
        lblNote[i] = new QLabel(this);
        lblNote[i]->setAlignment(Qt::AlignCenter);
        lblNote[i]->setMinimumWidth(24);
        txtNote[i] = new QLineEdit(this);
        txtNote[i]->hide();
    }
    cmdValider = new QPushButton(QStringLiteral("Valider"), this);
    cmdValider->setToolTip(QStringLiteral("Valider l'insertion de l'accord"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setToolTip(QStringLiteral("Annuler"));
    SetDefaultButton(cmdValider);
    SetCancelButton(cmdAnnuler);

    auto* root = new QVBoxLayout;
    root->addWidget(lstNote);
    auto* rootSigns = new QHBoxLayout;
    rootSigns->addWidget(chkDièse);
    rootSigns->addWidget(chkBémol);
    root->addLayout(rootSigns);
    auto* bass = new QVBoxLayout;
    bass->addWidget(lstBase);
    auto* bassSigns = new QHBoxLayout;
    bassSigns->addWidget(chkBaseD);
    bassSigns->addWidget(chkBaseB);
    bass->addLayout(bassSigns);
    auto* lists = new QHBoxLayout;
    lists->addLayout(root);
    lists->addWidget(lstPlus);
    lists->addWidget(Label3);
    lists->addLayout(bass);

    auto* name = new QHBoxLayout;
    name->addWidget(Label1);
    name->addWidget(txtNom);
    auto* notes = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        notes->addWidget(lblNote[i], 0, kLabelColumns[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAnnuler);
    buttons->addWidget(cmdValider);

    auto* all = new QVBoxLayout(this);
    all->addWidget(optAdd);
    all->addWidget(optDel);
    all->addLayout(lists, 1);
    all->addLayout(name);
    all->addLayout(notes);
    all->addLayout(buttons);

    for (QListWidget* list : {lstNote, lstPlus, lstBase}) {
        connect(list, &QListWidget::currentRowChanged, this, [this] { Refresh(); });
    }
    const auto pair = [this](QCheckBox* box, QCheckBox* other) {
        connect(box, &QCheckBox::clicked, this, [this, box, other] {
            Exclusive(box, other);
            Refresh();
        });
    };
    pair(chkDièse, chkBémol);
    pair(chkBémol, chkDièse);
    pair(chkBaseD, chkBaseB);
    pair(chkBaseB, chkBaseD);
    connect(cmdValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
}

void fAccord::Open() {
    ChordDialogOpened(scope_.core);
    const bool hasChord = CurrentNoteHasChord(scope_.score, scope_.errors);
    optAdd->setText(ChordAddCaption(hasChord));
    optDel->setEnabled(hasChord);
    optAdd->setChecked(true);
    lstPlus->setCurrentRow(static_cast<int>(ChordQualities().indexOf(QStringLiteral("M"))));
    lstNote->setCurrentRow(static_cast<int>(ChordRootLetters().indexOf(QStringLiteral("C"))));
    Refresh();
    ShowCentred();
}

ChordChoice fAccord::Choice() const {
    ChordChoice choice;
    choice.Root = CurrentText(lstNote, QString());
    choice.Sharp = chkDièse->isChecked();
    choice.Flat = chkBémol->isChecked();
    choice.Quality = CurrentText(lstPlus, QString());
    choice.Bass = CurrentText(lstBase, QStringLiteral(" "));
    choice.BassSharp = chkBaseD->isChecked();
    choice.BassFlat = chkBaseB->isChecked();
    return choice;
}

void fAccord::Refresh() {
    const BuiltChord chord = UpdateChord(Choice());
    txtNom->setText(chord.Name);
    for (int i = 0; i < 6; ++i) {
        txtNote[i]->setText(chord.Notes[i]);
        lblNote[i]->setText(NoteCodeName(chord.Notes[i]));
    }
}

void fAccord::Valider() {
    const bool add = optAdd->isChecked();
    BuiltChord chord;
    chord.Name = txtNom->text();
    for (int i = 0; i < 6; ++i) {
        chord.Notes[i] = txtNote[i]->text();
    }
    CloseFromButton();
    ValiderAccord(scope_, add, chord);
}

void fAccord::Closed(bool) {
    ChordDialogClosed(scope_.core, scope_.cursor);
}

fAccord* OpenChordWindow(EditorScope& scope, QWidget* mainWindow) {
    if (auto* open = FindOpenWindow<fAccord>(mainWindow, QStringLiteral("fAccord"))) {
        open->ShowCentred();
        return open;
    }
    auto* window = new fAccord(scope, mainWindow);
    window->Open();
    return window;
}

// The properties dialog fPropriétés: its controls, the tempo and spacing boxes with their scroll bars.
#include "files/ui/properties_dialog.h"

#include "platform/qt/spin_scroll_bar.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr int kWidthTwips = 5595;
constexpr int kHeightTwips = 5160;
constexpr int kFocusDelayMs = 10;

QScrollBar* NumberScrollBar(QWidget* parent) {
    // The upper arrow increases the value.
    auto* bar = new SpinScrollBar(parent);
    bar->setRange(kPropertyScrollMin, kPropertyScrollMax);
    bar->setFixedHeight(24);
    return bar;
}

QLineEdit* TextBox(QWidget* parent, int limit) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(limit);
    return box;
}

} // namespace

fPropriétés::fPropriétés(RecordDialogScope& scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Propriétés de la partition :"), kWidthTwips, kHeightTwips, true,
                  true),
      scope_(scope) {
    setObjectName(QStringLiteral("fPropriétés"));
    txtTitre = TextBox(this, kTitleLimit);
    txtAuteur = TextBox(this, kAuthorLimit);
    txtCommentaires = TextBox(this, kCommentsLimit);
    txtHarmoUse = TextBox(this, kHarmonicaLimit);
    txtTempo = TextBox(this, kNumberBoxLimit);
    txtTempo->setText(QStringLiteral("120"));
    scrTempo = NumberScrollBar(this);
    txtInfosSup = new QPlainTextEdit(this);
    txtInfosSup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLargeur = TextBox(this, kNumberBoxLimit);
    txtLargeur->setText(QStringLiteral("180"));
    scrLargeur = NumberScrollBar(this);
    cmdFermer = new QPushButton(QStringLiteral("Fermer"), this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(1);
    txtInfosSup->setMinimumHeight(36);
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    grid->addWidget(label(QStringLiteral("Titre de la parttion :")), 0, 0, 1, 3);
    grid->addWidget(txtTitre, 1, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Auteur :")), 2, 0, 1, 3);
    grid->addWidget(txtAuteur, 3, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Commentaires :")), 4, 0, 1, 3);
    grid->addWidget(txtCommentaires, 5, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Harmonica utilisé :")), 6, 0);
    grid->addWidget(label(QStringLiteral("Tempo :")), 6, 1, 1, 2);
    grid->addWidget(txtHarmoUse, 7, 0);
    grid->addWidget(txtTempo, 7, 1);
    grid->addWidget(scrTempo, 7, 2);
    grid->addWidget(label(QStringLiteral("Informations suplémentaires :")), 8, 0, 1, 3);
    grid->addWidget(txtInfosSup, 9, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Espacement des notes :")), 10, 0);
    grid->addWidget(txtLargeur, 10, 1);
    grid->addWidget(scrLargeur, 10, 2);
    grid->addWidget(cmdFermer, 11, 0, 1, 3, Qt::AlignRight);

    for (QWidget* box : {static_cast<QWidget*>(txtTitre), static_cast<QWidget*>(txtAuteur),
                         static_cast<QWidget*>(txtCommentaires), static_cast<QWidget*>(txtHarmoUse),
                         static_cast<QWidget*>(txtTempo), static_cast<QWidget*>(txtLargeur),
                         static_cast<QWidget*>(txtInfosSup)}) {
        box->installEventFilter(this);
    }
    ConnectNumberBox(txtTempo, scrTempo, &TempoTyped);
    ConnectNumberBox(txtLargeur, scrLargeur, &LargeurTyped);
    connect(cmdFermer, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    SetDefaultButton(cmdFermer);

    tmrFocus.setSingleShot(true);
    tmrFocus.setInterval(kFocusDelayMs);
    connect(&tmrFocus, &QTimer::timeout, this, [this] { txtTitre->setFocus(); });
}

void fPropriétés::ConnectNumberBox(QLineEdit* box, QScrollBar* bar,
                                   std::optional<int> (*typed)(RecordDialogScope&, const QString&)) {
    connect(box, &QLineEdit::textChanged, this, [this, bar, typed](const QString& text) {
        if (const std::optional<int> value = typed(scope_, text)) {
            const QSignalBlocker quiet(bar);
            bar->setValue(*value);
        }
    });
    connect(bar, &QScrollBar::valueChanged, this, [box](int value) { box->setText(QString::number(value)); });
}

void fPropriétés::Fill(const PropertiesBoxes& boxes) {
    const QSignalBlocker quietTempo(txtTempo);
    const QSignalBlocker quietWidth(txtLargeur);
    txtTitre->setText(boxes.Titre);
    txtAuteur->setText(boxes.Auteur);
    txtCommentaires->setText(boxes.Commentaires);
    txtHarmoUse->setText(boxes.HarmoUse);
    txtInfosSup->setPlainText(boxes.InfosSup);
    txtTempo->setText(boxes.Tempo);
    txtLargeur->setText(boxes.Largeur);
    const QSignalBlocker quietTempoBar(scrTempo);
    const QSignalBlocker quietWidthBar(scrLargeur);
    if (const std::optional<int> tempo = PropertyScrollValue(boxes.Tempo)) {
        scrTempo->setValue(*tempo);
    }
    if (const std::optional<int> width = PropertyScrollValue(boxes.Largeur)) {
        scrLargeur->setValue(*width);
    }
}

void fPropriétés::Open() {
    Fill(PropertiesOpened(scope_));
    ShowCentred();
    tmrFocus.start();
}

PropertiesBoxes fPropriétés::Boxes() const {
    PropertiesBoxes boxes;
    boxes.Titre = txtTitre->text();
    boxes.Auteur = txtAuteur->text();
    boxes.Commentaires = txtCommentaires->text();
    boxes.HarmoUse = txtHarmoUse->text();
    boxes.InfosSup = txtInfosSup->toPlainText();
    boxes.Tempo = txtTempo->text();
    boxes.Largeur = txtLargeur->text();
    return boxes;
}

void fPropriétés::Closed(bool) {
    PropertiesClosed(scope_, Boxes());
}

bool fPropriétés::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Each box selects its whole text when it gets the keyboard.
        if (auto* line = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, line, &QLineEdit::selectAll);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(watched)) {
            QTimer::singleShot(0, text, &QPlainTextEdit::selectAll);
        }
    }
    return TiledWindow::eventFilter(watched, event);
}

fPropriétés* OpenPropertiesWindow(RecordDialogScope& scope, QWidget* mainWindow) {
    if (auto* open = FindOpenWindow<fPropriétés>(mainWindow, QStringLiteral("fPropriétés"))) {
        open->ShowCentred();
        return open;
    }
    auto* window = new fPropriétés(scope, mainWindow);
    window->Open();
    return window;
}

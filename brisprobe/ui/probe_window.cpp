// Brisprobe's main window tMain.
#include "brisprobe/ui/probe_window.h"

#include "brisprobe/ui/probe_icon.h"
#include "platform/qt/window_keys.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerPixel = 15;
// 7230 x 5745 twips.
constexpr int kWidth = 7230 / kTwipsPerPixel;
constexpr int kHeight = 5745 / kTwipsPerPixel;

QFrame* Rule(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QLabel* Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* Icon(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(ProbeIcon(32));
    return label;
}

// Black, light cyan text in a fixed-pitch font.
void StyleResultBox(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(0xC0, 0xFF, 0xFF));
    box->setPalette(palette);
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(9.75);
    box->setFont(font);
}

} // namespace

tMain::tMain(std::vector<ComponentCheck> checks, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cmdTest(new QPushButton(QStringLiteral("Lancer le test !"), this)),
      cmdFermer(new QPushButton(QStringLiteral("Fermer"), this)), txtResult(new QPlainTextEdit(this)),
      checks_(std::move(checks)), prompts_(prompts) {
    setObjectName(QStringLiteral("tMain"));
    setWindowTitle(QStringLiteral("Test de l'installation d'Brisalto"));
    setWindowIcon(QIcon(ProbeIcon(64)));
    txtResult->setObjectName(QStringLiteral("txtResult"));
    StyleResultBox(txtResult);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(QStringLiteral("Cet utilitaire va vous permettre de tester les composants "
                                          "nécéssaires au fonctionnement du logiciel Brisalto."),
                           this));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(Icon(this));
    buttonRow->addStretch();
    buttonRow->addWidget(cmdTest);
    buttonRow->addStretch();
    buttonRow->addWidget(Icon(this));
    layout->addLayout(buttonRow);
    layout->addWidget(Rule(this));
    layout->addWidget(new QLabel(QStringLiteral("Résultat :"), this));
    layout->addWidget(txtResult, 1);
    layout->addWidget(Rule(this));
    layout->addWidget(
        Text(QStringLiteral("Pour toute question, consultez les pages d'aide livrées avec "
                            "Brisalto (dossier Aide), le site internet du logiciel et son forum, "
                            "ou écrivez à son auteur."),
             this));
    layout->addWidget(Rule(this));
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(cmdFermer);
    layout->addLayout(closeRow);

    // Fixed, at least its specified size, larger where the texts need it.
    const QSize size = layout->sizeHint().expandedTo(QSize(kWidth, kHeight));
    setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));

    cmdTest->setFocus();
    connect(cmdTest, &QPushButton::clicked, this, [this] { LancerLeTest(); });
    connect(cmdFermer, &QPushButton::clicked, this, &QWidget::close);
    AcceptOnEnter(this, cmdTest);
}

int tMain::LancerLeTest() {
    QString result = txtResult->toPlainText();
    if (!result.isEmpty() && !result.endsWith(QLatin1Char('\n')))
        result += QLatin1Char('\n');
    const int failures = ::LancerLeTest(checks_, prompts_, result);
    txtResult->setPlainText(result);
    txtResult->verticalScrollBar()->setValue(txtResult->verticalScrollBar()->maximum());
    return failures;
}

QString tMain::Result() const {
    return txtResult->toPlainText();
}

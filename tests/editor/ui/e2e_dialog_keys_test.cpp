// Escape and Enter in every dialog of the editor, through the real main window: Escape cancels, Enter
// takes the default button, wherever the keyboard is in the dialog.
#include "e2e_harness.h"
#include "editor/clipboard.h"
#include "editor/ui/toolbars.h"
#include "output/ui/page_picture.h"
#include "output/ui/print_preview.h"
#include "support/ui/text_fits.h"

#include <QScrollBar>

#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

QString Note(const char* position, const char* hole) {
    return EventRecord({"2", position, hole, "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
}

QWidget* ShownWindow(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isWindow() && widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

class E2eDialogKeysHarness : public EditorHarness {
public:
    using EditorHarness::Choose;
    using EditorHarness::Click;
    using EditorHarness::t;
    using EditorHarness::window;

    void SetUp() override {
        OpenScoreWith({Note("7", "1"), Note("8", "2"), Note("9", "3")});
        ASSERT_FALSE(t.app.core.Dirty);
    }
    // Once the window `name` shows, `prepare` runs on it and `key` is pressed where its keyboard is; the
    // dialogs whose caller waits for them show inside the command, so the key waits on a timer.
    void PressWhenShown(const QString& name, Qt::Key key, std::function<void(QWidget*)> prepare) {
        auto* timer = new QTimer(&window);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, name, key, prepare] {
            QWidget* dialog = ShownWindow(name);
            if (!dialog)
                return;
            shown = true;
            timer->stop();
            timer->deleteLater();
            if (prepare)
                prepare(dialog);
            // The window system may hand the activation back to the main window once more, late.
            for (int attempt = 0; attempt < 5; ++attempt) {
                dialog->activateWindow();
                if (!QTest::qWaitForWindowActive(dialog))
                    ADD_FAILURE() << name.toStdString() << " never became active";
                QTest::qWait(20);
                if (QApplication::activeWindow() == dialog)
                    break;
            }
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && (focus == dialog || dialog->isAncestorOf(focus)) ? focus : dialog, key);
        });
        timer->start();
    }
    // Once the window `name` shows, its button `caption` is clicked.
    void ClickWhenShown(const QString& name, const QString& caption) {
        auto* timer = new QTimer(&window);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, name, caption] {
            QWidget* dialog = ShownWindow(name);
            if (!dialog)
                return;
            timer->stop();
            timer->deleteLater();
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == caption)
                    button->click();
        });
        timer->start();
    }

    // Whether the window the key waits for has shown.
    bool shown = false;
};

struct DialogKeyCase {
    std::string name;
    // Opens the dialog as the user does.
    std::function<void(E2eDialogKeysHarness&)> open;
    QString window;
    // Whether Enter has a default button to take; the windows that are only shown close with Escape.
    bool hasDefault;
    // What the default button leaves behind and a cancel does not; null when both only close.
    std::function<bool(E2eDialogKeysHarness&)> accepted;
    // Fills the dialog in before the key, once it shows.
    std::function<void(QWidget*)> prepare;
};

struct DialogKeyRun {
    DialogKeyCase dialog;
    Qt::Key key;
    std::string name;
};

void PrintTo(const DialogKeyRun& r, std::ostream* os) {
    *os << r.name;
}

class DialogKeysTest : public E2eDialogKeysHarness, public ::testing::WithParamInterface<DialogKeyRun> {
public:
    void Choose(QMenu* menu, const QString& caption) { EditorHarness::Choose(menu, caption); }
    void Click(CommandToolbar* toolbar, const QString& description) {
        EditorHarness::Click(toolbar, description);
    }
    using EditorHarness::t;
    using EditorHarness::window;
};

TEST_P(DialogKeysTest, EscapeCancelsAndEnterTakesTheDefaultButton) {
    const DialogKeyRun& run = GetParam();
    const DialogKeyCase& c = run.dialog;
    PressWhenShown(c.window, run.key, c.prepare);
    c.open(*this);
    ASSERT_TRUE(QTest::qWaitFor([this] { return shown; }, 3000)) << c.window.toStdString() << " never showed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ShownWindow(c.window); }, 3000))
        << c.window.toStdString() << " is still open";
    if (!c.accepted)
        return;
    const bool enter = run.key == Qt::Key_Return;
    EXPECT_EQ(c.accepted(*this), enter) << (enter ? "Enter took the default button" : "Escape cancelled");
}

void SetFirstBox(QWidget* dialog, const QString& text) {
    if (auto* box = dialog ? dialog->findChild<QLineEdit*>() : nullptr)
        box->setText(text);
}

std::vector<DialogKeyCase> DialogCases() {
    using H = E2eDialogKeysHarness;
    const auto dirty = [](H& h) { return h.t.app.core.Dirty; };
    return {
        {"Proprietes", [](H& h) { h.Choose(h.window.mnuPartition, QStringLiteral("Propriétés")); },
         QStringLiteral("fPropriétés"), true, nullptr, nullptr},
        {"Signature", [](H& h) { h.Click(h.window.tMain, QStringLiteral("Signature")); },
         QStringLiteral("fSignature"), true, dirty, nullptr},
        {"Options", [](H& h) { h.Choose(h.window.mnuAffichage, QStringLiteral("Préférences...")); },
         QStringLiteral("fOptions"), true, nullptr, nullptr},
        {"APropos", [](H& h) { h.Choose(h.window.mnuAide, QStringLiteral("A propos de Brisalto...")); },
         QStringLiteral("fAPropos"), true, nullptr, nullptr},
        {"Accord", [](H& h) { h.Choose(h.window.mnuPartition, QStringLiteral("Insérer un accord")); },
         QStringLiteral("fAccord"), true,
         [](H& h) { return !h.t.app.score.Partition[2].contains(QStringLiteral("¤¤Faux¤")); }, nullptr},
        {"Texte", [](H& h) { h.Click(h.window.tEdit, QStringLiteral("Texte")); }, QStringLiteral("fTexte"),
         true, [](H& h) { return h.t.app.score.Partition[2].contains(QStringLiteral("¤au dessus¤")); },
         [](QWidget* d) { SetFirstBox(d, QStringLiteral("au dessus")); }},
        {"Barre", [](H& h) { h.Click(h.window.tEdit, QStringLiteral("Barre")); }, QStringLiteral("fBMesures"),
         true, dirty, nullptr},
        {"Copier", [](H& h) { h.Choose(h.window.mnuEdition, QStringLiteral("Copier")); },
         QStringLiteral("fEdition"), true, [](H& h) { return ClipboardCount(h.t.app.editOps) > 0; }, nullptr},
        {"Coller",
         [](H& h) {
             // Something to paste first: the first note copied.
             h.t.app.editOps.ScoreClipboard[1] = h.t.app.score.Partition[2];
             // The range dialog asks where first; its OK asks how.
             h.ClickWhenShown(QStringLiteral("fEdition"), QStringLiteral("OK"));
             h.Choose(h.window.mnuEdition, QStringLiteral("Coller"));
         },
         QStringLiteral("fColler"), true, dirty, nullptr},
        {"ConfigurationImpression",
         [](H& h) { h.Choose(h.window.mnuFichier, QStringLiteral("Configuration de l'impression...")); },
         QStringLiteral("fPrinter"), true,
         [](H& h) { return h.t.ReadFile(h.t.SettingsPath()).contains("4321"); },
         [](QWidget* d) { SetFirstBox(d->findChild<QGroupBox*>(), QStringLiteral("4321")); }},
        {"Apercu", [](H& h) { h.Choose(h.window.mnuFichier, QStringLiteral("Aperçu avant impression...")); },
         QStringLiteral("fPrintPreview"), false, nullptr, nullptr},
        {"Journal", [](H& h) { h.Choose(h.window.mnuAide, QStringLiteral("Voir le journal des erreurs")); },
         QStringLiteral("fShowError"), false, nullptr, nullptr},
        {"Modele",
         [](H& h) { h.Choose(h.window.mnuAssistants, QStringLiteral("Voir ou modifier le modèle")); },
         QStringLiteral("fModèles"), false, nullptr, nullptr},
        {"QuelHarmonica", [](H& h) { h.Choose(h.window.mnuAssistants, QStringLiteral("Quel harmonica ?")); },
         QStringLiteral("fQuelHarmonica"), false, nullptr, nullptr},
        {"Transposer", [](H& h) { h.Choose(h.window.mnuPartition, QStringLiteral("Transposer...")); },
         QStringLiteral("fTransposer"), true, dirty, nullptr},
    };
}

std::vector<DialogKeyRun> DialogRuns() {
    std::vector<DialogKeyRun> runs;
    for (const DialogKeyCase& c : DialogCases()) {
        runs.push_back({c, Qt::Key_Escape, c.name + "_Escape"});
        if (c.hasDefault)
            runs.push_back({c, Qt::Key_Return, c.name + "_Enter"});
    }
    return runs;
}

// The print configuration shows its margin boxes and its qualities whole.
TEST_F(E2eDialogKeysHarness, ThePrintConfigurationShowsItsBoxesWhole) {
    Choose(window.mnuFichier, QStringLiteral("Configuration de l'impression..."));
    QWidget* dialog = ShownWindow(QStringLiteral("fPrinter"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_fits::WindowFaults(dialog), QStringList());
    dialog->close();
}

// The preview's page shows only within the frame of its scroll bars.
TEST_F(E2eDialogKeysHarness, ThePreviewPageStaysAboveAndLeftOfTheScrollBars) {
    Choose(window.mnuFichier, QStringLiteral("Aperçu avant impression..."));
    auto* preview = dynamic_cast<fPrintPreview*>(ShownWindow(QStringLiteral("fPrintPreview")));
    ASSERT_NE(preview, nullptr);
    QTest::qWait(50); // the opening timer draws the first page
    int pagesShown = 0;
    for (PagePicture* page : preview->pctTab) {
        if (!page->isVisible())
            continue;
        ++pagesShown;
        const QRect shown =
            page->visibleRegion().boundingRect().translated(page->mapTo(preview->pctFond, QPoint()));
        EXPECT_LE(shown.bottom(), preview->hScroll->y() - 1) << "the page goes under the horizontal bar";
        EXPECT_LE(shown.right(), preview->vScroll->x() - 1) << "the page goes under the vertical bar";
    }
    EXPECT_EQ(pagesShown, 1);
    preview->close();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogKeysTest, ::testing::ValuesIn(DialogRuns()),
                         [](const auto& info) { return info.param.name; });

} // namespace

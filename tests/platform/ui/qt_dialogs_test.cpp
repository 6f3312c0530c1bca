// The Qt message boxes and file dialogs as built for each request, without showing them.
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_prompts.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QtPromptsTest, BoxesCarryTheirTitleTextIconAndFrenchButtons) {
    struct Case {
        PromptButtons buttons;
        PromptIcon icon;
        QMessageBox::Icon boxIcon;
        QMessageBox::StandardButtons standard;
        QStringList captions;
    };
    const Case cases[] = {
        {PromptButtons::Ok, PromptIcon::Warning, QMessageBox::Warning, QMessageBox::Ok, {"OK"}},
        {PromptButtons::YesNo,
         PromptIcon::Error,
         QMessageBox::Critical,
         QMessageBox::Yes | QMessageBox::No,
         {"&Oui", "&Non"}},
        {PromptButtons::YesNoCancel,
         PromptIcon::Question,
         QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         {"&Oui", "&Non", "Annuler"}},
        {PromptButtons::Ok, PromptIcon::Information, QMessageBox::Information, QMessageBox::Ok, {"OK"}},
        {PromptButtons::Ok, PromptIcon::None, QMessageBox::NoIcon, QMessageBox::Ok, {"OK"}},
    };
    for (const Case& c : cases) {
        const auto box = BuildMessageBox(QStringLiteral("Brisalto - Erreur #22"), QStringLiteral("Le texte"),
                                         c.buttons, c.icon);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Brisalto - Erreur #22"));
        EXPECT_EQ(box->text(), QStringLiteral("Le texte"));
        EXPECT_EQ(box->icon(), c.boxIcon);
        EXPECT_EQ(box->standardButtons(), c.standard);
        QStringList captions;
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        captions.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(captions, expected);
    }
}

TEST(QtPromptsTest, EscapeAndDefaultButtons) {
    const auto yesNo = BuildMessageBox(QString(), QString(), PromptButtons::YesNo, PromptIcon::Error);
    EXPECT_EQ(yesNo->defaultButton(), static_cast<QPushButton*>(yesNo->button(QMessageBox::Yes)));
    EXPECT_EQ(yesNo->escapeButton(), yesNo->button(QMessageBox::No));
    const auto yesNoCancel =
        BuildMessageBox(QString(), QString(), PromptButtons::YesNoCancel, PromptIcon::Question);
    EXPECT_EQ(yesNoCancel->escapeButton(), yesNoCancel->button(QMessageBox::Cancel));
}

TEST(QtPromptsTest, AnswersKeepTheProgramsNumbers) {
    const std::tuple<QMessageBox::StandardButton, PromptButtons, int> cases[] = {
        {QMessageBox::Yes, PromptButtons::YesNo, 6},
        {QMessageBox::No, PromptButtons::YesNo, 7},
        {QMessageBox::Cancel, PromptButtons::YesNoCancel, 2},
        {QMessageBox::Ok, PromptButtons::Ok, 1},
        {QMessageBox::NoButton, PromptButtons::YesNoCancel, 2},
        {QMessageBox::NoButton, PromptButtons::YesNo, 7},
        {QMessageBox::NoButton, PromptButtons::Ok, 1},
    };
    for (const auto& [button, buttons, answer] : cases)
        EXPECT_EQ(AnswerFromButton(button, buttons), answer) << button;
}

TEST(QtFileDialogsTest, FiltersInQtForm) {
    const std::pair<QString, QString> cases[] = {
        {"Fichiers Brisalto 2 (*.bsl)|*.bsl", "Fichiers Brisalto 2 (*.bsl)"},
        {"Fichiers Brisalto 2 (*.bsl)|*.bsl|Tous les fichiers (*.*)|*.*",
         "Fichiers Brisalto 2 (*.bsl);;Tous les fichiers (*.*)"},
        {"Images|*.bmp;*.dib", "Images (*.bmp *.dib)"},
        {"Fichier midi (.mid)|*.mid", "Fichier midi (.mid) (*.mid)"},
        {"", ""},
    };
    for (const auto& [filter, qtFilter] : cases)
        EXPECT_EQ(QtFileFilter(filter), qtFilter) << filter.toStdString();
}

TEST(QtFileDialogsTest, TheSaveDialogAddsNoExtensionAndLeavesTheReplaceQuestionToTheProgram) {
    QTemporaryDir folder;
    const FileDialogRequest request{QStringLiteral("Enregistrer"), QStringLiteral("morceau"),
                                    QStringLiteral("Fichiers Brisalto 2 (*.bsl)|*.bsl"), folder.path()};
    const auto save = BuildFileDialog(request, true);
    EXPECT_EQ(save->windowTitle(), QStringLiteral("Enregistrer"));
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(save->defaultSuffix().isEmpty());
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save->nameFilters(), QStringList({"Fichiers Brisalto 2 (*.bsl)"}));
    EXPECT_EQ(QDir(save->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

    const auto open =
        BuildFileDialog({QStringLiteral("Ouvrir"), QString(), request.filter, QString()}, false);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
}

TEST(QtFileDialogsTest, WithoutAFolderTheDialogStartsAtHomeNotInTheWorkingFolder) {
    QTemporaryDir working;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const auto open = BuildFileDialog({QStringLiteral("Ouvrir"), QString(), QString(), QString()}, false);
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir(open->directory()).canonicalPath(), QDir::home().canonicalPath());
}

} // namespace

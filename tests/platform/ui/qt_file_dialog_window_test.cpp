// The file dialogs as the user sees them: in French once the translation is installed, and with every
// column and place wide enough for its texts at the desktop's font and at a large one.
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_french.h"
#include "support/ui/text_fits.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Qt's French texts for the life of the object.
class ScopedFrench {
public:
    ScopedFrench() : translator_(InstallFrenchTranslation()) {}
    ~ScopedFrench() {
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
    }
    ScopedFrench(const ScopedFrench&) = delete;
    ScopedFrench& operator=(const ScopedFrench&) = delete;
    bool Installed() const { return translator_ != nullptr; }

private:
    QTranslator* translator_;
};

TEST(QtFileDialogFrench, TheDialogsSpeakFrench) {
    const ScopedFrench french;
    ASSERT_TRUE(french.Installed());
    const auto open = BuildFileDialog({QStringLiteral("Ouvrir"), QString(), QString(), QString()}, false);
    EXPECT_EQ(open->labelText(QFileDialog::LookIn), QStringLiteral("Voir dans :"));
    EXPECT_EQ(open->labelText(QFileDialog::FileName), QStringLiteral("&Nom de fichier :"));
    EXPECT_EQ(open->labelText(QFileDialog::FileType), QStringLiteral("Fichiers de type :"));
    EXPECT_EQ(open->labelText(QFileDialog::Accept), QStringLiteral("&Ouvrir"));
    EXPECT_EQ(open->labelText(QFileDialog::Reject), QStringLiteral("Annuler"));
    const auto save = BuildFileDialog({QStringLiteral("Enregistrer"), QString(), QString(), QString()}, true);
    EXPECT_EQ(save->labelText(QFileDialog::Accept), QStringLiteral("&Enregistrer"));
}

// Lets events run until `done` holds, for at most five seconds: the folder is read in the background.
template <typename Condition> bool Within(Condition done) {
    for (int round = 0; round < 500 && !done(); ++round)
        QTest::qWait(10);
    return done();
}

class QtFileDialogColumns : public testing::TestWithParam<text_fits::FontCase> {
protected:
    text_fits::ScopedApplicationFont font{GetParam().pointSize};
    ScopedFrench french;
};

TEST_P(QtFileDialogColumns, ShowEveryTextWhole) {
    QTemporaryDir folder;
    QFile tuning(folder.filePath(QStringLiteral("Paddy Richter.md")));
    ASSERT_TRUE(tuning.open(QIODevice::WriteOnly));
    tuning.write(QByteArray(859, 'x'));
    tuning.close();
    const auto dialog =
        BuildFileDialog({QStringLiteral("Ouvrir"), QString(),
                         QStringLiteral("Fichier modèles Brisalto (*.md)|*.md"), folder.path()},
                        false);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // QTreeView keeps its column hints to itself; the item view's are the same, public.
    const QAbstractItemView* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(details, nullptr);
    ASSERT_NE(places, nullptr);
    // The detail view shows the files: the folder is read in the background.
    dialog->setViewMode(QFileDialog::Detail);
    ASSERT_TRUE(Within([&] { return details->model()->rowCount(details->rootIndex()) == 1; }));
    const QHeaderView* header = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    Within([&] { return header->sectionSize(1) >= details->sizeHintForColumn(1); });
    for (int column = 0; column < header->count(); ++column) {
        const QString title = details->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column), details->sizeHintForColumn(column)) << title.toStdString();
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << title.toStdString();
    }
    // The dialog widens for its columns as far as the screen allows.
    if (dialog->width() < dialog->screen()->availableGeometry().width()) {
        EXPECT_LE(header->length(), details->viewport()->width());
    }
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QModelIndex place = places->model()->index(row, 0);
        EXPECT_LE(places->sizeHintForIndex(place).width(), places->viewport()->width())
            << place.data().toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, QtFileDialogColumns, testing::ValuesIn(text_fits::kFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

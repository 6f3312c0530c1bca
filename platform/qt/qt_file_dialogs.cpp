// The open and save dialogs shown with QFileDialog.
#include "platform/qt/qt_file_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace {

QString RunDialog(const FileDialogRequest& request, bool save, QWidget* parent) {
    const auto dialog = BuildFileDialog(request, save, parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

// The places on the left as wide as their longest name.
void FitPlaces(QFileDialog& dialog) {
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!places)
        return;
    const QAbstractItemView* view = places;
    const int needed = view->sizeHintForColumn(0) + 2 * places->frameWidth() + 4;
    places->setMinimumWidth(std::max(places->minimumWidth(), needed));
}

// The detail view's columns as wide as their titles and the files listed, the dialog widened to show
// them all: Qt gives them fixed widths that cut sizes, types and dates.
void FitColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView* header = details->header();
    const QAbstractItemView* view = details;
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        const int needed = std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        header->resizeSection(column, needed);
        others += needed;
    }
    // The names take the room left, and at least their own width.
    const int names = std::max(view->sizeHintForColumn(0), header->sectionSizeHint(0));
    header->resizeSection(0, std::max(names, details->viewport()->width() - others));
    const int missing = header->length() - details->viewport()->width();
    if (missing > 0) {
        int width = dialog.width() + missing;
        if (const QScreen* screen = dialog.screen())
            width = std::min(width, screen->availableGeometry().width());
        dialog.resize(width, dialog.height());
        // The view takes its new width now, so that the next folder read measures it right.
        if (dialog.layout())
            dialog.layout()->activate();
    }
    FitPlaces(dialog);
}

} // namespace

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList qtFilters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = i + 1 < parts.size()
                                     ? parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '))
                                     : QString();
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        if (!patterns.isEmpty() && !description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        qtFilters << description;
    }
    return qtFilters.join(QStringLiteral(";;"));
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, bool save, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, request.title);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setDefaultSuffix(QString());
    if (!request.filter.isEmpty())
        dialog->setNameFilters(QtFileFilter(request.filter).split(QStringLiteral(";;")));
    // Without a folder of its own a dialog would start in the working folder: the program folder, which
    // an installed copy cannot write to.
    dialog->setDirectory(request.initialFolder.isEmpty() ? QDir::homePath() : request.initialFolder);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    FitPlaces(*dialog);
    if (auto* files = dialog->findChild<QFileSystemModel*>()) {
        QFileDialog* shown = dialog.get();
        // The parents of the folder are read too: only the folder shown counts.
        QObject::connect(files, &QFileSystemModel::directoryLoaded, shown, [shown](const QString& folder) {
            if (QFileInfo(folder).canonicalFilePath() ==
                QFileInfo(shown->directory().path()).canonicalFilePath())
                FitColumns(*shown);
        });
    }
    return dialog;
}

QString QtFileDialogs::AskOpenFile(const FileDialogRequest& request) {
    return RunDialog(request, false, parent_);
}

QString QtFileDialogs::AskSaveFile(const FileDialogRequest& request) {
    return RunDialog(request, true, parent_);
}

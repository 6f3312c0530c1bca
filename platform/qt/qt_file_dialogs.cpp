// The open and save dialogs shown with QFileDialog.
#include "platform/qt/qt_file_dialogs.h"

#include <QStringList>

namespace {

QString RunDialog(const FileDialogRequest& request, bool save, QWidget* parent) {
    const auto dialog = BuildFileDialog(request, save, parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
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
    if (!request.initialFolder.isEmpty())
        dialog->setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

QString QtFileDialogs::AskOpenFile(const FileDialogRequest& request) {
    return RunDialog(request, false, parent_);
}

QString QtFileDialogs::AskSaveFile(const FileDialogRequest& request) {
    return RunDialog(request, true, parent_);
}

// The open and save dialogs shown with QFileDialog.
#pragma once

#include "platform/file_dialogs.h"

#include <QFileDialog>
#include <memory>

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    QString AskOpenFile(const FileDialogRequest& request) override;
    QString AskSaveFile(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
};

// "Fichiers Brisalto 2 (*.bsl)|*.bsl|Tous (*.*)|*.*" as Qt's "Fichiers Brisalto 2 (*.bsl);;Tous (*.*)".
// A description that does not end with its patterns in brackets gets them (Qt reads the last brackets); ";"
// between patterns becomes a blank.
QString QtFileFilter(const QString& filter);
// The dialog a request shows, not yet shown. The save dialog neither adds an extension nor asks about
// replacing a file: the program asks that itself.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, bool save,
                                             QWidget* parent = nullptr);

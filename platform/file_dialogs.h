// The open and save file dialogs the logic asks through.
#pragma once

#include <QString>

struct FileDialogRequest {
    QString title;
    QString fileName;
    // In the "Description (*.ext)|*.ext" form; the implementation turns it into its own.
    QString filter;
    QString initialFolder;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Both return the chosen path, or the empty text when the user cancels.
    virtual QString AskOpenFile(const FileDialogRequest& request) = 0;
    virtual QString AskSaveFile(const FileDialogRequest& request) = 0;
};

// File dialogs answered from a script: each call takes the next scripted name, or cancels.
#pragma once

#include "platform/file_dialogs.h"

#include <QStringList>
#include <vector>

class FakeFileDialogs : public FileDialogs {
public:
    QString AskOpenFile(const FileDialogRequest& request) override;
    QString AskSaveFile(const FileDialogRequest& request) override;

    // The names the next dialogs return, in order; once they run out a dialog is cancelled (empty name).
    QStringList openAnswers;
    QStringList saveAnswers;
    // Every request, in order.
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
};

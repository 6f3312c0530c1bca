// The scripted file dialogs of the tests.
#include "support/fake_file_dialogs.h"

namespace {

QString Next(QStringList& answers) {
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace

QString FakeFileDialogs::AskOpenFile(const FileDialogRequest& request) {
    openRequests.push_back(request);
    return Next(openAnswers);
}

QString FakeFileDialogs::AskSaveFile(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return Next(saveAnswers);
}

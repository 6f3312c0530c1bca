// Scripted prompts, file dialogs, file writer and note chooser for Brisforge's tests.
#pragma once

#include "brisforge/forge_state.h"
#include "brisforge/note_chooser.h"
#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"

#include <QStringList>
#include <deque>

// Kept apart from the shared fakes of tests/support, which the same test programs link.
namespace forge_test {

struct ShownPrompt {
    QString title;
    QString text;
    PromptButtons buttons;
    PromptIcon icon;
};

class FakePrompts : public Prompts {
public:
    int Ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon icon) override {
        shown.push_back({title, text, buttons, icon});
        if (answers.empty()) {
            return buttons == PromptButtons::Ok ? AnswerOk : AnswerNo;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep() override { ++beeps; }

    std::vector<ShownPrompt> shown;
    std::deque<int> answers;
    int beeps = 0;
};

class FakeFileDialogs : public FileDialogs {
public:
    QString AskOpenFile(const FileDialogRequest& request) override {
        openRequests.push_back(request);
        return openAnswer;
    }
    QString AskSaveFile(const FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return saveAnswer;
    }

    QString openAnswer;
    QString saveAnswer;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
};

// A writer whose temporary file cannot be created, as on a full or read-only disk.
class FailingFileWriter : public FileWriter {
public:
    std::unique_ptr<FileReplacement> Begin(const QString&, QString& error) override {
        error = "disque plein";
        return nullptr;
    }
};

class ScriptedNoteChooser : public brisforge::NoteChooser {
public:
    QString ChooseNote() override {
        ++asked;
        return answer;
    }
    QString answer;
    int asked = 0;
};

// The services of one test, with the real file writer unless another is given.
struct ForgeFixtureServices {
    explicit ForgeFixtureServices(const QString& programFolder, FileWriter& writer = DefaultFileWriter())
        : services{prompts, dialogs, writer, programFolder} {}
    FakePrompts prompts;
    FakeFileDialogs dialogs;
    brisforge::ForgeServices services;
};

} // namespace forge_test

using namespace forge_test;

// A run of the editor that is killed in the middle: start-up, a score opened and changed, the backup
// timer run until it writes the backup, then SIGKILL. Arguments: program folder, score, new record 2.
#include "app/assembly.h"
#include "app/files_scope_of.h"
#include "app/ui/program.h"
#include "files/backup.h"
#include "files/score_file.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Nothing may wait for a user here: every question is answered No, every dialog cancelled.
class NoPrompts : public Prompts {
public:
    int Ask(const QString&, const QString& text, PromptButtons buttons, PromptIcon) override {
        std::fprintf(stderr, "asked: %s\n", qPrintable(text));
        return buttons == PromptButtons::Ok ? AnswerOk : AnswerNo;
    }
    void Beep() override {}
};

class NoFileDialogs : public FileDialogs {
public:
    QString AskOpenFile(const FileDialogRequest&) override { return QString(); }
    QString AskSaveFile(const FileDialogRequest&) override { return QString(); }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: backup_crash_driver <program folder> <score.bsl> <record 2>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    NoPrompts prompts;
    NoFileDialogs fileDialogs;
    AssembledApplication assembled(AssemblyParts{QString::fromLocal8Bit(argv[1]), prompts, fileDialogs},
                                   [] { _exit(3); });
    Application& app = assembled.app;
    EditorProgram program(app, [] { return std::unique_ptr<MediaPlayer>(); });
    program.StartUp(false);

    OpenScore(FilesScopeOf(app), QString::fromLocal8Bit(argv[2]), false);
    app.score.Partition[2] = QString::fromLocal8Bit(argv[3]);
    app.core.Dirty = true;
    for (int tick = 0; tick <= kBackupTickLimit; ++tick)
        BackupTimerTick(FilesScopeOf(app));

    kill(getpid(), SIGKILL);
    return 1;
}

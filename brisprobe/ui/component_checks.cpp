// The five checks: hidden windows holding the components, released at once.
#include "brisprobe/ui/component_checks.h"

#include "brisprobe/logic_checks.h"
#include "platform/fluidsynth/fluid_player.h"
#include "platform/player_module.h"

#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

namespace {

// A hidden window holding a file dialog whose initial folder is the root of the file system.
bool CheckFileDialog(const InnerFailure& inner) {
    QWidget window;
    auto* dialog = new QFileDialog(&window);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(QDir::rootPath());
    if (QDir(dialog->directory()).absolutePath() != QDir::rootPath())
        inner(QStringLiteral("Common dialog control 6.0"), QStringLiteral("CMNDLG.OCX"));
    return true;
}

// A hidden window holding a toolbar with a picture button and a status bar with a panel.
bool CheckCommonControls() {
    QMainWindow window;
    QPixmap picture(16, 16);
    picture.fill(Qt::darkCyan);
    QToolBar* toolbar = window.addToolBar(QStringLiteral("tMain"));
    toolbar->addAction(QIcon(picture), QStringLiteral("Test"));
    window.statusBar()->showMessage(QStringLiteral("Test"));
    return toolbar->actions().size() == 1 && window.statusBar() != nullptr;
}

} // namespace

bool CheckPlayerModule(const QString& moduleFolder) {
    SilenceFluidLog();
    QString error;
    const std::unique_ptr<MediaPlayer> player = MakeModulePlayer(moduleFolder, error);
    return error.isEmpty() && player && player->HasAudioOutput();
}

std::vector<ComponentCheck> ComponentChecks(const QString& programFolder, MediaCheck media) {
    return {
        {QStringLiteral("Common dialog control 6.0"), QStringLiteral("COMDLG32.OCX"), CheckFileDialog},
        {QStringLiteral("Richt textbox control 6.0"), QStringLiteral("RICHTX32.OCX"), CheckRichText},
        {QStringLiteral("Windows common control 6.0"), QStringLiteral("MSCOMCTL.OCX"),
         [](const InnerFailure&) { return CheckCommonControls(); }},
        {QStringLiteral("Windows media player"), QStringLiteral("MSDXM.OCX"),
         [media = std::move(media)](const InnerFailure&) { return media(); }},
        {QStringLiteral("Microsoft scripting runtime"), QStringLiteral("SCRRUN.DLL"),
         [programFolder](const InnerFailure&) { return CheckWritableFolder(programFolder); }},
    };
}

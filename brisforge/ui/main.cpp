// Brisforge's start: the main window centred on the screen, and the tuning file named on the command line.
#include "brisforge/forge_state.h"
#include "brisforge/ui/forge_window.h"
#include "brisforge/ui/note_window.h"
#include "platform/atomic_file.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_french.h"
#include "platform/qt/qt_prompts.h"

#include <QApplication>
#include <QScreen>

using namespace brisforge;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFrenchTranslation();
    QtPrompts prompts;
    QtFileDialogs dialogs;
    QtNoteChooser chooser;
    ForgeServices services{
        prompts, dialogs, DefaultFileWriter(),
        ResolveProgramFolder({QCoreApplication::applicationDirPath(), UserProgramFolder()})};

    ForgeWindow window(services, chooser, app.arguments().mid(1));
    prompts.SetParent(&window);
    dialogs.SetParent(&window);
    chooser.SetOwner(&window);
    if (const QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    return app.exec();
}

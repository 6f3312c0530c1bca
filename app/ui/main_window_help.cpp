// The main window's "Aide" menu after the journal: the help pages and the About box.
#include "app/ui/main_window.h"

#include "app/application.h"
#include "core/app_state.h"
#include "editor/ui/score_editor_view.h"
#include "editor/ui/toolbars.h"
#include "files/help_pages.h"
#include "files/ui/about_box.h"
#include "platform/shell.h"

#include <QKeySequence>
#include <QMenu>

void fMain::BuildHelpMenu() {
    const QKeySequence none;
    AddEntry(mnuAide, QStringLiteral("Géneral"), none, [this] { OpenHelp(kGeneralHelpPage); });
    AddEntry(mnuAide, QStringLiteral("Edition d'une partition"), none,
             [this] { OpenHelp(kEditionHelpPage); });
    AddEntry(mnuAide, QStringLiteral("A propos de Brisalto..."), none, [this] { OpenAbout(); });
    tMain->SetCommand(QStringLiteral("APropos"), [this] { OpenAbout(); });
    UpdateMenuBar();
}

void fMain::OpenHelp(const QString& page) {
    HelpScope scope{app_.programFolder, app_.executableFolder, *shell_, app_.errors};
    OpenHelpPage(scope, page);
}

void fMain::OpenAbout() {
    if (auto* open = FindOpenWindow<fAPropos>(this, QStringLiteral("fAPropos"))) {
        open->raise();
        return;
    }
    auto* box =
        new fAPropos(this, app_.core,
                     {kWebSiteAddress, kEMailAddress,
                      [this] {
                          HelpScope scope{app_.programFolder, app_.executableFolder, *shell_, app_.errors};
                          OpenWebSite(scope, kWebSiteAddress);
                      },
                      [this] {
                          HelpScope scope{app_.programFolder, app_.executableFolder, *shell_, app_.errors};
                          WriteToAuthor(scope, kEMailAddress);
                      }});
    // The edit box blinks again once the box is gone.
    box->AfterClose = [this] { scoreEditor_->StartBlinkTimer(); };
    box->Open();
}

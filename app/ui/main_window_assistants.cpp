// The main window's "Assistants" menu: the harmonica model, re-tabulation and the tuning-model creator.
#include "app/ui/main_window.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/models_scope_of.h"
#include "app/retab_commands.h"
#include "app/ui/practice_entries.h"
#include "editor/ui/toolbars.h"
#include "files/companion_programs.h"
#include "models/ui/assistant_menu.h"
#include "models/ui/model_window.h"
#include "models/ui/retab_windows.h"
#include "models/ui/wizard_window.h"
#include "platform/qt/qt_shell.h"

#include <QKeySequence>
#include <QMenu>

void fMain::BuildAssistantsMenu() {
    retabWindows_ = std::make_unique<QtRetabWindows>(ModelWizardScopeOf(app_), this);
    shell_ = std::make_unique<QtShell>();
    assistants_ = new AssistantMenu(ModelWindowScopeOf(app_), mnuAssistants, this);
    assistants_->setParent(this);
    assistants_->RunWizard = [this] { RunModelWizard(ModelWizardScopeOf(app_), this); };
    AddEntry(mnuAssistants, QStringLiteral("Retabler pour le modèle en cours"), QKeySequence(),
             [this] { MenuRetabCurrent(app_, *retabWindows_); });
    AddEntry(mnuAssistants, QStringLiteral("Retabler pour un autre harmonica"), QKeySequence(),
             [this] { MenuRetab(app_, *retabWindows_); });
    AddEntry(mnuAssistants, QStringLiteral("Créer un modèle d'accordage"), QKeySequence(),
             [this] { MenuCréerModèleAccordage(FilesScopeOf(app_), *shell_); });
    AddWhichHarmonicaEntry(*this, app_, *retabWindows_);
    AddTransposeEntry(*this, app_);
    tMain->SetCommand(QStringLiteral("Modèle"), [this] { assistants_->MenuShowModèle(); });
    UpdateMenuBar();
}

// Starting the programs delivered beside the editor: the tuning-model creator.
#pragma once

struct FilesScope;
class DesktopShell;

// "Créer un modèle d'accordage": starts Brisforge from the programs' folder; code 12 when it is missing.
void MenuCréerModèleAccordage(FilesScope& scope, DesktopShell& shell);

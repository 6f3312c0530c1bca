// Qt's own texts (standard dialogs and their buttons) in French, like the rest of the programs.
#pragma once

class QTranslator;

// Loads Qt's French translation and installs it on the running application, which owns it; the installed
// translator, or null when the translation is not on this system (the standard dialogs then stay in
// English).
QTranslator* InstallFrenchTranslation();

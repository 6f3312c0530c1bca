// "Lancer le test !": the checks in order, their report lines and the verdict.
#include "brisprobe/probe_run.h"

const QString kFailureVerdict = QStringLiteral(
    "Le programme à rencontrer des erreurs dans l'installation d'brisalto. Vous risquez de rencontrer des "
    "problèmes. Pour y remédier, rendez vous sur le site internet d'brisalto et procurez vous les fichiers "
    "manquants.");
const QString kSuccessVerdict = QStringLiteral(
    "L'installation d'brisalto semble être correct. Vous ne devriez pas rencontrer de problèmes.");

namespace {

const QString kLineEnd = QStringLiteral("\n");
const QString kTitle = QStringLiteral("Brisprobe");

// The failure of one check: its line, its message and one more failure counted.
class FailureReport {
public:
    FailureReport(Prompts& prompts, QString& result, int& failures)
        : prompts_(prompts), result_(result), failures_(failures) {}

    void operator()(const QString& name, const QString& file) const {
        result_ += FailureLine(name, file) + kLineEnd;
        prompts_.Ask(kTitle, FailureMessage(name, file), PromptButtons::Ok, PromptIcon::Error);
        ++failures_;
    }

private:
    Prompts& prompts_;
    QString& result_;
    int& failures_;
};

// A check that throws has failed like one that says so.
bool RunGuarded(const ComponentCheck& check, const InnerFailure& inner) {
    try {
        return check.run && check.run(inner);
    } catch (...) {
        return false;
    }
}

} // namespace

QString SuccessLine(const QString& name, const QString& file) {
    return QStringLiteral("- ") + name + QStringLiteral(" ('") + file + QStringLiteral("')  OK.");
}

QString FailureLine(const QString& name, const QString& file) {
    return QStringLiteral("* ") + name + QStringLiteral(" ('") + file + QStringLiteral("')  ERREUR.");
}

QString FailureMessage(const QString& name, const QString& file) {
    return QStringLiteral(" Erreur lors de l'utilisation du '") + name +
           QStringLiteral("'. Vérifiez que vous possédez le fichier '") + file +
           QStringLiteral("' dans le dossier system de votre ordinateur et qu'il est à jour.");
}

int LancerLeTest(const std::vector<ComponentCheck>& checks, Prompts& prompts, QString& result) {
    int failures = 0;
    const FailureReport fail(prompts, result, failures);
    for (const ComponentCheck& check : checks) {
        if (RunGuarded(check, fail))
            result += SuccessLine(check.name, check.file) + kLineEnd;
        else
            fail(check.name, check.file);
    }
    result += kLineEnd + (failures != 0 ? kFailureVerdict : kSuccessVerdict) + kLineEnd;
    return failures;
}

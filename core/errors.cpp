// The error reporter: the message of every error code, the message box and the error journal.
#include "core/errors.h"

#include "core/score.h"

#include <cmath>

namespace {

// The extra value as it reads in a message: numbers without a decimal part when they are whole.
QString ExtraText(const QVariant& extra) {
    bool isNumber = false;
    const double number = extra.toDouble(&isNumber);
    if (isNumber && std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15) {
        return QString::number(static_cast<long long>(number));
    }
    return extra.toString();
}

} // namespace

QString ErrorMessage(int16_t code, const QString& description, const QString& detail, const QVariant& extra) {
    switch (code) {
    case 1:
        return QStringLiteral("Impossible de créer le fichier ") + detail +
               QStringLiteral(
                   " . Vérifiez que vous possédez le fichier 'CSRRUN.DLL' et qu'il est bien à jour.");
    case 2:
        return QStringLiteral("Impossible d'écrire dans le fichier ") + detail +
               QStringLiteral(" . Vérifiez que le disque n'est pas plein ou protégé en écriture, ou que le "
                              "fichier n'est pas en cours d'utilisation.");
    case 3:
        return QStringLiteral("Impossible de créer le fichier ") + detail +
               QStringLiteral(" . Vérifiez que le disque n'est pas plein ou protégé en écriture.");
    case 4:
        return QStringLiteral("Une erreur s'est produite dans la fonction getDurée. Vous pourrez rencontrer "
                              "des erreurs lors de la lecture du fichier midi.");
    case 5:
        return QStringLiteral("Impossible d'écrire sur le disque. Vérifiez que celui-ci n'est pas plein ou "
                              "protéger en ecriture.");
    case 6:
        return QStringLiteral("Une erreur s'est produite lors de la création de l'accompagnement.");
    case 7:
        return QStringLiteral("Une erreur s'est produite dans la fonction CreateMidi, note ") +
               ExtraText(extra) + QStringLiteral(" . Impossible de créer le fichier midi.");
    case 8:
        return QStringLiteral("Une erreur s'est produite dans la fonction CreatMidi. Boucle sans fin.");
    case 9:
        // The player here is FluidSynth behind the desktop's sound server, not a system control.
        return QStringLiteral(
            "Impossible de lancer la procédure de lecture. Vérifiez que le serveur de son de votre session "
            "(PulseAudio ou PipeWire) fonctionne, que FluidSynth et une banque de sons General MIDI sont "
            "installés (paquets 'libfluidsynth3' et 'timgm6mb-soundfont') et que le fichier "
            "'brisalto-player.so' est bien dans le même dossier que 'Brisalto'.");
    case 10:
        return QStringLiteral(
            "Impossible de créer le fichier midi. Vous devez d'abord ouvrir ou créer une partition.");
    case 11:
        return QStringLiteral("Impossible d'ouvrir le programme de teste. Vérifiez que le fichier "
                              "'Brisprobe.exe' est bien dans le même dossier que 'Brisalto.exe'.");
    case 12:
        return QStringLiteral("Impossible de trouver le fichier requis !");
    case 13:
        return QStringLiteral("Impossible d'ouvrir le navigateur internet pas défaut.");
    case 14:
        return QStringLiteral("Impossible d'ouvrir le logiciel de messagerir par defaut.");
    case 15:
        return QStringLiteral("Impossible d'enregistrer le document. Vérifiez que le disque n'est pas plein "
                              "ou protéger en écriture.");
    case 16:
        return QStringLiteral("Impossible d'ouvrir le fichier ") + detail +
               QStringLiteral(". Il peut être inexistant ou en cours d'utilisation.");
    case 17:
        return QStringLiteral("Une erreur s'est produite durant l'ouverture de la partition: le fichier n'a "
                              "pas un format valide. Le programme va essayer de continuer le chargement, "
                              "vous allez peut etre rencontrer des erreurs.");
    case 18:
        return QStringLiteral("Impossible de trouver le modèle d'harmonica utilisé précèdement : ") + detail +
               QStringLiteral(". Pour pouvoir utiliser les assistants, veuillez d'abord charger un modèle "
                              "grace au menu 'Assistants\\Charger un modèle'.");
    case 19:
        return QStringLiteral("Format incorect ! Ouverture du modèle annulée.");
    case 20:
        return QStringLiteral("Une erreur s'est produite dans la fonction ExtractPropriété(") +
               ExtraText(extra) + QStringLiteral("). Cause: ") + detail +
               QStringLiteral(" Pour corriger l'erreur rendez-vous dans le menu partition / propriétés.");
    case 21:
        return QStringLiteral(
            "Impossible d'afficher la partition corrèctement car la zone d'affichage est trop petite.");
    case 22:
        return QStringLiteral("Le logiciel est limité à ") + QString::number(kNoteLimit) +
               QStringLiteral(" notes. Vous ne pouvez plus en ajouter.");
    case 23:
        return QStringLiteral("Paramètre ") + ExtraText(extra) + QStringLiteral(" inconnu !");
    case 24:
        return QStringLiteral(
            "Impossible de trouver le fichier Param.rtf. Vérifiez que celui-ci est accessible et dans le "
            "mème repèrtoire que le fichier 'Brisalto.exe'. Le programme va maintenant s'arrèter.");
    case 25:
        return QStringLiteral("Problème lors de l'ouverture du paramètre ") + ExtraText(extra) +
               QStringLiteral(".");
    case 28:
        return QStringLiteral("Impossible de charger le module d'importation de fichiers midi. Vérifiez que "
                              "tous les composants nécessaires sont correctement installés.");
    case 29:
        return QStringLiteral("Impossible d'ouvrir la boite de dialogue Fonts !");
    case 26:
        return description;
    case 27:
        return detail;
    default:
        return QString();
    }
}

void ErrorReporter::ReportError(int16_t code, const QString& source, const QString& description,
                                const QString& detail, const QVariant& extra) {
    // The reporter is the last resort: nothing it meets may stop the caller.
    try {
        const QString message = ErrorMessage(code, description, detail, extra);
        if (!message.isEmpty()) {
            lastAnswer_ = prompts_.Ask(source + QStringLiteral(" - Erreur #") + QString::number(code),
                                       message, PromptButtons::Ok, PromptIcon::Warning);
        }
    } catch (...) {
    }
    try {
        journal_ +=
            QStringLiteral("* ") + source + QStringLiteral(" - ") + description + QStringLiteral("\r\n");
    } catch (...) {
    }
}

QString JournalWindowText(const QString& journal) {
    if (journal.isEmpty()) {
        return QStringLiteral("Aucunes erreurs à signaler lors de cette session !");
    }
    return journal;
}

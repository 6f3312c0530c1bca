// The hints of the status bar, the version caption and the instrument codes of the settings.
#include "core/hints.h"

#include "core/app_state.h"
#include "core/main_view.h"

QString VersionCaption() {
    QString caption = QStringLiteral("Brisalto v") + kVersionText;
    if (!kWebSiteAddress.isEmpty())
        caption += QStringLiteral(" - ") + kWebSiteAddress;
    return caption;
}

QString InstrumentCode(const QString& instrument) {
    QString number = instrument.left(3);
    if (number.size() == 3 && number[2] == QLatin1Char(' '))
        number.truncate(2);
    bool ok = false;
    const int value = number.trimmed().toInt(&ok);
    if (!ok || value < 0)
        return QString();
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString HintText(int code) {
    switch (code) {
    case 1:
        return QStringLiteral("Cliquer sur le menu Fichier/Nouveau pour créer une nouvelle partition.");
    case 2:
        return QStringLiteral("Séléctionnez la position de la note avec les flèches du clavier. ");
    case 3:
        return QStringLiteral("Appuyer sur les touches numériques de clavier pour définir le trou à jouer.");
    case 4:
        return QStringLiteral("Appuyer sur la barre espace plusieurs fois pour définir la flèche. (Haut = "
                              "souffler, Bas = aspirer)");
    case 5:
        return QStringLiteral("Cliquez sur le bouton 'Ok' ou appuyer sur Entrer pour valider la note.");
    case 100:
        return QStringLiteral("Sauvegarde automatique effectué !");
    case 101:
        return QStringLiteral(
            "Échec de la sauvegarde automatique ! Vérifiez que le disque n'est pas plein ou "
            "protégé en écriture.");
    default:
        return QString();
    }
}

void ShowHint(MainView& view, int code) {
    view.SetStatusPanel(2, HintText(code));
}

// A short score text as the score writer builds it: fields closed by "¤", records by "§", a two-line comment.
#pragma once

#include <QString>

inline QString ScoreSampleText() {
    return QStringLiteral(
        "Le Temps des cerises¤Jean-Baptiste Clément¤Arrangé pour diatonique\r\nDeuxième ligne : "
        "{accolades} \\ barre, € 5, ç ù ô à è é¤Richter en Do¤¤96¤150¤§"
        "10¤3¤4¤1000000¤0000000¤¤¤¤¤2¤§"
        "2¤9¤4¤Vrai¤0¤Faux¤Faux¤Faux¤Ω → 😀¤¤0¤C¤Faux¤§"
        "3¤8¤-4¤Faux¤1¤Vrai¤Faux¤Faux¤\t(tab)¤¤1¤¤Vrai¤§"
        "§§§§§§§§");
}

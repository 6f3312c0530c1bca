// What earlier versions registered under the user's data folder: a tuning type with a "*.md" glob of weight
// 10 behind RTF magic, and Brisforge's entry opening it.
#pragma once

#include <QString>

inline const QString kEarlierPackage = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-brisalto-score">
    <comment>Fichier Brisalto 2</comment>
    <sub-class-of type="application/rtf"/>
    <icon name="brisalto"/>
    <glob pattern="*.bsl"/>
  </mime-type>
  <mime-type type="application/x-brisalto-v1-score">
    <comment>Fichier Brisalto 1</comment>
    <sub-class-of type="application/rtf"/>
    <icon name="brisalto"/>
    <glob pattern="*.hrm"/>
  </mime-type>
  <mime-type type="application/x-brisalto-tuning">
    <comment>Modèles Brisalto</comment>
    <sub-class-of type="application/rtf"/>
    <icon name="brismod"/>
    <glob pattern="*.md" weight="10"/>
    <magic priority="40">
      <match type="string" value="{\\rtf" offset="0"/>
    </magic>
  </mime-type>
</mime-info>
)");

// Brisforge's entry as they wrote it for the program at `executable`.
inline QString EarlierForgeEntry(const QString& executable) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=Brisforge\n"
                          "GenericName=Créateur de modèles d'accordage\n"
                          "Comment=Modèles d'harmonica pour Brisalto\nExec=") +
           executable +
           QStringLiteral(" %f\nIcon=brismod\nTerminal=false\nCategories=AudioVideo;Audio;Music;\n"
                          "MimeType=application/x-brisalto-tuning;\n");
}

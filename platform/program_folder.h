// Which folder holds the settings, the models and the help of a running program: the executable's own
// folder for a portable copy, or a folder of the user's own, filled from an installed copy.
#pragma once

#include <QString>

// The file an installation puts beside the programs: its folder is shared and read-only.
inline const QString kInstalledMarker = QStringLiteral(".installation");

struct ProgramFolderPlaces {
    // Where the running program and its delivered data are.
    QString executableFolder;
    // The user's own folder (~/.local/share/brisalto), used when the executable's folder is not theirs.
    QString userFolder;
};

// The executable's folder when it holds Param.rtf, is writable and is no installed copy; otherwise the
// user folder, created and given every delivered file it lacks (see FillUserFolder).
QString ResolveProgramFolder(const ProgramFolderPlaces& places);

// Copies Param.rtf and the files of Modèles/, Pictures/ and Aide/ from `from` into `to` where `to` does not
// have them yet: the user's settings and own models are never overwritten. False when a copy failed.
bool FillUserFolder(const QString& from, const QString& to);

// The user folder of this account: $XDG_DATA_HOME/brisalto, by default ~/.local/share/brisalto.
QString UserProgramFolder();

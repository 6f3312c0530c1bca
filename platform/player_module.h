// The media player of the editor, made from the player module beside the program when playback first needs
// one: linking FluidSynth and its audio libraries into the editor would cost every start their loading.
#pragma once

#include "platform/media_player.h"
#include "platform/note_sounder.h"

#include <QString>
#include <memory>

// The module's file name in the program's folder.
inline const QString kPlayerModule = QStringLiteral("brisalto-player.so");

// A new player from the module in `folder`; when the module cannot be loaded, a player without an audio
// output, which opens no file (the playback then says it cannot play), and `error` says why.
std::unique_ptr<MediaPlayer> MakeModulePlayer(const QString& folder, QString& error);

// A new sounder of the notes entered from the module in `folder`; when the module cannot be loaded or no
// sound can be heard, one that sounds nothing, and `error` says why.
std::unique_ptr<NoteSounder> MakeModuleNoteSounder(const QString& folder, QString& error);

// Loading the player module and making its player; a stand-in that plays nothing when it is missing.
#include "platform/player_module.h"

#include <QLibrary>

namespace {

class NoAudioPlayer final : public MediaPlayer {
public:
    bool HasAudioOutput() const override { return false; }
    bool SetFile(const QString& path) override { return path.isEmpty(); }
    bool Play() override { return false; }
    void Pause() override {}
    void Stop() override {}
    double CurrentPosition() const override { return 0; }
    int PlayState() const override { return PlayStateStopped; }
    void SetVolume(int) override {}
};

using PlayerMaker = MediaPlayer* (*)();
using SounderMaker = NoteSounder* (*)();

// Never unloaded: the module's code runs until the program ends.
QFunctionPointer ModuleFunction(const QString& folder, const char* name, QString& error) {
    QLibrary library(folder + QLatin1Char('/') + kPlayerModule);
    const QFunctionPointer function = library.resolve(name);
    if (function == nullptr)
        error = library.errorString();
    return function;
}

} // namespace

std::unique_ptr<MediaPlayer> MakeModulePlayer(const QString& folder, QString& error) {
    const auto make = reinterpret_cast<PlayerMaker>(ModuleFunction(folder, "brisalto_make_player", error));
    if (make == nullptr)
        return std::make_unique<NoAudioPlayer>();
    return std::unique_ptr<MediaPlayer>(make());
}

std::unique_ptr<NoteSounder> MakeModuleNoteSounder(const QString& folder, QString& error) {
    const auto make =
        reinterpret_cast<SounderMaker>(ModuleFunction(folder, "brisalto_make_note_sounder", error));
    if (make == nullptr)
        return std::make_unique<NoNoteSounder>();
    if (NoteSounder* sounder = make())
        return std::unique_ptr<NoteSounder>(sounder);
    error = QStringLiteral("no audio output for the notes entered");
    return std::make_unique<NoNoteSounder>();
}

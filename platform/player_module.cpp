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

} // namespace

std::unique_ptr<MediaPlayer> MakeModulePlayer(const QString& folder, QString& error) {
    // Never unloaded: the player's code runs until the program ends.
    QLibrary library(folder + QLatin1Char('/') + kPlayerModule);
    const auto make = reinterpret_cast<PlayerMaker>(library.resolve("brisalto_make_player"));
    if (make == nullptr) {
        error = library.errorString();
        return std::make_unique<NoAudioPlayer>();
    }
    return std::unique_ptr<MediaPlayer>(make());
}

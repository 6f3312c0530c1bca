// The editor's player from the module beside the program, and the stand-in when the module is missing.
#include "platform/player_module.h"
#include "support/build_folders.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PlayerModuleTest, TheProgramFolderGivesAPlayer) {
    QString error;
    const std::unique_ptr<MediaPlayer> player = MakeModulePlayer(BuiltProgramFolder(), error);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(error, QString());
    // A player that opens nothing plays nothing, with or without a sound card.
    EXPECT_FALSE(player->Play());
    EXPECT_EQ(player->PlayState(), PlayStateStopped);
}

TEST(PlayerModuleTest, WithoutTheModuleThePlayerOpensNothingAndSaysWhy) {
    QTemporaryDir empty;
    QString error;
    const std::unique_ptr<MediaPlayer> player = MakeModulePlayer(empty.path(), error);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(error.contains(kPlayerModule)) << error.toStdString();
    EXPECT_FALSE(player->HasAudioOutput());
    EXPECT_FALSE(player->SetFile(empty.filePath(QStringLiteral("Temp.mid"))));
    EXPECT_FALSE(player->Play());
}

} // namespace

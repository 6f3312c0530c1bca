// brisalto-convert started where no display and no platform plugin exist: the score, MIDI, WAV and web-page
// outputs start no platform and load no Qt Gui (nor, but for the WAV sound, FluidSynth); the pictures
// choose the offscreen platform themselves.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/score_file.h"
#include "support/build_folders.h"
#include "support/case_name.h"
#include "support/program_run.h"
#include "support/test_app.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");

// Runs the converter with no display, `platform` as the Qt platform (unset when empty), and the loader
// telling each library it loads on stderr.
ProgramRun RunHeadless(const QStringList& arguments, const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    return RunProgram(kConverter, arguments, environment);
}

bool Loaded(const ProgramRun& run, const char* library) {
    return run.errors.contains(QStringLiteral("file=") + QLatin1String(library));
}

struct HeadlessCase {
    const char* name;
    const char* output;
    bool loadsFluidSynth;
};

class HeadlessOutputTest : public testing::TestWithParam<HeadlessCase> {
protected:
    QString WriteScore() {
        InitialiseState(t.app, false);
        t.app.score.Partition[0] = QStringLiteral("Sans écran¤Brisalto¤¤Richter en Do¤¤120¤150¤");
        for (int i = 0; i < 8; ++i) {
            t.app.score.Partition[2 + i] = Event(2, 5 + i % 4);
        }
        const QString path = t.Path(QStringLiteral("score.bsl"));
        SaveScore(FilesScopeOf(t.app), path, false);
        return path;
    }
    TestApp t;
};

TEST_P(HeadlessOutputTest, IsWrittenWithoutAPlatformAndWithoutQtGui) {
    const QString output = t.Path(QString::fromLatin1(GetParam().output));
    const ProgramRun run = RunHeadless({WriteScore(), output}, QStringLiteral("nonexistent"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.right(2000).toStdString();
    EXPECT_GT(QFileInfo(output).size(), 0);
    EXPECT_FALSE(Loaded(run, "libQt6Gui")) << "the output linked Qt Gui";
    EXPECT_EQ(Loaded(run, "libfluidsynth"), GetParam().loadsFluidSynth);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, HeadlessOutputTest,
    testing::Values(HeadlessCase{"Midi", "score.mid", false}, HeadlessCase{"Wav", "score.wav", true},
                    HeadlessCase{"Score", "copy.bsl", false}, HeadlessCase{"WebPage", "score.html", false}),
    [](const testing::TestParamInfo<HeadlessCase>& info) { return CaseText(info.param.name); });

// Without a display nor a platform named, the picture still gets the platform it paints with.
TEST_F(HeadlessOutputTest, PictureChoosesItsOwnPlatform) {
    const QString output = t.Path(QStringLiteral("score.png"));
    const ProgramRun run = RunHeadless({WriteScore(), output}, QString());
    ASSERT_EQ(run.exitCode, 0) << run.errors.right(2000).toStdString();
    EXPECT_GT(QFileInfo(output).size(), 0);
    EXPECT_TRUE(Loaded(run, "libQt6Gui"));
    EXPECT_FALSE(Loaded(run, "libfluidsynth"));
}

} // namespace

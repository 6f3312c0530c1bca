// brisalto-convert SCORE --which-harmonica: the ranking printed as a table, and the command lines refused.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/score_file.h"
#include "support/build_folders.h"
#include "support/program_run.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");

class WhichHarmonicaRun : public testing::Test {
protected:
    // The C major scale of the middle octave, positions 9 up to 2.
    QString WriteScale() {
        InitialiseState(t.app, false);
        for (int i = 0; i < 8; ++i)
            t.app.score.Partition[2 + i] = QStringLiteral("2¤%1¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤").arg(9 - i);
        const QString path = t.Path(QStringLiteral("gamme.bsl"));
        SaveScore(FilesScopeOf(t.app), path, false);
        return path;
    }
    TestApp t;
};

TEST_F(WhichHarmonicaRun, PrintsTheRankingOverTheDeliveredTunings) {
    const ProgramRun run = RunProgram(kConverter, {WriteScale(), QStringLiteral("--which-harmonica")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 5 * 12);
    EXPECT_EQ(lines[0], "Accordage      Tonalité  Position  Trous  Directes  Tirées  Overblows  Impossibles");
    EXPECT_EQ(lines[1], "Richter               C       1re    4-7         8       0          0            0");
    EXPECT_TRUE(lines.filter(QStringLiteral("Melody Maker")).size() == 12);
}

TEST_F(WhichHarmonicaRun, RefusesAnOutputOrItsOptions) {
    const QString score = WriteScale();
    struct Refused {
        QStringList arguments;
        const char* message;
    };
    for (const Refused& c :
         {Refused{{score, t.Path("out.pdf"), "--which-harmonica"}, "usage: brisalto-convert"},
          Refused{{score, "--which-harmonica", "--dpi", "300"}, "--which-harmonica writes no output"},
          Refused{{score, "--which-harmonica", "--width", "9000"}, "--which-harmonica writes no output"}}) {
        const ProgramRun run = RunProgram(kConverter, c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << run.errors.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace

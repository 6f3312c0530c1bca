// The time signature of record 1 reaches the score state when a score or its backup is read, so that
// the first layout after the open places the bars of that signature.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/backup.h"
#include "files/score_file.h"
#include "files/score_text.h"
#include "platform/rich_text.h"
#include "render/layout.h"
#include "support/test_app.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One quarter-note record, ended by the field separator. Seven copies of it give each signature
// below at least one full bar.
const QString kQuarter = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
constexpr int kQuarters = 7;
constexpr int kWide = 60000;

// The properties, `signature` and seven quarter notes, then empty records up to 5000.
QString ScoreText(const QString& signature) {
    const QChar sep(kRecordSeparator);
    QString text = kDefaultPropertiesRecord + sep + signature + sep;
    for (int i = 0; i < kQuarters; ++i) {
        text += kQuarter + sep;
    }
    // The properties, the signature and the seven quarters took nine separators. The rest are
    // added here so that the text holds kRecordCount of them, which the split needs to accept the
    // format.
    return text + QString(kRecordCount - 2 - kQuarters, sep);
}

struct SignatureCase {
    const char* name;
    QString signature;
    bool backup;
    int16_t beats;
    int16_t unit;
    std::vector<int> barsAfter; // the records a bar line follows
};

class OpenedSignatureTest : public testing::TestWithParam<SignatureCase> {
protected:
    // The member t is built before this body runs, so the state is initialised before a test opens
    // a file.
    OpenedSignatureTest() { InitialiseState(t.app, false); }

    // Writes the same text either way, so both readers must give the same result. LoadBackup gets
    // no path, so the backup has to be written under the exact name backup.bsl, while OpenScore
    // takes the path that WriteFile returns.
    void Open() {
        const SignatureCase& c = GetParam();
        if (c.backup) {
            t.WriteFile(QStringLiteral("backup.bsl"), WriteRichText(ScoreText(c.signature)));
            LoadBackup(FilesScopeOf(t.app));
        } else {
            OpenScore(FilesScopeOf(t.app),
                      t.WriteFile(QStringLiteral("s.bsl"), WriteRichText(ScoreText(c.signature))), false);
        }
    }
    // BarPlace[i + 1] belongs to the bar line after record i, and an X of 0 counts as no bar. The
    // quarters are records 2 to 8. The loop starts at 1 so that a stray bar right after the
    // signature would also show up.
    std::vector<int> BarsAfter() const {
        std::vector<int> bars;
        for (int i = 1; i < 2 + kQuarters; ++i) {
            if (t.app.layout.BarPlace[i + 1].X != 0) {
                bars.push_back(i);
            }
        }
        return bars;
    }

    TestApp t;
};

TEST_P(OpenedSignatureTest, TheFirstLayoutAfterTheOpenPlacesTheBarsOfTheSignature) {
    Open();
    // The state is checked before the layout runs, which tells a signature that was not read from
    // bars that were placed wrongly.
    EXPECT_EQ(t.app.score.TimeSigBeats, GetParam().beats);
    EXPECT_EQ(t.app.score.TimeSigUnit, GetParam().unit);
    ResetLayoutState(t.app.layout);
    LayoutScore(t.app.layout, t.app.score, t.app.display, t.app.errors, kWide);
    EXPECT_EQ(BarsAfter(), GetParam().barsAfter);
}

// In 3/4, records 2 to 4 and 5 to 7 fill two bars, so the bars follow 4 and 7 and record 8 is left
// over. Six eighths last as long as three quarters and give the same places. In 4/4 the first bar
// ends after record 5 and the last three quarters fill no second one. The short record ends after
// the unit and must still work.
INSTANTIATE_TEST_SUITE_P(
    Signatures, OpenedSignatureTest,
    testing::Values(
        SignatureCase{"ThreeFourScore", QStringLiteral("10¤3¤4¤0000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"), false, 3, 4, {4, 7}},
        SignatureCase{"ThreeFourBackup", QStringLiteral("10¤3¤4¤0000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"), true, 3, 4, {4, 7}},
        SignatureCase{
            "TwoFourScore", QStringLiteral("10¤2¤4¤0000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"), false, 2, 4, {3, 5, 7}},
        SignatureCase{"SixEightScore", QStringLiteral("10¤6¤8¤0000000¤¤¤¤¤¤3¤0¤¤¤¤¤¤"), false, 6, 8, {4, 7}},
        SignatureCase{"ShortSignatureRecord", QStringLiteral("10¤3¤4¤"), false, 3, 4, {4, 7}},
        SignatureCase{"FourFourDefault", kDefaultSignatureRecord, false, 4, 4, {5}}),
    [](const testing::TestParamInfo<SignatureCase>& info) { return std::string(info.param.name); });

} // namespace

// A short melody typed from a new score with the arrows, the keypad digits, the space bar and Enter.
#include "app/editor_scope_of.h"
#include "entry_fixture.h"

#include "editor/note_entry.h"
#include "platform/key_codes.h"
#include "support/case_name.h"

#include <QFile>

namespace {

constexpr int K(int digit) {
    return kKeyNumpad0 + digit;
}

// The keys of the melody: four quarter notes, the last on two-digit hole 10.
const std::vector<int> kMelodyKeys = {
    kKeyUp,   kKeyUp,    K(4),       kKeySpace,  kKeyReturn, // position 8, hole 4 blown
    kKeyDown, K(4),      kKeySpace,  kKeySpace,  kKeyReturn, // position 9, hole 4 drawn
    kKeyDown, K(5),      kKeySpace,  kKeyReturn,             // position 10, hole 5 blown
    kKeyUp,   kKeyUp,    kKeyUp,     kKeyUp,     K(1),
    K(0),     kKeySpace, kKeyReturn, // position 6, hole 10 blown
};

// The expected records, one a line, from record 2 on.
QStringList ExpectedRecords() {
    QFile file(QStringLiteral(BRIS_SOURCE_DIR "/tests/editor/fixtures/melody_records.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class MelodyTest : public EntryTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(MelodyTest, EveryRecordIsWrittenFieldByField) {
    t.app.display.RepaintOnChange = GetParam();
    // A new score puts the cursor on the empty slot of the first event.
    Select(2);
    for (const int key : kMelodyKeys)
        EditBoxKeyDown(EditorScopeOf(t.app), key, 0);
    const QStringList expected = ExpectedRecords();
    ASSERT_EQ(expected.size(), 4);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Fields(Partition(2 + i)), Fields(expected[i])) << "record " << 2 + i;
    EXPECT_TRUE(Partition(6).isEmpty());
    EXPECT_EQ(CurrentNote(), 6);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(Buffer().Position, 6);
    EXPECT_EQ(Buffer().Holes, "");
}

INSTANTIATE_TEST_SUITE_P(RepaintOnChange, MelodyTest, ::testing::Values(int16_t(0), int16_t(1)),
                         [](const testing::TestParamInfo<MelodyTest::ParamType>& info) {
                             return "Repaint" + CaseNumber(info.param);
                         });

} // namespace

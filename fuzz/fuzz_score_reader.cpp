// Feeds any bytes to the score reader: the RTF reader, the record split and the state read from records 0
// and 1.
#include "app/assembly.h"
#include "app/files_scope_of.h"
#include "core/score.h"
#include "files/score_file.h"
#include "files/score_text.h"
#include "fuzz/fuzz_services.h"
#include "platform/rich_text.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Harness {
    SilentPrompts prompts;
    NoFileDialogs dialogs;
    FixedSettings settings;
    AssembledApplication assembled{AssemblyParts{QStringLiteral("/nonexistent"), prompts, dialogs}, settings};
    Application& app = assembled.app;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh application each run, so the error journal does not grow across runs.
    Harness harness;
    Application& app = harness.app;
    app.score.Partition[0] = kDefaultPropertiesRecord;
    app.score.Partition[1] = kDefaultSignatureRecord;
    const QString text =
        ReadRichText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    ReadScoreText(FilesScopeOf(app), text);
    // Whatever was read writes back as a score text that reads back whole and the same.
    std::vector<QString> again(kRecordCount);
    if (!SplitScoreText(ScoreText(app.score), again).formatValid || again != app.score.Partition) {
        __builtin_trap();
    }
    return 0;
}

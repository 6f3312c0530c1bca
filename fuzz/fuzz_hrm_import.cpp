// Feeds any bytes to the version-1 import: the RTF reader, the sections, symbols and cells, and the walk
// committed into the score. Whatever is read gives records of their own form that a saved score reads
// back the same.
#include "core/app_state.h"
#include "core/errors.h"
#include "core/note_buffer.h"
#include "core/score.h"
#include "editor/imported_note_commit.h"
#include "files/hrm_import.h"
#include "files/score_text.h"
#include "platform/rich_text.h"

#include <cstddef>
#include <cstdint>

namespace {

class SilentPrompts : public Prompts {
public:
    int Ask(const QString&, const QString&, PromptButtons, PromptIcon) override { return AnswerOk; }
    void Beep() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilentPrompts prompts;
    ErrorReporter errors(prompts);
    ScoreState score;
    score.Partition[0] = kDefaultPropertiesRecord;
    score.Partition[1] = kDefaultSignatureRecord;
    NoteBufferRecord buffer;
    CoreState core;
    PlainHrmHost host(score, buffer);
    HrmImportScope scope{score, buffer, core, errors, host};
    ImportHrmText(
        scope, ReadRichText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    if (score.Partition[0].count(QChar(kFieldSeparator)) != 6) {
        __builtin_trap();
    }
    for (int i = 2; i <= kLastRecord && !score.Partition[i].isEmpty(); ++i) {
        if (score.Partition[i].count(QChar(kFieldSeparator)) != 13) {
            __builtin_trap();
        }
    }
    std::vector<QString> again(kRecordCount);
    if (!SplitScoreText(ScoreText(score), again).formatValid || again != score.Partition) {
        __builtin_trap();
    }
    return 0;
}

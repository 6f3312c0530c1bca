// Fuzz target: the text-tab reader and its import on any bytes, with a small model; every note it reads
// becomes one record on the staff, every unknown token is named with its place, and the players' writing
// of a note reads back as the same note.
#include "core/score.h"
#include "midi_import/text_tab/tab_import.h"
#include "midi_import/text_tab/tab_tokens.h"
#include "models/model_state.h"
#include "output/text_tab/tab_writing.h"

#include <cstddef>
#include <cstdint>

namespace {

// Holes 1..6 blown and drawn on notes 2..13, hole 3 drawn bent on the note under it.
ModelState SmallModel() {
    ModelState model;
    for (int hole = 1; hole <= 6; ++hole) {
        for (int breath = 1; breath <= 2; ++breath) {
            const int note = 2 * hole + breath - 2;
            model.ModelTable[kHolesField][1][note] = QString::number(hole);
            model.ModelTable[kBreathField][1][note] = QString::number(breath);
        }
    }
    model.ModelTable[kHolesField][3][5] = QStringLiteral("3");
    model.ModelTable[kBreathField][3][5] = QStringLiteral("2");
    model.ModelTable[kBendField][3][5] = QStringLiteral("1");
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TabText tab = ReadTabText(text);
    for (const TabProblem& problem : tab.unknown)
        if (problem.line < 1 || problem.column < 1 || problem.token.isEmpty())
            __builtin_trap();
    int notes = 0;
    for (const TabItem& item : tab.items) {
        if (item.kind != TabItem::Kind::Note)
            continue;
        ++notes;
        const TabNote& n = item.note;
        if (!n.overblow.isEmpty())
            continue;
        const TabText again = ReadTabText(TabNoteText(HolesText(n.holes), n.breath, n.bends, n.effect));
        if (again.items.size() != 1 || !again.unknown.empty() || again.items[0].note.holes != n.holes ||
            again.items[0].note.breath != n.breath || again.items[0].note.bends != n.bends ||
            again.items[0].note.effect != n.effect)
            __builtin_trap();
    }
    ModelState model = SmallModel();
    const std::array<bool, 8> none{};
    const TabImport import = ImportTabText(tab, model, TabImportSignature{none, none, 4, 4});
    if (static_cast<int>(import.records.size() + import.errors.size() - tab.unknown.size()) != notes)
        __builtin_trap();
    for (const QString& record : import.records) {
        const QStringList fields = record.split(QChar(kFieldSeparator));
        const int position = fields.value(1).toInt();
        const int sign = fields.value(4).toInt();
        if (fields.size() != 14 || position < 1 || position > 18 || sign < 0 || sign > 3)
            __builtin_trap();
    }
    return 0;
}

// Writing a text tab's records into Partition.
#include "midi_import/text_tab/tab_store.h"

#include "core/score.h"
#include "files/properties.h"

bool StoreTabImport(ScoreState& score, const TabImport& import) {
    // Checked before anything is cleared, so a refusal leaves the score whole. It also bounds the
    // index below: 4998 records end at 4999.
    if (static_cast<int>(import.records.size()) > kTabNoteLimit) {
        return false;
    }
    for (int i = 2; i <= kLastRecord; ++i) {
        score.Partition[i].clear();
    }
    int index = 2;
    for (const QString& record : import.records) {
        score.Partition[index++] = record;
    }
    // Without a title record 0 stays as it is; with one, all its other fields return to their
    // defaults.
    if (!import.title.isEmpty()) {
        QString title = import.title.left(kTitleLimit);
        title.remove(QChar(kFieldSeparator));
        title.remove(QChar(kRecordSeparator));
        QStringList fields = kDefaultPropertiesRecord.split(QChar(kFieldSeparator));
        fields[0] = title;
        score.Partition[0] = fields.join(QChar(kFieldSeparator));
    }
    return true;
}

// Version-1 scores written here: symbols of 20 characters, tablature lines of 30 cells, sections ended
// by "%", and an import host that records what the import shows.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/score.h"
#include "editor/imported_note_commit.h"
#include "files/hrm_import.h"
#include "support/fake_prompts.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace hrm_test {

// Column x (one digit followed by "X"), coordinate y (filled with "X" to 4 characters), the name padded
// with "$" to 10 characters, and "py" when dotted.
inline QString Symbol(int column, int y, const QString& name, bool dotted = false) {
    QString columnText = QString::number(column);
    if (columnText.size() == 1) {
        columnText += u'X';
    }
    QString yText = QString::number(y).leftJustified(4, u'X');
    return QStringLiteral("S") + columnText + yText + name.leftJustified(10, u'$') +
           (dotted ? QStringLiteral("py") : QStringLiteral("XX")) + QStringLiteral("E");
}

// The line break: "¤¤" in characters 4-5.
inline QString LineBreak() {
    return QStringLiteral("S1X\u00A4\u00A4XX") + QString(10, u'$') + QStringLiteral("XXE");
}

// One line of tablature: cell x is `cells[x - 1]` ("4X1", "10 2"), the others "XX0".
inline QString TabLine(const QStringList& cells) {
    QString line;
    for (int x = 0; x < 30; ++x) {
        line += x < cells.size() ? cells[x] : QStringLiteral("XX0");
    }
    return line;
}

inline QString HrmText(const QString& title, const QString& author, const QStringList& symbols,
                       const QStringList& tabLines, const QString& information = QString()) {
    return title + u'%' + author + u'%' + symbols.join(QString()) + u'%' + tabLines.join(QString()) +
           QStringLiteral("%non lu%") + information + QStringLiteral("%\r\n");
}

// Records the wait window and commits each note as its record.
class RecordingHrmHost : public HrmImportHost {
public:
    RecordingHrmHost(ScoreState& score, NoteBufferRecord& buffer) : commit_(score, buffer) {}
    void OpenWaitWindow() override { ++opened; }
    void SetProgress(int percent) override { progress.push_back(percent); }
    void CloseWaitWindow() override { ++closed; }
    void CommitNote() override {
        ++commits;
        commit_.CommitNote();
    }

    int opened = 0;
    int closed = 0;
    int commits = 0;
    std::vector<int> progress;

private:
    PlainHrmHost commit_;
};

struct HrmHarness {
    HrmHarness() {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
    }
    void Import(const QString& text) { ImportHrmText(scope, text); }
    QStringList Fields(int record) const { return score.Partition[record].split(QChar(kFieldSeparator)); }

    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score;
    NoteBufferRecord buffer;
    CoreState core;
    RecordingHrmHost host{score, buffer};
    HrmImportScope scope{score, buffer, core, errors, host};
};

} // namespace hrm_test

// The state of printing and export tests: a score in memory, the in-memory settings, scripted prompts
// and dialogs, a recording host, and the scope over them.
#pragma once

#include "core/score.h"
#include "output/output_scope.h"
#include "support/drawing_states.h"
#include "support/fake_file_dialogs.h"

#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// Records what printing and export asked of the editor.
class RecordingOutputHost : public OutputHost {
public:
    void SelectNote(int index, bool show) override { selected.push_back({index, show}); }
    void ProcessEvents() override { ++processed; }
    void SaveBackup() override { ++backups; }
    void SaveUndo() override { ++undos; }
    void RedrawScoreView() override { ++redraws; }
    void ShowSendingWindow() override { ++sendingShown; }
    void SetSendingText(const QString& text) override { sendingTexts << text; }
    void CloseSendingWindow() override { ++sendingClosed; }
    void ShowPrinterConfiguration() override { ++configurationsShown; }

    std::vector<std::pair<int, bool>> selected;
    int processed = 0;
    int backups = 0;
    int undos = 0;
    int redraws = 0;
    int sendingShown = 0;
    QStringList sendingTexts;
    int sendingClosed = 0;
    int configurationsShown = 0;
};

// An event record: kind, staff position, holes, breath, dotted, rest, effect and slur.
struct EventSpec {
    int kind = 2;
    QString holes = QStringLiteral("4");
    int breath = 1;
    bool dotted = false;
    bool rest = false;
    bool slur = false;
    int position = 10;
    int effect = 0; // 1 bend
};
QString EventRecord(const EventSpec& event);
// Record 0 with a title, author and comments.
QString PropertiesRecord(const QString& title, const QString& author, const QString& comments);

class OutputFixture : public DrawingStates {
public:
    OutputFixture();
    OutputScope Scope();
    // Records 2.. hold `count` quarter notes (the rest of the score emptied).
    void FillQuarters(int count);
    QString Path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }

    QTemporaryDir folder;
    FakeFileDialogs fileDialogs;
    FileWriter* fileWriter = &DefaultFileWriter();
    RecordingOutputHost host;
};

// The settings file Param.rtf: its values read afresh on every use, and rewritten whole on every change.
// A caller may hold the file for a run of reads that nothing else writes between (the start-up, the
// converter's whole run): it is then read once.
#pragma once

#include "core/settings_source.h"

#include <QString>
#include <QStringList>
#include <functional>

class ErrorReporter;

// The longest value the reader takes: a longer field reads as a runaway (code 26).
constexpr int kLongestSettingValue = 1000;
class FileWriter;

class SettingsFile : public SettingsSource {
public:
    // `endProgram` runs after the missing-file report; `writer` null means the real file writer.
    SettingsFile(QString path, ErrorReporter& errors, std::function<void()> endProgram,
                 FileWriter* writer = nullptr);

    LooseValue ExtractParamètre(int index) override;
    void ChangeParamètre(int index, const QString& value) override;
    QString ExtraParamètre(int index) override;
    bool ReplaceAllParamètres(const QStringList& fields, QString& error) override;

    // Writes `values`, each followed by the field separator, then `extraEmptyFields` empty fields, as the
    // whole file. Reports code 2 and gives false when the file cannot be replaced.
    bool WriteAllParamètres(const QStringList& values, int extraEmptyFields = 0);

    // While held, the text read first is kept for the reads that follow; a change drops it.
    void Hold() { holding_ = true; }
    void Release() {
        holding_ = false;
        held_.clear();
        heldValid_ = false;
    }

    const QString& path() const { return path_; }
    void setFileWriter(FileWriter* writer) { writer_ = writer; }

private:
    // The plain text of the file; false (after code 24 and the end of the program) when it cannot be read.
    bool ReadText(QString& text);
    // Whether `text` is that of an empty file, which is reported (code 25, once while it stays empty) and
    // read as the delivered settings.
    bool DamagedEmpty(const QString& text, int index);

    QString path_;
    ErrorReporter& errors_;
    std::function<void()> endProgram_;
    FileWriter* writer_;
    bool holding_ = false;
    bool heldValid_ = false;
    bool emptyReported_ = false;
    QString held_;
};

// Holds the settings file from its making to its end.
class SettingsHold {
public:
    explicit SettingsHold(SettingsFile& settings) : settings_(settings) { settings_.Hold(); }
    ~SettingsHold() { settings_.Release(); }
    SettingsHold(const SettingsHold&) = delete;
    SettingsHold& operator=(const SettingsHold&) = delete;

private:
    SettingsFile& settings_;
};

// Value `index` of a settings text, as ExtractParamètre gives it; failures are reported. A value past the
// 49 every file holds reads as the empty text when the file ends before it.
LooseValue SettingFromText(const QString& text, int index, ErrorReporter& errors);
// The settings text of `values`, each followed by the field separator, then `extraEmptyFields` empty fields.
QString SettingsText(const QStringList& values, int extraEmptyFields = 0);

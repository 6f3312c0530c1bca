// The settings file: each read parses Param.rtf again; each change rewrites its values.
#include "files/settings_file.h"

#include "core/errors.h"
#include "core/score.h"
#include "files/delivered_settings.h"
#include "files/document_file.h"
#include "platform/atomic_file.h"

namespace {

// A field of this many characters without its separator is taken for a runaway read.
constexpr int kSettingFieldLimit = kLongestSettingValue + 1;
const QString kSource = QStringLiteral("Brisalto");

} // namespace

SettingsFile::SettingsFile(QString path, ErrorReporter& errors, std::function<void()> endProgram,
                           FileWriter* writer)
    : path_(std::move(path)), errors_(errors), endProgram_(std::move(endProgram)), writer_(writer) {}

bool SettingsFile::ReadText(QString& text) {
    if (holding_ && heldValid_) {
        text = held_;
        return true;
    }
    DocumentRead read = ReadDocumentText(path_);
    if (!read.ok) {
        errors_.ReportError(24, kSource, QStringLiteral("Fichier Param.rtf introuvable."));
        if (endProgram_) {
            endProgram_();
        }
        return false;
    }
    text = std::move(read.text);
    if (holding_) {
        held_ = text;
        heldValid_ = true;
    }
    return true;
}

bool SettingsFile::DamagedEmpty(const QString& text, int index) {
    if (!text.isEmpty()) {
        emptyReported_ = false;
        return false;
    }
    // An empty file is what a write cut short by a full disk left: damaged, said once while it stays so.
    if (!emptyReported_) {
        emptyReported_ = true;
        errors_.ReportError(25, kSource, QStringLiteral("Problème lors de l'ouverture des paramètres."),
                            QString(), index);
    }
    return true;
}

LooseValue SettingsFile::ExtractParamètre(int index) {
    QString text;
    if (!ReadText(text)) {
        return LooseValue::Number(0);
    }
    if (DamagedEmpty(text, index)) {
        const QStringList delivered = DeliveredSettings();
        return LooseValue::Text(index >= 0 && index < delivered.size() ? delivered[index] : QString());
    }
    return SettingFromText(text, index, errors_);
}

void SettingsFile::ChangeParamètre(int index, const QString& value) {
    QString text;
    if (!ReadText(text)) {
        // NOTE: the editor never creates its settings file, so nothing is written when it is missing.
        return;
    }
    QStringList values;
    values.reserve(kWrittenSettingCount);
    if (DamagedEmpty(text, index)) {
        // The change writes the delivered values back with it.
        values = DeliveredSettings().mid(0, kWrittenSettingCount);
    }
    for (int i = int(values.size()); i < kWrittenSettingCount; ++i) {
        values.append(SettingFromText(text, i, errors_).ToText());
    }
    if (index >= 0 && index < kWrittenSettingCount) {
        values[index] = value;
    }
    WriteAllParamètres(values);
}

QString SettingsFile::ExtraParamètre(int index) {
    const DocumentRead read = ReadDocumentText(path_);
    if (!read.ok || index < 0) {
        return QString();
    }
    const QStringList fields = read.text.split(QChar(kFieldSeparator));
    // The last piece follows the last separator: it is no field.
    return index < fields.size() - 1 ? fields[index] : QString();
}

bool SettingsFile::ReplaceAllParamètres(const QStringList& fields, QString& error) {
    FileWriter& writer = writer_ ? *writer_ : DefaultFileWriter();
    error = WriteDocumentText(writer, path_, SettingsText(fields));
    return error.isEmpty();
}

bool SettingsFile::WriteAllParamètres(const QStringList& values, int extraEmptyFields) {
    // The next read takes the file as written, or as a failed write left it.
    heldValid_ = false;
    FileWriter& writer = writer_ ? *writer_ : DefaultFileWriter();
    const QString error = WriteDocumentText(writer, path_, SettingsText(values, extraEmptyFields));
    if (error.isEmpty()) {
        return true;
    }
    errors_.ReportError(2, kSource, error, path_);
    return false;
}

LooseValue SettingFromText(const QString& text, int index, ErrorReporter& errors) {
    if (text.isEmpty()) {
        return LooseValue::Text(QString());
    }
    qsizetype start = 0;
    for (int field = 0; field <= index; ++field) {
        const QStringView rest = QStringView(text).mid(start, kSettingFieldLimit);
        const qsizetype separator = rest.indexOf(QChar(kFieldSeparator));
        if (separator < 0) {
            // A value later files added is simply absent from older ones.
            if (index >= kSettingCount && rest.size() < kSettingFieldLimit) {
                return LooseValue::Text(QString());
            }
            if (rest.size() == kSettingFieldLimit) {
                errors.ReportError(
                    26, kSource,
                    QStringLiteral("Erreur dans la fonction ExtractParamètre(%1). Cause: boucle "
                                   "sans fin.")
                        .arg(index));
            } else {
                errors.ReportError(25, kSource,
                                   QStringLiteral("Problème lors de l'ouverture des paramètres."), QString(),
                                   index);
            }
            return LooseValue::Number(0);
        }
        if (field == index) {
            return LooseValue::Text(rest.left(separator).toString());
        }
        start += separator + 1;
    }
    // A negative index names no value.
    errors.ReportError(25, kSource, QStringLiteral("Problème lors de l'ouverture des paramètres."), QString(),
                       index);
    return LooseValue::Number(0);
}

QString SettingsText(const QStringList& values, int extraEmptyFields) {
    QString text;
    qsizetype size = values.size() + extraEmptyFields;
    for (const QString& value : values) {
        size += value.size();
    }
    text.reserve(size);
    for (const QString& value : values) {
        text += value;
        text += QChar(kFieldSeparator);
    }
    text += QString(extraEmptyFields, QChar(kFieldSeparator));
    return text;
}

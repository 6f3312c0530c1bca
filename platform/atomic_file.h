// Replacing a file whole and atomically: the bytes go to a temporary file beside it, which is then
// renamed over the old one, so a failed or interrupted write leaves the previous file as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

// One replacement in progress. Nothing is visible at the path until Commit succeeds; dropping the
// object without a commit discards the temporary file.
class FileReplacement {
public:
    virtual ~FileReplacement() = default;
    // Writes a part of the new content; false when the bytes could not all be written.
    virtual bool Write(const char* data, qint64 size) = 0;
    // Makes the bytes written durable without renaming anything, so that a set of files can all be
    // settled before the first is renamed; false when they cannot be. Commit settles them too.
    virtual bool Settle() { return true; }
    // Renames the temporary file over the old one; false when the file could not be replaced.
    virtual bool Commit() = 0;
    virtual QString ErrorString() const = 0;
    // A name through which a library that writes only to a file it opens itself reaches the temporary
    // file; empty when the replacement has none.
    virtual QString WritablePath() const { return QString(); }
};

// Opens replacements; tests put a writer that fails at a chosen point in place of the real one.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // The replacement of the file at `path`, or null when its temporary file cannot be created
    // (`error` then says why).
    virtual std::unique_ptr<FileReplacement> Begin(const QString& path, QString& error) = 0;
};

// The two system steps a commit relies on, each of which can fail on a real disk; tests put failing ones in
// place. Null steps are the real ones.
struct CommitSteps {
    // Makes the written bytes durable: 0, or -1 with errno set (fsync).
    int (*sync)(int fd) = nullptr;
    // Renames the temporary file over the target (QSaveFile::commit); false with `error` set.
    bool (*rename)(QSaveFile& file, QString& error) = nullptr;
};

// The real writer, through QSaveFile.
class SaveFileWriter : public FileWriter {
public:
    SaveFileWriter() = default;
    explicit SaveFileWriter(CommitSteps steps) : steps_(steps) {}
    std::unique_ptr<FileReplacement> Begin(const QString& path, QString& error) override;

private:
    CommitSteps steps_;
};

// The writer used where none was given.
FileWriter& DefaultFileWriter();

struct ReplaceResult {
    bool ok = false;
    QString error; // why it failed, for the error report
};

// Replaces the whole file at `path` with `bytes`; on failure the previous file is left byte for byte.
ReplaceResult ReplaceFile(FileWriter& writer, const QString& path, const QByteArray& bytes);
// Replaces the file at `path` with a copy of the file at `source`, read a part at a time, so that a file
// made elsewhere (by a library that writes only to a named file) still reaches `path` whole or not at all.
ReplaceResult ReplaceFileWithCopy(FileWriter& writer, const QString& path, const QString& source);

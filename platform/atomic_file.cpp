// Whole-file replacement through QSaveFile: a temporary file beside the target, renamed over it on commit.
#include "platform/atomic_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

int SyncFile(int fd) {
    return ::fsync(fd);
}

bool RenameSaveFile(QSaveFile& file, QString& error) {
    if (file.commit()) {
        return true;
    }
    error = file.errorString();
    return false;
}

// NOTE: QSaveFile alone is not enough. Its buffered writes succeed on a full disk, the flush inside
// commit() fails, and it still renames the short temporary file over the old one; it also ignores a
// failed sync. So writes go straight to the file, and the flush and the sync are checked here before the
// rename is allowed.
class SaveFileReplacement : public FileReplacement {
public:
    SaveFileReplacement(const QString& path, CommitSteps steps)
        : file_(path), sync_(steps.sync ? steps.sync : SyncFile),
          rename_(steps.rename ? steps.rename : RenameSaveFile) {}
    bool Open() {
        if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return true;
        }
        error_ = file_.errorString();
        return false;
    }
    bool Write(const char* data, qint64 size) override;
    bool Settle() override;
    bool Commit() override;
    QString ErrorString() const override { return error_; }
    QString WritablePath() const override;

private:
    bool Fail(const QString& why);

    QSaveFile file_;
    int (*sync_)(int);
    bool (*rename_)(QSaveFile&, QString&);
    QString error_;
    bool failed_ = false;
    bool settled_ = false;
};

bool SaveFileReplacement::Fail(const QString& why) {
    error_ = why.isEmpty() ? QStringLiteral("Write error") : why;
    failed_ = true;
    // The temporary file is removed when the object goes; nothing is renamed.
    file_.cancelWriting();
    return false;
}

bool SaveFileReplacement::Write(const char* data, qint64 size) {
    if (failed_) {
        return false;
    }
    settled_ = false;
    // A short write is followed by another, which then fails with the system's cause.
    while (size > 0) {
        const qint64 written = file_.write(data, size);
        if (written <= 0) {
            return Fail(file_.errorString());
        }
        data += written;
        size -= written;
    }
    return true;
}

QString SaveFileReplacement::WritablePath() const {
    // The open temporary file itself, which may have no name of its own until the commit.
    return file_.isOpen() ? QStringLiteral("/proc/self/fd/%1").arg(file_.handle()) : QString();
}

bool SaveFileReplacement::Settle() {
    if (failed_) {
        return false;
    }
    if (settled_) {
        return true;
    }
    if (!file_.flush() || file_.error() != QFileDevice::NoError) {
        return Fail(file_.errorString());
    }
    if (sync_(file_.handle()) != 0) {
        return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    settled_ = true;
    return true;
}

bool SaveFileReplacement::Commit() {
    if (!Settle()) {
        return false;
    }
    QString why;
    if (!rename_(file_, why)) {
        // A rename that did not happen leaves the temporary file to be discarded with the object.
        return Fail(why);
    }
    return true;
}

} // namespace

std::unique_ptr<FileReplacement> SaveFileWriter::Begin(const QString& path, QString& error) {
    auto replacement = std::make_unique<SaveFileReplacement>(path, steps_);
    if (!replacement->Open()) {
        error = replacement->ErrorString();
        return nullptr;
    }
    return replacement;
}

FileWriter& DefaultFileWriter() {
    // Stateless: one shared instance serves every caller.
    static SaveFileWriter writer;
    return writer;
}

ReplaceResult ReplaceFile(FileWriter& writer, const QString& path, const QByteArray& bytes) {
    ReplaceResult result;
    std::unique_ptr<FileReplacement> replacement = writer.Begin(path, result.error);
    if (!replacement) {
        return result;
    }
    if (!replacement->Write(bytes.constData(), bytes.size()) || !replacement->Commit()) {
        result.error = replacement->ErrorString();
        return result;
    }
    result.ok = true;
    return result;
}

ReplaceResult ReplaceFileWithCopy(FileWriter& writer, const QString& path, const QString& source) {
    ReplaceResult result;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        result.error = input.errorString();
        return result;
    }
    std::unique_ptr<FileReplacement> replacement = writer.Begin(path, result.error);
    if (!replacement) {
        return result;
    }
    constexpr qint64 kPart = qint64(1) << 20;
    QByteArray part(kPart, Qt::Uninitialized);
    for (;;) {
        const qint64 got = input.read(part.data(), kPart);
        if (got < 0) {
            result.error = input.errorString();
            return result;
        }
        if (got == 0) {
            break;
        }
        if (!replacement->Write(part.constData(), got)) {
            result.error = replacement->ErrorString();
            return result;
        }
    }
    if (!replacement->Commit()) {
        result.error = replacement->ErrorString();
        return result;
    }
    result.ok = true;
    return result;
}

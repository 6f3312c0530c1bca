// Whole-file replacement through QSaveFile: a temporary file beside the target, renamed over it on commit.
#include "platform/atomic_file.h"

#include <QSaveFile>

namespace {

class SaveFileReplacement : public FileReplacement {
public:
    explicit SaveFileReplacement(const QString& path) : file_(path) {}
    bool Open() { return file_.open(QIODevice::WriteOnly); }
    bool Write(const char* data, qint64 size) override { return file_.write(data, size) == size; }
    bool Commit() override { return file_.commit(); }
    QString ErrorString() const override { return file_.errorString(); }

private:
    QSaveFile file_;
};

} // namespace

std::unique_ptr<FileReplacement> SaveFileWriter::Begin(const QString& path, QString& error) {
    auto replacement = std::make_unique<SaveFileReplacement>(path);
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

// The failing file writer of the tests, built over the real one.
#include "support/faulty_file_writer.h"

#include <algorithm>

namespace {

class FaultyReplacement : public FileReplacement {
public:
    FaultyReplacement(std::unique_ptr<FileReplacement> real, FaultyFileWriter::Fault fault, qint64 budget)
        : real_(std::move(real)), fault_(fault), budget_(budget) {}

    bool Write(const char* data, qint64 size) override {
        if (fault_ != FaultyFileWriter::Fault::AfterBytes) {
            return real_->Write(data, size);
        }
        const qint64 part = std::min(size, budget_);
        budget_ -= part;
        // The bytes before the fault really reach the temporary file.
        real_->Write(data, part);
        return part == size;
    }
    bool Settle() override { return real_->Settle(); }
    bool Commit() override { return fault_ != FaultyFileWriter::Fault::AtCommit && real_->Commit(); }
    QString ErrorString() const override { return QStringLiteral("Injected fault"); }
    QString WritablePath() const override { return real_->WritablePath(); }

private:
    std::unique_ptr<FileReplacement> real_;
    FaultyFileWriter::Fault fault_;
    qint64 budget_;
};

} // namespace

std::unique_ptr<FileReplacement> FaultyFileWriter::Begin(const QString& path, QString& error) {
    ++begun;
    const Fault strikes = begun >= faultFromFile ? fault : Fault::None;
    if (strikes == Fault::AtBegin) {
        error = QStringLiteral("Injected fault");
        return nullptr;
    }
    std::unique_ptr<FileReplacement> real = SaveFileWriter().Begin(path, error);
    if (!real) {
        return nullptr;
    }
    return std::make_unique<FaultyReplacement>(std::move(real), strikes, bytesBeforeFault);
}

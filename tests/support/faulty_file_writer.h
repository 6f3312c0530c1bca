// A file writer that goes through the real temporary-file replacement but fails at a chosen point:
// when the temporary file is created, after so many bytes, or at the final rename.
#pragma once

#include "platform/atomic_file.h"

#include <limits>

class FaultyFileWriter : public FileWriter {
public:
    enum class Fault { None, AtBegin, AfterBytes, AtCommit };

    FaultyFileWriter() = default;
    FaultyFileWriter(Fault fault, qint64 bytesBeforeFault = 0)
        : fault(fault), bytesBeforeFault(bytesBeforeFault) {}

    std::unique_ptr<FileReplacement> Begin(const QString& path, QString& error) override;

    Fault fault = Fault::None;
    // With AfterBytes: how many bytes reach the temporary file before the write fails.
    qint64 bytesBeforeFault = std::numeric_limits<qint64>::max();
    // The first file, counted from 1, that the fault strikes; the files begun before it are written.
    int faultFromFile = 1;
    int begun = 0;
};

// The system's printers through the CUPS client library: the queues and their default, the page size of
// each, and documents sent as PDF jobs whose refusal or failure is told with the server's reason.
#pragma once

#include "platform/atomic_file.h"
#include "platform/paint/paged_printer.h"

// A document drawn as PDF in memory, then sent to a CUPS queue as one job named `jobName`. The job is
// watched for a few seconds once sent: a queue that refuses it, a job that is aborted or cancelled, or a
// queue that stops meanwhile makes EndDocument false, with the server's reason in ErrorString.
class CupsPrinter : public MemoryPdfPrinter {
public:
    CupsPrinter(const QString& printer, const QString& jobName, PageSize sheet);

protected:
    bool Finish() override;

private:
    // Waits until the job completes, fails or the watch ends; false, with the reason, when it failed.
    bool WatchJob(int job);

    QString printer_;
    QString jobName_;
};

class CupsPrinterService : public PrinterService {
public:
    explicit CupsPrinterService(FileWriter& writer) : writer_(writer) {}
    QStringList PrinterNames() const override;
    QString DefaultPrinterName() const override;
    PageSize PageSizeOf(const QString& name) const override;
    std::unique_ptr<Printer> OpenPrinter(const QString& name, const QString& jobName) override;
    std::unique_ptr<Printer> OpenPdfFile(const QString& path) override;

private:
    FileWriter& writer_;
};

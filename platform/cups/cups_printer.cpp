// Printing through the CUPS scheduler: queues, page sizes, jobs and their outcome.
#include "platform/cups/cups_printer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cmath>
#include <cups/cups.h>
#include <vector>

namespace {

// How long a job sent is followed: long enough for a queue on this machine to take it or fail, short
// enough that a slow printer only leaves it printing.
constexpr int kWatchMs = 5000;
constexpr int kPollMs = 50;

QString Text(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QString LastError() {
    return Text(cupsLastErrorString());
}

// An IPP request about printer `name` (or a job of it) with the requesting user set.
ipp_t* RequestAbout(ipp_op_t operation, const QByteArray& name) {
    ipp_t* request = ippNewRequest(operation);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// The scheduler's answer to one request, its attributes read by name; empty when the request failed.
class IppAnswer {
public:
    IppAnswer(ipp_t* request, const std::vector<const char*>& wanted) {
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(wanted.size()),
                      nullptr, wanted.data());
        response_ = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        if (response_ && ippGetStatusCode(response_) > IPP_STATUS_OK_EVENTS_COMPLETE) {
            ippDelete(response_);
            response_ = nullptr;
        }
    }
    ~IppAnswer() { ippDelete(response_); }
    IppAnswer(const IppAnswer&) = delete;
    IppAnswer& operator=(const IppAnswer&) = delete;

    bool Known() const { return response_ != nullptr; }
    int Enum(const char* name) const {
        ipp_attribute_t* found = response_ ? ippFindAttribute(response_, name, IPP_TAG_ENUM) : nullptr;
        return found ? ippGetInteger(found, 0) : 0;
    }
    QString Words(const char* name, ipp_tag_t tag) const {
        ipp_attribute_t* found = response_ ? ippFindAttribute(response_, name, tag) : nullptr;
        return found ? Text(ippGetString(found, 0, nullptr)).trimmed() : QString();
    }

private:
    ipp_t* response_ = nullptr;
};

struct QueueState {
    bool known = false;
    int state = 0; // IPP_PSTATE_IDLE, _PROCESSING or _STOPPED
    QString message;
};

QueueState QueueStateOf(const QByteArray& name) {
    const IppAnswer answer(RequestAbout(IPP_OP_GET_PRINTER_ATTRIBUTES, name),
                           {"printer-state", "printer-state-message"});
    return QueueState{answer.Known(), answer.Enum("printer-state"),
                      answer.Words("printer-state-message", IPP_TAG_TEXT)};
}

struct JobState {
    bool known = false;
    int state = 0; // IPP_JSTATE_PENDING .. IPP_JSTATE_COMPLETED
    QString reason;
};

JobState JobStateOf(const QByteArray& name, int job) {
    ipp_t* request = RequestAbout(IPP_OP_GET_JOB_ATTRIBUTES, name);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    const IppAnswer answer(request, {"job-state", "job-state-reasons", "job-printer-state-message"});
    QString reason = answer.Words("job-printer-state-message", IPP_TAG_TEXT);
    if (reason.isEmpty())
        reason = answer.Words("job-state-reasons", IPP_TAG_KEYWORD);
    return JobState{answer.Known(), answer.Enum("job-state"), reason};
}

// The server's answer, with the queue's own message (the reason an administrator gave when rejecting
// jobs, a device's failure) when it has one.
QString ServerReason(const QByteArray& name, const QString& answer) {
    const QueueState queue = QueueStateOf(name);
    if (queue.message.isEmpty() || answer.contains(queue.message))
        return answer;
    return answer.isEmpty() ? queue.message
                            : answer + QStringLiteral(" (") + queue.message + QLatin1Char(')');
}

cups_dest_t* NamedDest(const QString& name) {
    const QByteArray bytes = name.toUtf8();
    return cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : bytes.constData(), nullptr);
}

} // namespace

CupsPrinter::CupsPrinter(const QString& printer, const QString& jobName, PageSize sheet)
    : MemoryPdfPrinter(sheet), printer_(printer), jobName_(jobName) {}

bool CupsPrinter::Finish() {
    const QByteArray name = printer_.toUtf8();
    const QByteArray title = jobName_.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), 0, nullptr);
    if (job == 0) {
        SetError(QStringLiteral("l'imprimante %1 a refusé le travail : %2")
                     .arg(printer_, ServerReason(name, LastError())));
        return false;
    }
    const QByteArray& document = Document();
    const bool sent =
        cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.constData(), size_t(document.size())) ==
            HTTP_STATUS_CONTINUE &&
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!sent) {
        const QString reason = ServerReason(name, LastError());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        SetError(
            QStringLiteral("le travail n'a pas pu être envoyé à l'imprimante %1 : %2").arg(printer_, reason));
        return false;
    }
    return WatchJob(job);
}

bool CupsPrinter::WatchJob(int job) {
    const QByteArray name = printer_.toUtf8();
    const QDeadlineTimer deadline(kWatchMs);
    while (true) {
        const JobState state = JobStateOf(name, job);
        if (!state.known || state.state == IPP_JSTATE_COMPLETED)
            return true;
        // A job the scheduler stopped (its device could not be opened, a filter failed) stays in the queue
        // until someone restarts it: for the user it has failed.
        if (state.state == IPP_JSTATE_STOPPED || state.state == IPP_JSTATE_CANCELED ||
            state.state == IPP_JSTATE_ABORTED) {
            SetError(QStringLiteral("le travail %1 a échoué sur l'imprimante %2 : %3")
                         .arg(QString::number(job), printer_, ServerReason(name, state.reason)));
            return false;
        }
        const QueueState queue = QueueStateOf(name);
        if (queue.known && queue.state == IPP_PSTATE_STOPPED) {
            SetError(QStringLiteral("l'imprimante %1 est arrêtée, le travail %2 attend dans sa file : %3")
                         .arg(printer_, QString::number(job),
                              queue.message.isEmpty() ? state.reason : queue.message));
            return false;
        }
        if (deadline.hasExpired())
            return true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(kPollMs);
    }
}

QStringList CupsPrinterService::PrinterNames() const {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance)
            continue;
        const QString name = Text(dests[i].name);
        if (dests[i].is_default)
            names.prepend(name);
        else
            names.append(name);
    }
    cupsFreeDests(count, dests);
    return names;
}

QString CupsPrinterService::DefaultPrinterName() const {
    cups_dest_t* dest = NamedDest(QString());
    const QString name = dest ? Text(dest->name) : QString();
    cupsFreeDests(dest ? 1 : 0, dest);
    return name;
}

PageSize CupsPrinterService::PageSizeOf(const QString& name) const {
    if (name.isEmpty())
        return kPdfPageSize;
    cups_dest_t* dest = NamedDest(name);
    if (!dest)
        return kPdfPageSize;
    PageSize page = kPdfPageSize;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        cups_size_t size{};
        // Sizes come in hundredths of a millimetre.
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) && size.width > 0 &&
            size.length > 0)
            page = PageSize{int(std::lround(size.width * 1440.0 / 2540)),
                            int(std::lround(size.length * 1440.0 / 2540))};
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return page;
}

std::unique_ptr<Printer> CupsPrinterService::OpenPrinter(const QString& name, const QString& jobName) {
    return std::make_unique<CupsPrinter>(name, jobName, PageSizeOf(name));
}

std::unique_ptr<Printer> CupsPrinterService::OpenPdfFile(const QString& path) {
    return std::make_unique<PdfPrinter>(path, writer_);
}

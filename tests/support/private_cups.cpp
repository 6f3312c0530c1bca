// Starting, filling and stopping the test's own CUPS scheduler.
#include "support/private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <unistd.h>

namespace {

const QString kScheduler = QStringLiteral("/usr/sbin/cupsd");
// The generic PDF printer of cups-filters: its filter hands the PDF on as it came.
const QString kGenericPdfModel = QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd");

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

PrivateCups::PrivateCups() {
    if (geteuid() != 0 || !QFileInfo(kScheduler).isExecutable()) {
        problem_ = QStringLiteral("a CUPS scheduler of its own needs root and the cups package");
        return;
    }
    const QDir root(folder_.path());
    for (const char* sub : {"conf", "spool", "cache", "state", "log", "out"})
        root.mkpath(QString::fromLatin1(sub));
    // The scheduler's jobs run as the user lp: they must reach the folders.
    for (const char* sub : {"", "conf", "spool", "cache", "state", "log", "out"})
        QFile::setPermissions(root.filePath(QString::fromLatin1(sub)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther |
                                  (QByteArray(sub) == "out"
                                       ? QFileDevice::WriteGroup | QFileDevice::WriteOther
                                       : QFileDevice::Permissions()));
    const QString conf = root.filePath(QStringLiteral("conf/cupsd.conf"));
    const QString files = root.filePath(QStringLiteral("conf/cups-files.conf"));
    WriteText(conf, QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nDefaultAuthType None\n"
                                   "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                   "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                        .arg(Socket()));
    WriteText(files, QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                    "StateDir %1/state\nTempDir %1/spool\nErrorLog %1/log/error_log\n"
                                    "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                    "FileDevice Yes\nSystemGroup root\nUser lp\nGroup lp\n")
                         .arg(folder_.path()));
    scheduler_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    scheduler_.start(kScheduler,
                     {QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files});
    if (!scheduler_.waitForStarted(5000)) {
        problem_ = QStringLiteral("cupsd did not start");
        return;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && scheduler_.state() == QProcess::Running) {
        if (QFileInfo(Socket()).exists() && Run(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
            ready_ = true;
            return;
        }
        QThread::msleep(20);
    }
    problem_ = QStringLiteral("cupsd did not answer on its socket");
}

PrivateCups::~PrivateCups() {
    if (scheduler_.state() != QProcess::NotRunning) {
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(5000)) {
            scheduler_.kill();
            scheduler_.waitForFinished(2000);
        }
    }
}

bool PrivateCups::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), Socket());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void PrivateCups::AddQueue(const QString& name, const QString& device, const QString& model) {
    Run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                    device, QStringLiteral("-m"), model});
}

QString PrivateCups::AddFileQueue(const QString& name, const QString& output) {
    const QString path =
        QDir(folder_.filePath(QStringLiteral("out"))).filePath(name + QLatin1Char('-') + output);
    // NOTE: a raw queue (no model) writes nothing to a file device; the generic PDF printer's filter
    // passes the PDF on.
    AddQueue(name, QStringLiteral("file://") + path, kGenericPdfModel);
    return path;
}

void PrivateCups::AddBrokenQueue(const QString& name) {
    AddQueue(name, QStringLiteral("file://") + folder_.filePath(QStringLiteral("absent/job.pdf")),
             kGenericPdfModel);
}

void PrivateCups::AddCupsPdfQueue(const QString& name) {
    AddQueue(name, QStringLiteral("cups-pdf:/"), QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"));
}

void PrivateCups::SetDefault(const QString& name) {
    Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

void PrivateCups::Reject(const QString& name, const QString& reason) {
    Run(QStringLiteral("cupsreject"), {QStringLiteral("-r"), reason, name});
}

// A CUPS scheduler of the test's own: started in the foreground on a socket in a temporary folder, with
// queues written to files, stopped when the test ends. Clients reach it through CUPS_SERVER.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivateCups {
public:
    // Starts the scheduler; Ready() tells whether it runs (it needs root and Debian's cups packages).
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool Ready() const { return ready_; }
    // Why it is not ready.
    QString Problem() const { return problem_; }
    // The socket clients give as CUPS_SERVER.
    QString Socket() const { return folder_.filePath(QStringLiteral("sock")); }

    // A raw queue whose jobs are written, as sent, to the file `output` of the queue's folder: the PDF the
    // program sends arrives unchanged. Gives the file's path.
    QString AddFileQueue(const QString& name, const QString& output = QStringLiteral("job.pdf"));
    // A queue whose device is a file in a folder that does not exist: every job fails on it.
    void AddBrokenQueue(const QString& name);
    // A queue of cups-pdf, which writes each job as a PDF file named after the job into the PDF folder of
    // the job's user (cups-pdf's own configuration decides).
    void AddCupsPdfQueue(const QString& name);
    void SetDefault(const QString& name);
    // The queue refuses new jobs, with `reason` as its message.
    void Reject(const QString& name, const QString& reason);
    // Runs one of the cups-client programs against this scheduler; false when it failed.
    bool Run(const QString& program, const QStringList& arguments);

private:
    void AddQueue(const QString& name, const QString& device, const QString& model);

    QTemporaryDir folder_;
    QProcess scheduler_;
    bool ready_ = false;
    QString problem_;
};

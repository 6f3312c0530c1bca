// Real failing writes for the tests: a child process whose files cannot grow, and a tiny file system
// filled to the last byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class QProcess;

struct ChildOutcome {
    bool exited = false; // ended by _exit rather than by a signal
    int exitCode = -1;
    QByteArray report; // what `work` returned
};

// Runs `work` in a forked child with RLIMIT_FSIZE at 0 and SIGXFSZ ignored: every write that would make
// a file longer fails with EFBIG, as on a full disk. The child's result travels back through a pipe.
ChildOutcome RunWhereFilesCannotGrow(const std::function<QByteArray()>& work);

struct ChildLimits {
    bool filesCannotGrow = false; // RLIMIT_FSIZE at 0 and SIGXFSZ ignored
    qint64 addressSpace = 0;      // RLIMIT_AS in bytes, so that a runaway allocation fails; 0: none
};
// The limits the programs `process` starts run under.
void SetChildLimits(QProcess& process, ChildLimits limits);

// A tmpfs of `kilobytes` (64 unless told) mounted on a temporary folder for the life of the object.
// Mounting needs root: check Mounted() and skip the test otherwise.
class FullFileSystem {
public:
    explicit FullFileSystem(int kilobytes = 64);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // Writes a filler file until the file system has no byte left; false if it never filled.
    bool Fill();

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// Child processes that cannot grow files, and a full tmpfs.
#include "support/failing_disk.h"
#include "support/build_folders.h"

#include <QFile>
#include <QProcess>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void SetLimit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

void WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0 && errno != EINTR) {
            return;
        }
        done += n > 0 ? n : 0;
    }
}

} // namespace

ChildOutcome RunWhereFilesCannotGrow(const std::function<QByteArray()>& work) {
    ChildOutcome outcome;
    int channel[2];
    if (pipe(channel) != 0) {
        return outcome;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(channel[0]);
        signal(SIGXFSZ, SIG_IGN);
        SetLimit(RLIMIT_FSIZE, 0);
        WriteAll(channel[1], work());
        ::close(channel[1]);
        _exit(0);
    }
    ::close(channel[1]);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n > 0) {
            outcome.report.append(buffer, n);
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(channel[0]);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    }
    return outcome;
}

void SetChildLimits(QProcess& process, ChildLimits limits) {
    process.setChildProcessModifier([limits] {
        if (limits.filesCannotGrow) {
            signal(SIGXFSZ, SIG_IGN);
            SetLimit(RLIMIT_FSIZE, 0);
        }
        // AddressSanitizer reserves terabytes of address space for its shadow memory: under it a limit
        // would stop every child before it starts, so the sanitizer's own checks bound it instead.
        if (limits.addressSpace > 0 && !UnderAddressSanitizer()) {
            SetLimit(RLIMIT_AS, rlim_t(limits.addressSpace));
        }
    });
}

FullFileSystem::FullFileSystem(int kilobytes) {
    if (geteuid() != 0 || !folder_.isValid()) {
        return;
    }
    const QByteArray where = QFile::encodeName(folder_.path());
    const QByteArray size = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = mount("tmpfs", where.constData(), "tmpfs", 0, size.constData()) == 0;
}

FullFileSystem::~FullFileSystem() {
    if (mounted_) {
        umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
}

bool FullFileSystem::Fill() {
    const QByteArray path = QFile::encodeName(Path(QStringLiteral(".filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(4096, 'f');
    bool full = false;
    // Blocks, then single bytes, so that not even a small file's first page fits.
    for (qsizetype size : {qsizetype(4096), qsizetype(1)}) {
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(size));
            if (n < 0 && errno == ENOSPC) {
                full = true;
                break;
            }
            if (n <= 0 && errno != EINTR) {
                break;
            }
        }
    }
    ::close(fd);
    return full;
}

// A pipe, a link to /dev/zero, and the writer that frees a reader stuck on the pipe.
#include "support/hostile_files.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MakePipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool MakeLinkToDevZero(const QString& path) {
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

PipeReleaser::PipeReleaser(const QString& path, int delayMs) {
    thread_ = std::thread([this, name = QFile::encodeName(path), delayMs] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        while (!done_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (done_)
            return;
        // Without a reader waiting, a non-blocking open for writing fails at once and frees nothing.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
}

PipeReleaser::~PipeReleaser() {
    done_ = true;
    thread_.join();
}

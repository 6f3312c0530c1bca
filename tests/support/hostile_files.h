// Files that are not documents, for the tests of the readers that must refuse them in time: a pipe (opening
// it for reading waits for a writer) and a link to a device that never ends.
#pragma once

#include <QString>
#include <atomic>
#include <thread>

// Makes a named pipe at `path`; false when it cannot be made.
bool MakePipe(const QString& path);
// Makes a symbolic link at `path` to /dev/zero; false when it cannot be made.
bool MakeLinkToDevZero(const QString& path);

// While it lives, a reader stuck in opening the pipe at `path` is set free after `delayMs` by a writer that
// opens the other end and closes it at once: a reader that waits for the pipe then ends late instead of
// never, so a test of it fails on time.
class PipeReleaser {
public:
    explicit PipeReleaser(const QString& path, int delayMs = 4000);
    ~PipeReleaser();
    PipeReleaser(const PipeReleaser&) = delete;
    PipeReleaser& operator=(const PipeReleaser&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

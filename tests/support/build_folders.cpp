#include "support/build_folders.h"

#include <QDir>
#include <QFileInfo>

// Defined by AddressSanitizer's run-time when the program links it.
extern "C" void __asan_init() __attribute__((weak));

QString TestProgramFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString BuiltProgramFolder() {
    // Test programs live in <tree>/tests, the delivered programs in <tree>/bin.
    return QDir::cleanPath(TestProgramFolder() + QStringLiteral("/../bin"));
}

bool UnderAddressSanitizer() {
    return __asan_init != nullptr;
}

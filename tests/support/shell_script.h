// A stand-in program for the tests: an executable shell script.
#pragma once

#include <QFile>
#include <QString>

// Writes `#!/bin/sh` and `body` to `path` and makes it executable; false when it cannot.
inline bool WriteShellScript(const QString& path, const QString& body) {
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write(("#!/bin/sh\n" + body + "\n").toUtf8()) < 0)
        return false;
    script.close();
    return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

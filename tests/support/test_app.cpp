// The application fixture of the tests.
#include "support/test_app.h"

#include "platform/rich_text.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TestApp::TestApp() : TestApp(QDir::tempPath()) {}

namespace {

bool CopyDeliveredSettings(const QString& programFolder) {
    const QString path = SettingsPath(programFolder);
    if (!QFile::copy(QStringLiteral(BRIS_SOURCE_DIR "/data/Param.rtf"), path)) {
        ADD_FAILURE() << "cannot copy data/Param.rtf into " << programFolder.toStdString();
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace

TestApp::TestApp(const QString& parent)
    : folder(parent + QStringLiteral("/brisalto-XXXXXX")),
      copiedSettings_(CopyDeliveredSettings(folder.path())),
      assembled_(AssemblyParts{folder.path(), prompts, fileDialogs}, [this] { ++endProgramCalls; }),
      app(assembled_.app), settings(*assembled_.settingsFile) {
    app.view.Wire(view);
}

QString TestApp::Path(const QString& name) const {
    return folder.path() + QLatin1Char('/') + name;
}

QString TestApp::WriteFile(const QString& name, const QByteArray& bytes) const {
    const QString path = Path(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
    }
    return path;
}

QByteArray TestApp::ReadFile(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

void TestApp::WriteSettingsText(const QString& text) const {
    WriteFile(QStringLiteral("Param.rtf"), WriteRichText(text));
}

// The application fixture of the tests.
#include "support/test_app.h"

#include "app/hooks.h"
#include "platform/rich_text.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TestApp::TestApp() : TestApp(QDir::tempPath()) {}

TestApp::TestApp(const QString& parent)
    : folder(parent + QStringLiteral("/brisalto-XXXXXX")), app(folder.path(), prompts, fileDialogs) {
    if (!QFile::copy(QStringLiteral(BRIS_SOURCE_DIR "/data/Param.rtf"), SettingsPath())) {
        ADD_FAILURE() << "cannot copy data/Param.rtf into " << folder.path().toStdString();
    }
    QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    settings = std::make_unique<SettingsFile>(SettingsPath(), app.errors, [this] { ++endProgramCalls; });
    app.settings = settings.get();
    app.view = &view;
    ConnectHooks(app);
}

void TestApp::ViewAtOneHundredPercent() {
    settings->ChangeParamètre(ZoomPercent, QStringLiteral("100"));
    app.display.ZoomPercent = 100;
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

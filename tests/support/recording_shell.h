// A DesktopShell that opens nothing: it records each request and answers as it was told.
#pragma once

#include "platform/shell.h"

#include <QStringList>

class RecordingDesktopShell : public DesktopShell {
public:
    explicit RecordingDesktopShell(bool succeeds) : succeeds_(succeeds) {}
    bool StartProgram(const QString& path) override {
        requests << QStringLiteral("start ") + path;
        return succeeds_;
    }
    bool OpenDocument(const QString& path) override {
        requests << QStringLiteral("open ") + path;
        return succeeds_;
    }
    bool OpenAddress(const QString& address) override {
        requests << QStringLiteral("address ") + address;
        return succeeds_;
    }
    QStringList requests;

private:
    bool succeeds_;
};

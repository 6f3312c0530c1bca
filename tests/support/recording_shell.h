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
    OpenResult OpenDocument(const QString& path) override {
        requests << QStringLiteral("open ") + path;
        return succeeds_ ? OpenResult::Opened : documentFailure;
    }
    bool OpenAddress(const QString& address) override {
        requests << QStringLiteral("address ") + address;
        return succeeds_;
    }
    QStringList requests;
    // What a failed OpenDocument answers.
    OpenResult documentFailure = OpenResult::Missing;

private:
    bool succeeds_;
};

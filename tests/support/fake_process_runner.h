// A ProcessRunner that runs nothing: it records each call and finds only the programs it was given.
#pragma once

#include "platform/process_runner.h"

#include <QStringList>
#include <vector>

struct RunCall {
    QString program;
    QStringList arguments;
};

class FakeProcessRunner : public ProcessRunner {
public:
    explicit FakeProcessRunner(QStringList installed = {}) : installed_(std::move(installed)) {}
    QString Find(const QString& program) const override {
        return installed_.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
    }
    int Run(const QString& program, const QStringList& arguments) override {
        calls.push_back({program, arguments});
        return 0;
    }
    std::vector<RunCall> calls;

private:
    QStringList installed_;
};

// "Lancer le test !": the components the editor needs, checked one after the other, with a line of the
// report for each and a verdict at the end.
#pragma once

#include "platform/prompts.h"

#include <QString>
#include <functional>
#include <vector>

// Tells a failure of a component's own check, under that check's name and file.
using InnerFailure = std::function<void(const QString& name, const QString& file)>;

// One component as the report names it, and how its presence is checked here.
struct ComponentCheck {
    QString name;
    QString file;
    // True when the component could be created; `inner` reports what its own check found wrong.
    std::function<bool(const InnerFailure& inner)> run;
};

QString SuccessLine(const QString& name, const QString& file);
QString FailureLine(const QString& name, const QString& file);
QString FailureMessage(const QString& name, const QString& file);
extern const QString kFailureVerdict;
extern const QString kSuccessVerdict;

// Runs every check in order (a failure, even an exception, does not stop the run), appends the report
// to `result` after what earlier runs left there, shows a message for each failure, and gives the number
// of failures.
int LancerLeTest(const std::vector<ComponentCheck>& checks, Prompts& prompts, QString& result);

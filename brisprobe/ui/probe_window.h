// Brisprobe's main window tMain: the invitation, "Lancer le test !", the result box and "Fermer".
#pragma once

#include "brisprobe/ui/component_checks.h"
#include "platform/prompts.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class tMain : public QWidget {
    Q_OBJECT
public:
    // `checks` are run by "Lancer le test !"; failures are told through `prompts`.
    tMain(std::vector<ComponentCheck> checks, Prompts& prompts, QWidget* parent = nullptr);

    // "Lancer le test !": one run appended to the result box; the number of failures.
    int LancerLeTest();
    QString Result() const;

    QPushButton* cmdTest;
    QPushButton* cmdFermer;
    QPlainTextEdit* txtResult;

private:
    std::vector<ComponentCheck> checks_;
    Prompts& prompts_;
};

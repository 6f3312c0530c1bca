// The window "Journal des erreurs" (fShowError): the error journal of this run, in one text box.
#pragma once

#include <QWidget>

class ErrorReporter;
class QTextEdit;
struct CoreState;

class fShowError : public QWidget {
    Q_OBJECT
public:
    fShowError(CoreState& core, const ErrorReporter& errors, QWidget* parent = nullptr);

    // Shows the journal as it stands now; whatever was typed into the box before is dropped.
    void Open();
    QString ShownText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CoreState& core_;
    const ErrorReporter& errors_;
    QTextEdit* txtJournal_;
};

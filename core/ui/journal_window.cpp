// The window "Journal des erreurs" (fShowError): the error journal of this run, in one text box.
#include "core/ui/journal_window.h"

#include "core/app_state.h"
#include "core/errors.h"
#include "platform/qt/window_keys.h"

#include <QCloseEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// 6720 x 1800 twips at 15 twips a pixel.
constexpr int kWidth = 448;
constexpr int kHeight = 120;

} // namespace

fShowError::fShowError(CoreState& core, const ErrorReporter& errors, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), core_(core),
      errors_(errors), txtJournal_(new QTextEdit(this)) {
    setObjectName(QStringLiteral("fShowError"));
    setWindowTitle(QStringLiteral("Journal des erreurs"));
    setFixedSize(kWidth, kHeight);
    txtJournal_->setObjectName(QStringLiteral("txtJournal"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtJournal_);
    CancelOnEscape(this);
}

void fShowError::Open() {
    core_.EditFocus = false;
    QString text = JournalWindowText(errors_.Journal());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtJournal_->setPlainText(text);
    show();
    raise();
    activateWindow();
}

QString fShowError::ShownText() const {
    return txtJournal_->toPlainText();
}

void fShowError::closeEvent(QCloseEvent* event) {
    core_.EditFocus = true;
    event->accept();
}

// Message and question boxes shown with QMessageBox, and the system beep.
#include "platform/qt/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>
#include <utility>

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const QString& title, const QString& text, PromptButtons buttons,
                                             PromptIcon icon, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(BoxIcon(icon), title, text, BoxButtons(buttons), parent);
    // The program speaks French whatever the desktop's language.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Yes, QStringLiteral("&Oui")},
        {QMessageBox::No, QStringLiteral("&Non")},
        {QMessageBox::Cancel, QStringLiteral("Annuler")},
        {QMessageBox::Ok, QStringLiteral("OK")},
    };
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* shown = box->button(button))
            shown->setText(caption);
    // The first button is the default one, as the program's questions expect.
    box->setDefaultButton(buttons == PromptButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    if (buttons == PromptButtons::YesNoCancel)
        box->setEscapeButton(QMessageBox::Cancel);
    else if (buttons == PromptButtons::YesNo)
        box->setEscapeButton(QMessageBox::No);
    return box;
}

int AnswerFromButton(QMessageBox::StandardButton button, PromptButtons buttons) {
    switch (button) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    case QMessageBox::Cancel:
        return AnswerCancel;
    case QMessageBox::Ok:
        return AnswerOk;
    default:
        break;
    }
    switch (buttons) {
    case PromptButtons::YesNoCancel:
        return AnswerCancel;
    case PromptButtons::YesNo:
        return AnswerNo;
    case PromptButtons::Ok:
        break;
    }
    return AnswerOk;
}

QWidget* QtPrompts::BoxParent() const {
    QWidget* front = QApplication::activeWindow();
    // Tool windows close themselves (and their children with them): never a box's parent.
    if (front && front->isVisible() && front->windowType() == Qt::Window)
        return front;
    return parent_;
}

int QtPrompts::Ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon icon) {
    const auto box = BuildMessageBox(title, text, buttons, icon, BoxParent());
    const auto pressed = static_cast<QMessageBox::StandardButton>(box->exec());
    return AnswerFromButton(pressed, buttons);
}

void QtPrompts::Beep() {
    QApplication::beep();
}

std::optional<int> QtPrompts::AskChoice(const QString& title, const QString& prompt,
                                        const QStringList& items) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setSizeGripEnabled(false);
    // Wide enough for the title bar's text (a window manager writes it in bold, beside its buttons) and the
    // longest entry: the dialog's own size cuts both.
    QFont bold = dialog.font();
    bold.setBold(true);
    const QFontMetrics metrics(dialog.font());
    int width = QFontMetrics(bold).horizontalAdvance(title) * 5 / 4 + 20 * metrics.averageCharWidth();
    for (const QString& item : items)
        width = std::max(width, metrics.horizontalAdvance(item) + 8 * metrics.averageCharWidth());
    // The dialog sizes itself to its layout: the width goes to the list it holds.
    if (auto* list = dialog.findChild<QComboBox*>())
        list->setMinimumWidth(width);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const qsizetype index = items.indexOf(dialog.textValue());
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

std::optional<QString> QtPrompts::AskText(const QString& title, const QString& prompt) {
    bool ok = false;
    const QString text = QInputDialog::getText(BoxParent(), title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

// The main toolbar tMain and the edit toolbar tEdit: buttons recognised by their description.
#pragma once

#include <QToolBar>
#include <functional>
#include <vector>

struct EditToolbarState;

// One button: its description (how the commands recognise it), its tooltip and its group; a new group
// starts after a separator.
struct ToolbarButton {
    QString description;
    QString tooltip;
    int group = 0;
    bool checkable = false;
};

// The buttons of tMain and of tEdit, left to right.
const std::vector<ToolbarButton>& MainToolbarButtons();
const std::vector<ToolbarButton>& EditToolbarButtons();

// A toolbar of picture buttons from a table. A button stays hidden until it is given its command, so no
// button shows that does nothing.
class CommandToolbar : public QToolBar {
    Q_OBJECT
public:
    CommandToolbar(const QString& name, const std::vector<ToolbarButton>& buttons, QWidget* parent = nullptr);

    // The button with this description, or null.
    QAction* Button(const QString& description) const;
    // Gives the button its command and shows it; `after` runs after every click of a button.
    void SetCommand(const QString& description, std::function<void()> command);
    void SetAfterClick(std::function<void()> after) { after_ = std::move(after); }
    // The descriptions of the visible buttons, left to right.
    QStringList ShownButtons() const;

private:
    void ShowSeparators();

    std::vector<QAction*> buttons_;
    std::vector<QAction*> separators_;
    std::vector<int> groups_;
    std::vector<std::function<void()>> commands_;
    std::function<void()> after_;
};

// The edit toolbar's pressed buttons: one duration, one accidental at most, and the four switches.
void ShowEditToolbarState(const CommandToolbar& tEdit, const EditToolbarState& state);

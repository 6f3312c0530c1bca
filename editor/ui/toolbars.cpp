// The main toolbar tMain and the edit toolbar tEdit: buttons recognised by their description.
#include "editor/ui/toolbars.h"

#include "editor/toolbar_state.h"
#include "editor/ui/toolbar_icons.h"

#include <QAction>
#include <array>

namespace {

ToolbarButton Plain(const char* description, const char* tooltip, int group) {
    const QString text = QString::fromUtf8(description);
    return {text, tooltip ? QString::fromUtf8(tooltip) : text, group, false};
}

ToolbarButton Switch(const char* description, const char* tooltip, int group) {
    ToolbarButton button = Plain(description, tooltip, group);
    button.checkable = true;
    return button;
}

const std::array<QString, 6> kDurations{QStringLiteral("Ronde"),     QStringLiteral("Blanche"),
                                        QStringLiteral("Noire"),     QStringLiteral("Croche"),
                                        QStringLiteral("DblCroche"), QStringLiteral("Appogiature")};
const std::array<QString, 3> kAccidentals{QStringLiteral("Dièse"), QStringLiteral("Bémol"),
                                          QStringLiteral("Bécar")};

void SetPressed(const CommandToolbar& toolbar, const QString& description, bool pressed) {
    if (QAction* button = toolbar.Button(description))
        button->setChecked(pressed);
}

} // namespace

const std::vector<ToolbarButton>& MainToolbarButtons() {
    static const std::vector<ToolbarButton> buttons{
        Plain("Nouveau", nullptr, 0),
        Plain("Ouvrir", nullptr, 0),
        Plain("Enregistrer", nullptr, 0),
        Plain("Imprimer", nullptr, 1),
        Plain("Annuler", "Annuler l'action", 2),
        Plain("Couper", nullptr, 3),
        Plain("Copier", nullptr, 3),
        Plain("Coller", nullptr, 3),
        Plain("Insérer", "Insérer un temps", 4),
        Plain("Supprimer", "Supprimer le temps", 4),
        Plain("Options", nullptr, 5),
        Plain("Modèle", "Modèle d'harmonica", 5),
        Plain("Propriétés", "Propriétés de la partition", 6),
        Plain("Signature", nullptr, 6),
        Plain("APropos", "A propos de Brisalto...", 7),
    };
    return buttons;
}

const std::vector<ToolbarButton>& EditToolbarButtons() {
    static const std::vector<ToolbarButton> buttons{
        Plain("Texte", "Texte au dessus de la note", 0),
        Switch("Ronde", nullptr, 1),
        Switch("Blanche", nullptr, 1),
        Switch("Noire", nullptr, 1),
        Switch("Croche", nullptr, 1),
        Switch("DblCroche", "Double croche", 1),
        Switch("Appogiature", "", 1),
        Switch("Pointer", nullptr, 2),
        Switch("Triolet", nullptr, 2),
        Switch("Silence", nullptr, 2),
        Switch("Liaison", nullptr, 2),
        Switch("Dièse", nullptr, 3),
        Switch("Bémol", nullptr, 3),
        Switch("Bécar", "Bécarre", 3),
        Plain("Barre", "Barre de mesure", 4),
        Plain("Souffler", nullptr, 5),
        Plain("Aspirer", nullptr, 5),
        Plain("Accord", "Insérer un accord", 6),
        Plain("Valider", "Valider la note", 7),
    };
    return buttons;
}

CommandToolbar::CommandToolbar(const QString& name, const std::vector<ToolbarButton>& buttons,
                               QWidget* parent)
    : QToolBar(parent) {
    setObjectName(name);
    setWindowTitle(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    int group = buttons.empty() ? 0 : buttons.front().group;
    for (const ToolbarButton& entry : buttons) {
        if (entry.group != group) {
            separators_.push_back(addSeparator());
            group = entry.group;
        }
        QAction* button = addAction(ToolbarIcon(entry.description), entry.description);
        button->setObjectName(entry.description);
        button->setToolTip(entry.tooltip);
        button->setCheckable(entry.checkable);
        button->setVisible(false);
        const size_t index = buttons_.size();
        connect(button, &QAction::triggered, this, [this, index] {
            if (commands_[index])
                commands_[index]();
            if (after_)
                after_();
        });
        buttons_.push_back(button);
        groups_.push_back(entry.group);
        commands_.emplace_back();
    }
    ShowSeparators();
}

QAction* CommandToolbar::Button(const QString& description) const {
    for (QAction* button : buttons_)
        if (button->text() == description)
            return button;
    return nullptr;
}

void CommandToolbar::SetCommand(const QString& description, std::function<void()> command) {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->text() != description)
            continue;
        commands_[i] = std::move(command);
        buttons_[i]->setVisible(static_cast<bool>(commands_[i]));
    }
    ShowSeparators();
}

QStringList CommandToolbar::ShownButtons() const {
    QStringList shown;
    for (const QAction* button : buttons_)
        if (button->isVisible())
            shown << button->text();
    return shown;
}

// A separator shows only between two groups that both have a visible button.
void CommandToolbar::ShowSeparators() {
    size_t separator = 0;
    bool shownBefore = false;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const bool groupStart = i > 0 && groups_[i] != groups_[i - 1];
        if (groupStart) {
            bool shownInGroup = false;
            for (size_t j = i; j < buttons_.size() && groups_[j] == groups_[i]; ++j)
                shownInGroup = shownInGroup || buttons_[j]->isVisible();
            separators_[separator++]->setVisible(shownBefore && shownInGroup);
        }
        shownBefore = shownBefore || buttons_[i]->isVisible();
    }
}

void ShowEditToolbarState(const CommandToolbar& tEdit, const EditToolbarState& state) {
    for (int kind = 0; kind < static_cast<int>(kDurations.size()); ++kind)
        SetPressed(tEdit, kDurations[kind], kind == state.Kind);
    for (int accidental = 1; accidental <= static_cast<int>(kAccidentals.size()); ++accidental)
        SetPressed(tEdit, kAccidentals[accidental - 1], accidental == state.Accidental);
    SetPressed(tEdit, QStringLiteral("Pointer"), state.Dotted);
    SetPressed(tEdit, QStringLiteral("Triolet"), state.Triplet);
    SetPressed(tEdit, QStringLiteral("Silence"), state.Rest);
    SetPressed(tEdit, QStringLiteral("Liaison"), state.Slur);
}

#include "app/ui/menu_entry.h"

#include <QAction>
#include <QMenu>

QAction* EntryOf(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

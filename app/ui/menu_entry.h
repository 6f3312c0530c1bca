// Finding an entry of a menu by its caption, for the entries placed beside another.
#pragma once

#include <QString>

class QAction;
class QMenu;

// The entry of `menu` with this caption, or null.
QAction* EntryOf(const QMenu* menu, const QString& caption);

// The status bar texts of the cursor.
#include "editor/status_bar.h"

QString LinePanelText(int line) {
    return QStringLiteral("Ligne : ") + QString::number(line);
}

QString NotePanelText(int record) {
    return QStringLiteral("Note : ") + QString::number(record - 1);
}

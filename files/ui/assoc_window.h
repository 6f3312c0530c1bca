// The window fAssoc of the first start: "Mise à jour du registre..." for one second while the file types
// are registered.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

class fAssoc : public QWidget {
    Q_OBJECT
public:
    explicit fAssoc(QWidget* parent = nullptr);
    // Shows the window above the others; its timer closes it after one second.
    void Open();

    QLabel* lblMessage;
    QTimer tmrClose;
};

// The properties dialog fPropriétés: title, author, comments, harmonica, information, tempo and spacing.
#pragma once

#include "files/files_scope.h"
#include "files/properties.h"
#include "files/ui/tiled_window.h"

#include <QTimer>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

class fPropriétés : public TiledWindow {
public:
    fPropriétés(RecordDialogScope& scope, QWidget* mainWindow);

    // Loads the boxes from record 0 and shows the window (the opening steps).
    void Open();
    // What the boxes hold now.
    PropertiesBoxes Boxes() const;

    QLineEdit* txtTitre;
    QLineEdit* txtAuteur;
    QLineEdit* txtCommentaires;
    QLineEdit* txtHarmoUse;
    QLineEdit* txtTempo;
    QScrollBar* scrTempo;
    QPlainTextEdit* txtInfosSup;
    QLineEdit* txtLargeur;
    QScrollBar* scrLargeur;
    QPushButton* cmdFermer;
    // Puts the keyboard in the title box once the window is shown.
    QTimer tmrFocus;

protected:
    void Closed(bool byButton) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const PropertiesBoxes& boxes);
    void ConnectNumberBox(QLineEdit* box, QScrollBar* bar,
                          std::optional<int> (*typed)(RecordDialogScope&, const QString&));

    RecordDialogScope scope_;
};

// Opens fPropriétés over `mainWindow`, or brings the open one to the front.
fPropriétés* OpenPropertiesWindow(RecordDialogScope& scope, QWidget* mainWindow);

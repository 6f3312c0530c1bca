// The signature dialog fSignature: time signature, key signature and strong beats.
#pragma once

#include "files/files_scope.h"
#include "files/signature.h"
#include "files/ui/tiled_window.h"

#include <array>

class KeyPicture;
class QCheckBox;
class QComboBox;
class QPushButton;

class fSignature : public TiledWindow {
public:
    fSignature(RecordDialogScope& scope, QWidget* mainWindow);

    // Loads the boxes from the key and time signature in force and shows the window.
    void Open();
    // What the boxes hold now.
    SignatureBoxes Boxes() const;
    // The beat-unit box has lost the keyboard: the strong-beat box follows "4" and "8".
    void UnitBoxLeft();

    QComboBox* txtSign1;
    QComboBox* txtSign2;
    // Entries 1..7; entry 0 is null.
    std::array<QCheckBox*, 8> chkDièses{};
    std::array<QCheckBox*, 8> chkBémol{};
    // The key signature the boxes hold, on a staff.
    KeyPicture* imgArmure;
    QComboBox* txtNbCrA;
    QPushButton* cmdAnnuler;
    QPushButton* cmdValider;

protected:
    void Closed(bool byButton) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const SignatureBoxes& boxes);
    void Tick(int i, bool sharp, bool ticked);

    RecordDialogScope scope_;
    bool validated_ = false;
};

// Opens fSignature over `mainWindow`, or brings the open one to the front.
fSignature* OpenSignatureWindow(RecordDialogScope& scope, QWidget* mainWindow);

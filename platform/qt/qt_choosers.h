// The font and colour choosers shown with Qt's font and colour dialogs.
#pragma once

#include "platform/choosers.h"

#include <QColor>
#include <QDialog>

class QFontDialog;
class QPushButton;
class QWidget;

class QtChoosers : public Choosers {
public:
    explicit QtChoosers(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    FontDialogOutcome ChooseFontDialog(FontDialogValues& values) override;
    std::optional<int32_t> ChooseColour(int32_t colour) override;

private:
    QWidget* parent_;
};

// The font chooser: Qt's font dialog embedded, with its effects, and a colour row under it.
class FontChooserWindow : public QDialog {
public:
    FontChooserWindow(QWidget* parent, const QColor& colour);

    void SetColour(const QColor& colour);
    QColor Colour() const { return colour_; }

    QFontDialog* fonts;
    QPushButton* cmdCouleur;

private:
    QColor colour_;
};

// A confirmed chooser's face, size (whole points) and colour into the results.
void TakeFontChoice(const FontChooserWindow& window, FontDialogValues& values);

// A colour of the settings, 0x00BBGGRR, as a QColor and back.
QColor ColourOfSetting(int32_t colour);
int32_t SettingOfColour(const QColor& colour);

// The font and colour choosers shown with Qt's font and colour dialogs.
#pragma once

#include "platform/choosers.h"

#include <QColor>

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

// A colour of the settings, 0x00BBGGRR, as a QColor and back.
QColor ColourOfSetting(int32_t colour);
int32_t SettingOfColour(const QColor& colour);

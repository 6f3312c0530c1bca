// The font chooser is Qt's font dialog with a colour row under its effects; the colour chooser is
// QColorDialog.
#include "platform/qt/qt_choosers.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

void ShowSwatch(QPushButton* button, const QColor& colour) {
    QPixmap swatch(40, 14);
    swatch.fill(colour);
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

// The font dialog embedded as a widget, so that the colour row and the buttons stand under it.
class FontChooserWindow : public QDialog {
public:
    FontChooserWindow(QWidget* parent, const QColor& colour) : QDialog(parent), colour_(colour) {
        setWindowTitle(QStringLiteral("Police"));
        fonts_ = new QFontDialog(this);
        fonts_->setWindowFlags(Qt::Widget);
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        fonts_->setSizeGripEnabled(false);
        auto* colourButton = new QPushButton(this);
        colourButton->setObjectName(QStringLiteral("cmdCouleur"));
        ShowSwatch(colourButton, colour_);
        connect(colourButton, &QPushButton::clicked, this, [this, colourButton] {
            const QColor chosen = QColorDialog::getColor(colour_, this, QStringLiteral("Couleur"));
            if (chosen.isValid()) {
                colour_ = chosen;
                ShowSwatch(colourButton, colour_);
            }
        });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* colourRow = new QHBoxLayout;
        colourRow->addWidget(new QLabel(QStringLiteral("Couleur :"), this));
        colourRow->addWidget(colourButton);
        colourRow->addStretch(1);
        auto* column = new QVBoxLayout(this);
        column->addWidget(fonts_);
        column->addLayout(colourRow);
        column->addWidget(buttons);
    }

    QFont Font() const { return fonts_->currentFont(); }
    QColor Colour() const { return colour_; }

private:
    QFontDialog* fonts_;
    QColor colour_;
};

} // namespace

FontDialogOutcome QtChoosers::ChooseFontDialog(FontDialogValues& values) {
    FontChooserWindow window(parent_, ColourOfSetting(values.FontDialogColor));
    if (window.exec() != QDialog::Accepted)
        return {FontDialogOutcome::Cancelled, {}, {}};
    const QFont font = window.Font();
    values.FontDialogResultName = font.family();
    values.FontDialogResultSize = static_cast<int16_t>(std::lround(font.pointSizeF()));
    values.FontDialogResultColor = SettingOfColour(window.Colour());
    return {FontDialogOutcome::Confirmed, {}, {}};
}

std::optional<int32_t> QtChoosers::ChooseColour(int32_t colour) {
    const QColor chosen = QColorDialog::getColor(ColourOfSetting(colour), parent_, QStringLiteral("Couleur"));
    if (!chosen.isValid())
        return std::nullopt;
    return SettingOfColour(chosen);
}

QColor ColourOfSetting(int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t SettingOfColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

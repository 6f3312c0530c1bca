// The font chooser is Qt's font dialog with a colour row under its effects; the colour chooser is
// QColorDialog.
#include "platform/qt/qt_choosers.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

FontChooserWindow::FontChooserWindow(QWidget* parent, const QColor& colour) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Police"));
    fonts = new QFontDialog(this);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Embedded, the dialog's own grip would stand in the middle of the window.
    fonts->setSizeGripEnabled(false);
    cmdCouleur = new QPushButton(this);
    cmdCouleur->setObjectName(QStringLiteral("cmdCouleur"));
    SetColour(colour);
    connect(cmdCouleur, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(colour_, this, QStringLiteral("Couleur"));
        if (chosen.isValid())
            SetColour(chosen);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("Couleur :"), this));
    colourRow->addWidget(cmdCouleur);
    colourRow->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(fonts);
    column->addLayout(colourRow);
    column->addWidget(buttons);
}

void FontChooserWindow::SetColour(const QColor& colour) {
    colour_ = colour;
    QPixmap swatch(40, 14);
    swatch.fill(colour_);
    cmdCouleur->setIcon(QIcon(swatch));
    cmdCouleur->setIconSize(swatch.size());
}

void TakeFontChoice(const FontChooserWindow& window, FontDialogValues& values) {
    const QFont font = window.fonts->currentFont();
    values.FontDialogResultName = font.family();
    values.FontDialogResultSize = static_cast<int16_t>(std::lround(font.pointSizeF()));
    values.FontDialogResultColor = SettingOfColour(window.Colour());
}

FontDialogOutcome QtChoosers::ChooseFontDialog(FontDialogValues& values) {
    FontChooserWindow window(parent_, ColourOfSetting(values.FontDialogColor));
    if (window.exec() != QDialog::Accepted)
        return {FontDialogOutcome::Cancelled, {}, {}};
    TakeFontChoice(window, values);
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

// The bitmap export window fExport: the lines per picture and the width, a preview of one picture,
// "Annuler" and "Exporter".
#pragma once

#include "files/ui/tiled_window.h"
#include "output/bitmap_export.h"
#include "output/output_scope.h"
#include "output/ui/page_picture.h"
#include "platform/paint/image_bitmap_canvas.h"

#include <QTimer>

class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;

class fExport : public TiledWindow {
public:
    fExport(OutputScope scope, QWidget* mainWindow);

    // The opening steps; the window is maximised and filled ten milliseconds later.
    void Open();
    // The steps of the timer: the limits from the maximised window, the width box, as many lines as fit.
    void FinishOpening();
    // A value written into a box: above the largest, the program beeps and the box takes the largest; then
    // the preview follows.
    void SetWidth(int width);
    void SetLines(int lines);
    int Width() const { return width_; }
    int Lines() const { return lines_; }
    const ExportLimits& Limits() const { return limits_; }

    QWidget* pctHaut;
    QLineEdit* txtLignes;
    QScrollBar* scrLignes;
    QLineEdit* txtLargeur;
    QScrollBar* scrLargeur;
    QPushButton* cmdAnnuler;
    QPushButton* cmdExporter;
    QFrame* fraApercu;
    PagePicture* pctExport;
    QTimer tmrOuverture;

protected:
    void Closed(bool) override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    void RedrawPreview();
    void Exporter();

    OutputScope scope_;
    ImageBitmapCanvas canvas_;
    ExportLimits limits_{kExportMaximumWidth, kExportMaximumLines};
    int width_ = kExportDefaultWidth;
    int lines_ = 0;
    bool limited_ = false;
};

// "Exporter..." > "Fichier image (.bmp)": the backup, then the export window.
fExport* OpenExportWindow(OutputScope scope, QWidget* mainWindow);

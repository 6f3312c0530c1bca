// Drawing the score as numbered pictures.
#include "output/bitmap_export.h"

#include "core/dialog_names.h"
#include "output/output_scope.h"

#include <cmath>

namespace {

const QString kSource = QStringLiteral("Brisalto");

} // namespace

QString BitmapFileName(const QString& path, int i) {
    const QString kept = path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ? path.chopped(4) : path;
    return kept + QLatin1Char(' ') + QString::number(i) + QStringLiteral(".bmp");
}

int LastRecordLine(const OutputScope& scope) {
    const int last = std::min(FirstEmptyRecord(scope.score), kRecordCount) - 1;
    return scope.layout.EventPlace[std::max(last, 1)].Line;
}

int ExportationBMP(OutputScope& scope, BitmapCanvas& canvas, const QString& path, int widthTwips, int lines) {
    if (lines <= 0) {
        return 0;
    }
    const int16_t remembered = scope.display.FirstVisibleLine;
    NullScoreViewShell shell;
    RedrawScope redraw = scope.Redraw(shell);
    const int height = lines * scope.display.LineHeight;
    int written = 0;
    int lastLine = 0;
    QString failedPath;
    QString failure;
    for (int c = 0; written == 0 || c <= lastLine; c += lines) {
        scope.display.FirstVisibleLine = int16_t(c);
        Surface& picture = canvas.Start(widthTwips, height);
        RedrawScore(redraw, picture, true);
        if (written == 0) {
            // The first redraw laid the score out for the picture's width.
            lastLine = LastRecordLine(scope);
        }
        const QByteArray bmp = canvas.TakeBmp();
        ++written;
        const QString name = BitmapFileName(path, written);
        const ReplaceResult result = bmp.isEmpty() ? ReplaceResult{false, QStringLiteral("image vide")}
                                                   : ReplaceFile(scope.fileWriter, name, bmp);
        if (!result.ok && failedPath.isEmpty()) {
            failedPath = name;
            failure = result.error;
        }
        scope.host.ProcessEvents();
    }
    scope.display.FirstVisibleLine = remembered;
    if (!failedPath.isEmpty()) {
        scope.errors.ReportError(3, kSource, failure, failedPath);
    }
    // The layout tables describe the pictures until the screen is laid out again: the cursor needs the
    // screen's.
    scope.host.RedrawScoreView();
    scope.host.SelectNote(2, true);
    return written;
}

bool ExporterCommand(OutputScope& scope, BitmapCanvas& canvas, int widthTwips, int lines) {
    if (lines <= 0) {
        scope.prompts.Beep();
        return false;
    }
    // ".bmp" is added before the name is used: the pictures' names drop exactly those four characters.
    const QString path =
        WithExtension(scope.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer"), QString(),
                                                     QStringLiteral("Fichiers bitmap (*.bmp)|*.bmp"),
                                                     DialogFolder(scope.core, scope.settings)}),
                      QStringLiteral(".bmp"));
    if (path.isEmpty()) {
        scope.core.SaveCancelled = true;
        return false;
    }
    if (canvas.IsPicture(path)) {
        scope.core.LastAnswer = scope.prompts.Ask(
            QStringLiteral("Brisalto"),
            QStringLiteral("Le fichier ") + path + QStringLiteral(" existe déja. Voulez-vous le remplacer ?"),
            PromptButtons::YesNo, PromptIcon::Warning);
        if (scope.core.LastAnswer != AnswerYes) {
            scope.core.SaveCancelled = true;
            return false;
        }
    }
    ExportationBMP(scope, canvas, path, widthTwips, lines);
    return true;
}

ExportLimits ExportLimitsOf(int windowWidthTwips, int windowHeightTwips, int lineHeight) {
    ExportLimits limits;
    limits.largestWidth = int(std::nearbyint(double(windowWidthTwips - 400)));
    limits.largestLines =
        lineHeight > 0 ? int(std::nearbyint(double(windowHeightTwips - 600) / lineHeight - 1)) : 0;
    return limits;
}

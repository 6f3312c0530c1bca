// Drawing the score as numbered pictures.
#include "output/bitmap_export.h"

#include "core/dialog_names.h"
#include "core/replace_question.h"
#include "output/output_scope.h"
#include "platform/atomic_file.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString kSource = QStringLiteral("Brisalto");

} // namespace

QString BitmapFileName(const QString& path, int i) {
    const QString kept = path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ? path.chopped(4) : path;
    return kept + QLatin1Char(' ') + QString::number(i) + QStringLiteral(".bmp");
}

int LastRecordLine(const ScoreState& score, const LayoutState& layout) {
    const int last = std::min(FirstEmptyRecord(score), kRecordCount) - 1;
    return layout.EventPlace[std::max(last, 1)].Line;
}

int BitmapPictureHeight(int lines, int lineHeight, bool first) {
    return lines * lineHeight + (first ? 0 : kPictureRoomAbove);
}

namespace {

// The pictures of one export, each in its temporary file until the whole set is written.
class PictureSet {
public:
    explicit PictureSet(FileWriter& writer) : writer_(writer) {}
    // Writes `bmp` as the new content of `path`; false (with Failure set) when it cannot be.
    bool Add(const QString& path, const QByteArray& bmp) {
        if (bmp.isEmpty()) {
            return Fail(path, QStringLiteral("image vide"));
        }
        QString error;
        std::unique_ptr<FileReplacement> file = writer_.Begin(path, error);
        if (!file) {
            return Fail(path, error);
        }
        if (!file->Write(bmp.constData(), bmp.size()) || !file->Settle()) {
            return Fail(path, file->ErrorString());
        }
        files_.emplace_back(path, std::move(file));
        return true;
    }
    // Renames every picture over its file, once all are written and settled.
    bool Commit() {
        for (auto& [path, file] : files_) {
            if (!file->Commit()) {
                return Fail(path, file->ErrorString());
            }
        }
        return true;
    }
    const QString& FailedPath() const { return failedPath_; }
    const QString& Failure() const { return failure_; }

private:
    bool Fail(const QString& path, const QString& why) {
        failedPath_ = path;
        failure_ = why;
        // Dropping the replacements discards their temporary files: nothing was renamed.
        files_.clear();
        return false;
    }

    FileWriter& writer_;
    std::vector<std::pair<QString, std::unique_ptr<FileReplacement>>> files_;
    QString failedPath_;
    QString failure_;
};

} // namespace

int ExportationBMP(OutputScope& scope, BitmapCanvas& canvas, const QString& path, int widthTwips, int lines) {
    if (lines <= 0) {
        return 0;
    }
    const int16_t remembered = scope.display.FirstVisibleLine;
    const int16_t topMargin = scope.display.TopMargin;
    NullScoreViewShell shell;
    RedrawScope redraw = scope.Redraw(shell);
    PictureSet set(scope.fileWriter);
    int drawn = 0;
    int lastLine = 0;
    bool written = true;
    for (int c = 0; drawn == 0 || c <= lastLine; c += lines) {
        scope.display.FirstVisibleLine = int16_t(c);
        const bool first = c == 0;
        scope.display.TopMargin = int16_t(first ? topMargin : topMargin + kPictureRoomAbove);
        Surface& picture =
            canvas.Start(widthTwips, BitmapPictureHeight(lines, scope.display.LineHeight, first));
        RedrawScore(redraw, picture, true);
        if (drawn == 0) {
            // The first redraw laid the score out for the picture's width.
            lastLine = LastRecordLine(scope.score, scope.layout);
        }
        ++drawn;
        written = set.Add(BitmapFileName(path, drawn), canvas.TakeBmp());
        scope.host.ProcessEvents();
        if (!written) {
            break;
        }
    }
    scope.display.TopMargin = topMargin;
    scope.display.FirstVisibleLine = remembered;
    written = written && set.Commit();
    if (!written) {
        scope.errors.ReportError(3, kSource, set.Failure(), set.FailedPath());
    }
    // The layout tables describe the pictures until the screen is laid out again: the cursor needs the
    // screen's.
    scope.host.RedrawScoreView();
    scope.host.SelectNote(2, true);
    return written ? drawn : 0;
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
    if (canvas.IsPicture(path) && !AskToReplace(scope.core, scope.prompts, path)) {
        scope.core.SaveCancelled = true;
        return false;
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

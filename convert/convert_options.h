// The command line of brisalto-convert: SCORE.bsl OUT.png|OUT.mid|OUT.wav|OUT.pdf|OUT.html [--width
// TWIPS], or SCORE.bsl OUT.bmp --lines N [--width TWIPS].
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ConvertOptions {
    QString scorePath;
    QString outputPath;
    int widthTwips = 12000;
    // Text lines a picture of the bitmap output; 0 when not given.
    int lines = 0;
};

constexpr int kMinimumWidthTwips = 1500;
constexpr int kMaximumWidthTwips = 150000;

// The options of `arguments` (the program name excluded), or nothing with `error` set.
std::optional<ConvertOptions> ParseConvertOptions(const QStringList& arguments, QString& error);

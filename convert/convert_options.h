// The command line of brisalto-convert: IN.bsl|IN.mid|IN.hrm OUT.bsl|OUT.png|OUT.mid|OUT.wav|OUT.pdf|OUT.html
// [--width TWIPS] [--track N] [--dpi N], or IN OUT.bmp --lines N [--width TWIPS] [--track N] [--dpi N], or
// IN --which-harmonica [--track N].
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
    // The entry of the MIDI import's track list: track N, read on channel N.
    int track = 1;
    // Dots per inch of the .png, .bmp and .pdf outputs; 0 when not given: the screen's 96 for pictures,
    // the print quality's for PDF.
    int dpi = 0;
    // No output: the ranking of the harmonicas that play the score, printed as a table.
    bool whichHarmonica = false;
};

constexpr int kMinimumWidthTwips = 1500;
constexpr int kMaximumWidthTwips = 150000;
constexpr int kMaximumTrack = 16;
constexpr int kMinimumDpi = 24;
constexpr int kMaximumDpi = 1200;

// Twips a pixel of the pictures at `dpi` (0: the screen's 15).
double PictureUnitTwips(int dpi);

// The options of `arguments` (the program name excluded), or nothing with `error` set.
std::optional<ConvertOptions> ParseConvertOptions(const QStringList& arguments, QString& error);

// The command line of brisalto-convert: IN.bsl|IN.mid|IN.hrm OUT.bsl|OUT.png|OUT.mid|OUT.wav|OUT.pdf|OUT.html
// [--width TWIPS] [--track N], or IN OUT.bmp --lines N [--width TWIPS] [--track N].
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
};

constexpr int kMinimumWidthTwips = 1500;
constexpr int kMaximumWidthTwips = 150000;
constexpr int kMaximumTrack = 16;

// The options of `arguments` (the program name excluded), or nothing with `error` set.
std::optional<ConvertOptions> ParseConvertOptions(const QStringList& arguments, QString& error);

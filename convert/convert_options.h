// The command line of brisalto-convert: IN.bsl|IN.mid|IN.hrm|IN.txt
// OUT.bsl|OUT.png|OUT.mid|OUT.wav|OUT.pdf|OUT.html|OUT.musicxml|OUT.mxl|OUT.txt [--width TWIPS] [--track N]
// [--dpi N] [--max-minutes N] [--model FILE.hm2], or IN OUT.bmp --lines N [--width TWIPS] [--track N]
// [--dpi N]; IN.mid --list-tracks; a MusicXML input (.musicxml, .xml, .mxl) takes [--part N] or --list-parts;
// IN --which-harmonica [--track N] [--part N]; --help and --version alone.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for: a conversion, or the usage or the version printed.
enum class ConvertRequest { Convert, Help, Version };

// The longest sound the WAV output renders unless --max-minutes raises it: a full score at tempo 120
// lasts some 35 minutes.
constexpr int kDefaultSoundMinutes = 90;
// A WAV file's length is a 32-bit count of bytes: 16-bit stereo at 44100 Hz fills it in 405 minutes.
constexpr int kLargestSoundMinutes = 405;

struct ConvertOptions {
    ConvertRequest request = ConvertRequest::Convert;
    QString scorePath;
    QString outputPath;
    int widthTwips = 12000;
    // Text lines a picture of the bitmap output; 0 when not given.
    int lines = 0;
    // The entry of the MIDI import's track list, from 1.
    int track = 1;
    // Only list the tracks of the MIDI file scorePath.
    bool listTracks = false;
    // The staff of a MusicXML input, from 1, and whether only to list them.
    int part = 1;
    bool listParts = false;
    // Dots per inch of the .png, .bmp and .pdf outputs; 0 when not given: the screen's 96 for pictures,
    // the print quality's for PDF.
    int dpi = 0;
    // The harmonica model of a text tab's pitches and of the bends' depths; empty when not given.
    QString modelPath;
    // The longest sound the .wav output writes, in minutes.
    int maxMinutes = kDefaultSoundMinutes;
    // No output: the ranking of the harmonicas that play the score, printed as a table.
    bool whichHarmonica = false;
};

constexpr int kMinimumWidthTwips = 1500;
constexpr int kMaximumWidthTwips = 150000;
constexpr int kMinimumDpi = 24;
constexpr int kMaximumDpi = 1200;

// Twips a pixel of the pictures at `dpi` (0: the screen's 15).
double PictureUnitTwips(int dpi);

// The usage lines printed by --help and after a wrong command line.
QString ConvertUsage();

// The options of `arguments` (the program name excluded), or nothing with `error` set.
std::optional<ConvertOptions> ParseConvertOptions(const QStringList& arguments, QString& error);

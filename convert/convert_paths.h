// What the converter refuses before it reads a byte: an input that cannot be a score file, an output it
// does not write, or an output that would replace the input.
#pragma once

#include "convert/convert_options.h"

#include <QString>

enum class OutputKind { Score, Picture, Midi, Wav, Pdf, WebPage, Bitmaps, MusicXml, TextTab };

// The output named by `path`'s extension (.bsl, .png, .mid, .wav, .pdf, .html or .htm, .bmp, .musicxml or
// .mxl, .txt, in any case), or nothing.
std::optional<OutputKind> OutputKindOf(const QString& path);

// Why the converter cannot run on these paths, or the empty text.
QString ConvertPathsProblem(const ConvertOptions& options);

// Why `output` cannot be written for `input`: the same path, or the same file (device and inode) through a
// hard or symbolic link; or the empty text.
QString SameFileProblem(const QString& input, const QString& output);

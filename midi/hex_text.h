// MIDI data as text: each byte two upper-case hex digits, bytes separated by blanks; the variable-length
// numbers of deltas and durations; and the turning of that text into bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

// The largest number a MIDI variable-length quantity holds (four bytes).
constexpr int32_t kMaxVarLen = 0x0FFFFFFF;

// The two upper-case hex digits of `byte` (0..255).
QString HexByteText(int byte);
// Appends the two digits of `byte` without a blank.
void AppendHexByte(QString& text, int byte);

// `n` (0..kMaxVarLen) as a MIDI variable-length number, its bytes separated by blanks: "00" for 0,
// "83 60" for 480, "81 80 00" for 16384.
QString VarLenText(int32_t n);
void AppendVarLen(QString& text, int32_t n);

// The value of a hex text: each "0".."9" or "A".."F" times 16 to the power of its place from the right;
// any other character (a blank, a lower-case letter) counts 0, so "5 " is 80.
int64_t HexTextValue(QStringView text);

// Appends to `bytes` one byte for each two-character window starting at characters 1, 4, 7, ... of
// `text` (counting from 1) while the window's start is within the text.
void WriteHexBytes(QByteArray& bytes, QStringView text);

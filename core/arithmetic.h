// Remainders and quotients with the program's own 1-based cycle rules, and the hex decoding of volumes.
#pragma once

#include <QString>
#include <cstdint>

class ErrorReporter;

// a - b x ceil(a / b) for 0 < b <= a; a itself when a < b; 0 after a zero divisor or a quotient over 999.
int16_t Reste(double a, double b, ErrorReporter& errors);
// ((a - 1) mod b) + 1 for 0 < b <= a: a value in 1..b.
int16_t ResteP(double a, int16_t b, ErrorReporter& errors);
// floor((a - 1) / b) for 0 < b <= a; 0 when a < b.
int16_t Entier(int16_t a, int16_t b, ErrorReporter& errors);
// First character x 16 + last character; "0".."9" and upper-case "A".."F" count, anything else is 0.
int HexToByte(const QString& text);

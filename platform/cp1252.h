// Windows code page 1252: the byte of each character it holds, and the character of each byte.
#pragma once

#include <QtGlobal>

#include <optional>

// The cp1252 byte of a UTF-16 unit, or nothing when the code page lacks it. U+0080..U+009F have no byte:
// the five bytes cp1252 leaves undefined only come back from FromCp1252.
std::optional<uchar> ToCp1252(char16_t c);

// The character of a cp1252 byte; the five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1
// control of the same number, as Windows reads them.
char16_t FromCp1252(uchar b);

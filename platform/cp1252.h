// Windows code page 1252: the byte of each character it holds, and the character of each byte.
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The characters of bytes 0x80..0x9F (the rest of the code page is Latin-1). The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep the C1 control of the same number, as Windows
// reads them.
inline constexpr std::array<char16_t, 32> kCp1252HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The cp1252 byte of a UTF-16 unit, or nothing when the code page lacks it. U+0080..U+009F have no byte:
// the undefined bytes only come back from FromCp1252.
std::optional<uchar> ToCp1252(char16_t c);

// The character of a cp1252 byte. Inline: the reader calls it for every byte of a document.
inline char16_t FromCp1252(uchar b) {
    return b >= 0x80 && b <= 0x9F ? kCp1252HighControls[b - 0x80] : b;
}

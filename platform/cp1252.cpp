// Windows code page 1252: Latin-1 except for the 32 bytes 0x80..0x9F.
#include "platform/cp1252.h"

#include <array>

namespace {

// The characters of bytes 0x80..0x9F; the five bytes the code page leaves undefined keep their C1 control.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::optional<uchar> ToCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<uchar>(c);
    }
    // The 27 characters the code page puts at 0x80..0x9F all lie between U+0152 and U+2122, which also
    // keeps the C1 controls of the undefined bytes out.
    if (c < 0x0152 || c > 0x2122) {
        return std::nullopt;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) {
            return static_cast<uchar>(0x80 + i);
        }
    }
    return std::nullopt;
}

char16_t FromCp1252(uchar b) {
    if (b >= 0x80 && b <= 0x9F) {
        return kHighControls[b - 0x80];
    }
    return b;
}

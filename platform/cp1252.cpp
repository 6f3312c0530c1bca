// Windows code page 1252: the reverse lookup from characters to bytes.
#include "platform/cp1252.h"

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
        if (kCp1252HighControls[i] == c) {
            return static_cast<uchar>(0x80 + i);
        }
    }
    return std::nullopt;
}

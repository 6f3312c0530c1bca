// MIDI bytes as hex text and back, and the variable-length numbers.
#include "midi/hex_text.h"

#include <array>

namespace {

constexpr char16_t kDigits[] = u"0123456789ABCDEF";

int DigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return 0;
}

} // namespace

void AppendHexByte(QString& text, int byte) {
    const QChar digits[2] = {QChar(kDigits[(byte >> 4) & 0xF]), QChar(kDigits[byte & 0xF])};
    text.append(digits, 2);
}

QString HexByteText(int byte) {
    QString text;
    AppendHexByte(text, byte);
    return text;
}

void AppendVarLen(QString& text, int32_t n) {
    // Seven bits a byte, the most significant first; every byte but the last has its top bit set.
    std::array<int, 4> groups{};
    int count = 0;
    uint32_t rest = static_cast<uint32_t>(n) & static_cast<uint32_t>(kMaxVarLen);
    do {
        groups[count++] = static_cast<int>(rest & 0x7F);
        rest >>= 7;
    } while (rest != 0 && count < 4);
    for (int i = count - 1; i >= 0; --i) {
        AppendHexByte(text, i > 0 ? groups[i] | 0x80 : groups[i]);
        if (i > 0)
            text.append(QLatin1Char(' '));
    }
}

QString VarLenText(int32_t n) {
    QString text;
    AppendVarLen(text, n);
    return text;
}

int64_t HexTextValue(QStringView text) {
    uint64_t value = 0;
    for (QChar c : text)
        value = value * 16 + static_cast<uint64_t>(DigitValue(c));
    return static_cast<int64_t>(value);
}

void WriteHexBytes(QByteArray& bytes, QStringView text) {
    const qsizetype count = (text.size() + 2) / 3;
    const qsizetype first = bytes.size();
    bytes.resize(first + count);
    char* out = bytes.data() + first;
    const QChar* in = text.data();
    for (qsizetype start = 0; start < text.size(); start += 3) {
        const int high = DigitValue(in[start]);
        // A last window of one character is that digit alone.
        const int value = start + 1 < text.size() ? high * 16 + DigitValue(in[start + 1]) : high;
        *out++ = static_cast<char>(value);
    }
}

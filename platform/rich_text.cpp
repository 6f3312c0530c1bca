// The RTF writer of the system's files and the reader of their plain text (ours and other writers').
#include "platform/rich_text.h"

#include "platform/cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// One plain font, \uc1 so that every \uN is followed by exactly one fallback character.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
constexpr std::string_view kFooter = "}\r\n";

// The longest escape one UTF-16 unit needs: "\u-32768?" and a spare byte.
constexpr qsizetype kLongestEscape = 10;

// Builds the document through a raw pointer; Room() grows the buffer before each unit is written.
class ByteWriter {
public:
    explicit ByteWriter(qsizetype expected) {
        bytes_.resize(expected);
        out_ = bytes_.data();
        end_ = out_ + bytes_.size();
    }

    void Room(qsizetype n) {
        if (end_ - out_ < n) {
            Grow(n);
        }
    }

    // Only after Room().
    void Put(char c) { *out_++ = c; }

    void Put(std::string_view s) {
        Room(static_cast<qsizetype>(s.size()));
        std::memcpy(out_, s.data(), s.size());
        out_ += s.size();
    }

    // \uN? with N the signed 16-bit value RTF wants; a surrogate half is written as it stands.
    void PutUnicodeEscape(char16_t c) {
        const int value = c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c);
        *out_++ = '\\';
        *out_++ = 'u';
        out_ = std::to_chars(out_, end_, value).ptr;
        *out_++ = '?';
    }

    void PutHexEscape(uchar b) {
        static constexpr char kHex[] = "0123456789abcdef";
        *out_++ = '\\';
        *out_++ = '\'';
        *out_++ = kHex[b >> 4];
        *out_++ = kHex[b & 0xF];
    }

    QByteArray Take() {
        bytes_.truncate(out_ - bytes_.data());
        return std::move(bytes_);
    }

private:
    void Grow(qsizetype n) {
        const qsizetype used = out_ - bytes_.data();
        bytes_.resize(std::max(bytes_.size() * 2, used + n));
        out_ = bytes_.data() + used;
        end_ = bytes_.data() + bytes_.size();
    }

    QByteArray bytes_;
    char* out_;
    char* end_;
};

// Everything but CR LF, which the caller turns into a paragraph break. Lone CR, lone LF and the other
// controls go out as \uN so that they come back as themselves instead of as a break.
void PutCharacter(ByteWriter& out, char16_t c) {
    out.Room(kLongestEscape);
    if (c >= 0x20 && c < 0x7F) {
        if (c == '\\' || c == '{' || c == '}') {
            out.Put('\\');
        }
        out.Put(static_cast<char>(c));
    } else if (c == '\t') {
        out.Put("\\tab ");
    } else if (c < 0x80) {
        out.PutUnicodeEscape(c);
    } else if (c >= 0xA0 && c <= 0xFF) {
        // Latin-1 letters and the separators "¤" and "§": the same byte in cp1252.
        out.PutHexEscape(static_cast<uchar>(c));
    } else if (const auto byte = ToCp1252(c)) {
        out.PutHexEscape(*byte);
    } else {
        out.PutUnicodeEscape(c);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Reader

// What a control word does to the plain text.
enum class WordKind { Character, Break, Destination, UnicodeSkip, Unicode, Binary };

struct KnownWord {
    std::string_view name;
    WordKind kind;
    char16_t character;
};

// Sorted by name for the binary search. Every word not listed only formats and is ignored.
constexpr std::array kKnownWords = std::to_array<KnownWord>({
    {"aftncn", WordKind::Destination, 0},
    {"aftnsep", WordKind::Destination, 0},
    {"aftnsepc", WordKind::Destination, 0},
    {"annotation", WordKind::Destination, 0},
    {"atnauthor", WordKind::Destination, 0},
    {"atnid", WordKind::Destination, 0},
    {"author", WordKind::Destination, 0},
    {"bin", WordKind::Binary, 0},
    {"bullet", WordKind::Character, 0x2022},
    {"buptim", WordKind::Destination, 0},
    {"cell", WordKind::Character, '\t'},
    {"colortbl", WordKind::Destination, 0},
    {"comment", WordKind::Destination, 0},
    {"creatim", WordKind::Destination, 0},
    {"doccomm", WordKind::Destination, 0},
    {"emdash", WordKind::Character, 0x2014},
    {"emspace", WordKind::Character, 0x2003},
    {"endash", WordKind::Character, 0x2013},
    {"enspace", WordKind::Character, 0x2002},
    {"fldinst", WordKind::Destination, 0},
    {"fonttbl", WordKind::Destination, 0},
    {"footer", WordKind::Destination, 0},
    {"footerf", WordKind::Destination, 0},
    {"footerl", WordKind::Destination, 0},
    {"footerr", WordKind::Destination, 0},
    {"footnote", WordKind::Destination, 0},
    {"ftncn", WordKind::Destination, 0},
    {"ftnsep", WordKind::Destination, 0},
    {"ftnsepc", WordKind::Destination, 0},
    {"header", WordKind::Destination, 0},
    {"headerf", WordKind::Destination, 0},
    {"headerl", WordKind::Destination, 0},
    {"headerr", WordKind::Destination, 0},
    {"info", WordKind::Destination, 0},
    {"keywords", WordKind::Destination, 0},
    {"ldblquote", WordKind::Character, 0x201C},
    {"line", WordKind::Break, 0},
    {"listtable", WordKind::Destination, 0},
    {"listtext", WordKind::Destination, 0},
    {"lquote", WordKind::Character, 0x2018},
    {"nestcell", WordKind::Character, '\t'},
    {"nestrow", WordKind::Break, 0},
    {"nonshppict", WordKind::Destination, 0},
    {"object", WordKind::Destination, 0},
    {"operator", WordKind::Destination, 0},
    {"page", WordKind::Break, 0},
    {"par", WordKind::Break, 0},
    {"pict", WordKind::Destination, 0},
    {"pntext", WordKind::Destination, 0},
    {"printim", WordKind::Destination, 0},
    {"private", WordKind::Destination, 0},
    {"qmspace", WordKind::Character, 0x2005},
    {"rdblquote", WordKind::Character, 0x201D},
    {"revtim", WordKind::Destination, 0},
    {"row", WordKind::Break, 0},
    {"rquote", WordKind::Character, 0x2019},
    {"rxe", WordKind::Destination, 0},
    {"sect", WordKind::Break, 0},
    {"stylesheet", WordKind::Destination, 0},
    {"subject", WordKind::Destination, 0},
    {"tab", WordKind::Character, '\t'},
    {"tc", WordKind::Destination, 0},
    {"title", WordKind::Destination, 0},
    {"txe", WordKind::Destination, 0},
    {"u", WordKind::Unicode, 0},
    {"uc", WordKind::UnicodeSkip, 0},
    {"xe", WordKind::Destination, 0},
});
static_assert(std::is_sorted(kKnownWords.begin(), kKnownWords.end(),
                             [](const KnownWord& a, const KnownWord& b) { return a.name < b.name; }));

const KnownWord* FindWord(std::string_view name) {
    const auto it = std::lower_bound(kKnownWords.begin(), kKnownWords.end(), name,
                                     [](const KnownWord& w, std::string_view n) { return w.name < n; });
    return it != kKnownWords.end() && it->name == name ? &*it : nullptr;
}

// The state a group inherits from its parent and drops when it closes.
struct GroupState {
    int fallbackLength = 1; // \ucN
    bool hidden = false;    // inside a destination that carries no text
};

// Deeper groups share the state of the deepest one kept; real documents never come near this.
constexpr std::size_t kMaxDepth = 1024;
// RTF numbers are 16 or 32 bits; longer digit runs are clamped rather than overflowed.
constexpr long long kNumberLimit = 0x7FFFFFFF;

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One pass over the bytes: each is looked at once, so the time is linear and nothing recurses.
class RtfReader {
public:
    explicit RtfReader(const QByteArray& document)
        : pos_(document.constData()), end_(pos_ + document.size()) {
        // Every construct gives at most one character per byte of the document.
        text_.resize(document.size() + 2);
        out_ = text_.data();
        outEnd_ = out_ + text_.size();
    }

    QString Read() {
        while (pos_ < end_ && !finished_) {
            const char c = *pos_++;
            switch (c) {
            case '{':
                OpenGroup();
                break;
            case '}':
                CloseGroup();
                break;
            case '\\':
                ReadControl();
                break;
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                TextUnit(FromCp1252(static_cast<uchar>(c)));
                break;
            }
        }
        text_.truncate(out_ - text_.data());
        // Escapes make the text much shorter than the buffer sized on the document; give the rest back.
        if (text_.size() < text_.capacity() / 2) {
            text_.squeeze();
        }
        return std::move(text_);
    }

private:
    void OpenGroup() {
        fallbackLeft_ = 0;
        if (stack_.size() < kMaxDepth) {
            stack_.push_back(state_);
        } else {
            ++excessDepth_;
        }
    }

    void CloseGroup() {
        fallbackLeft_ = 0;
        if (excessDepth_ > 0) {
            --excessDepth_;
        } else if (stack_.empty()) {
            finished_ = true;
        } else {
            state_ = stack_.back();
            stack_.pop_back();
            // The document ends with the group that opened it; what follows is not part of it.
            finished_ = stack_.empty();
        }
    }

    // A unit of the document that may be the fallback of a \uN; returns whether it stands.
    bool TakeUnit() {
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return false;
        }
        return true;
    }

    void TextUnit(char16_t c) {
        if (TakeUnit()) {
            Emit(c);
        }
    }

    void Emit(char16_t c) {
        if (!state_.hidden && out_ < outEnd_) {
            *out_++ = c;
        }
    }

    void ReadControl() {
        if (pos_ >= end_) {
            return;
        }
        // Our own documents are mostly \'hh escapes.
        if (*pos_ == '\'') {
            ++pos_;
            ReadHexByte();
            return;
        }
        if (IsLetter(*pos_)) {
            ReadControlWord();
            return;
        }
        const char symbol = *pos_++;
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            TextUnit(static_cast<char16_t>(symbol));
            break;
        case '~':
            TextUnit(0x00A0);
            break;
        case '_':
            TextUnit(0x2011);
            break;
        case '-':
            // The optional hyphen stays in the text as a soft hyphen, as LibreOffice keeps it.
            TextUnit(0x00AD);
            break;
        case '*':
            state_.hidden = true;
            break;
        case '\r':
        case '\n':
            if (TakeUnit()) {
                EmitBreak();
            }
            break;
        default:
            // \| and \: (formula and index marks) show nothing.
            TakeUnit();
            break;
        }
    }

    // \'hh; a truncated or malformed escape shows nothing.
    void ReadHexByte() {
        const int high = pos_ < end_ ? HexValue(*pos_) : -1;
        if (high < 0) {
            TakeUnit();
            return;
        }
        ++pos_;
        const int low = pos_ < end_ ? HexValue(*pos_) : -1;
        if (low < 0) {
            TakeUnit();
            return;
        }
        ++pos_;
        TextUnit(FromCp1252(static_cast<uchar>(high * 16 + low)));
    }

    void ReadControlWord() {
        const char* start = pos_;
        while (pos_ < end_ && IsLetter(*pos_)) {
            ++pos_;
        }
        const std::string_view name(start, static_cast<std::size_t>(pos_ - start));
        bool hasNumber = false;
        long long number = 0;
        bool negative = false;
        if (pos_ + 1 < end_ && *pos_ == '-' && IsDigit(pos_[1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < end_ && IsDigit(*pos_)) {
            hasNumber = true;
            number = std::min(number * 10 + (*pos_++ - '0'), kNumberLimit);
        }
        if (pos_ < end_ && *pos_ == ' ') {
            ++pos_;
        }
        const KnownWord* word = FindWord(name);
        if (word && word->kind == WordKind::Binary) {
            // The data is never text, whether or not the word itself is a fallback.
            const long long length = hasNumber && !negative ? number : 0;
            pos_ += std::min<long long>(length, end_ - pos_);
        }
        if (!TakeUnit() || !word) {
            return;
        }
        ApplyWord(*word, hasNumber, static_cast<int>(negative ? -number : number));
    }

    void ApplyWord(const KnownWord& word, bool hasNumber, int number) {
        switch (word.kind) {
        case WordKind::Character:
            Emit(word.character);
            break;
        case WordKind::Break:
            EmitBreak();
            break;
        case WordKind::Destination:
            state_.hidden = true;
            break;
        case WordKind::UnicodeSkip:
            state_.fallbackLength = hasNumber ? std::max(number, 0) : 1;
            break;
        case WordKind::Unicode:
            if (hasNumber) {
                EmitUnicode(number);
                fallbackLeft_ = state_.fallbackLength;
            }
            break;
        case WordKind::Binary:
            break;
        }
    }

    // \uN takes N as a signed 16-bit unit; a surrogate half is kept as it is and meets its partner in the
    // UTF-16 text. Some writers give characters outside the BMP as one positive number.
    void EmitUnicode(int number) {
        if (number < 0 && number >= -0x8000) {
            Emit(static_cast<char16_t>(number + 0x10000));
        } else if (number >= 0 && number <= 0xFFFF) {
            Emit(static_cast<char16_t>(number));
        } else if (number > 0xFFFF && number <= 0x10FFFF) {
            Emit(static_cast<char16_t>(0xD800 + ((number - 0x10000) >> 10)));
            Emit(static_cast<char16_t>(0xDC00 + ((number - 0x10000) & 0x3FF)));
        } else {
            Emit(0xFFFD);
        }
    }

    void EmitBreak() {
        Emit('\r');
        Emit('\n');
    }

    const char* pos_;
    const char* end_;
    QString text_;
    QChar* out_;
    QChar* outEnd_;
    GroupState state_;
    std::vector<GroupState> stack_;
    std::size_t excessDepth_ = 0;
    int fallbackLeft_ = 0;
    bool finished_ = false;
};

QString ReadPlainText(const QByteArray& document) {
    // Stateless: a sequence cut off at the end is an error too, not a wait for more bytes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(document);
    if (!utf8.hasError()) {
        return text;
    }
    text.resize(document.size());
    QChar* out = text.data();
    for (const char c : document) {
        *out++ = FromCp1252(static_cast<uchar>(c));
    }
    return text;
}

bool IsRichText(const QByteArray& document) {
    return document.startsWith("{\\rtf");
}

} // namespace

QByteArray WriteRichText(const QString& plainText) {
    // Score texts are mostly ASCII and the four-byte escapes of the separators.
    ByteWriter out(static_cast<qsizetype>(kHeader.size() + kFooter.size()) + plainText.size() * 2 + 16);
    out.Put(kHeader);
    const char16_t* text = reinterpret_cast<const char16_t*>(plainText.constData());
    const qsizetype length = plainText.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') {
            // The raw line break only keeps the source readable; readers ignore it.
            out.Put("\r\n\\par ");
            ++i;
        } else {
            PutCharacter(out, text[i]);
        }
    }
    out.Put(kFooter);
    return out.Take();
}

QString ReadRichText(const QByteArray& document) {
    if (IsRichText(document)) {
        return RtfReader(document).Read();
    }
    return ReadPlainText(document);
}

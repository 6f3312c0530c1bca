// Writing XML by hand: the export's documents are a few megabytes of small elements, which a general writer
// takes several times as long to write.
#include "output/musicxml/xml_text_writer.h"

namespace {

// The four ranges XML 1.0 allows. The surrogates 0xD800 to 0xDFFF fall in the gap between the
// second and third, and 0xFFFE and 0xFFFF just past the third.
bool Carried(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

void XmlTextWriter::StartDocument() {
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

// The declaration goes out as given, unescaped, so the caller passes finished markup.
void XmlTextWriter::Dtd(const QString& declaration) {
    CloseStartTag();
    out_ += declaration.toUtf8();
}

// The tag is left without its ">" so that attributes can still follow; the next call that writes
// content or ends the element completes it.
void XmlTextWriter::StartElement(const QString& name) {
    CloseStartTag();
    out_ += '<';
    Name(name);
    open_.push_back(name);
    inStartTag_ = true;
}

// The name is not pushed on open_, so an empty element takes no EndElement: one called after it
// closes the parent. StartElement a, EmptyElement b, EndElement gives <a><b/></a>.
void XmlTextWriter::EmptyElement(const QString& name) {
    CloseStartTag();
    out_ += '<';
    Name(name);
    inStartTag_ = true;
    inEmptyElement_ = true;
}

// Writes at the end of the output without looking at inStartTag_, so it must come before any text
// or child of the element, or the attribute lands in the content.
void XmlTextWriter::Attribute(const QString& name, const QString& value) {
    out_ += ' ';
    Name(name);
    out_ += "=\"";
    Escaped(value, true);
    out_ += '"';
}

// With an empty text this gives <name></name>, not <name/>, because Characters closes the start
// tag first.
void XmlTextWriter::TextElement(const QString& name, const QString& text) {
    StartElement(name);
    Characters(text);
    EndElement();
}

void XmlTextWriter::Characters(const QString& text) {
    CloseStartTag();
    Escaped(text, false);
}

void XmlTextWriter::EndElement() {
    if (open_.empty())
        return;
    // A start tag still pending is the element's own, without content, and shrinks to "/>". A
    // pending empty element is a child instead, which CloseStartTag finishes before the parent's
    // end tag.
    if (inStartTag_ && !inEmptyElement_) {
        out_ += "/>";
        inStartTag_ = false;
        open_.pop_back();
        return;
    }
    CloseStartTag();
    out_ += "</";
    Name(open_.back());
    out_ += '>';
    open_.pop_back();
}

void XmlTextWriter::EndDocument() {
    while (!open_.empty())
        EndElement();
    CloseStartTag();
    out_ += '\n';
}

void XmlTextWriter::CloseStartTag() {
    if (!inStartTag_)
        return;
    out_ += inEmptyElement_ ? "/>" : ">";
    inStartTag_ = false;
    inEmptyElement_ = false;
}

// NOTE: the bytes are written through a pointer into room made first: appending them one by one calls
// out of line for each byte.
void XmlTextWriter::Name(const QString& name) {
    // One byte is reserved and written for each UTF-16 unit, which is right only for ASCII names.
    const qsizetype at = out_.size();
    out_.resize(at + name.size());
    char* p = out_.data() + at;
    for (const QChar c : name)
        *p++ = static_cast<char>(c.unicode());
}

namespace {

// Writes one to four bytes at p and returns the place after them. U+00E9 takes the second branch
// and becomes 0xC3 0xA9.
char* Utf8(char* p, char32_t code) {
    if (code < 0x80) {
        *p++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *p++ = static_cast<char>(0xC0 | (code >> 6));
        *p++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (code >> 12));
        *p++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (code >> 18));
        *p++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return p;
}

char* Copy(char* p, const char* text) {
    while (*text)
        *p++ = *text++;
    return p;
}

} // namespace

void XmlTextWriter::Escaped(const QString& text, bool attribute) {
    // At most six bytes a character: "&quot;".
    const qsizetype at = out_.size();
    out_.resize(at + 6 * text.size());
    char* const start = out_.data() + at;
    char* p = start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A pair is joined into one code point first, since encoding its halves apart would not be
        // valid UTF-8.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            p = Utf8(p, QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
            continue;
        }
        const char32_t code = c.unicode();
        if (c.isSurrogate() || !Carried(code))
            continue;
        switch (code) {
        case U'&':
            p = Copy(p, "&amp;");
            break;
        case U'<':
            p = Copy(p, "&lt;");
            break;
        case U'>':
            p = Copy(p, "&gt;");
            break;
        case U'"':
            p = Copy(p, attribute ? "&quot;" : "\"");
            break;
        // A parser turns a literal line end or tab in an attribute value into a space; the
        // character reference keeps it.
        case U'\n':
            p = Copy(p, attribute ? "&#10;" : "\n");
            break;
        case U'\r':
            p = Copy(p, attribute ? "&#13;" : "\r");
            break;
        case U'\t':
            p = Copy(p, attribute ? "&#9;" : "\t");
            break;
        default:
            p = Utf8(p, code);
        }
    }
    // Gives back the unused room: "a&b" reserves 18 bytes and keeps the 7 of "a&amp;b".
    out_.resize(at + (p - start));
}

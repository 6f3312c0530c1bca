// Fuzz target: the rich-text reader on any bytes, and the writer's round trip of whatever text it gives.
#include "platform/rich_text.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = ReadRichText(document);
    if (text.size() > document.size()) {
        std::fprintf(stderr, "the text is longer than the document\n");
        std::abort();
    }
    if (ReadRichText(WriteRichText(text)) != text) {
        std::fprintf(stderr, "the written text does not read back identical\n");
        std::abort();
    }
    return 0;
}

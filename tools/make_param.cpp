// Writes the delivered settings file: make_param <path of Param.rtf>.
#include "files/delivered_settings.h"
#include "files/settings_file.h"
#include "platform/atomic_file.h"
#include "platform/rich_text.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_param <path of Param.rtf>\n");
        return 2;
    }
    const QByteArray bytes = WriteRichText(SettingsText(DeliveredSettings()));
    const ReplaceResult result = ReplaceFile(DefaultFileWriter(), QString::fromLocal8Bit(argv[1]), bytes);
    if (!result.ok) {
        std::fprintf(stderr, "make_param: cannot write %s: %s\n", argv[1], qPrintable(result.error));
        return 1;
    }
    return 0;
}

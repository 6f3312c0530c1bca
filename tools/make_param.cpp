// Writes the delivered settings file: make_param <path of Param.rtf>.
#include "files/delivered_settings.h"
#include "files/settings_file.h"
#include "platform/rich_text.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_param <path of Param.rtf>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = WriteRichText(SettingsText(DeliveredSettings()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_param: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

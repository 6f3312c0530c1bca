// Looking up the General MIDI soundfont.
#include "platform/fluidsynth/sound_font.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char* const kPreferredSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const char* const kSoundFontFolders[] = {"/usr/share/sounds/sf2", "/usr/share/sounds/sf3"};

} // namespace

QString FindGeneralMidiSoundFont() {
    if (QFileInfo(QString::fromLatin1(kPreferredSoundFont)).isReadable()) {
        return QString::fromLatin1(kPreferredSoundFont);
    }
    for (const char* folder : kSoundFontFolders) {
        const QFileInfoList files = QDir(QString::fromLatin1(folder))
                                        .entryInfoList({QStringLiteral("*.sf2"), QStringLiteral("*.sf3")},
                                                       QDir::Files | QDir::Readable, QDir::Name);
        if (!files.isEmpty()) {
            return files.first().absoluteFilePath();
        }
    }
    return {};
}

// ScanMidiFile and the texts the import dialog shows from its result.
#include "midi_import/midi_scan.h"

#include "midi_import/midi_bytes.h"
#include "platform/cp1252.h"

namespace {

constexpr int kMeta = 0xFF;
constexpr int kEndOfTrack = 0x2F;
constexpr int kTrackName = 0x03;

// The n characters from `first` on, those the file holds.
QString NameAt(const MidiBytes& bytes, int64_t first, int n) {
    QString name;
    for (int64_t p = first; p < first + n && p <= bytes.Size(); ++p) {
        name.append(QChar(FromCp1252(static_cast<uchar>(bytes.At(p)))));
    }
    return name;
}

void StoreName(MidiScan& scan, QString name) {
    const auto k = static_cast<size_t>(scan.MidiTrackCount);
    if (scan.MidiTrackNames.size() <= k) {
        scan.MidiTrackNames.resize(k + 1);
    }
    scan.MidiTrackNames[k] = std::move(name);
}

} // namespace

QString MidiScan::TrackName(int k) const {
    return k >= 0 && static_cast<size_t>(k) < MidiTrackNames.size() ? MidiTrackNames[static_cast<size_t>(k)]
                                                                    : QString();
}

MidiScan ScanMidiFile(QByteArrayView data) {
    const MidiBytes bytes(data);
    MidiScan scan;
    scan.MidiFileSize = bytes.Size();
    int64_t p = 1;
    while (p <= bytes.Size()) {
        if (bytes.At(p) != kMeta) {
            ++p;
            continue;
        }
        const int kind = bytes.At(p + 1);
        if (kind == kEndOfTrack) {
            ++scan.MidiTrackCount;
            p += 3;
        } else if (kind == kTrackName) {
            const int n = bytes.At(p + 2);
            StoreName(scan, NameAt(bytes, p + 3, n));
            p += 4 + n;
        } else {
            p += 2;
        }
    }
    return scan;
}

std::vector<QString> ListedTracks(const MidiScan& scan) {
    std::vector<QString> listed;
    const int last = scan.MidiTrackCount < 2 ? 1 : scan.MidiTrackCount - 1;
    for (int k = 1; k <= last; ++k) {
        // A single track is the file's only track: its name is entry 0.
        const QString name = scan.MidiTrackCount < 2 ? scan.TrackName(0) : scan.TrackName(k);
        listed.push_back(name.isEmpty() ? QStringLiteral("Piste %1").arg(k) : name);
    }
    return listed;
}

QString FileLabel(const MidiScan& scan, const QString& fileName) {
    const QString first = scan.TrackName(0);
    return first.isEmpty() ? fileName : first;
}

// Reading the chunks and track events of a Standard MIDI File over bytes in memory.
#include "midi_import/smf_reader.h"

#include "platform/cp1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

// Checks the header, then walks the chunks one after another and parses each MTrk chunk into a
// track of its own. A bounded cursor limits each track to its chunk, and one parser keeps the
// time, the running status and the sounding keys between events. Notes go to the track, while
// tempos and signatures from all tracks gather in the file and are sorted by tick at the end. A
// refusal ends the reading at the header; damage keeps what was read and lets the next chunk be
// tried.
constexpr int kSmpteFlag = 0x8000;
constexpr int kMeta = 0xFF;
constexpr int kSysEx = 0xF0;
constexpr int kSysExContinued = 0xF7;
constexpr int kEndOfTrack = 0x2F;
constexpr int kTrackName = 0x03;
constexpr int kInstrumentName = 0x04;
constexpr int kTempo = 0x51;
constexpr int kTimeSignature = 0x58;
constexpr int kKeySignature = 0x59;
// A variable-length number holds at most four bytes.
constexpr int kVarLenBytes = 4;
// The header counts tracks in 16 bits.
constexpr size_t kMostTracks = 0xFFFF;

// A bounded reader over one chunk: every read past the end fails instead of reading on.
class Cursor {
public:
    Cursor(QByteArrayView bytes, qsizetype begin, qsizetype end) : bytes_(bytes), at_(begin), end_(end) {}

    bool AtEnd() const { return at_ >= end_; }
    qsizetype Left() const { return end_ - at_; }
    std::optional<int> Byte() {
        if (AtEnd()) {
            return std::nullopt;
        }
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    std::optional<int> Peek() const {
        if (AtEnd()) {
            return std::nullopt;
        }
        return static_cast<uint8_t>(bytes_[at_]);
    }
    // Seven bits come from each byte, high ones first, and a clear top bit marks the last: 0x83
    // 0x60 gives 3 * 128 + 96 = 480. A fourth byte that still asks for more is a failure, as is
    // the end of the chunk.
    std::optional<int64_t> VarLen() {
        int64_t value = 0;
        for (int i = 0; i < kVarLenBytes; ++i) {
            const std::optional<int> b = Byte();
            if (!b) {
                return std::nullopt;
            }
            value = (value << 7) | (*b & 0x7F);
            if ((*b & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
    // The next `n` bytes, or nothing when the chunk holds fewer.
    std::optional<QByteArrayView> Take(int64_t n) {
        // Comparing with what is left, rather than adding to the position, means a huge length
        // cannot overflow. Zero bytes is a valid request and yields an empty view.
        if (n < 0 || n > Left()) {
            return std::nullopt;
        }
        const QByteArrayView taken = bytes_.sliced(at_, static_cast<qsizetype>(n));
        at_ += static_cast<qsizetype>(n);
        return taken;
    }

private:
    QByteArrayView bytes_;
    qsizetype at_;
    qsizetype end_;
};

// Reads `n` bytes with the highest first, so 0x01 0xE0 gives 480. There is no bounds check here:
// callers make sure that the bytes exist.
int Be(QByteArrayView bytes, qsizetype at, int n) {
    int value = 0;
    for (int i = 0; i < n; ++i) {
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    }
    return value;
}

// Texts in UTF-8 as most writers use now, or else in cp1252.
QString TextOf(QByteArrayView text) {
    // Stateless makes a text that stops inside a character an error, instead of holding its bytes
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result is assigned to a QString, so the error flag means
    // something only after this line.
    const QString decoded = utf8(text);
    if (!utf8.hasError()) {
        return decoded;
    }
    QString out;
    for (const char c : text) {
        out.append(QChar(FromCp1252(static_cast<uchar>(c))));
    }
    return out;
}

// The data bytes each channel message carries.
int DataBytes(int status) {
    // The low four bits are the channel and are masked off: 0xC5 is tested as 0xC0 and takes one
    // byte.
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// The notes of one key still sounding, earliest first.
struct Sounding {
    // Indices into the track's notes, not pointers, because that vector may move its contents as
    // it grows. Ended notes stay listed until the track closes; `first` steps over them.
    std::vector<size_t> notes;
    size_t first = 0;
};

// One parser reads every track of a file, so that its table of sounding keys is made once.
class TrackParser {
public:
    explicit TrackParser(SmfFile& file) : file_(file), open_(16 * 128) {}

    // Reads the events of `cursor` into `track`; false when the track is damaged.
    bool Parse(Cursor& cursor, SmfTrack& track, int number) {
        // The per-track state is reset here, while the table of sounding keys was already emptied
        // when the previous track closed its notes.
        track_ = &track;
        number_ = number;
        tick_ = 0;
        running_ = 0;
        named_ = false;
        while (!cursor.AtEnd()) {
            const std::optional<int64_t> delta = cursor.VarLen();
            if (!delta) {
                return Damaged(QStringLiteral("un temps coupé"));
            }
            tick_ += *delta;
            // The byte is only peeked at: under running status it is already the first data byte
            // and must be left for Channel.
            const std::optional<int> first = cursor.Peek();
            if (!first) {
                return Damaged(QStringLiteral("un événement coupé"));
            }
            int status = running_;
            // A set top bit marks a status byte. Without one the last channel status applies
            // again, so 0x90 60 100 followed by a time and 64 100 starts two notes. Zero means no
            // channel message has come yet in this track.
            if (*first >= 0x80) {
                status = *first;
                cursor.Byte();
            } else if (running_ == 0) {
                return Damaged(QStringLiteral("des données sans octet de statut"));
            }
            if (status == kMeta) {
                const std::optional<bool> more = Meta(cursor);
                if (!more) {
                    return Damaged(QStringLiteral("un méta-événement coupé"));
                }
                if (!*more) {
                    // Whatever follows the end-of-track event in the chunk is ignored.
                    break;
                }
            } else if (status == kSysEx || status == kSysExContinued) {
                const std::optional<int64_t> length = cursor.VarLen();
                if (!length || !cursor.Take(*length)) {
                    return Damaged(QStringLiteral("un message système exclusif coupé"));
                }
            } else if (status >= 0xF0) {
                // Meta and exclusive events were handled above, so this catches the other values
                // from 0xF1 to 0xFE.
                return Damaged(QStringLiteral("un octet de statut inconnu"));
            } else if (!Channel(cursor, status)) {
                return Damaged(QStringLiteral("un message coupé"));
            }
        }
        CloseOpenNotes();
        return true;
    }

private:
    bool Damaged(const QString& what) {
        // Notes read before the damage stay in the track and need a length, so they are closed at
        // the last time reached.
        CloseOpenNotes();
        // The first damage of the file is the one reported; later ones do not replace it.
        if (file_.damage.isEmpty()) {
            file_.damage = QStringLiteral("%1 dans la piste %2").arg(what).arg(number_);
        }
        return false;
    }

    // Nothing when the event is cut, false at the end of the track.
    std::optional<bool> Meta(Cursor& cursor) {
        const std::optional<int> type = cursor.Byte();
        if (!type) {
            return std::nullopt;
        }
        const std::optional<int64_t> length = cursor.VarLen();
        if (!length) {
            return std::nullopt;
        }
        // The whole payload is taken before the type is looked at, so unknown or malformed events
        // are stepped over and the cursor stands at the next time.
        const std::optional<QByteArrayView> data = cursor.Take(*length);
        if (!data) {
            return std::nullopt;
        }
        switch (*type) {
        case kEndOfTrack:
            return false;
        case kTrackName:
            // A flag rather than a test for an empty name: a first name that is empty still
            // counts, and later ones are ignored. The instrument name below differs, as an empty
            // one gives way to the next.
            if (!named_) {
                track_->name = TextOf(*data);
                named_ = true;
            }
            break;
        case kInstrumentName:
            if (track_->instrumentName.isEmpty()) {
                track_->instrumentName = TextOf(*data);
            }
            break;
        case kTempo:
            // Three bytes give the microseconds of a quarter: 0x07 0xA1 0x20 is 500000. Zero is
            // dropped.
            if (data->size() >= 3 && Be(*data, 0, 3) > 0) {
                file_.tempos.push_back({tick_, Be(*data, 0, 3)});
            }
            break;
        case kTimeSignature:
            // The second byte is a power of two and is stored as such: 6/8 arrives as 6 and 3.
            // Values above 6, finer than a sixty-fourth, are dropped.
            if (data->size() >= 2 && static_cast<uint8_t>((*data)[0]) > 0 &&
                static_cast<uint8_t>((*data)[1]) <= 6) {
                file_.timeSignatures.push_back(
                    {tick_, static_cast<uint8_t>((*data)[0]), static_cast<uint8_t>((*data)[1])});
            }
            break;
        case kKeySignature:
            if (data->size() >= 2) {
                // The signed cast turns 0xFD into -3, three flats, whether or not plain char is
                // signed.
                const int fifths = static_cast<int8_t>((*data)[0]);
                if (fifths >= -7 && fifths <= 7) {
                    file_.keySignatures.push_back({tick_, fifths, (*data)[1] != 0});
                }
            }
            break;
        default:
            break;
        }
        return true;
    }

    bool Channel(Cursor& cursor, int status) {
        // Running status is set only here, so meta and exclusive events between channel messages
        // leave it as it was.
        running_ = status;
        int data[2] = {0, 0};
        for (int i = 0; i < DataBytes(status); ++i) {
            const std::optional<int> b = cursor.Byte();
            if (!b) {
                return false;
            }
            // The mask keeps a pitch below 128, and with it the index into `open_` within its 2048
            // entries.
            data[i] = *b & 0x7F;
        }
        const int channel = status & 0x0F;
        switch (status & 0xF0) {
        case 0x90:
            // A note-on with velocity 0 is a note-off and falls through to the release.
            if (data[1] > 0) {
                Open(channel, data[0]);
                break;
            }
            [[fallthrough]];
        case 0x80:
            Release(channel, data[0]);
            break;
        case 0xC0:
            // The first program of a channel is kept; a negative entry means none was seen yet.
            if (track_->programs[static_cast<size_t>(channel)] < 0) {
                track_->programs[static_cast<size_t>(channel)] = data[0];
            }
            break;
        default:
            break;
        }
        return true;
    }

    // The note is stored at its note-on, so that the notes keep the order they start in.
    void Open(int channel, int pitch) {
        const auto key = static_cast<size_t>(channel * 128 + pitch);
        // The list is empty only before the key's first note in this track, so each key enters
        // `touched_` once.
        if (open_[key].notes.empty()) {
            touched_.push_back(key);
        }
        open_[key].notes.push_back(track_->notes.size());
        track_->notes.push_back({tick_, 0, static_cast<uint8_t>(pitch), static_cast<uint8_t>(channel)});
    }

    // The earliest sounding note of that key ends.
    void Release(int channel, int pitch) {
        Sounding& sounding = open_[static_cast<size_t>(channel * 128 + pitch)];
        // A note-off with nothing sounding is ignored.
        if (sounding.first >= sounding.notes.size()) {
            return;
        }
        // With one key struck at ticks 0 and 100 and released at 200 and 300, each note gets a
        // length of 200.
        SmfNote& note = track_->notes[sounding.notes[sounding.first++]];
        note.length = tick_ - note.start;
    }

    // Notes still sounding at the end last until the last event.
    void CloseOpenNotes() {
        // Visiting only the touched keys spares a pass over the whole table for each track.
        for (const size_t key : touched_) {
            Sounding& sounding = open_[key];
            for (size_t i = sounding.first; i < sounding.notes.size(); ++i) {
                SmfNote& note = track_->notes[sounding.notes[i]];
                note.length = tick_ - note.start;
            }
            sounding = Sounding();
        }
        touched_.clear();
    }

    SmfFile& file_;
    SmfTrack* track_ = nullptr;
    int number_ = 0;
    int64_t tick_ = 0;
    int running_ = 0;
    bool named_ = false;
    std::vector<Sounding> open_;
    // The keys of open_ holding notes.
    std::vector<size_t> touched_;
};

template <typename T> void SortByTick(std::vector<T>& events) {
    // Ticks restart at 0 in every track, so events of later tracks may belong earlier. Being
    // stable, the sort keeps the file's order among events of the same tick.
    std::stable_sort(events.begin(), events.end(), [](const T& a, const T& b) { return a.tick < b.tick; });
}

} // namespace

SmfFile ReadSmf(QByteArrayView bytes) {
    SmfFile file;
    constexpr qsizetype kChunkHead = 8;
    constexpr int kHeaderLength = 6;
    // The size is tested first because the reads below reach byte 13.
    if (bytes.size() < kChunkHead + kHeaderLength || bytes.first(4) != QByteArrayView("MThd") ||
        Be(bytes, 4, 4) < kHeaderLength) {
        file.refusal =
            QStringLiteral("Ce fichier n'est pas un fichier midi : il ne commence pas par l'en-tête MThd.");
        return file;
    }
    file.format = Be(bytes, 8, 2);
    const int announced = Be(bytes, 10, 2);
    const int division = Be(bytes, 12, 2);
    if ((division & kSmpteFlag) != 0) {
        file.refusal =
            QStringLiteral("Ce fichier midi compte le temps en images SMPTE et non en temps de noire : "
                           "l'importation ne lit que les fichiers dont la division est en temps de noire.");
        return file;
    }
    if (division == 0) {
        file.refusal = QStringLiteral("Ce fichier midi a une division de 0 temps par noire.");
        return file;
    }
    file.ticksPerQuarter = division;
    TrackParser parser(file);
    // The header's own length is used, so a header longer than six bytes is stepped over whole.
    qsizetype at = kChunkHead + Be(bytes, 4, 4);
    while (at + kChunkHead <= bytes.size() && at >= 0) {
        const QByteArrayView type = bytes.sliced(at, 4);
        // The unsigned cast keeps a length with its top bit set from turning negative.
        const qint64 length = static_cast<quint32>(Be(bytes, at + 4, 4));
        const qsizetype begin = at + kChunkHead;
        // A chunk that claims more than the file holds is cut at the file's end, and its events up
        // to there are still read.
        const qsizetype end = static_cast<qsizetype>(std::min<qint64>(begin + length, bytes.size()));
        if (type == QByteArrayView("MTrk")) {
            if (file.tracks.size() >= kMostTracks) {
                file.damage = QStringLiteral("plus de %1 pistes").arg(kMostTracks);
                break;
            }
            file.tracks.emplace_back();
            Cursor cursor(bytes, begin, end);
            const bool whole = parser.Parse(cursor, file.tracks.back(), static_cast<int>(file.tracks.size()));
            // Reached when the track's events parsed without damage although its chunk runs past
            // the end of the file.
            if (whole && begin + length > bytes.size() && file.damage.isEmpty()) {
                file.damage =
                    QStringLiteral("la piste %1 est coupée par la fin du fichier").arg(file.tracks.size());
            }
        }
        // Moves on by the chunk's length, not by where the parser stopped, so chunks of other
        // types are skipped and a damaged track does not hide the next.
        at = end;
    }
    // Only a shortage counts as damage; tracks beyond the announced number are kept.
    if (static_cast<int>(file.tracks.size()) < announced && file.damage.isEmpty()) {
        file.damage = QStringLiteral("l'en-tête annonce %1 pistes, le fichier en contient %2")
                          .arg(announced)
                          .arg(file.tracks.size());
    }
    SortByTick(file.tempos);
    SortByTick(file.timeSignatures);
    SortByTick(file.keySignatures);
    return file;
}

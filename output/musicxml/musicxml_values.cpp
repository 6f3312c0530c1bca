// MusicXML names of the score's values.
#include "output/musicxml/musicxml_values.h"

#include <utility>

namespace {

constexpr std::array<const char*, 8> kSharpSteps = {"", "F", "C", "G", "D", "A", "E", "B"};
constexpr std::array<const char*, 8> kFlatSteps = {"", "B", "E", "A", "D", "G", "C", "F"};

// The number of the first entries set, when exactly those are set; -1 otherwise.
int LeadingCount(const std::array<bool, 8>& flags) {
    int n = 0;
    while (n < 7 && flags[n + 1]) {
        ++n;
    }
    for (int k = n + 1; k <= 7; ++k) {
        if (flags[k]) {
            return -1;
        }
    }
    return n;
}

const std::array<std::pair<const char*, const char*>, 14> kQualities = {{
    {"", "major"},
    {"7", "dominant"},
    {"7M", "major-seventh"},
    {"6", "major-sixth"},
    {"m", "minor"},
    {"m7", "minor-seventh"},
    {"m6", "minor-sixth"},
    {"sus4", "suspended-fourth"},
    {"dim", "diminished"},
    {"aug", "augmented"},
    {"9", "dominant-ninth"},
    {"M9", "major-ninth"},
    {"m9", "minor-ninth"},
    {"13", "dominant-13th"},
}};

bool IsStep(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('G');
}

// The alteration "#" or "b" at `i`, which moves past it.
int ReadAlter(const QString& text, qsizetype& i) {
    if (i < text.size() && text[i] == QLatin1Char('#')) {
        ++i;
        return 1;
    }
    if (i < text.size() && text[i] == QLatin1Char('b')) {
        ++i;
        return -1;
    }
    return 0;
}

} // namespace

QString NoteTypeOfKind(int kind) {
    constexpr std::array<const char*, 6> kTypes = {"whole", "half", "quarter", "eighth", "16th", "eighth"};
    return kind >= 0 && kind < 6 ? QString::fromLatin1(kTypes[kind]) : QString();
}

MusicXmlKey KeyOfSignature(const std::array<bool, 8>& KeySharps, const std::array<bool, 8>& KeyFlats) {
    MusicXmlKey key;
    const int sharps = LeadingCount(KeySharps);
    const int flats = LeadingCount(KeyFlats);
    if (sharps >= 0 && flats == 0) {
        key.fifths = sharps;
        return key;
    }
    if (flats >= 0 && sharps == 0) {
        key.fifths = -flats;
        return key;
    }
    key.standard = false;
    for (int k = 1; k <= 7; ++k) {
        if (KeySharps[k]) {
            key.steps[key.count] = QString::fromLatin1(kSharpSteps[k]);
            key.alters[key.count++] = 1;
        }
    }
    for (int k = 1; k <= 7; ++k) {
        if (KeyFlats[k] && key.count < 7) {
            key.steps[key.count] = QString::fromLatin1(kFlatSteps[k]);
            key.alters[key.count++] = -1;
        }
    }
    return key;
}

MusicXmlBar BarOfCode(int code) {
    MusicXmlBar bar;
    if (code <= 0) {
        return bar;
    }
    const int repeats = code / 10;
    const int type = code % 10;
    switch (type) {
    case 2:
        // NOTE: the start of a phrase is drawn thick then thin, a style notation programs keep for
        // repeats (MuseScore 3 does not show it alone): it goes out as the double bar of a new section.
        bar.closingStyle = QStringLiteral("light-light");
        break;
    case 3:
        bar.closingStyle = QStringLiteral("light-heavy");
        break;
    case 4:
        bar.openingStyle = QStringLiteral("heavy-light");
        bar.forwardRepeat = true;
        break;
    case 5:
        bar.closingStyle = QStringLiteral("light-heavy");
        bar.openingStyle = QStringLiteral("heavy-light");
        bar.forwardRepeat = true;
        break;
    default:
        break;
    }
    if (repeats > 0) {
        // Playback takes the count from the code's first digit and plays the section once more than it.
        const int count = QString::number(repeats).at(0).digitValue();
        bar.backwardTimes = count + 1;
        if (bar.closingStyle.isEmpty()) {
            bar.closingStyle = QStringLiteral("light-heavy");
        }
    }
    return bar;
}

std::optional<MusicXmlHarmony> HarmonyOfChordName(const QString& name) {
    if (name.isEmpty() || !IsStep(name[0])) {
        return std::nullopt;
    }
    MusicXmlHarmony harmony;
    harmony.rootStep = name.left(1);
    qsizetype i = 1;
    harmony.rootAlter = ReadAlter(name, i);
    const qsizetype slash = name.indexOf(QLatin1Char('/'), i);
    const QString quality = name.mid(i, slash < 0 ? -1 : slash - i);
    for (const auto& [written, kind] : kQualities) {
        if (quality == QLatin1String(written)) {
            harmony.kind = QString::fromLatin1(kind);
            harmony.kindText = quality;
        }
    }
    if (harmony.kind.isEmpty()) {
        // A quality the chord dialog does not build keeps its name as the text of an "other" kind.
        harmony.kind = QStringLiteral("other");
        harmony.kindText = quality;
    }
    if (slash >= 0) {
        if (slash + 1 >= name.size() || !IsStep(name[slash + 1])) {
            return std::nullopt;
        }
        harmony.bassStep = name.mid(slash + 1, 1);
        qsizetype b = slash + 2;
        harmony.bassAlter = ReadAlter(name, b);
    }
    return harmony;
}

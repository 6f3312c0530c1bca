// Harmonies to chord texts: the chord dialog's qualities found by the MusicXML kind the export gives them.
#include "midi_import/musicxml/musicxml_chords.h"

#include "editor/chord_entry.h"
#include "output/musicxml/musicxml_values.h"

namespace {

// The chord dialog's quality whose export has `kind`.
std::optional<QString> QualityOfKind(const QString& kind) {
    for (const QString& quality : ChordQualities()) {
        const QString name = QStringLiteral("C") + (quality == QLatin1String("M") ? QString() : quality);
        const std::optional<MusicXmlHarmony> exported = HarmonyOfChordName(name);
        if (exported && exported->kind == kind)
            return quality;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> ChordTextOfHarmony(const MxHarmony& harmony) {
    const std::optional<QString> quality =
        QualityOfKind(harmony.kind.isEmpty() ? QStringLiteral("major") : harmony.kind);
    if (!quality || harmony.rootStep.isEmpty())
        return std::nullopt;
    ChordChoice choice;
    choice.Root = harmony.rootStep.left(1).toUpper();
    choice.Sharp = harmony.rootAlter > 0;
    choice.Flat = harmony.rootAlter < 0;
    choice.Quality = *quality;
    if (!harmony.bassStep.isEmpty()) {
        choice.Bass = harmony.bassStep.left(1).toUpper();
        choice.BassSharp = harmony.bassAlter > 0;
        choice.BassFlat = harmony.bassAlter < 0;
    }
    return ChordText(UpdateChord(choice));
}

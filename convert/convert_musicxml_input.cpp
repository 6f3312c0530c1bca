// Importing a MusicXML file from the command line.
#include "convert/convert_musicxml_input.h"

#include "app/application.h"
#include "app/initialise.h"
#include "app/exchange_commands.h"
#include "midi_import/import_scope.h"
#include "midi_import/musicxml/musicxml_import.h"

#include <QFileInfo>

// Builds a new score from one staff of a MusicXML file, or lists the staves so that a number can
// be chosen. Both functions read the whole file first and pass the reader's own error on. The
// import then goes in a fixed order: fresh state, harmonica model, staff, and last the flag that
// marks a score as loaded.
bool ImportMusicXmlInput(Application& app, const QString& path, int part, const QString& model,
                         QString& error, QStringList& warnings) {
    const MusicXmlFile file = ReadMusicXmlFile(path);
    if (!file.ok) {
        error = file.error;
        return false;
    }
    // The caller keeps `part` at 1 or more; with this upper bound, `part - 1` below is a valid
    // index.
    if (part > static_cast<int>(file.entries.size())) {
        error = QStringLiteral("--part %1: %2 holds %3 staves (brisalto-convert %2 --list-parts)")
                    .arg(part)
                    .arg(path)
                    .arg(file.entries.size());
        return false;
    }
    // Runs after the checks above, so an unreadable file or a wrong staff number leaves `app`
    // untouched.
    InitialiseState(app, false);
    // The model comes before the staff because the import below takes its holes from `app.model`.
    if (!LoadTabModel(app, model, error))
        return false;
    MidiImportScope scope{app.score, app.editor.NoteBuffer, app.midi};
    const QString summary = StoreMusicXmlEntry(scope, file, file.entries[static_cast<size_t>(part - 1)],
                                               QFileInfo(path).completeBaseName(), &app.model);
    if (!summary.isEmpty())
        warnings << summary;
    app.core.ScoreLoaded = true;
    return true;
}

bool ListMusicXmlParts(const QString& path, QStringList& lines, QString& error) {
    const MusicXmlFile file = ReadMusicXmlFile(path);
    if (!file.ok) {
        error = file.error;
        return false;
    }
    const QStringList listing = MusicXmlListing(file.entries);
    // Splits at the first ". " only: "2. Flute. Solo" becomes "2", a tab and "Flute. Solo".
    for (const QString& line : listing)
        lines << line.section(QStringLiteral(". "), 0, 0) + QLatin1Char('\t') +
                     line.section(QStringLiteral(". "), 1);
    return true;
}

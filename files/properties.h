// The properties dialog's logic: record 0 (title, author, comments, harmonica, information, tempo,
// spacing) shown in its boxes and written back whole.
#pragma once

#include <QString>
#include <optional>

struct RecordDialogScope;

// What the boxes of fPropriétés hold; the design values stand until a field is read.
struct PropertiesBoxes {
    QString Titre;
    QString Auteur;
    QString Commentaires;
    QString HarmoUse;
    QString InfosSup;
    QString Tempo = QStringLiteral("120");
    QString Largeur = QStringLiteral("180");
};

// The range of the scroll bars scrTempo and scrLargeur.
constexpr int kPropertyScrollMin = 0;
constexpr int kPropertyScrollMax = 500;

// The longest texts kept in each field, so that record 0 stays short enough to be read back from a file.
constexpr int kTitleLimit = 100;
constexpr int kAuthorLimit = 100;
constexpr int kCommentsLimit = 100;
constexpr int kHarmonicaLimit = 60;
constexpr int kInformationLimit = 200;
constexpr int kNumberBoxLimit = 10;

// Opening: the boxes filled from record 0 and BeatWidth, EditFocus cleared, the score redrawn and
// record 2 selected with the edit box shown.
PropertiesBoxes PropertiesOpened(RecordDialogScope& scope);
// The value a scroll bar takes for a box's text: an integer within 0..500, nullopt otherwise.
std::optional<int> PropertyScrollValue(const QString& text);
// Typing in the tempo box: Tempo follows a value the scroll bar can take (which is given back); any
// other non-empty text beeps and changes nothing.
std::optional<int> TempoTyped(RecordDialogScope& scope, const QString& text);
// The same for the spacing box and BeatWidth.
std::optional<int> LargeurTyped(RecordDialogScope& scope, const QString& text);
// Record 0 as the dialog writes it: the seven boxes, each followed by "¤".
QString PropertiesRecord(const PropertiesBoxes& boxes);
// "Fermer" or the close box, once the window has closed: record 0 written, the score redrawn, record 2
// selected, the score marked modified, the tempo label updated.
void PropertiesClosed(RecordDialogScope& scope, const PropertiesBoxes& boxes);

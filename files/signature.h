// The signature dialog's logic: record 1 (time signature, key signature, strong beats) shown in its
// boxes and written back with the bar line it held.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct RecordDialogScope;

// What the boxes of fSignature hold; entries 1..7 of the check boxes in the orders F C G D A E B
// (sharps) and B E A D G C F (flats), entry 0 unused.
struct SignatureBoxes {
    QString Sign1; // beats
    QString Sign2; // beat unit
    QString NbCrA; // strong beats every N eighths
    std::array<bool, 8> Dièses{};
    std::array<bool, 8> Bémols{};
};

// The values the boxes offer.
const QStringList& OfferedBeats();       // 1..16
const QStringList& OfferedUnits();       // 1, 2, 4, 8, 16
const QStringList& OfferedStrongBeats(); // 1..30

// Opening: EditFocus cleared; the boxes show the key and the time signature in force.
SignatureBoxes SignatureOpened(RecordDialogScope& scope);
// Ticking sharp (or flat) box i unticks the box of the same number in the other row.
void TickSharp(SignatureBoxes& boxes, int i, bool ticked);
void TickFlat(SignatureBoxes& boxes, int i, bool ticked);
// The strong-beat box once the unit box loses the focus: "4" gives "2", "8" gives "3", else unchanged.
QString StrongBeatsForUnit(const QString& unit, const QString& strongBeats);
// Digit i: "2" for a ticked flat, else "1" for a ticked sharp, else "0".
QString KeyDigits(const SignatureBoxes& boxes);
// Record 1 of 16 fields: "10", beats, unit, key digits, five empty, strong beats, bar line, five empty.
QString SignatureRecord(int beats, int unit, const QString& keyDigits, int strongBeats, int barLine);
// "Valider": the key and time signature taken from the boxes and record 1 rewritten; the score is modified.
void StoreSignature(RecordDialogScope& scope, const SignatureBoxes& boxes);
// After the window has closed: after "Valider" the score is redrawn and the current note re-selected;
// after "Annuler" or the close box only redrawn. The edit box owns the keyboard again.
void SignatureClosed(RecordDialogScope& scope, bool validated);

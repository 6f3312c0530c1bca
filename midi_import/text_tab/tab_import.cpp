// Turning the notes of a text tab into event records.
#include "midi_import/text_tab/tab_import.h"

#include "core/note_buffer.h"
#include "core/score.h"
#include "core/staff_pitch.h"
#include "models/model_state.h"
#include "output/text_tab/tab_pitch.h"
#include "render/layout_accidentals.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kQuarterKind = 2;
constexpr int kQuarterSixteenths = 4;
constexpr int kSimpleBar = 1;
constexpr int kBendEffect = 1;
constexpr int kHighestPosition = 1;
constexpr int kLowestPosition = 18;
// At most this many problems are listed in the message; the count says how many there were.
constexpr int kListedProblems = 20;

QString Place(const TabNote& note) {
    return QStringLiteral("ligne %1, colonne %2").arg(note.line).arg(note.column);
}

// The holes must match as text, character for character. A cell with an empty breath field accepts
// either breath.
bool CellMatches(const ModelState& model, int note, int row, const QString& holes, int breath) {
    if (model.ModelTable[kHolesField][row][note] != holes) {
        return false;
    }
    const QString& cellBreath = model.ModelTable[kBreathField][row][note];
    return cellBreath.isEmpty() || cellBreath.toDouble() == breath;
}

// The bent note of the model played with `holes` and `breath` that sounds `pitch`.
std::optional<SpelledPitch> BentCell(const ModelState& model, const QString& holes, int breath, int pitch) {
    // Indexed by the model's row: 1 natural, 2 sharp, 3 flat. Entry 0 is a filler, as the search
    // starts at row 1.
    constexpr std::array<int, 4> kRowAlter = {0, 0, 1, -1};
    for (int note = 0; note < kModelShownNotes; ++note) {
        for (int row = 1; row <= 3; ++row) {
            const QString& bend = model.ModelTable[kBendField][row][note];
            // A cell whose bend field is empty or zero describes an unbent note and is passed
            // over, even when its holes and breath match.
            if (bend.isEmpty() || bend.toDouble() == 0 || !CellMatches(model, note, row, holes, breath)) {
                continue;
            }
            // Note 0 of the table is the lowest position, 18, and each further note is one
            // position higher. The first cell that sounds the pitch wins, so lower positions come
            // before higher ones.
            const int position = kLowestPosition - note;
            if (PitchOfPosition(position, kRowAlter[row]) == pitch) {
                return SpelledPitch{position, kRowAlter[row]};
            }
        }
    }
    return std::nullopt;
}

bool AnyOf(const std::array<bool, 8>& flags) {
    for (bool f : flags) {
        if (f) {
            return true;
        }
    }
    return false;
}

// Turns tab items into records one at a time, carrying the beat count and the signs in force from
// each to the next, so items must arrive in text order. It keeps references to the model and the
// signature, which must both outlive it.
class TabRecordWriter {
public:
    TabRecordWriter(ModelState& model, const TabImportSignature& signature)
        : model_(model), signature_(signature), bar_(signature.KeySharps, signature.KeyFlats) {
        // The bar's length in sixteenths: 3/4 gives 16 / 4 * 3 = 12, and so does 6/8. A unit of 0
        // gives length 0, so that every note closes its own bar.
        const double length =
            signature.TimeSigUnit == 0 ? 0 : 16.0 / signature.TimeSigUnit * signature.TimeSigBeats;
        barLength_ = static_cast<int>(std::nearbyint(length));
    }

    void Note(const TabNote& note, TabImport& out) {
        const std::optional<SpelledPitch> written = WrittenPitch(note);
        // A note without a pitch leaves only an error: it adds no record and no beats, so the
        // notes after it move forward in the bar.
        if (!written) {
            out.errors << QStringLiteral("%1 : le modèle ne donne aucune note pour « %2 »")
                              .arg(Place(note), NoteToken(note));
            return;
        }
        if (!note.overblow.isEmpty()) {
            out.warnings << QStringLiteral("%1 : « %2 » importé comme la note simple du trou")
                                .arg(Place(note), note.overblow);
        }
        NoteBufferRecord record;
        record.Kind = kQuarterKind;
        record.Position = static_cast<int16_t>(written->position);
        record.Holes = HolesText(note.holes);
        record.Breath = static_cast<int16_t>(note.breath);
        // SignFor also enters the sign into the bar's state, so it must run exactly once for each
        // record, and before NewBar can close the bar.
        record.Accidental = static_cast<int16_t>(SignFor(written->position, written->alter));
        // A bend takes precedence over any other effect the note carries, as the record has one
        // effect field.
        record.Effect = static_cast<int16_t>(note.bends > 0 ? kBendEffect : note.effect);
        out.records.push_back(EventRecordText(record));
        beat_ += kQuarterSixteenths;
        // The full bar resets the count without writing a bar line into the record. In 3/8, 6
        // sixteenths long, the second note reaches 8 and closes the bar; the 2 left over are not
        // carried on.
        if (beat_ >= barLength_) {
            NewBar();
        }
    }

    // A bar line written where the beats have not closed the bar.
    void Bar(TabImport& out) {
        // A count of 0 means the bar has just closed or nothing has been written yet. A "|" after
        // a full bar, or a second one in a row, therefore adds nothing.
        if (beat_ == 0 || out.records.empty()) {
            return;
        }
        // The bar line is a field of the note before it, so the record already stored is
        // rewritten.
        QString& last = out.records.back();
        last = WithBarLine(last);
        NewBar();
    }

private:
    // Rebuilds the note for the error message: holes 4 and 5 with breath 2 and one bend give "-(4
    // 5)'".
    static QString NoteToken(const TabNote& note) {
        const QString holes =
            note.holes.size() == 1 ? note.holes.first() : QStringLiteral("(%1)").arg(note.holes.join(' '));
        return (note.breath == 2 ? QStringLiteral("-") : QString()) + holes + QString(note.bends, '\'');
    }

    static QString WithBarLine(const QString& record) {
        QStringList fields = record.split(QChar(kFieldSeparator));
        // The bar line field is the eleventh, so the record must have at least that many; those
        // passed here come from EventRecordText.
        fields[10] = QString::number(kSimpleBar);
        return fields.join(QChar(kFieldSeparator));
    }

    // The beat count and the signs are reset together, because a sign written in one bar must not
    // decide which signs the next one needs.
    void NewBar() {
        beat_ = 0;
        bar_.CloseBar();
    }

    // The unbent note of the holes: the model's answer for all of them, else for the highest hole.
    std::optional<SpelledPitch> PlainNote(const TabNote& note) {
        const TabKey key{signature_.KeySharps, signature_.KeyFlats};
        if (std::optional<SpelledPitch> all = UnbentNote(model_, key, HolesText(note.holes), note.breath)) {
            return all;
        }
        // With a single hole the second question would be the same as the first, so only chords
        // get it.
        if (note.holes.size() > 1) {
            return UnbentNote(model_, key, note.holes.last(), note.breath);
        }
        return std::nullopt;
    }

    std::optional<SpelledPitch> WrittenPitch(const TabNote& note) {
        const std::optional<SpelledPitch> plain = PlainNote(note);
        if (!plain || note.bends == 0) {
            return plain;
        }
        // Each bend lowers the plain note by one semitone.
        const int pitch = PitchOfPosition(plain->position, plain->alter) - note.bends;
        const QString holes = HolesText(note.holes);
        if (const std::optional<SpelledPitch> cell = BentCell(model_, holes, note.breath, pitch)) {
            return cell;
        }
        // No cell of the model has this bend, so the pitch is spelled directly. The second
        // argument is true whenever the key has no sharps, thus for C as well as for the flat
        // keys.
        return SpellPitch(pitch, !AnyOf(signature_.KeySharps), kHighestPosition, kLowestPosition);
    }

    // The sign to write so that the staff sounds `alter` at `position`: none when the key and the
    // earlier signs of the bar already give it.
    int SignFor(int position, int alter) {
        BarAccidentals trial = bar_;
        // Applying sign 0 to the copy shows what the position would sound with nothing written,
        // and leaves `bar_` untouched.
        trial.Apply(scratch_, 0, position, 0);
        const int inForce = (scratch_.SharpInEffect[0][KeyLetterIndex(position, 1)] ? 1 : 0) -
                            (scratch_.FlatInEffect[0][KeyLetterIndex(position, 2)] ? 1 : 0);
        // With a sharp in force and `alter` 0 the sign is 3, a natural; with `alter` 1 it is 0, as
        // nothing need be written.
        const int sign = inForce == alter ? 0 : alter == 1 ? 1 : alter == -1 ? 2 : 3;
        bar_.Apply(scratch_, 0, position, sign);
        return sign;
    }

    ModelState& model_;
    const TabImportSignature& signature_;
    BarAccidentals bar_;
    // Receives the result of each Apply, at index 0 only; what lasts from note to note is in
    // `bar_`.
    LayoutState scratch_;
    int barLength_ = 16;
    // Sixteenths written since the last bar closed.
    int beat_ = 0;
};

} // namespace

TabImport ImportTabText(const TabText& tab, ModelState& model, const TabImportSignature& signature) {
    TabImport out;
    out.title = tab.title;
    // Unknown tokens are reported before any note is converted, so their errors precede those of
    // the notes. Neither kind stops the import: the records hold every note that could be read.
    for (const TabProblem& problem : tab.unknown) {
        out.errors << QStringLiteral("ligne %1, colonne %2 : « %3 » n'est pas une note de tablature")
                          .arg(problem.line)
                          .arg(problem.column)
                          .arg(problem.token);
    }
    TabRecordWriter writer(model, signature);
    for (const TabItem& item : tab.items) {
        if (item.kind == TabItem::Kind::Note) {
            writer.Note(item.note, out);
        } else {
            writer.Bar(out);
        }
    }
    return out;
}

QString TabImportMessage(const TabImport& import) {
    QStringList lines;
    const QStringList all = import.errors + import.warnings;
    // Errors stand first in `all`, so warnings are the first to be cut. With 23 problems the
    // message has 20 lines and then "… et 3 autres."; with none it is empty.
    for (int i = 0; i < all.size() && i < kListedProblems; ++i) {
        lines << all[i];
    }
    if (all.size() > kListedProblems) {
        lines << QStringLiteral("… et %1 autres.").arg(all.size() - kListedProblems);
    }
    return lines.join(QLatin1Char('\n'));
}

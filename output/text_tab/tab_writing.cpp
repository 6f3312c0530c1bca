// Writing tab notes and a score as a text tab.
#include "output/text_tab/tab_writing.h"

#include "core/event_record.h"
#include "core/score.h"
#include "core/staff_pitch.h"
#include "output/text_tab/tab_pitch.h"
#include "render/layout_state.h"

#include <QStringList>

namespace {

constexpr int kFirstEvent = 2;
constexpr int kBendEffect = 1;

} // namespace

QString TabNoteText(const QString& holes, int breath, int bends, int effect) {
    const QStringList list = holes.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    QString text = breath == 2 ? QStringLiteral("-") : QString();
    text += list.size() > 1 ? QStringLiteral("(%1)").arg(list.join(QLatin1Char(' '))) : holes;
    text += QString(bends, QLatin1Char('\''));
    if (effect == 2) {
        text += QLatin1Char('w');
    } else if (effect == 3) {
        text += QLatin1Char('/');
    }
    return text;
}

QString TabOfRecord(ScoreState& score, const LayoutState& layout, ModelState& model, int index) {
    return TabOfEvent(score, layout, model, index, ReadEventRecord(score.Partition[index]));
}

// A note tied to the one before it (slurred at the same place) sounds on: it carries no tab of its own. A
// note slurred to another pitch is played, and keeps its tab.
bool TiedToPrevious(const ScoreState& score, int index, const EventFields& e) {
    if (!e.Slur || index <= kFirstEvent) {
        return false;
    }
    const EventFields previous = ReadEventRecord(score.Partition[index - 1]);
    return !previous.Rest && previous.Position == e.Position;
}

QString TabOfEvent(ScoreState& score, const LayoutState& layout, ModelState& model, int index,
                   const EventFields& e) {
    if (e.Rest || e.Holes.isEmpty() || TiedToPrevious(score, index, e)) {
        return QString();
    }
    int bends = 0;
    if (e.Effect == kBendEffect) {
        const int pitch = PitchOfPosition(e.Position, AlterInForce(layout, index, e.Position));
        bends = BendDepth(model, TabKey{score.KeySharps, score.KeyFlats}, e.Holes, e.Breath, pitch);
    }
    return TabNoteText(e.Holes, e.Breath, bends, e.Effect);
}

QString ScoreTabText(ScoreState& score, const LayoutState& layout, ModelState& model) {
    QString text = RecordFields(score.Partition[0]).Text(0) + QStringLiteral("\n\n");
    QStringList line;
    int lineNumber = 0;
    const auto endLine = [&] {
        if (!line.isEmpty()) {
            text += line.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
        line.clear();
    };
    for (int r = kFirstEvent; r <= layout.LastEvent && r < kRecordCount; ++r) {
        // The bar line before a record closes the line of the record before it.
        if (r > kFirstEvent && layout.BarPlace[r].X != 0) {
            line << QStringLiteral("|");
        }
        if (layout.EventPlace[r].Line != lineNumber) {
            endLine();
            lineNumber = layout.EventPlace[r].Line;
        }
        const QString tab = TabOfRecord(score, layout, model, r);
        if (!tab.isEmpty()) {
            line << tab;
        }
    }
    if (layout.LastEvent >= kFirstEvent && layout.BarPlace[layout.LastEvent + 1].X != 0) {
        line << QStringLiteral("|");
    }
    endLine();
    return text;
}

// A fresh score, display and layout for the layout tests, with a writer of event records.
#pragma once

#include "core/errors.h"
#include "core/score.h"
#include "render/display_state.h"
#include "render/layout.h"
#include "render/layout_state.h"
#include "support/fake_prompts.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace layout_test {

// One event as the note commit writes it.
struct Ev {
    int kind = 2;
    int position = 10;
    int accidental = 0;
    bool dotted = false;
    bool triplet = false;
    int bar = 0;
};

inline QString EventRecord(const Ev& e) {
    const auto flag = [](bool b) { return b ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    return QStringLiteral(
               "%1\u00A4%2\u00A44\u00A41\u00A4%3\u00A4%4\u00A4Faux\u00A4%5\u00A4\u00A40\u00A4%6\u00A4"
               "\u00A4Faux\u00A4")
        .arg(e.kind)
        .arg(e.position)
        .arg(e.accidental)
        .arg(flag(e.dotted))
        .arg(flag(e.triplet))
        .arg(e.bar);
}

// Wide enough for any line the tests build.
constexpr int kWideSurface = 1000000;

class LayoutScoreTest : public ::testing::Test {
protected:
    LayoutScoreTest() {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        ResetLayoutState(layout);
    }

    // Appends an event after the last one and gives its record index.
    int Add(const Ev& e) { return AddRecord(EventRecord(e)); }
    int AddRecord(const QString& record) {
        score.Partition[next] = record;
        return next++;
    }
    void AddAll(std::initializer_list<Ev> events) {
        for (const Ev& e : events) {
            Add(e);
        }
    }
    void Layout(int surfaceWidth = kWideSurface) {
        LayoutScore(layout, score, display, errors, surfaceWidth);
    }

    int X(int record) const { return layout.EventPlace[record].X; }
    int LineOf(int record) const { return layout.EventPlace[record].Line; }
    // The records after which a bar line stands.
    std::vector<int> BarsAfter() const {
        std::vector<int> bars;
        for (int i = 1; i < next; ++i) {
            if (layout.BarPlace[i + 1].X != 0) {
                bars.push_back(i);
            }
        }
        return bars;
    }

    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score;
    DisplayState display; // left margin 300, right margin 550
    LayoutState layout;
    int next = 2;
};

} // namespace layout_test

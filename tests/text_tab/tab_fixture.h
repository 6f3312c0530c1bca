// Shared set-up of the text-tab tests: the delivered C Richter model, a new score and its layout.
#pragma once

#include "core/score.h"
#include "core/staff_pitch.h"
#include "midi_import/text_tab/tab_store.h"
#include "output/text_tab/tab_pitch.h"
#include "render/layout.h"
#include "support/delivered_model_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

class TabTest : public DeliveredModelTest {
protected:
    TabImport Import(const QString& text) {
        return ImportTabText(
            ReadTabText(text), model,
            TabImportSignature{score.KeySharps, score.KeyFlats, score.TimeSigBeats, score.TimeSigUnit});
    }

    // Stores the import as the score and lays it out `width` twips wide.
    void Store(const TabImport& import, int width = 12000) {
        ASSERT_TRUE(StoreTabImport(score, import));
        LayoutScore(layout, score, display, errors, width);
    }

    // Each event as the staff sounds it and the tab it carries: "70:3- e1", then " |" for its own bar line.
    QStringList Sounded() {
        QStringList events;
        for (int r = 2; r < kRecordCount && !score.Partition[r].isEmpty(); ++r) {
            const QStringList f = score.Partition[r].split(QChar(kFieldSeparator));
            const int position = f[1].toInt();
            const int alter = AlterInForce(layout, r, position);
            QString e = QStringLiteral("%1:%2%3")
                            .arg(PitchOfPosition(position, alter))
                            .arg(f[2])
                            .arg(f[3] == QLatin1String("2") ? QLatin1Char('-') : QLatin1Char('+'));
            if (f[9] != QLatin1String("0")) {
                e += QStringLiteral(" e") + f[9];
            }
            if (f[10] != QLatin1String("0")) {
                e += QStringLiteral(" |");
            }
            events << e;
        }
        return events;
    }
};

// The benchmarks' full-score events.
#include "support/full_score.h"

#include "core/score.h"

#include <QStringList>

QString FullScoreEvent(int i) {
    const QStringList fields{QString::number(i % 6 < 2 ? 3 : 2),
                             QString::number(6 + (i * 5) % 9),
                             QString::number(1 + i % 10),
                             QString::number(1 + i % 2),
                             QString::number(i % 17 == 0 ? 1 : 0),
                             QStringLiteral("Faux"),
                             QStringLiteral("Faux"),
                             QStringLiteral("Faux"),
                             i % 50 == 0 ? QStringLiteral("Refrain") : QString(),
                             QStringLiteral("0"),
                             QStringLiteral("0"),
                             QString(),
                             QStringLiteral("Faux")};
    return fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
}

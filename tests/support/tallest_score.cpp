// Building the tallest score's file.
#include "support/tallest_score.h"

#include "core/score.h"
#include "platform/rich_text.h"

QByteArray TallestScoreDocument() {
    const QString dottedWhole = QStringLiteral("0¤9¤4¤1¤0¤Vrai¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    const QChar separator(kRecordSeparator);
    QString text = kDefaultPropertiesRecord + separator + kDefaultSignatureRecord + separator;
    for (int record = 2; record < kRecordCount; ++record) {
        text += dottedWhole + separator;
    }
    return WriteRichText(text);
}

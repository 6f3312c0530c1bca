// The checks of the components that need no window.
#include "brisprobe/logic_checks.h"

#include "platform/rich_text.h"

#include <QFile>
#include <QTemporaryFile>

namespace {

bool RoundTrips(const QString& text) {
    return ReadRichText(WriteRichText(text)) == text;
}

} // namespace

bool CheckRichText(const InnerFailure& inner) {
    if (!RoundTrips(QStringLiteral("Test OK.")))
        inner(QStringLiteral("Richt textBox control 6.0"), QStringLiteral("RICHTX32.OCX"));
    return RoundTrips(QStringLiteral("Partition¤Auteur¤é à ç €¤§2¤9¤4¤1¤"));
}

bool CheckWritableFolder(const QString& folder) {
    QTemporaryFile file(folder + QStringLiteral("/brisprobe-XXXXXX"));
    const QByteArray probe("Brisprobe");
    if (!file.open() || file.write(probe) != probe.size() || !file.flush())
        return false;
    file.seek(0);
    return file.readAll() == probe;
}

// The printing and export fixture.
#include "output_fixture.h"

#include <QStringList>

QString EventRecord(const EventSpec& event) {
    const auto word = [](bool on) { return on ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    const QStringList fields{QString::number(event.kind),
                             QString::number(event.position),
                             event.holes,
                             QString::number(event.breath),
                             QStringLiteral("0"),
                             word(event.dotted),
                             word(event.rest),
                             QStringLiteral("Faux"),
                             QString(),
                             QString::number(event.effect),
                             QStringLiteral("0"),
                             QString(),
                             word(event.slur)};
    return fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
}

QString PropertiesRecord(const QString& title, const QString& author, const QString& comments) {
    const QChar f(kFieldSeparator);
    return title + f + author + f + comments + f + QStringLiteral("Richter en Do") + f + f +
           QStringLiteral("120") + f + QStringLiteral("150") + f;
}

OutputFixture::OutputFixture() : DrawingStates(MemorySettings::WithDefaults()) {
    score.Partition[0] = PropertiesRecord(QStringLiteral("Titre"), QStringLiteral("Auteur"), QString());
    score.Partition[1] = kDefaultSignatureRecord;
    core.ScoreLoaded = true;
    settings.Set(PrintLeftMargin, QStringLiteral("1000"));
    settings.Set(PrintRightMargin, QStringLiteral("1000"));
    settings.Set(PrintTopMargin, QStringLiteral("1000"));
    settings.Set(PrintBottomMargin, QStringLiteral("1000"));
    settings.Set(PrintFooterTitle, QStringLiteral("Vrai"));
    settings.Set(PrintFooterAuthor, QStringLiteral("Vrai"));
    settings.Set(PrintFooterPage, QStringLiteral("Vrai"));
}

OutputScope OutputFixture::Scope() {
    return OutputScope{drawing, prompts, fileDialogs, *fileWriter, host};
}

void OutputFixture::FillQuarters(int count) {
    for (int i = 2; i <= kLastRecord; ++i) {
        score.Partition[i] = i - 2 < count ? EventRecord(EventSpec{}) : QString();
    }
}

// Documents written by LibreOffice and WordPad read as LibreOffice reads them, and ours read by LibreOffice.
#include "platform/rich_text.h"

#include "fixture_files.h"
#include "score_sample.h"
#include "support/case_name.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class RichTextFixture : public testing::TestWithParam<const char*> {};

// text/<name>.txt is LibreOffice's plain text of rtf/<name>.rtf; its LF line ends stand for our CR LF.
TEST_P(RichTextFixture, ReadsWhatLibreOfficeReads) {
    const QString name = QString::fromLatin1(GetParam());
    const QByteArray document = ReadFixture(QStringLiteral("rtf/") + name + QStringLiteral(".rtf"));
    const QByteArray reference = ReadFixture(QStringLiteral("text/") + name + QStringLiteral(".txt"));
    ASSERT_FALSE(document.isEmpty());
    ASSERT_FALSE(reference.isEmpty());
    EXPECT_EQ(ReadRichText(document), LibreOfficeTextWithCrLf(reference));
}

INSTANTIATE_TEST_SUITE_P(OtherWriters, RichTextFixture, testing::Values("lo_plain", "lo_styled", "wordpad"),
                         [](const testing::TestParamInfo<RichTextFixture::ParamType>& info) {
                             return CaseText(info.param);
                         });

TEST(RichTextFixture, TheFixturesHoldTheCharactersThatMatter) {
    const QString text = ReadRichText(ReadFixture(QStringLiteral("rtf/lo_plain.rtf")));
    for (const QString& needle :
         {QStringLiteral("¤"), QStringLiteral("§"), QStringLiteral("é"), QStringLiteral("€"),
          QStringLiteral("Ω"), QStringLiteral("😀"), QStringLiteral("\r\n\r\n")}) {
        EXPECT_TRUE(text.contains(needle)) << needle.toStdString();
    }
}

// rtf/our_score_sample.rtf is what the writer made of the sample, and text/our_score_sample.txt what
// LibreOffice read from it.
TEST(RichTextFixture, OurDocumentIsTheCommittedOne) {
    const QByteArray written = WriteRichText(ScoreSampleText());
    const QByteArray committed = ReadFixture(QStringLiteral("rtf/our_score_sample.rtf"));
    if (written != committed) {
        const QString actual =
            QDir::current().absoluteFilePath(QStringLiteral("our_score_sample.actual.rtf"));
        QFile file(actual);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(written);
        }
        ADD_FAILURE() << "the writer's document changed; it is in " << actual.toStdString()
                      << " (see fixtures/make_fixtures.sh)";
    }
}

TEST(RichTextFixture, LibreOfficeReadsOurTextExactly) {
    const QString libreOffice =
        LibreOfficeTextWithCrLf(ReadFixture(QStringLiteral("text/our_score_sample.txt")));
    // Our last paragraph has no \par; LibreOffice still ends its text export with a line end.
    EXPECT_EQ(libreOffice, ScoreSampleText() + QStringLiteral("\r\n"));
}

TEST(RichTextFixture, WeReadOurDocumentExactly) {
    EXPECT_EQ(ReadRichText(ReadFixture(QStringLiteral("rtf/our_score_sample.rtf"))), ScoreSampleText());
}

} // namespace

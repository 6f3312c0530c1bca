// The export's XML writer: every text and attribute comes back from an XML reader as it was written, the
// characters XML cannot carry left out, elements nested and closed in order.
#include "output/musicxml/xml_text_writer.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>

namespace {

// Sends one string through the writer twice, as an attribute and as an element text, and compares
// what QXmlStreamReader gives back with the expected reading; two further tests compare the exact
// bytes. The writer fills the caller's byte array, so a test reads that array once its elements
// are closed. Attributes belong to the element started last and come before its contents.
struct EscapeCase {
    std::string name;
    QString written;
    QString read; // what a reader gives back
};

class XmlTextWriterTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(XmlTextWriterTest, TextsAndAttributesReadBackAsWritten) {
    QByteArray bytes;
    XmlTextWriter xml(bytes);
    xml.StartDocument();
    xml.StartElement(QStringLiteral("a"));
    xml.Attribute(QStringLiteral("v"), GetParam().written);
    xml.TextElement(QStringLiteral("t"), GetParam().written);
    // The attribute that follows lands in this element, so its tag is still open after the call.
    xml.EmptyElement(QStringLiteral("e"));
    xml.Attribute(QStringLiteral("n"), QStringLiteral("1"));
    // Element a is still open here and is closed by this call.
    xml.EndDocument();
    QXmlStreamReader reader(bytes);
    ASSERT_TRUE(reader.readNextStartElement()) << bytes.toStdString();
    EXPECT_EQ(reader.attributes().value(QStringLiteral("v")).toString(), GetParam().read);
    ASSERT_TRUE(reader.readNextStartElement());
    // Reading the text leaves the reader at the end of t, ready for e.
    EXPECT_EQ(reader.readElementText(), GetParam().read);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QStringLiteral("e"));
    EXPECT_EQ(reader.attributes().value(QStringLiteral("n")), QStringLiteral("1"));
    // Without this step the next call would stop at the end of e and not reach the end of a.
    reader.skipCurrentElement();
    EXPECT_FALSE(reader.readNextStartElement());
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << bytes.toStdString();
}

// Controls loses U+0001, U+001F and U+FFFE; LoneSurrogate loses the half pair.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlTextWriterTest,
    ::testing::Values(EscapeCase{"Markup", QStringLiteral("<&>\"'"), QStringLiteral("<&>\"'")},
                      EscapeCase{"Accents", QStringLiteral("Gigue en si bémol, « ¤ »"),
                                 QStringLiteral("Gigue en si bémol, « ¤ »")},
                      EscapeCase{"OutsideTheBasicPlane", QStringLiteral("🎵 ♯"), QStringLiteral("🎵 ♯")},
                      EscapeCase{"Controls", QString::fromUtf16(u"a\u0001b\u001Fc\uFFFEd"),
                                 QStringLiteral("abcd")},
                      EscapeCase{"LoneSurrogate", QString::fromUtf16(u"x\xD800y"), QStringLiteral("xy")},
                      EscapeCase{"Empty", QString(), QString()}),
    [](const auto& info) { return info.param.name; });

// An XML reader turns a raw line end or tab in an attribute into a space, hence the references
// there.
TEST(XmlTextWriter, LineEndsStayInTextsAndAttributesKeepThem) {
    QByteArray bytes;
    XmlTextWriter xml(bytes);
    xml.StartElement(QStringLiteral("a"));
    xml.Attribute(QStringLiteral("v"), QStringLiteral("1\n2\t3"));
    xml.Characters(QStringLiteral("x\ny"));
    xml.EndDocument();
    EXPECT_EQ(bytes, QByteArray("<a v=\"1&#10;2&#9;3\">x\ny</a>\n"));
}

TEST(XmlTextWriter, AnElementWithNothingInsideIsClosedInItsTag) {
    QByteArray bytes;
    XmlTextWriter xml(bytes);
    xml.StartElement(QStringLiteral("a"));
    xml.StartElement(QStringLiteral("b"));
    xml.EndElement();
    xml.EmptyElement(QStringLiteral("c"));
    xml.EndElement();
    // The last EndElement closes a, since EmptyElement leaves nothing open.
    EXPECT_EQ(bytes, QByteArray("<a><b/><c/></a>"));
}

} // namespace

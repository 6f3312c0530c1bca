// The calls of an XML writer the MusicXML export makes, writing UTF-8 straight into bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Elements, attributes and texts in document order, every text and attribute value escaped; characters XML
// cannot carry (controls other than tab and line ends, unpaired surrogates, U+FFFE and U+FFFF) are left
// out. No indentation.
class XmlTextWriter {
public:
    explicit XmlTextWriter(QByteArray& out) : out_(out) {}

    void StartDocument();
    void Dtd(const QString& declaration);
    void StartElement(const QString& name);
    // An element with no content; attributes may follow.
    void EmptyElement(const QString& name);
    void Attribute(const QString& name, const QString& value);
    void TextElement(const QString& name, const QString& text);
    void Characters(const QString& text);
    void EndElement();
    // Closes every element still open and ends the last line.
    void EndDocument();

private:
    void CloseStartTag();
    // Element and attribute names are the export's own, ASCII.
    void Name(const QString& name);
    void Escaped(const QString& text, bool attribute);

    QByteArray& out_;
    std::vector<QString> open_;
    bool inStartTag_ = false;
    bool inEmptyElement_ = false;
};

#ifndef QUIBBET_ZNLDOCUMENTBUILDER_H
#define QUIBBET_ZNLDOCUMENTBUILDER_H

#include "znl/znlplainreader.h"
#include "znl/znlstream.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <vector>

// Turning the events of an XML reader into the root element and the root's children of a ZNL
// document, for the reading in one piece (parseDocument) and the reading on a worker thread
// (BackgroundParse) alike.
namespace Znl {

// Where the builder puts what it reads.
class ChildSink
{
public:
    virtual ~ChildSink() = default;
    // The document in which the next elements are created.
    virtual QDomDocument& document() = 0;
    virtual void rootRead(const QDomElement& root) = 0;
    // One child of the root, complete with everything below it. True when this child and those
    // before it have gone to another thread: the builder then shares no more strings with them.
    virtual bool childRead(ParsedDocument::Child&& child) = 0;
    // True when the reading is to stop early: the readers then give up.
    virtual bool stopped() const { return false; }
};

class DocumentBuilder final : public XmlEventHandler
{
public:
    explicit DocumentBuilder(ChildSink& sink);

    void startElement(QStringView name, const AttributeView* attributes, int count) override;
    void endElement() override;
    void characters(QStringView text, bool cdata, bool whiteSpace) override;
    void otherNode() override;
    bool stopped() const override { return m_textTooLarge || m_sink.stopped(); }

    // An entity the document declares but the toolkit's reader could not expand: its text.
    void entityText(QStringView text);

    // True once the text kept so far (texts and attribute values, entities expanded) holds a
    // line longer than a page can show or more characters than a page holds, or the page's text
    // has more lines than a page holds: the reading then stops. A few hundred bytes of entity
    // declarations can expand to hundreds of millions of characters.
    bool textTooLarge() const { return m_textTooLarge; }

private:
    QString intern(QStringView text);
    void childRead(ParsedDocument::Child&& child);
    void keepText(QStringView text);
    // With a list, the attributes go into it, in document order, instead of into the element.
    QDomElement createElement(QStringView name, const AttributeView* attributes, int count,
                              QList<std::pair<QString, QString>>* list = nullptr);
    void finishChild();

    // One shared copy of a short text, with its hash.
    struct Interned
    {
        size_t hash = 0;
        QString text;
    };
    static constexpr size_t InternSlots = 1024;

    ChildSink& m_sink;
    ParsedDocument::Child m_child; // the child of the root being read
    QList<QDomElement> m_open;     // kept elements inside it
    int m_depth = 0;               // 0 outside the root, 1 inside it, 2 inside one of its children...
    int m_skipped = 0;             // open elements too deep to be kept
    int m_strokeLevel = -1;        // inside a stroke: how deep below it; -1 outside strokes
    std::vector<Interned> m_interned;
    qsizetype m_textTotal = 0;  // characters kept
    qsizetype m_lineLength = 0; // of the line being kept
    bool m_inPageText = false;        // inside the page's text ("text_contents")
    bool m_pageTextEncoded = false;   // and it is stored base64-encoded
    qsizetype m_pageTextLineEnds = 0; // line ends of the page's text
    bool m_textTooLarge = false;
};

// Reads the bytes with the toolkit's full XML reader into the builder. False, with the error
// and its place, when they are no well-formed document (or the reading was stopped). An element
// with more attributes than any of the format has (ATTLIST declarations of the document type
// included) makes a damaged file: the toolkit's reader checks them for repeats in quadratic
// time, so such a file is refused before it reads anything.
struct ToolkitError
{
    QString message;
    int line = 0;
    int column = 0;
};
bool readWithToolkit(const QByteArray& bytes, DocumentBuilder& builder, ToolkitError* error);

// More attributes on one element than this, counting those a document type declares, make a
// damaged file.
constexpr int MaxElementAttributes = 256;
// True when the bytes hold an element with more than MaxElementAttributes attributes, or a
// document type whose declarations could give one that many. One pass over the bytes.
bool hasAttributeFlood(const QByteArray& bytes);

} // namespace Znl

#endif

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
    // One child of the root, complete with everything below it.
    virtual void childRead(ParsedDocument::Child&& child) = 0;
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
    bool stopped() const override { return m_sink.stopped(); }

    // An entity the document declares but the toolkit's reader could not expand: its text.
    void entityText(QStringView text);

private:
    QString intern(QStringView text);
    // With a list, the attributes also go into it, in document order.
    QDomElement createElement(QStringView name, const AttributeView* attributes, int count,
                              QList<std::pair<QString, QString>>* list = nullptr);
    void finishChild();

    static constexpr size_t InternSlots = 4096;

    ChildSink& m_sink;
    ParsedDocument::Child m_child; // the child of the root being read
    QList<QDomElement> m_open;     // kept elements inside it
    int m_depth = 0;               // 0 outside the root, 1 inside it, 2 inside one of its children...
    int m_skipped = 0;             // open elements too deep to be kept
    int m_strokeLevel = -1;        // inside a stroke: how deep below it; -1 outside strokes
    std::vector<QString> m_interned;
};

// Reads the bytes with the toolkit's full XML reader into the builder. False, with the error
// and its place, when they are no well-formed document (or the reading was stopped).
struct ToolkitError
{
    QString message;
    int line = 0;
    int column = 0;
};
bool readWithToolkit(const QByteArray& bytes, DocumentBuilder& builder, ToolkitError* error);

} // namespace Znl

#endif

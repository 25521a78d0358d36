#ifndef QUIBBET_ZNLPLAINREADER_H
#define QUIBBET_ZNLPLAINREADER_H

#include <QByteArray>
#include <QStringView>

// A fast reader for the plain XML that ZNL files are made of: UTF-8 (with at most an XML
// declaration of version 1.0 and encoding UTF-8), an optional document type line without
// internal subset, elements with ASCII names,
// attributes, text, CDATA sections, comments, and the five predefined entities and character
// references. That is everything the ZNL writer produces, and what older files hold.
//
// It is strict: anything outside that subset, and anything that is no well-formed XML, makes it
// give up, and the caller then reads the file with the toolkit's full XML reader (which also
// gives the error message). So for every input it accepts, it reports exactly the events the
// toolkit's stream reader reports: the same names, attribute values (after entity expansion and
// white-space normalisation), text runs, CDATA sections and comments, in the same order.
namespace Znl {

struct AttributeView
{
    QStringView name;
    QStringView value;
};

// What a reader reports, in document order. The views are valid only during the call.
class XmlEventHandler
{
public:
    virtual ~XmlEventHandler() = default;
    virtual void startElement(QStringView name, const AttributeView* attributes, int count) = 0;
    virtual void endElement() = 0;
    // A run of character data between markup, or one CDATA section. whiteSpace is true for a
    // run of white space (space, tab, line feed) that holds no reference, as the toolkit's
    // reader counts it.
    virtual void characters(QStringView text, bool cdata, bool whiteSpace) = 0;
    // A comment or a processing instruction.
    virtual void otherNode() = 0;
    // True when the reading is to stop early: the reader then gives up.
    virtual bool stopped() const { return false; }
};

// Reads the whole document into the handler. False when the bytes are outside the subset or
// not well-formed; the handler may have seen part of the document by then.
bool readPlainXml(const QByteArray& bytes, XmlEventHandler& handler);

} // namespace Znl

#endif

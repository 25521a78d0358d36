/*
 * Turns elements into ZNL text, and ZNL bytes back into a ParsedDocument. When saving,
 * writeDocument calls DocumentWriter piece by piece; the text gathers in one string and the first
 * failure is remembered, so ok() has to be asked before the bytes are used. When loading,
 * parseDocument lets one of two readers send its events to a DocumentBuilder, which lists the
 * root's children apart from the root and stores the points of strokes as polygons instead of
 * elements. Both readers feed the same builder class, so the loader gets one structure whichever
 * of them read the file.
 */
#include "znlstream.h"

#include "znlattributes.h"
#include "znlplainreader.h"

#include <QDomNamedNodeMap>
#include <QLocale>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <vector>

namespace Znl {

namespace {

// A null node counts as not text, so a first or last child, which lacks a neighbour on one side,
// still gets its line break and indentation.
bool isTextLike(const QDomNode& node)
{
    return !node.isNull() && (node.isText() || node.isCDATASection());
}

// Works on single UTF-16 units: a surrogate half is no letter, so a name with a character beyond
// U+FFFF is refused. From U+00C0 on, Unicode's letter classes decide, which leaves out signs such
// as U+00D7.
bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':'
           || (c.unicode() >= 0xC0 && c.isLetter());
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c.unicode() == 0xB7
           || (c.unicode() >= 0xC0 && c.isLetterOrNumber());
}

// The shortest digits that read back as the same double: 0.1 becomes "0.1" and 2.0 becomes "2", so
// saving and loading again does not shift a point.
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// ---- writing -----------------------------------------------------------------------------------

void DocumentWriter::fail(const QString& why)
{
    // Only the first reason is kept, as later ones may just follow from it. Writing goes on after
    // a failure, so callers need no check at each step, but the text is then unusable.
    if (m_ok) {
        m_ok = false;
        m_error = why;
    }
}

void DocumentWriter::indent(int depth)
{
    m_text.append(QString(depth * Indentation, u' '));
}

// An invalid name is still appended; the recorded failure is what keeps the document from being
// saved.
void DocumentWriter::writeName(const QString& name)
{
    bool valid = !name.isEmpty() && isNameStart(name.at(0));
    for (qsizetype i = 1; valid && i < name.size(); ++i)
        valid = isNameChar(name.at(i));
    if (!valid)
        fail(QStringLiteral("not an XML name: ") + name);
    m_text.append(name);
}

// Copies unchanged characters in runs instead of one by one. For "a<b" the run "a" is flushed at
// index 1, the entity follows, plainFrom becomes 2 and the last flush adds "b".
void DocumentWriter::writeEscaped(const QString& text, bool inAttribute)
{
    const QChar* chars = text.constData();
    const qsizetype n = text.size();
    qsizetype plainFrom = 0;
    auto flush = [&](qsizetype upTo) {
        if (upTo > plainFrom)
            m_text.append(chars + plainFrom, upTo - plainFrom);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i].unicode();
        const char* entity = nullptr;
        switch (c) {
        case u'&': entity = "&amp;"; break;
        case u'<': entity = "&lt;"; break;
        case u'>':
            // Only "]]>" may not stand in text; a ">" anywhere else is written as it is.
            if (!inAttribute && i >= 2 && chars[i - 1] == u']' && chars[i - 2] == u']')
                entity = "&gt;";
            break;
        case u'\r': entity = "&#xd;"; break; // a parser would turn a raw one into a line feed
        case u'"': entity = inAttribute ? "&quot;" : nullptr; break;
        // A parser turns a raw line feed or tab inside an attribute value into a space; as
        // character references they come back unchanged.
        case u'\n': entity = inAttribute ? "&#xa;" : nullptr; break;
        case u'\t': entity = inAttribute ? "&#x9;" : nullptr; break;
        default:
            if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
                fail(QStringLiteral("a character XML cannot hold: U+%1").arg(int(c), 4, 16, QLatin1Char('0')));
            } else if (QChar::isHighSurrogate(c)) {
                // The low half is stepped over together with its high half, otherwise the next
                // round would report it as unpaired.
                if (i + 1 < n && QChar::isLowSurrogate(chars[i + 1].unicode()))
                    ++i;
                else
                    fail(QStringLiteral("an unpaired surrogate"));
            } else if (QChar::isLowSurrogate(c)) {
                fail(QStringLiteral("an unpaired surrogate"));
            }
            break;
        }
        if (entity) {
            flush(i);
            m_text.append(QLatin1String(entity));
            plainFrom = i + 1;
        }
    }
    flush(n);
}

void DocumentWriter::writeDocumentType(const QString& name)
{
    m_text.append(QLatin1String("<!DOCTYPE "));
    writeName(name);
    m_text.append(QLatin1String(">\n"));
}

// Leaves the tag open after the last attribute: the caller adds the closing bracket, or the short
// form for an element without content.
void DocumentWriter::startTag(const QDomElement& element)
{
    m_text.append(u'<');
    writeName(element.tagName());
    const QDomNamedNodeMap attributes = element.attributes();
    const int count = attributes.length();
    for (int i = 0; i < count; ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        m_text.append(u' ');
        writeName(attribute.name());
        m_text.append(QLatin1String("=\""));
        writeEscaped(attribute.value(), true);
        m_text.append(u'"');
    }
}

// Opens an element whose children are written by later calls; the caller has to end it with
// closeElement, giving the same name and depth.
void DocumentWriter::openElement(const QDomElement& element, int depth)
{
    indent(depth);
    startTag(element);
    m_text.append(QLatin1String(">\n"));
}

void DocumentWriter::closeElement(const QString& name, int depth)
{
    indent(depth);
    m_text.append(QLatin1String("</"));
    writeName(name);
    m_text.append(QLatin1String(">\n"));
}

// Recursive, one level of depth per nested element. An element holding only text stays on one
// line, since a break inside it would become part of the text when read back; an element holding
// only elements gets one line for each child and its end tag on a line of its own.
void DocumentWriter::writeNode(const QDomNode& node, int depth)
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        // Text stays with its neighbours: no line breaks or indentation are added around it.
        if (!isTextLike(node.previousSibling()))
            indent(depth);
        startTag(element);
        const QDomNode first = element.firstChild();
        if (first.isNull()) {
            m_text.append(QLatin1String("/>"));
        } else {
            m_text.append(u'>');
            if (!isTextLike(first))
                m_text.append(u'\n');
            for (QDomNode child = first; !child.isNull(); child = child.nextSibling())
                writeNode(child, depth + 1);
            if (!isTextLike(element.lastChild()))
                indent(depth);
            m_text.append(QLatin1String("</"));
            writeName(element.tagName());
            m_text.append(u'>');
        }
        if (!isTextLike(node.nextSibling()))
            m_text.append(u'\n');
    } else if (node.isCDATASection()) {
        // This branch has to come before the one for text: a CDATA section also answers isText()
        // and would be escaped there. Nothing can be escaped inside a section, so data that would
        // end it early is a failure.
        const QString data = node.toCDATASection().data();
        if (data.contains(QLatin1String("]]>")))
            fail(QStringLiteral("\"]]>\" inside a CDATA section"));
        if (!isXmlText(data))
            fail(QStringLiteral("a character XML cannot hold in a CDATA section"));
        m_text.append(QLatin1String("<![CDATA["));
        m_text.append(data);
        m_text.append(QLatin1String("]]>"));
    } else if (node.isText()) {
        writeEscaped(node.toText().data(), false);
    } else if (node.isComment()) {
        const QString value = node.toComment().data();
        if (value.contains(QLatin1String("--")) || !isXmlText(value))
            fail(QStringLiteral("a comment XML cannot hold"));
        indent(depth);
        m_text.append(QLatin1String("<!--"));
        m_text.append(value);
        // A comment may not end in "-" directly before its closing mark, so a space is put between
        // them; the comment reads back one space longer.
        if (value.endsWith(u'-'))
            m_text.append(u' ');
        m_text.append(QLatin1String("-->"));
        if (!isTextLike(node.nextSibling()))
            m_text.append(u'\n');
    } else {
        fail(QStringLiteral("a node of a kind the format does not use"));
    }
}

// Writes the element's attributes and then the points; any child nodes the element has are left
// out. The numbers need no escaping, and no DOM node is made for a point, which matters for
// strokes with thousands of them.
void DocumentWriter::writeElementWithPoints(const QDomElement& element, const QPolygonF& points, int depth)
{
    indent(depth);
    startTag(element);
    if (points.isEmpty()) {
        m_text.append(QLatin1String("/>\n"));
        return;
    }
    m_text.append(QLatin1String(">\n"));
    const QString pointIndent((depth + 1) * Indentation, u' ');
    for (const QPointF& point : points) {
        m_text.append(pointIndent);
        m_text.append(QLatin1String("<p x=\""));
        m_text.append(number(point.x()));
        m_text.append(QLatin1String("\" y=\""));
        m_text.append(number(point.y()));
        m_text.append(QLatin1String("\"/>\n"));
    }
    closeElement(element.tagName(), depth);
}

// ---- reading -----------------------------------------------------------------------------------

namespace {

// The loader casts the item of such a child to StrokeItem without a check, so a name added here
// must be one for which createItem makes a StrokeItem.
bool isStrokeName(QStringView name)
{
    return name == QLatin1String("pen_line") || name == QLatin1String("marker_line");
}

// Builds the parsed document from the events of either reader.
class DocumentBuilder final : public XmlEventHandler
{
public:
    explicit DocumentBuilder(ParsedDocument* parsed) : m_parsed(parsed), m_document(parsed->document) {}

    // The position decides what becomes of an element: the root keeps just its attributes, its
    // direct children go into the list, and deeper ones are appended to the innermost open
    // element. A stroke never raises m_depth, which stays 1 until the stroke ends.
    void startElement(QStringView name, const AttributeView* attributes, int count) override
    {
        if (m_strokeLevel >= 0) {
            // Inside a stroke: its direct "p" children become points, everything else is read over.
            ++m_strokeLevel;
            // Level 1 is a direct child, so a "p" nested in another "p" gives no point. Points
            // past MaxStrokePoints are dropped while the rest of the stroke is still read over.
            if (m_strokeLevel == 1 && name == u"p" && m_points->size() < MaxStrokePoints)
                m_points->append(pointFrom(attributes, count));
            return;
        }
        if (m_depth == 0) {
            m_parsed->root = createElement(name, attributes, count);
            m_depth = 1;
            return;
        }
        if (m_depth == 1) {
            ParsedDocument::Child child;
            child.element = createElement(name, attributes, count);
            child.isStroke = isStrokeName(name);
            m_parsed->children.append(child);
            if (child.isStroke) {
                // Points into the list's own storage, so no child may be appended while a stroke
                // is open. The handlers keep to this by testing m_strokeLevel first.
                m_points = &m_parsed->children.last().points;
                m_strokeLevel = 0;
            } else {
                m_open.append(m_parsed->children.last().element);
                m_depth = 2;
            }
            return;
        }
        // Below the limit just a count is kept. Whatever lies inside a skipped element is skipped
        // too, so each end event can be matched without knowing its name.
        if (m_skipped == 0 && m_open.size() < MaxKeptDepth) {
            QDomElement element = createElement(name, attributes, count);
            m_open.last().appendChild(element);
            m_open.append(element);
        } else {
            ++m_skipped;
        }
        ++m_depth;
    }

    void endElement() override
    {
        if (m_strokeLevel >= 0) {
            // Level 0 means that the stroke itself ends: the level falls to -1 and the next event
            // is handled as a child of the root again.
            if (m_strokeLevel == 0)
                m_points = nullptr;
            --m_strokeLevel;
            return;
        }
        // From depth 2 on, m_open.size() + m_skipped equals m_depth - 1. Skipped elements are the
        // innermost, so they are closed first.
        if (m_depth >= 2) {
            if (m_skipped > 0)
                --m_skipped;
            else
                m_open.removeLast();
        }
        --m_depth;
    }

    void characters(QStringView text, bool cdata, bool whiteSpace) override
    {
        // White space between elements is layout, not content; CDATA is always content.
        if (m_strokeLevel >= 0 || (whiteSpace && !cdata))
            return;
        if (m_depth == 1) {
            // Text directly under the root leaves a child with a null element. The loader counts
            // it in its total and passes over it.
            m_parsed->children.append(ParsedDocument::Child());
        } else if (m_depth >= 2 && m_skipped == 0) {
            const QString data = text.toString();
            m_open.last().appendChild(cdata ? QDomNode(m_document.createCDATASection(data))
                                            : QDomNode(m_document.createTextNode(data)));
        }
    }

    // An entity the document declares but the toolkit's reader could not expand: its text.
    void entityText(QStringView text)
    {
        if (m_strokeLevel < 0 && m_depth >= 2 && m_skipped == 0 && !text.isEmpty())
            m_open.last().appendChild(m_document.createTextNode(text.toString()));
    }

    void otherNode() override
    {
        // Comments and processing instructions leave an empty child directly under the root;
        // deeper down they are dropped.
        if (m_strokeLevel < 0 && m_depth == 1)
            m_parsed->children.append(ParsedDocument::Child());
    }

private:
    // Element and attribute names repeat throughout a document, and so do short values ("0",
    // "255", "yes"): one shared copy of each saves an allocation per attribute.
    QString intern(QStringView text)
    {
        // Longer values seldom repeat, so they are copied without a search of the table.
        if (text.size() > 16)
            return text.toString();
        const size_t hash = qHash(text);
        for (size_t probe = 0; probe < 8; ++probe) {
            // The mask wraps the index at the end of the table: from slot 4095 the next probe goes
            // to slot 0. A null string marks a free slot, and entries are never replaced.
            QString& slot = m_interned[(hash + probe) & (InternSlots - 1)];
            if (slot.isNull()) {
                slot = text.toString();
                return slot;
            }
            if (slot == text)
                return slot;
        }
        // All eight slots hold other texts: the caller gets a copy of its own, which costs memory
        // but changes no result.
        return text.toString();
    }

    QDomElement createElement(QStringView name, const AttributeView* attributes, int count)
    {
        QDomElement element = m_document.createElement(intern(name));
        for (int i = 0; i < count; ++i)
            element.setAttribute(intern(attributes[i].name), intern(attributes[i].value));
        return element;
    }

    // A point's "x" and "y"; the first attribute of a name counts, as in a lookup.
    static QPointF pointFrom(const AttributeView* attributes, int count)
    {
        const AttributeView* x = nullptr;
        const AttributeView* y = nullptr;
        for (int i = 0; i < count; ++i) {
            if (!x && attributes[i].name == u"x")
                x = &attributes[i];
            else if (!y && attributes[i].name == u"y")
                y = &attributes[i];
        }
        // A missing coordinate counts as 0, so a point without "y" lies at y = 0 instead of being
        // dropped, and the stroke keeps its number of points.
        return QPointF(x ? parseCoordinate(x->value) : 0.0, y ? parseCoordinate(y->value) : 0.0);
    }

    // Has to stay a power of two, because intern() uses InternSlots - 1 as a bit mask.
    static constexpr size_t InternSlots = 4096;

    // Owned by the caller and must outlive the builder, as must the document inside it, which
    // m_document refers to.
    ParsedDocument* m_parsed;
    QDomDocument& m_document;
    QList<QDomElement> m_open; // kept elements inside the current child of the root
    int m_depth = 0;           // 0 outside the root, 1 inside it, 2 inside one of its children...
    int m_skipped = 0;         // open elements too deep to be kept
    int m_strokeLevel = -1;    // inside a stroke: how deep below it; -1 outside strokes
    QPolygonF* m_points = nullptr;
    std::vector<QString> m_interned = std::vector<QString>(InternSlots);
};

bool readWithToolkit(const QByteArray& bytes, ParsedDocument* parsed)
{
    QXmlStreamReader reader(bytes);
    // Names are taken as written, prefix included, and a prefix that was never declared is no
    // error.
    reader.setNamespaceProcessing(false);
    DocumentBuilder builder(parsed);
    QVarLengthArray<AttributeView, 16> views;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The views refer to strings held by this list, so it has to live until startElement
            // returns; the builder copies what it keeps.
            const QXmlStreamAttributes attributes = reader.attributes();
            views.clear();
            for (const QXmlStreamAttribute& attribute : attributes)
                views.append({attribute.qualifiedName(), attribute.value()});
            builder.startElement(reader.qualifiedName(), views.constData(), int(views.size()));
            break;
        }
        case QXmlStreamReader::EndElement:
            builder.endElement();
            break;
        case QXmlStreamReader::Characters:
            builder.characters(reader.text(), reader.isCDATA(), reader.isWhitespace());
            break;
        case QXmlStreamReader::EntityReference:
            builder.entityText(reader.text());
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            builder.otherNode();
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so the loop ends the same way for damaged input and
    // this test tells the two apart. The children and root gathered so far are dropped, leaving
    // the caller the message and its position.
    if (reader.hasError() || parsed->root.isNull()) {
        parsed->error = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        parsed->errorLine = int(reader.lineNumber());
        parsed->errorColumn = int(reader.columnNumber());
        parsed->children.clear();
        parsed->root = QDomElement();
        return false;
    }
    return true;
}

} // namespace

bool parseDocument(const QByteArray& bytes, ParsedDocument* parsed, XmlReaderChoice choice)
{
    *parsed = ParsedDocument();
    // Unless the toolkit is asked for, the plain reader goes first. A refusal from it does not
    // mean a damaged file: the toolkit's reader then starts over and has the last word.
    if (choice != XmlReaderChoice::Toolkit) {
        DocumentBuilder builder(parsed);
        if (readPlainXml(bytes, builder) && !parsed->root.isNull())
            return true;
        *parsed = ParsedDocument();
        // The plain reader may have stopped halfway, so its partial result is cleared before this
        // point. With this choice there is no second attempt, and the error carries no position.
        if (choice == XmlReaderChoice::Plain) {
            parsed->error = QStringLiteral("outside the plain subset");
            return false;
        }
    }
    return readWithToolkit(bytes, parsed);
}

} // namespace Znl

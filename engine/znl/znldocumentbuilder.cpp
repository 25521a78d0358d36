#include "znl/znldocumentbuilder.h"

#include "znl/znlattributes.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <utility>

namespace Znl {

namespace {

bool isStrokeName(QStringView name)
{
    return name == QLatin1String("pen_line") || name == QLatin1String("marker_line");
}

// A point's "x" and "y"; the first attribute of a name counts, as in a lookup.
QPointF pointFrom(const AttributeView* attributes, int count)
{
    const AttributeView* x = nullptr;
    const AttributeView* y = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!x && attributes[i].name == u"x")
            x = &attributes[i];
        else if (!y && attributes[i].name == u"y")
            y = &attributes[i];
    }
    return QPointF(x ? parseCoordinate(x->value) : 0.0, y ? parseCoordinate(y->value) : 0.0);
}

} // namespace

DocumentBuilder::DocumentBuilder(ChildSink& sink) : m_sink(sink), m_interned(InternSlots) {}

// Element and attribute names repeat throughout a document, and so do short values ("0", "255",
// "yes"): one shared copy of each saves an allocation per attribute.
QString DocumentBuilder::intern(QStringView text)
{
    if (text.size() > 16)
        return text.toString();
    const size_t hash = qHash(text);
    for (size_t probe = 0; probe < 8; ++probe) {
        QString& slot = m_interned[(hash + probe) & (InternSlots - 1)];
        if (slot.isNull()) {
            slot = text.toString();
            return slot;
        }
        if (slot == text)
            return slot;
    }
    return text.toString();
}

QDomElement DocumentBuilder::createElement(QStringView name, const AttributeView* attributes, int count,
                                           QList<std::pair<QString, QString>>* list)
{
    QDomElement element = m_sink.document().createElement(intern(name));
    if (list)
        list->reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString attributeName = intern(attributes[i].name);
        const QString value = intern(attributes[i].value);
        element.setAttribute(attributeName, value);
        if (list)
            list->append({ attributeName, value });
    }
    return element;
}

void DocumentBuilder::finishChild()
{
    m_open.clear();
    m_sink.childRead(std::exchange(m_child, ParsedDocument::Child()));
}

void DocumentBuilder::startElement(QStringView name, const AttributeView* attributes, int count)
{
    if (m_strokeLevel >= 0) {
        // Inside a stroke: its direct "p" children become points, everything else is read over.
        ++m_strokeLevel;
        if (m_strokeLevel == 1 && name == u"p" && m_child.points.size() < MaxStrokePoints)
            m_child.points.append(pointFrom(attributes, count));
        return;
    }
    if (m_depth == 0) {
        m_sink.rootRead(createElement(name, attributes, count));
        m_depth = 1;
        return;
    }
    if (m_depth == 1) {
        m_child.element = createElement(name, attributes, count, &m_child.attributes);
        m_child.isStroke = isStrokeName(name);
        if (m_child.isStroke) {
            m_strokeLevel = 0;
        } else {
            m_open.append(m_child.element);
            m_depth = 2;
        }
        return;
    }
    if (m_skipped == 0 && m_open.size() < MaxKeptDepth) {
        QDomElement element = createElement(name, attributes, count);
        m_open.last().appendChild(element);
        m_open.append(element);
    } else {
        ++m_skipped;
    }
    ++m_depth;
}

void DocumentBuilder::endElement()
{
    if (m_strokeLevel >= 0) {
        if (m_strokeLevel == 0)
            finishChild();
        --m_strokeLevel;
        return;
    }
    if (m_depth >= 2) {
        if (m_skipped > 0)
            --m_skipped;
        else
            m_open.removeLast();
        if (m_depth == 2)
            finishChild();
    }
    --m_depth;
}

void DocumentBuilder::characters(QStringView text, bool cdata, bool whiteSpace)
{
    // White space between elements is layout, not content; CDATA is always content.
    if (m_strokeLevel >= 0 || (whiteSpace && !cdata))
        return;
    if (m_depth == 1) {
        m_sink.childRead(ParsedDocument::Child());
    } else if (m_depth >= 2 && m_skipped == 0) {
        QDomDocument& document = m_sink.document();
        const QString data = text.toString();
        m_open.last().appendChild(cdata ? QDomNode(document.createCDATASection(data))
                                        : QDomNode(document.createTextNode(data)));
    }
}

void DocumentBuilder::entityText(QStringView text)
{
    if (m_strokeLevel < 0 && m_depth >= 2 && m_skipped == 0 && !text.isEmpty())
        m_open.last().appendChild(m_sink.document().createTextNode(text.toString()));
}

void DocumentBuilder::otherNode()
{
    if (m_strokeLevel < 0 && m_depth == 1)
        m_sink.childRead(ParsedDocument::Child());
}

bool readWithToolkit(const QByteArray& bytes, DocumentBuilder& builder, ToolkitError* error)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    QVarLengthArray<AttributeView, 16> views;
    bool rootRead = false;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = reader.attributes();
            views.clear();
            for (const QXmlStreamAttribute& attribute : attributes)
                views.append({attribute.qualifiedName(), attribute.value()});
            builder.startElement(reader.qualifiedName(), views.constData(), int(views.size()));
            rootRead = true;
            ++depth;
            break;
        }
        case QXmlStreamReader::EndElement:
            builder.endElement();
            if (--depth == 1) {
                if (builder.stopped()) {
                    error->message = QStringLiteral("stopped");
                    return false;
                }
            }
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
    if (reader.hasError() || !rootRead) {
        error->message = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        error->line = int(reader.lineNumber());
        error->column = int(reader.columnNumber());
        return false;
    }
    return true;
}

} // namespace Znl

#include "znlstream.h"

#include "znlattributes.h"

#include <QDomNamedNodeMap>
#include <QLocale>
#include <QXmlStreamReader>

namespace Znl {

namespace {

bool isTextLike(const QDomNode& node)
{
    return !node.isNull() && (node.isText() || node.isCDATASection());
}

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

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// ---- writing -----------------------------------------------------------------------------------

void DocumentWriter::fail(const QString& why)
{
    if (m_ok) {
        m_ok = false;
        m_error = why;
    }
}

void DocumentWriter::indent(int depth)
{
    m_text.append(QString(depth * Indentation, u' '));
}

void DocumentWriter::writeName(const QString& name)
{
    bool valid = !name.isEmpty() && isNameStart(name.at(0));
    for (qsizetype i = 1; valid && i < name.size(); ++i)
        valid = isNameChar(name.at(i));
    if (!valid)
        fail(QStringLiteral("not an XML name: ") + name);
    m_text.append(name);
}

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
        case u'\n': entity = inAttribute ? "&#xa;" : nullptr; break;
        case u'\t': entity = inAttribute ? "&#x9;" : nullptr; break;
        default:
            if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
                fail(QStringLiteral("a character XML cannot hold: U+%1").arg(int(c), 4, 16, QLatin1Char('0')));
            } else if (QChar::isHighSurrogate(c)) {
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
        if (value.endsWith(u'-'))
            m_text.append(u' ');
        m_text.append(QLatin1String("-->"));
        if (!isTextLike(node.nextSibling()))
            m_text.append(u'\n');
    } else {
        fail(QStringLiteral("a node of a kind the format does not use"));
    }
}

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

void copyAttributes(const QXmlStreamReader& reader, QDomElement& element)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes)
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
}

bool isStrokeName(QStringView name)
{
    return name == QLatin1String("pen_line") || name == QLatin1String("marker_line");
}

// Reads up to the end of the stroke element whose start was just read: its direct "p" children
// become points; everything else is read over.
void readStrokePoints(QXmlStreamReader& reader, QPolygonF& points)
{
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    int level = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++level;
            if (level == 1 && reader.qualifiedName() == QLatin1String("p") && points.size() < MaxStrokePoints) {
                // One pass over the attributes; the first of a name counts, as in a lookup.
                const QXmlStreamAttributes attributes = reader.attributes();
                const QXmlStreamAttribute* xAttribute = nullptr;
                const QXmlStreamAttribute* yAttribute = nullptr;
                for (const QXmlStreamAttribute& attribute : attributes) {
                    const QStringView name = attribute.qualifiedName();
                    if (!xAttribute && name == x)
                        xAttribute = &attribute;
                    else if (!yAttribute && name == y)
                        yAttribute = &attribute;
                }
                points.append(QPointF(xAttribute ? parseCoordinate(xAttribute->value()) : 0.0,
                                      yAttribute ? parseCoordinate(yAttribute->value()) : 0.0));
            }
            break;
        case QXmlStreamReader::EndElement:
            if (level == 0)
                return;
            --level;
            break;
        default:
            break;
        }
    }
}

} // namespace

bool parseDocument(const QByteArray& bytes, ParsedDocument* parsed)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    QDomDocument& document = parsed->document;
    QList<QDomElement> open; // kept elements inside the current child of the root
    int depth = 0;           // 0 outside the root, 1 inside it, 2 inside one of its children...
    int skipped = 0;         // open elements too deep to be kept

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            if (depth == 0) {
                copyAttributes(reader, element);
                parsed->root = element;
                depth = 1;
                break;
            }
            if (depth == 1) {
                copyAttributes(reader, element);
                ParsedDocument::Child child;
                child.element = element;
                if (isStrokeName(reader.qualifiedName())) {
                    // The stroke's points go straight into a polygon; the end tag is read too.
                    child.isStroke = true;
                    readStrokePoints(reader, child.points);
                } else {
                    open.append(element);
                    depth = 2;
                }
                parsed->children.append(child);
                break;
            }
            if (skipped == 0 && open.size() < MaxKeptDepth) {
                copyAttributes(reader, element);
                open.last().appendChild(element);
                open.append(element);
            } else {
                ++skipped;
            }
            ++depth;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth >= 2) {
                if (skipped > 0)
                    --skipped;
                else
                    open.removeLast();
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // White space between elements is layout, not content; CDATA is always content.
            if (reader.isWhitespace() && !reader.isCDATA())
                break;
            if (depth == 1) {
                parsed->children.append(ParsedDocument::Child());
            } else if (depth >= 2 && skipped == 0) {
                const QString text = reader.text().toString();
                open.last().appendChild(reader.isCDATA() ? QDomNode(document.createCDATASection(text))
                                                         : QDomNode(document.createTextNode(text)));
            }
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the document declares but the reader could not expand: its text.
            if (depth >= 2 && skipped == 0 && !reader.text().isEmpty())
                open.last().appendChild(document.createTextNode(reader.text().toString()));
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (depth == 1)
                parsed->children.append(ParsedDocument::Child());
            break;
        default:
            break;
        }
    }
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

} // namespace Znl

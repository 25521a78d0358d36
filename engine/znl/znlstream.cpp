#include "znl/znlstream.h"

#include "znl/znlattributes.h"
#include "znl/znldocumentbuilder.h"
#include "znl/znlplainreader.h"

#include <QDomNamedNodeMap>
#include <QLocale>
#include <charconv>
#include <system_error>
#include <utility>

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

// A coordinate of a stroke point in the shortest decimal form that reads back as the same value
// ("12", "-0.5", "1e+20"). Strokes hold most of a document's numbers, so this goes without the
// toolkit's locale-aware formatting.
void appendNumber(QString& text, double value)
{
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec == std::errc())
        text.append(QLatin1StringView(buffer, result.ptr - buffer));
    else
        text.append(QString::number(value, 'g', QLocale::FloatingPointShortest));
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
        appendNumber(m_text, point.x());
        m_text.append(QLatin1String("\" y=\""));
        appendNumber(m_text, point.y());
        m_text.append(QLatin1String("\"/>\n"));
    }
    closeElement(element.tagName(), depth);
}

// ---- reading -----------------------------------------------------------------------------------

namespace {

// Collects the whole document in the parse's own DOM document.
class WholeDocumentSink final : public ChildSink
{
public:
    explicit WholeDocumentSink(ParsedDocument* parsed) : m_parsed(parsed) {}
    QDomDocument& document() override { return m_parsed->document; }
    void rootRead(const QDomElement& root) override { m_parsed->root = root; }
    void childRead(ParsedDocument::Child&& child) override { m_parsed->children.append(std::move(child)); }

private:
    ParsedDocument* m_parsed;
};

} // namespace

bool parseDocument(const QByteArray& bytes, ParsedDocument* parsed, XmlReaderChoice choice)
{
    *parsed = ParsedDocument();
    if (choice != XmlReaderChoice::Toolkit) {
        WholeDocumentSink sink(parsed);
        DocumentBuilder builder(sink);
        if (readPlainXml(bytes, builder) && !parsed->root.isNull())
            return true;
        *parsed = ParsedDocument();
        if (builder.textTooLarge()) {
            parsed->error = QStringLiteral("text too large");
            parsed->textTooLarge = true;
            return false;
        }
        if (choice == XmlReaderChoice::Plain) {
            parsed->error = QStringLiteral("outside the plain subset");
            return false;
        }
    }
    WholeDocumentSink sink(parsed);
    DocumentBuilder builder(sink);
    ToolkitError error;
    if (!readWithToolkit(bytes, builder, &error)) {
        *parsed = ParsedDocument();
        parsed->textTooLarge = builder.textTooLarge();
        parsed->error = parsed->textTooLarge ? QStringLiteral("text too large") : error.message;
        parsed->errorLine = error.line;
        parsed->errorColumn = error.column;
        return false;
    }
    return true;
}

} // namespace Znl

#include "znl/znldocumentbuilder.h"

#include "pages/iosystem.h"
#include "znl/znlattributes.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <cstring>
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
        Interned& slot = m_interned[(hash + probe) & (InternSlots - 1)];
        if (slot.text.isNull()) {
            slot.hash = hash;
            slot.text = text.toString();
            return slot.text;
        }
        if (slot.hash == hash && slot.text.size() == text.size()
            && std::memcmp(slot.text.constData(), text.data(), size_t(text.size()) * sizeof(QChar)) == 0)
            return slot.text;
    }
    return text.toString();
}

// Once the children read so far belong to another thread, new ones get strings of their own:
// every copy of a shared string counts up and down one counter, and two threads doing that on
// one counter wait on each other at each step.
void DocumentBuilder::childRead(ParsedDocument::Child&& child)
{
    if (m_sink.childRead(std::move(child))) {
        for (Interned& slot : m_interned)
            slot = Interned();
    }
}

QDomElement DocumentBuilder::createElement(QStringView name, const AttributeView* attributes, int count,
                                           QList<std::pair<QString, QString>>* list)
{
    QDomElement element = m_sink.document().createElement(intern(name));
    if (list)
        list->reserve(count);
    for (int i = 0; i < count; ++i) {
        // Every value is a text of its own.
        m_lineLength = 0;
        keepText(attributes[i].value);
        const QString attributeName = intern(attributes[i].name);
        const QString value = intern(attributes[i].value);
        // A DOM attribute is a node of its own, filed in the element's map: for the children of
        // the root, which hold nearly all attributes of a document, making them took most of
        // the reading. Their attributes stay in the list alone.
        if (list)
            list->append({ attributeName, value });
        else
            element.setAttribute(attributeName, value);
    }
    m_lineLength = 0;
    return element;
}

void DocumentBuilder::keepText(QStringView text)
{
    m_textTotal += text.size();
    if (m_inPageText && m_pageTextEncoded) {
        // Base64 has no lines of its own: the page text's lines are measured once it is decoded.
        if (m_textTotal > IoSystem::MaxTextLength)
            m_textTooLarge = true;
        return;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', from);
        m_lineLength += (end < 0 ? text.size() : end) - from;
        if (m_lineLength > IoSystem::MaxLineLength)
            break;
        if (end < 0)
            break;
        m_lineLength = 0;
        from = end + 1;
        // Each line of the page text costs the page far more than its characters: a text of
        // more lines than a page holds stops the reading at once.
        if (m_inPageText && ++m_pageTextLineEnds >= IoSystem::MaxLineCount) {
            m_textTooLarge = true;
            return;
        }
    }
    if (m_lineLength > IoSystem::MaxLineLength || m_textTotal > IoSystem::MaxTextLength)
        m_textTooLarge = true;
}

void DocumentBuilder::finishChild()
{
    m_open.clear();
    m_inPageText = false;
    childRead(std::exchange(m_child, ParsedDocument::Child()));
}

void DocumentBuilder::startElement(QStringView name, const AttributeView* attributes, int count)
{
    m_lineLength = 0; // the text of another element starts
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
        m_inPageText = name == u"text_contents";
        if (m_inPageText) {
            const QString encoding = encodingAttributeName();
            m_pageTextEncoded = false;
            for (const auto& [attribute, value] : std::as_const(m_child.attributes)) {
                if (attribute == encoding) {
                    m_pageTextEncoded = value == encodingAttributeValue();
                    break;
                }
            }
        }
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
    m_lineLength = 0;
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
        childRead(ParsedDocument::Child());
    } else if (m_depth >= 2 && m_skipped == 0) {
        keepText(text);
        if (m_textTooLarge)
            return; // the reading stops: no copy of it
        QDomDocument& document = m_sink.document();
        const QString data = text.toString();
        m_open.last().appendChild(cdata ? QDomNode(document.createCDATASection(data))
                                        : QDomNode(document.createTextNode(data)));
    }
}

void DocumentBuilder::entityText(QStringView text)
{
    if (m_strokeLevel < 0 && m_depth >= 2 && m_skipped == 0 && !text.isEmpty()) {
        keepText(text);
        if (!m_textTooLarge)
            m_open.last().appendChild(m_sink.document().createTextNode(text.toString()));
    }
}

void DocumentBuilder::otherNode()
{
    if (m_strokeLevel < 0 && m_depth == 1)
        childRead(ParsedDocument::Child());
}

namespace {

// Walks the markup of an XML text for hasAttributeFlood. Only the characters of markup matter
// and they are ASCII: a file in UTF-16 or UTF-32 is looked at with its zero bytes left out.
class FloodScan
{
public:
    explicit FloodScan(QByteArrayView text) : m_text(text) {}

    bool flooded()
    {
        qsizetype i = 0;
        const qsizetype n = m_text.size();
        while (i < n) {
            i = m_text.indexOf('<', i);
            if (i < 0)
                return false;
            const QByteArrayView rest = m_text.sliced(i);
            if (rest.startsWith("<!--")) {
                i = skipPast(i + 4, "-->");
            } else if (rest.startsWith("<![CDATA[")) {
                i = skipPast(i + 9, "]]>");
            } else if (rest.startsWith("<?")) {
                i = skipPast(i + 2, "?>");
            } else if (rest.startsWith("<!DOCTYPE")) {
                if (documentTypeFlooded(i + 9, &i))
                    return true;
            } else if (rest.startsWith("</") || rest.startsWith("<!")) {
                i = skipPast(i + 2, ">");
            } else {
                // A start tag: one "=" outside the quoted values per attribute.
                int attributes = 0;
                qsizetype j = i + 1;
                while (j < n && m_text.at(j) != '>') {
                    const char c = m_text.at(j);
                    if (c == '"' || c == '\'') {
                        j = m_text.indexOf(c, j + 1);
                        if (j < 0)
                            return false;
                    } else if (c == '=' && ++attributes > MaxElementAttributes) {
                        return true;
                    }
                    ++j;
                }
                i = j + 1;
            }
            if (i < 0)
                return false;
        }
        return false;
    }

private:
    // The position after the next `what` from `from`, or -1.
    qsizetype skipPast(qsizetype from, const char* what) const
    {
        const qsizetype at = m_text.indexOf(QByteArrayView(what), from);
        return at < 0 ? -1 : at + qsizetype(qstrlen(what));
    }

    // From after "<!DOCTYPE" to after its ">"; *next is set there. The declarations of an
    // internal subset are looked at: the attributes that ATTLIST declarations define count
    // together, and parameter entities, which could repeat such declarations beyond what this
    // scan can count, may not come with any.
    bool documentTypeFlooded(qsizetype from, qsizetype* next) const
    {
        const qsizetype n = m_text.size();
        qsizetype i = from;
        bool parameterEntities = false;
        bool attributeLists = false;
        qsizetype definitions = 0;
        *next = -1;
        while (i < n) {
            const char c = m_text.at(i);
            if (c == '"' || c == '\'') {
                const qsizetype close = m_text.indexOf(c, i + 1);
                if (close < 0)
                    return false;
                attributeLists = attributeLists || m_text.sliced(i, close - i).contains("ATTLIST");
                i = close + 1;
            } else if (c == '>') {
                *next = i + 1;
                break;
            } else if (c == '%') {
                parameterEntities = true;
                ++i;
            } else if (m_text.sliced(i).startsWith("<!--")) {
                i = skipPast(i + 4, "-->");
                if (i < 0)
                    return false;
            } else if (m_text.sliced(i).startsWith("<?")) {
                i = skipPast(i + 2, "?>");
                if (i < 0)
                    return false;
            } else if (m_text.sliced(i).startsWith("<!ATTLIST")) {
                attributeLists = true;
                qsizetype end = 0;
                definitions += attributeDefinitions(i + 9, &end);
                if (definitions > MaxElementAttributes)
                    return true;
                if (end < 0)
                    return false;
                i = end;
            } else if (m_text.sliced(i).startsWith("<!")) {
                // Any other declaration: to its ">", past its quoted values.
                qsizetype j = i + 2;
                while (j < n && m_text.at(j) != '>') {
                    const char d = m_text.at(j);
                    if (d == '"' || d == '\'') {
                        const qsizetype close = m_text.indexOf(d, j + 1);
                        if (close < 0)
                            return false;
                        attributeLists = attributeLists || m_text.sliced(j, close - j).contains("ATTLIST");
                        j = close;
                    } else if (d == '%') {
                        parameterEntities = true;
                    }
                    ++j;
                }
                i = j + 1;
            } else {
                ++i;
            }
        }
        return parameterEntities && attributeLists;
    }

    // The most attributes an ATTLIST declaration from `from` (after its keyword) can define:
    // each takes at least a name, a type and a default, so a third of its words after the
    // element's name. *end is set after its ">", or to -1.
    qsizetype attributeDefinitions(qsizetype from, qsizetype* end) const
    {
        const qsizetype n = m_text.size();
        qsizetype words = 0;
        bool inWord = false;
        qsizetype i = from;
        while (i < n && m_text.at(i) != '>') {
            const char c = m_text.at(i);
            if (c == '"' || c == '\'' || c == '(') {
                const qsizetype close = m_text.indexOf(c == '(' ? ')' : c, i + 1);
                if (close < 0)
                    break;
                ++words;
                inWord = false;
                i = close + 1;
                continue;
            }
            const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            if (!space && !inWord)
                ++words;
            inWord = !space;
            ++i;
        }
        *end = i < n ? i + 1 : -1;
        return words > 1 ? (words - 1) / 3 : 0;
    }

    QByteArrayView m_text;
};

} // namespace

bool hasAttributeFlood(const QByteArray& bytes)
{
    if (!bytes.contains('\0'))
        return FloodScan(bytes).flooded();
    QByteArray markup = bytes;
    markup.removeIf([](char c) { return c == '\0'; });
    return FloodScan(markup).flooded();
}

bool readWithToolkit(const QByteArray& bytes, DocumentBuilder& builder, ToolkitError* error)
{
    if (hasAttributeFlood(bytes)) {
        error->message = QStringLiteral("an element with more attributes than a document of the format has");
        return false;
    }
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    QVarLengthArray<AttributeView, 16> views;
    bool rootRead = false;
    int depth = 0;
    // Every attribute written out takes at least five bytes of the file (' a=""'). Attribute
    // defaults of the document type can give each of many elements hundreds more, so a file of
    // a few hundred kilobytes would take gigabytes; beyond what the file could hold by itself it
    // is no document of ours.
    const qint64 attributeBudget = qint64(bytes.size()) / 4 + 4096;
    qint64 attributesRead = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = reader.attributes();
            attributesRead += attributes.size();
            if (attributesRead > attributeBudget) {
                error->message = QStringLiteral("more attributes than the file itself holds");
                error->line = int(reader.lineNumber());
                error->column = int(reader.columnNumber());
                return false;
            }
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

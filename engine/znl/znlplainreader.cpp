#include "znl/znlplainreader.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <vector>

namespace Znl {

namespace {

// More attributes than this on one element, or elements nested deeper, are left to the
// toolkit's reader: no ZNL element comes near, and the duplicate check stays cheap.
constexpr int MaxAttributes = 64;

bool isNameStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// A character XML 1.0 may hold. Surrogates come only in pairs out of a valid UTF-8 decoding, so
// they pass here; tab and line feed are checked where they matter. A carriage return never
// reaches this point (see readPlainXml).
bool isAllowed(char16_t c)
{
    return c >= 0x20 ? (c != 0xFFFE && c != 0xFFFF) : (c == u'\t' || c == u'\n');
}

bool isAllowedCodePoint(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

class PlainParser
{
public:
    PlainParser(const QString& text, XmlEventHandler& handler)
        : m_p(text.constData()), m_end(text.constData() + text.size()), m_handler(handler)
    {
    }

    bool parse();

private:
    struct PendingAttribute
    {
        QStringView name;
        QStringView raw;      // the value as it stands in the text
        int scratch = -1;     // index of its expanded form, when it needed expanding
    };

    bool startsWith(QLatin1StringView what) const
    {
        if (m_end - m_p < what.size())
            return false;
        for (qsizetype i = 0; i < what.size(); ++i) {
            if (m_p[i] != QLatin1Char(what.at(i)))
                return false;
        }
        return true;
    }
    bool skipSpace()
    {
        const QChar* start = m_p;
        while (m_p < m_end && isSpace(m_p->unicode()))
            ++m_p;
        return m_p != start;
    }
    bool readName(QStringView* name);
    bool readReference(QString* out);
    bool readComment();
    bool readDocumentType();
    bool readStartTag(bool* empty, QStringView* name);
    bool readEndTag(QStringView expected);
    bool readAttributeValue(PendingAttribute* attribute, int index);
    bool readText();
    bool readCdata();
    bool readMisc(bool beforeRoot);
    bool readDeclaration();
    bool readPseudoAttribute(QLatin1StringView name, QStringView* value);

    const QChar* m_p;
    const QChar* m_end;
    XmlEventHandler& m_handler;
    std::vector<QString> m_scratch; // expanded attribute values, reused from tag to tag
    QString m_textScratch;          // an expanded text run
    std::vector<PendingAttribute> m_pending;
    std::vector<AttributeView> m_attributes;
    QList<QStringView> m_open; // names of the open elements
    bool m_seenDocumentType = false;
};

bool PlainParser::readName(QStringView* name)
{
    const QChar* start = m_p;
    if (m_p >= m_end || !isNameStart(m_p->unicode()))
        return false;
    ++m_p;
    while (m_p < m_end && isNameChar(m_p->unicode()))
        ++m_p;
    // A name must end at markup or white space; anything else (a colon, a letter outside ASCII)
    // is for the full reader to judge.
    if (m_p >= m_end)
        return false;
    const char16_t next = m_p->unicode();
    if (!isSpace(next) && next != u'>' && next != u'/' && next != u'=')
        return false;
    *name = QStringView(start, m_p - start);
    return true;
}

// At "&": appends the character it stands for and moves past the ";".
bool PlainParser::readReference(QString* out)
{
    ++m_p;
    const QChar* start = m_p;
    while (m_p < m_end && *m_p != u';' && m_p - start < 12)
        ++m_p;
    if (m_p >= m_end || *m_p != u';')
        return false;
    const QStringView body(start, m_p - start);
    ++m_p;
    if (body == u"amp")
        out->append(u'&');
    else if (body == u"lt")
        out->append(u'<');
    else if (body == u"gt")
        out->append(u'>');
    else if (body == u"quot")
        out->append(u'"');
    else if (body == u"apos")
        out->append(u'\'');
    else if (body.size() >= 2 && body.at(0) == u'#') {
        const bool hex = body.at(1) == u'x';
        const QStringView digits = body.mid(hex ? 2 : 1);
        if (digits.isEmpty())
            return false;
        uint value = 0;
        for (QChar c : digits) {
            const char16_t u = c.unicode();
            uint digit;
            if (u >= u'0' && u <= u'9')
                digit = u - u'0';
            else if (hex && u >= u'a' && u <= u'f')
                digit = u - u'a' + 10;
            else if (hex && u >= u'A' && u <= u'F')
                digit = u - u'A' + 10;
            else
                return false;
            value = value * (hex ? 16 : 10) + digit;
            if (value > 0x10FFFF)
                return false;
        }
        if (!isAllowedCodePoint(value))
            return false;
        const char32_t codePoint = value;
        out->append(QString::fromUcs4(&codePoint, 1));
    } else {
        return false; // an entity only a document type declaration could define
    }
    return true;
}

// At "<!--".
bool PlainParser::readComment()
{
    m_p += 4;
    while (m_p < m_end) {
        const char16_t c = m_p->unicode();
        if (c == u'-' && m_end - m_p >= 2 && m_p[1] == u'-') {
            // "--" may only close the comment.
            if (m_end - m_p < 3 || m_p[2] != u'>')
                return false;
            m_p += 3;
            return true;
        }
        if (!isAllowed(c))
            return false;
        ++m_p;
    }
    return false;
}

// At "<!DOCTYPE": only the plain form "<!DOCTYPE name>".
bool PlainParser::readDocumentType()
{
    if (m_seenDocumentType)
        return false;
    m_seenDocumentType = true;
    m_p += 9;
    if (!skipSpace())
        return false;
    QStringView name;
    if (!readName(&name))
        return false;
    skipSpace();
    if (m_p >= m_end || *m_p != u'>')
        return false;
    ++m_p;
    return true;
}

// At the opening quote.
bool PlainParser::readAttributeValue(PendingAttribute* attribute, int index)
{
    const QChar quote = *m_p++;
    const QChar* start = m_p;
    QString* expanded = nullptr;
    const QChar* plainFrom = m_p;
    auto expand = [&]() {
        if (!expanded) {
            if (m_scratch.size() <= size_t(index))
                m_scratch.resize(index + 1);
            expanded = &m_scratch[index];
            expanded->clear();
            attribute->scratch = index;
        }
        expanded->append(plainFrom, m_p - plainFrom);
    };
    while (m_p < m_end && *m_p != quote) {
        const char16_t c = m_p->unicode();
        if (c == u'&') {
            expand();
            if (!readReference(expanded))
                return false;
            plainFrom = m_p;
        } else if (c == u'\t' || c == u'\n') {
            // Literal white space in a value reads as a space.
            expand();
            expanded->append(u' ');
            ++m_p;
            plainFrom = m_p;
        } else if (c == u'<' || !isAllowed(c)) {
            return false;
        } else {
            ++m_p;
        }
    }
    if (m_p >= m_end)
        return false;
    if (expanded)
        expand();
    attribute->raw = QStringView(start, m_p - start);
    ++m_p; // the closing quote
    return true;
}

// At "<" followed by a name start.
bool PlainParser::readStartTag(bool* empty, QStringView* name)
{
    ++m_p;
    if (!readName(name))
        return false;
    m_pending.clear();
    for (;;) {
        const bool spaced = skipSpace();
        if (m_p >= m_end)
            return false;
        if (*m_p == u'>') {
            ++m_p;
            *empty = false;
            break;
        }
        if (*m_p == u'/') {
            if (m_end - m_p < 2 || m_p[1] != u'>')
                return false;
            m_p += 2;
            *empty = true;
            break;
        }
        if (!spaced || m_pending.size() >= size_t(MaxAttributes))
            return false;
        PendingAttribute attribute;
        if (!readName(&attribute.name))
            return false;
        for (const PendingAttribute& other : m_pending) {
            if (other.name == attribute.name)
                return false; // a repeated attribute is an error the full reader reports
        }
        skipSpace();
        if (m_p >= m_end || *m_p != u'=')
            return false;
        ++m_p;
        skipSpace();
        if (m_p >= m_end || (*m_p != u'"' && *m_p != u'\''))
            return false;
        if (!readAttributeValue(&attribute, int(m_pending.size())))
            return false;
        m_pending.push_back(attribute);
    }
    m_attributes.clear();
    for (const PendingAttribute& attribute : m_pending) {
        m_attributes.push_back({attribute.name, attribute.scratch >= 0
                                                    ? QStringView(m_scratch[attribute.scratch])
                                                    : attribute.raw});
    }
    m_handler.startElement(*name, m_attributes.data(), int(m_attributes.size()));
    return true;
}

// At "</".
bool PlainParser::readEndTag(QStringView expected)
{
    m_p += 2;
    QStringView name;
    if (!readName(&name) || name != expected)
        return false;
    skipSpace();
    if (m_p >= m_end || *m_p != u'>')
        return false;
    ++m_p;
    m_handler.endElement();
    return true;
}

// Character data up to the next "<".
bool PlainParser::readText()
{
    const QChar* start = m_p;
    const QChar* plainFrom = m_p;
    bool expanded = false;
    bool whiteSpace = true;
    while (m_p < m_end && *m_p != u'<') {
        const char16_t c = m_p->unicode();
        if (c == u'&') {
            if (!expanded) {
                m_textScratch.clear();
                expanded = true;
            }
            m_textScratch.append(plainFrom, m_p - plainFrom);
            if (!readReference(&m_textScratch))
                return false;
            plainFrom = m_p;
            whiteSpace = false;
            continue;
        }
        if (c == u'>' && m_p - start >= 2 && m_p[-1] == u']' && m_p[-2] == u']')
            return false; // "]]>" may not stand in content
        if (!isAllowed(c))
            return false;
        if (!isSpace(c))
            whiteSpace = false;
        ++m_p;
    }
    if (m_open.isEmpty()) {
        // Outside the root only white space may stand.
        return whiteSpace;
    }
    if (expanded) {
        m_textScratch.append(plainFrom, m_p - plainFrom);
        m_handler.characters(m_textScratch, false, false);
    } else {
        m_handler.characters(QStringView(start, m_p - start), false, whiteSpace);
    }
    return true;
}

// At "<![CDATA[".
bool PlainParser::readCdata()
{
    m_p += 9;
    const QChar* start = m_p;
    while (m_p < m_end) {
        const char16_t c = m_p->unicode();
        if (c == u']' && m_end - m_p >= 3 && m_p[1] == u']' && m_p[2] == u'>') {
            m_handler.characters(QStringView(start, m_p - start), true, false);
            m_p += 3;
            return true;
        }
        if (!isAllowed(c))
            return false;
        ++m_p;
    }
    return false;
}

// White space, comments and (before the root, once) the document type.
bool PlainParser::readMisc(bool beforeRoot)
{
    for (;;) {
        skipSpace();
        if (m_p >= m_end || *m_p != u'<')
            return true;
        if (startsWith(QLatin1StringView("<!--"))) {
            if (!readComment())
                return false;
        } else if (beforeRoot && startsWith(QLatin1StringView("<!DOCTYPE"))) {
            if (!readDocumentType())
                return false;
        } else {
            return true;
        }
    }
}

// One name="value" of the XML declaration, after white space.
bool PlainParser::readPseudoAttribute(QLatin1StringView name, QStringView* value)
{
    const QChar* start = m_p;
    if (!skipSpace() || !startsWith(name)) {
        m_p = start;
        return false;
    }
    m_p += name.size();
    skipSpace();
    if (m_p >= m_end || *m_p != u'=') {
        m_p = start;
        return false;
    }
    ++m_p;
    skipSpace();
    if (m_p >= m_end || (*m_p != u'"' && *m_p != u'\'')) {
        m_p = start;
        return false;
    }
    const QChar quote = *m_p++;
    const QChar* from = m_p;
    while (m_p < m_end && *m_p != quote && *m_p != u'<' && *m_p != u'?')
        ++m_p;
    if (m_p >= m_end || *m_p != quote) {
        m_p = start;
        return false;
    }
    *value = QStringView(from, m_p - from);
    ++m_p;
    return true;
}

// At "<?xml ": the declaration of version 1.0, in UTF-8 if it names an encoding.
bool PlainParser::readDeclaration()
{
    m_p += 5;
    QStringView value;
    if (!readPseudoAttribute(QLatin1StringView("version"), &value) || value != u"1.0")
        return false;
    if (readPseudoAttribute(QLatin1StringView("encoding"), &value)
        && value.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
        return false;
    if (readPseudoAttribute(QLatin1StringView("standalone"), &value) && value != u"yes" && value != u"no")
        return false;
    skipSpace();
    if (!startsWith(QLatin1StringView("?>")))
        return false;
    m_p += 2;
    return true;
}

bool PlainParser::parse()
{
    if (startsWith(QLatin1StringView("<?xml")) && m_end - m_p > 5 && isSpace(m_p[5].unicode())
        && !readDeclaration())
        return false;
    if (!readMisc(true))
        return false;
    if (m_p >= m_end || *m_p != u'<' || m_end - m_p < 2 || !isNameStart(m_p[1].unicode()))
        return false;
    bool empty = false;
    QStringView name;
    if (!readStartTag(&empty, &name))
        return false;
    if (empty)
        m_handler.endElement();
    else
        m_open.append(name);

    while (!m_open.isEmpty()) {
        if (m_p >= m_end)
            return false;
        if (*m_p != u'<') {
            if (!readText())
                return false;
            continue;
        }
        if (m_end - m_p < 2)
            return false;
        const char16_t next = m_p[1].unicode();
        if (next == u'/') {
            if (!readEndTag(m_open.last()))
                return false;
            m_open.removeLast();
            // Between the children of the root: a reading that is to stop ends here.
            if (m_open.size() == 1 && m_handler.stopped())
                return false;
        } else if (next == u'!') {
            if (startsWith(QLatin1StringView("<!--"))) {
                if (!readComment())
                    return false;
                m_handler.otherNode();
            } else if (startsWith(QLatin1StringView("<![CDATA["))) {
                if (!readCdata())
                    return false;
            } else {
                return false;
            }
        } else if (isNameStart(next)) {
            if (!readStartTag(&empty, &name))
                return false;
            if (empty)
                m_handler.endElement();
            else
                m_open.append(name);
        } else {
            return false; // processing instructions and anything else
        }
    }
    if (!readMisc(false))
        return false;
    return m_p == m_end;
}

} // namespace

bool readPlainXml(const QByteArray& bytes, XmlEventHandler& handler)
{
    QByteArrayView input(bytes);
    if (input.startsWith("\xEF\xBB\xBF"))
        input = input.sliced(3);
    // A carriage return would need the line-end normalisation of XML; our files never hold a
    // raw one (the writer stores it as a reference).
    if (input.contains('\r'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                     | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(input);
    if (decoder.hasError())
        return false;
    PlainParser parser(text, handler);
    return parser.parse();
}

} // namespace Znl

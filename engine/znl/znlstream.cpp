/*
 * Writes ZNL documents as UTF-8 text and parses them back into a ParsedDocument. The writing
 * helpers share one buffer: room extends it, the caller fills the new bytes through a raw pointer,
 * and commit cuts it back to what was used. A problem does not interrupt the writing: fail keeps
 * the first reason, output goes on, and ok() tells afterwards whether the text may be used.
 * StreamedElement sits on the same writer and holds children back until the attributes are out.
 * For reading, parseDocument drives a DocumentBuilder from the fast reader or the toolkit's, and a
 * sink gathers root and children.
 */
#include "znl/znlstream.h"

#include "znl/znlattributes.h"
#include "znl/znldocumentbuilder.h"
#include "znl/znlplainreader.h"

#include <QDomNamedNodeMap>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>

namespace Znl {

namespace {

// A null node, such as the sibling before a first child, does not count as text, so writeNode
// still puts line breaks and indentation at the edges of an element.
bool isTextLike(const QDomNode& node)
{
    return !node.isNull() && (node.isText() || node.isCDATASection());
}

// Works on single UTF-16 units. Half of a surrogate pair is no letter, so a name with a character
// above U+FFFF is refused.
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

// Longest text of a double from std::to_chars in its shortest form ("-2.2250738585072014e-308").
constexpr qsizetype MaxNumberLength = 32;

// Whole numbers and multiples of 1/256 below this size are written by putSimpleNumber.
constexpr double SimpleNumberLimit = 100000.0;
// Serves both as the number of binary fraction bits and as the number of decimal places, since
// n/256 has at most eight decimals (1/256 is 0.00390625). The factor 390625 is 5^8 and has to
// change together with it.
constexpr int SimpleFractionBits = 8;

// The number, when it is a multiple of 1/256 of magnitude below 100000 (whole coordinates, and
// those a view at a simple zoom factor gives), written in fixed notation with its exact decimal
// fraction: "12", "-3.125", "0.00390625". Such a decimal is the shortest that reads back as the
// value (a shorter one lies farther from it than a double's spacing there) and no longer than the
// scientific form, so it is what std::to_chars writes, without its general algorithm. Null for
// any other number.
char* putSimpleNumber(char* out, double value)
{
    if (!(std::fabs(value) < SimpleNumberLimit))
        return nullptr; // large, infinite or not a number
    // Multiplying by a power of two only shifts the exponent, so nothing is rounded here and the
    // comparison below is an exact test for multiples of 1/256. The magnitude stays below
    // 25,600,000, so the cast cannot overflow.
    const double scaled = value * double(1 << SimpleFractionBits);
    const auto units = static_cast<long long>(scaled);
    if (double(units) != scaled)
        return nullptr;
    if (std::signbit(value))
        *out++ = '-'; // "-0" too, as std::to_chars writes it
    // For 3.125 the magnitude is 800: 800 >> 8 gives the whole part 3, and the low eight bits give
    // 32. The whole part is at most 99999, five digits, so the eight characters offered to
    // to_chars are enough.
    const unsigned long long magnitude = static_cast<unsigned long long>(units < 0 ? -units : units);
    out = std::to_chars(out, out + 8, magnitude >> SimpleFractionBits).ptr;
    unsigned long long fraction = magnitude & ((1u << SimpleFractionBits) - 1);
    if (fraction != 0) {
        // fraction / 256 as eight decimal places: fraction * 5^8 / 10^8.
        fraction *= 390625u;
        char digits[SimpleFractionBits];
        // Filled from the right so that leading zeros are kept: 32 * 390625 is 12500000, while a
        // fraction of 1 gives 00390625.
        for (int i = SimpleFractionBits - 1; i >= 0; --i) {
            digits[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        // Drops trailing zeros, so 12500000 becomes "125" and the result is "3.125". The loop
        // needs no lower bound because a fraction other than zero has a digit other than zero.
        int length = SimpleFractionBits;
        while (digits[length - 1] == '0')
            --length;
        *out++ = '.';
        std::memcpy(out, digits, size_t(length));
        out += length;
    }
    return out;
}

// A number in the shortest decimal form that reads back as the same value ("12", "-0.5",
// "1e+20"), at `out`; returns the end. Documents hold hundreds of thousands of numbers, so this
// goes without the toolkit's locale-aware formatting.
char* putNumber(char* out, double value)
{
    if (char* end = putSimpleNumber(out, value))
        return end;
    // Writes at most MaxNumberLength characters, which is why callers reserve that much for each
    // number before they call.
    const std::to_chars_result result = std::to_chars(out, out + MaxNumberLength, value);
    if (result.ec == std::errc())
        return result.ptr;
    const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    const qsizetype n = qMin(text.size(), MaxNumberLength);
    std::memcpy(out, text.constData(), size_t(n));
    return out + n;
}

char* putAscii(char* out, QLatin1StringView text)
{
    std::memcpy(out, text.data(), size_t(text.size()));
    return out + text.size();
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

// The new bytes are uninitialised until the caller writes them. The pointer holds only until the
// buffer next changes, since growing may move it, so nothing else may be appended between room and
// its commit.
char* DocumentWriter::room(qsizetype n)
{
    const qsizetype size = m_text.size();
    // Grown by doubling: a save appends a few bytes at a time to a text of megabytes.
    if (size + n > m_text.capacity())
        m_text.reserve(qMax(size + n, 2 * m_text.capacity()));
    m_text.resize(size + n);
    return m_text.data() + size;
}

void DocumentWriter::commit(const char* end)
{
    // The end must point into the stretch that room returned last. Callers may therefore reserve
    // for the worst case, and the unused tail is dropped here.
    m_text.resize(end - m_text.constData());
}

void DocumentWriter::append(QLatin1StringView ascii)
{
    commit(putAscii(room(ascii.size()), ascii));
}

void DocumentWriter::append(char c)
{
    char* out = room(1);
    *out++ = c;
    commit(out);
}

void DocumentWriter::indent(int depth)
{
    const qsizetype n = qsizetype(depth) * Indentation;
    char* out = room(n);
    std::memset(out, ' ', size_t(n));
    commit(out + n);
}

void DocumentWriter::writeName(QStringView name)
{
    bool valid = !name.isEmpty() && isNameStart(name.at(0));
    for (qsizetype i = 1; valid && i < name.size(); ++i)
        valid = isNameChar(name.at(i));
    // A bad name is still written after the failure is recorded, so the callers need no error path
    // of their own.
    if (!valid)
        fail(QStringLiteral("not an XML name: ") + name.toString());
    writeEscaped(name, Escape::None);
}

// The text in UTF-8, in an attribute value or as text with what XML gives a meaning to written
// as references, in CDATA or a comment as it is. Checks the characters on the way.
void DocumentWriter::writeEscaped(QStringView text, Escape escape)
{
    const bool inAttribute = escape == Escape::Attribute;
    const char16_t* chars = text.utf16();
    const qsizetype n = text.size();
    // Room for a stretch at a time: at most six bytes per unit ("&quot;"; a character of two
    // units takes four), and a page's text may run to many megabytes.
    constexpr qsizetype Stretch = 16384;
    qsizetype stretchEnd = 0;
    char* out = nullptr;
    for (qsizetype i = 0; i < n; ++i) {
        // Tested with >= because a surrogate pair that begins on the last unit of a stretch moves
        // i one past its end. The pair's four bytes still fit in the six reserved for its first
        // unit.
        if (i >= stretchEnd) {
            if (out)
                commit(out);
            stretchEnd = qMin(n, i + Stretch);
            out = room(6 * (stretchEnd - i));
        }
        const char16_t c = chars[i];
        if (c < 0x80 && escape == Escape::None) {
            if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
                fail(QStringLiteral("a character XML cannot hold: U+%1").arg(int(c), 4, 16, QLatin1Char('0')));
            *out++ = char(c);
        } else if (c < 0x80) {
            // An apostrophe needs no reference, as attribute values are put between double quotes.
            switch (c) {
            case u'&': out = putAscii(out, QLatin1StringView("&amp;")); break;
            case u'<': out = putAscii(out, QLatin1StringView("&lt;")); break;
            case u'>':
                // Only "]]>" may not stand in text; a ">" anywhere else is written as it is.
                if (!inAttribute && i >= 2 && chars[i - 1] == u']' && chars[i - 2] == u']')
                    out = putAscii(out, QLatin1StringView("&gt;"));
                else
                    *out++ = '>';
                break;
            case u'\r': out = putAscii(out, QLatin1StringView("&#xd;")); break; // a parser would make it a line feed
            case u'"':
                if (inAttribute)
                    out = putAscii(out, QLatin1StringView("&quot;"));
                else
                    *out++ = '"';
                break;
            // A parser turns a literal line feed or tab in an attribute value into a space, so
            // both go out as references there. In element text they survive as they are.
            case u'\n':
                if (inAttribute)
                    out = putAscii(out, QLatin1StringView("&#xa;"));
                else
                    *out++ = '\n';
                break;
            case u'\t':
                if (inAttribute)
                    out = putAscii(out, QLatin1StringView("&#x9;"));
                else
                    *out++ = '\t';
                break;
            default:
                if (c < 0x20)
                    fail(QStringLiteral("a character XML cannot hold: U+%1").arg(int(c), 4, 16, QLatin1Char('0')));
                *out++ = char(c);
                break;
            }
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c)) {
            // The bound check comes first, so a high surrogate at the very end of the text is
            // reported and the unit after it is not read.
            if (i + 1 < n && QChar::isLowSurrogate(chars[i + 1])) {
                // For example 0xD83D 0xDE00 is U+1F600 and goes out as the bytes F0 9F 98 80.
                const char32_t code = QChar::surrogateToUcs4(c, chars[i + 1]);
                *out++ = char(0xF0 | (code >> 18));
                *out++ = char(0x80 | ((code >> 12) & 0x3F));
                *out++ = char(0x80 | ((code >> 6) & 0x3F));
                *out++ = char(0x80 | (code & 0x3F));
                ++i;
            } else {
                fail(QStringLiteral("an unpaired surrogate"));
            }
        } else if (QChar::isLowSurrogate(c)) {
            // The low half of a proper pair is skipped by the branch above, so one that arrives
            // here has no partner.
            fail(QStringLiteral("an unpaired surrogate"));
        } else {
            if (c == 0xFFFE || c == 0xFFFF)
                fail(QStringLiteral("a character XML cannot hold: U+%1").arg(int(c), 4, 16, QLatin1Char('0')));
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    // For an empty text no room was taken and out is still null, so there is nothing to commit.
    if (out)
        commit(out);
}

void DocumentWriter::writeAttribute(QStringView name, QStringView value)
{
    append(' ');
    writeName(name);
    append(QLatin1StringView("=\""));
    writeEscaped(value, Escape::Attribute);
    append('"');
}

void DocumentWriter::writeIntegerAttribute(QStringView name, int value)
{
    append(' ');
    writeName(name);
    // Two characters for the equals sign and opening quote, twelve for the digits and one for the
    // closing quote. The longest int, "-2147483648", takes eleven.
    char* out = room(2 + 12 + 1);
    *out++ = '=';
    *out++ = '"';
    out = std::to_chars(out, out + 12, value).ptr;
    *out++ = '"';
    commit(out);
}

void DocumentWriter::writeNumberAttribute(QStringView name, double value)
{
    append(' ');
    writeName(name);
    char* out = room(2 + MaxNumberLength + 1);
    *out++ = '=';
    *out++ = '"';
    out = putNumber(out, value);
    *out++ = '"';
    commit(out);
}

void DocumentWriter::writeCdata(QStringView data)
{
    // Nothing can be escaped inside a CDATA section, so this sequence would end it early. Text
    // that may hold it has to be split before it comes here.
    if (data.contains(u"]]>"))
        fail(QStringLiteral("\"]]>\" inside a CDATA section"));
    append(QLatin1StringView("<![CDATA["));
    writeEscaped(data, Escape::None);
    append(QLatin1StringView("]]>"));
}

void DocumentWriter::writePoints(const QPolygonF& points, int depth)
{
    const qsizetype indentation = qsizetype(depth) * Indentation;
    for (const QPointF& point : points) {
        // Reserves once for the whole line instead of once per piece, as strokes may have very
        // many points. The fixed pieces add up to 15 characters (6, 5 and 4), which the 16 covers.
        // A longer literal below needs a larger number here.
        char* out = room(indentation + 2 * MaxNumberLength + 16);
        std::memset(out, ' ', size_t(indentation));
        out += indentation;
        out = putAscii(out, QLatin1StringView("<p x=\""));
        out = putNumber(out, point.x());
        out = putAscii(out, QLatin1StringView("\" y=\""));
        out = putNumber(out, point.y());
        out = putAscii(out, QLatin1StringView("\"/>\n"));
        commit(out);
    }
}

void DocumentWriter::writeDocumentType(const QString& name)
{
    append(QLatin1StringView("<!DOCTYPE "));
    writeName(name);
    append(QLatin1StringView(">\n"));
}

// Leaves the tag unfinished: the caller adds ">" or "/>" depending on whether anything follows
// inside the element.
void DocumentWriter::startTag(const QDomElement& element)
{
    append('<');
    writeName(element.tagName());
    const QDomNamedNodeMap attributes = element.attributes();
    const int count = attributes.length();
    for (int i = 0; i < count; ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        writeAttribute(attribute.name(), attribute.value());
    }
}

void DocumentWriter::openElement(const QDomElement& element, int depth)
{
    indent(depth);
    startTag(element);
    append(QLatin1StringView(">\n"));
}

// Nothing tracks which elements are open, so the caller must pass the same name and depth as for
// the start tag.
void DocumentWriter::closeElement(const QString& name, int depth)
{
    indent(depth);
    append(QLatin1StringView("</"));
    writeName(name);
    append(QLatin1StringView(">\n"));
}

void DocumentWriter::writeComment(const QString& text, int depth)
{
    writeCommentOnly(text, depth);
    append('\n');
}

void DocumentWriter::writeCommentOnly(const QString& text, int depth)
{
    if (text.contains(QLatin1String("--")) || !isXmlText(text))
        fail(QStringLiteral("a comment XML cannot hold"));
    indent(depth);
    append(QLatin1StringView("<!--"));
    writeEscaped(text, Escape::None);
    // A comment may not end in "--->", so "a-" is written as "<!--a- -->". The added space becomes
    // part of the comment when it is read again.
    if (text.endsWith(u'-'))
        append(' ');
    append(QLatin1StringView("-->"));
}

// Calls itself once per level of nesting, so the stack used grows with the depth of the tree. As
// an example, an element a that holds only an element b takes three lines, with b indented, while
// an a that holds only text stays on one line.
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
            append(QLatin1StringView("/>"));
        } else {
            append('>');
            if (!isTextLike(first))
                append('\n');
            for (QDomNode child = first; !child.isNull(); child = child.nextSibling())
                writeNode(child, depth + 1);
            if (!isTextLike(element.lastChild()))
                indent(depth);
            append(QLatin1StringView("</"));
            writeName(element.tagName());
            append('>');
        }
        if (!isTextLike(node.nextSibling()))
            append('\n');
    } else if (node.isCDATASection()) {
        writeCdata(node.toCDATASection().data());
    } else if (node.isText()) {
        writeEscaped(node.toText().data(), Escape::Text);
    } else if (node.isComment()) {
        writeCommentOnly(node.toComment().data(), depth);
        if (!isTextLike(node.nextSibling()))
            append('\n');
    } else {
        fail(QStringLiteral("a node of a kind the format does not use"));
    }
}

// Children the element has in the DOM are not written; only the points go inside it.
void DocumentWriter::writeElementWithPoints(const QDomElement& element, const QPolygonF& points, int depth)
{
    indent(depth);
    startTag(element);
    if (points.isEmpty()) {
        append(QLatin1StringView("/>\n"));
        return;
    }
    append(QLatin1StringView(">\n"));
    writePoints(points, depth + 1);
    closeElement(element.tagName(), depth);
}

void DocumentWriter::writeTextElement(const QString& name, const QString& text, TextForm form, int depth)
{
    indent(depth);
    append('<');
    writeName(name);
    // Decided before the start tag is closed, because the encoded form is marked by an attribute.
    // No line break or indentation goes between the tags, where it would become part of the text.
    if (textNeedsEncoding(text, form)) {
        writeAttribute(encodingAttributeName(), encodingAttributeValue());
        append('>');
        writeEscaped(textEncoded(text), Escape::Text);
    } else {
        append('>');
        if (form == TextForm::TextNode) {
            writeEscaped(text, Escape::Text);
        } else {
            for (QStringView section : cdataSections(text))
                writeCdata(section);
        }
    }
    append(QLatin1StringView("</"));
    writeName(name);
    append(QLatin1StringView(">\n"));
}

// The start tag stays open after this. Attributes must follow directly, before open or finish
// writes its end.
void StreamedElement::start(const QString& name)
{
    m_name = name;
    m_writer.indent(m_depth);
    m_writer.append('<');
    m_writer.writeName(name);
}

void StreamedElement::attribute(QStringView name, QStringView value)
{
    m_writer.writeAttribute(name, value);
}

void StreamedElement::integerAttribute(QStringView name, int value)
{
    m_writer.writeIntegerAttribute(name, value);
}

void StreamedElement::numberAttribute(QStringView name, double value)
{
    m_writer.writeNumberAttribute(name, value);
}

// Kept rather than written, since attributes may still come and the start tag has to stay open for
// them.
void StreamedElement::textElement(const QString& name, const QString& text, TextForm form)
{
    m_texts.append({name, text, form});
}

void StreamedElement::points(const QPolygonF& points)
{
    // Several calls add up to one list of points, in the order of the calls.
    m_points += points;
}

// Writes nothing that textElement or points has kept; only finish does that.
void StreamedElement::open()
{
    m_writer.append(QLatin1StringView(">\n"));
}

void StreamedElement::finish()
{
    if (m_texts.isEmpty() && m_points.isEmpty()) {
        m_writer.append(QLatin1StringView("/>\n"));
        return;
    }
    m_writer.append(QLatin1StringView(">\n"));
    // The text children come before the points, whatever order the item gave them in.
    for (const TextChild& child : std::as_const(m_texts))
        m_writer.writeTextElement(child.name, child.text, child.form, m_depth + 1);
    m_writer.writePoints(m_points, m_depth + 1);
    m_writer.closeElement(m_name, m_depth);
}

// ---- reading -----------------------------------------------------------------------------------

namespace {

// Collects the whole document in the parse's own DOM document.
class WholeDocumentSink final : public ChildSink
{
public:
    // The sink only borrows the result, which has to outlive it.
    explicit WholeDocumentSink(ParsedDocument* parsed) : m_parsed(parsed) {}
    QDomDocument& document() override { return m_parsed->document; }
    void rootRead(const QDomElement& root) override { m_parsed->root = root; }
    bool childRead(ParsedDocument::Child&& child) override
    {
        m_parsed->children.append(std::move(child));
        return false;
    }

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
        // Reading without a refusal is not enough: a result without a root element counts as a
        // failure too.
        if (readPlainXml(bytes, builder) && !parsed->root.isNull())
            return true;
        *parsed = ParsedDocument();
        // Too much text is final, even for Automatic, and the toolkit's reader is not tried. The
        // flag is kept in the builder, so it is still there after the result has been cleared.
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
    // The second reading starts with an emptied result and a new builder. Had the fast reader
    // delivered three children before it gave up, they would otherwise stand in the list twice.
    WholeDocumentSink sink(parsed);
    DocumentBuilder builder(sink);
    ToolkitError error;
    if (!readWithToolkit(bytes, builder, &error)) {
        *parsed = ParsedDocument();
        parsed->textTooLarge = builder.textTooLarge();
        // When the builder stopped the reading because of the amount of text, that reason replaces
        // the reader's own message.
        parsed->error = parsed->textTooLarge ? QStringLiteral("text too large") : error.message;
        parsed->errorLine = error.line;
        parsed->errorColumn = error.column;
        return false;
    }
    return true;
}

} // namespace Znl

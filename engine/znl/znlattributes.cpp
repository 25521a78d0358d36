/*
 * Converts between C++ values and the text that a ZNL document holds in its attributes and
 * elements. Reading goes through Attributes, which finds the raw text in a ready list or in a DOM
 * element, after which the typed readings trim, convert and bound it; the free read functions wrap
 * an element in a temporary Attributes. Writing mirrors this: the typed writers turn a value into
 * calls on an ElementOutput, and their QDomElement overloads wrap the element in a
 * DomElementOutput first. Text content has its own pair, appendText and readText, which agree
 * through an encoding attribute on the element. Defaults apply to missing attributes, while text
 * that is present but unreadable mostly becomes 0 before any bounds are applied.
 */
#include "znl/znlattributes.h"

#include <QDomAttr>
#include <QDomDocument>
#include <QDomElement>
#include <QFontInfo>
#include <QGraphicsItem>
#include <QLocale>
#include <QStringList>
#include <QVarLengthArray>
#include <QtEndian>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <cstring>

namespace Znl {

namespace {

// Written by appendText and compared by readText. If either string changes, texts already stored
// in encoded form come back as their base64 letters.
const QString EncodingAttribute = QStringLiteral("encoding");
const QString Base64Utf16 = QStringLiteral("utf16le-base64");

// Narrower than QChar::isSpace, which also accepts characters such as the no-break space; those
// are ordinary text to XML.
bool isXmlWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Also true for an empty text, so needsEncoding rules that case out separately.
bool isWhiteSpaceOnly(const QString& text)
{
    for (QChar c : text) {
        if (!isXmlWhiteSpace(c))
            return false;
    }
    return true;
}

// Characters XML 1.0 allows: tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD
// and, as surrogate pairs, U+10000..U+10FFFF. Calls visit(index, length, allowed) per character.
template<typename Visit>
void scanXmlChars(const QString& text, Visit visit)
{
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        // A valid pair is visited once with length 2: an "a" followed by U+1F600 gives visit(0, 1,
        // true) and visit(1, 2, true).
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                visit(i, 2, true);
                ++i;
            } else {
                // Only the unpaired half is consumed, so the character after it is still judged on
                // its own.
                visit(i, 1, false);
            }
            continue;
        }
        // A low surrogate that gets here has no high one before it. It falls in the gap between
        // U+D7FF and U+E000 and is refused, as are U+FFFE and U+FFFF.
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
                             || (c >= 0xE000 && c <= 0xFFFD);
        visit(i, 1, allowed);
    }
}

bool needsEncoding(const QString& text, TextForm form)
{
    if (!isXmlText(text))
        return true;
    if (form == TextForm::Cdata)
        return text.contains(u'\r'); // parsers turn it into a line feed inside CDATA
    // An empty text needs no encoding: it reads back as empty whether or not its node survives.
    return !text.isEmpty() && isWhiteSpaceOnly(text); // parsers drop such text nodes
}

// Stores the UTF-16 units as they are, low byte first on every machine, so even an unpaired
// surrogate survives. "A" becomes the bytes 41 00 and then "QQA=".
QString encodeUtf16(const QString& text)
{
    QByteArray raw(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), raw.data() + 2 * i);
    return QString::fromLatin1(raw.toBase64());
}

QString decodeUtf16(const QString& encoded)
{
    // With its default options fromBase64 skips characters outside the alphabet, so line breaks
    // within the encoded text do no harm.
    const QByteArray raw = QByteArray::fromBase64(encoded.toLatin1());
    // An odd last byte is dropped: 5 bytes give 2 units. The loop below therefore never reads past
    // the end of raw.
    const qsizetype units = raw.size() / 2;
    QString text(units, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < units; ++i)
        out[i] = QChar(qFromLittleEndian<quint16>(raw.constData() + 2 * i));
    return text;
}

} // namespace

int parseInt(const QString& text)
{
    return parseInt(QStringView(text));
}

int parseInt(QStringView text)
{
    bool ok = false;
    // With base 10 given, "010" is 10 and "0x10" does not convert. A number too large for int
    // fails as well and so gives 0.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

double parseCoordinate(const QString& text)
{
    return parseCoordinate(QStringView(text));
}

namespace {

// The plain decimal forms that the writer produces ("12", "-3.125", "1e+20"), converted without
// the toolkit's locale machinery: a document holds hundreds of thousands of them. The result is
// the toolkit's for these forms (the correctly rounded double, then narrowed to float); false
// for any other text, which then takes the toolkit's own way.
bool parsePlainNumber(QStringView text, float* result)
{
    const qsizetype n = text.size();
    // Protects both the read of the first character below and the fixed buffer, which is filled at
    // the same indexes as the text.
    if (n == 0 || n > 64)
        return false;
    char buffer[64];
    qsizetype i = 0;
    // Copies a run of digits and advances the shared index i. False means there was no digit at
    // all, which is how forms such as ".5", "5." and "1e" are left to the toolkit.
    auto digits = [&]() {
        const qsizetype start = i;
        while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
            buffer[i] = char(text.at(i).unicode());
            ++i;
        }
        return i > start;
    };
    if (text.at(0) == u'-') {
        buffer[0] = '-';
        i = 1;
    }
    if (!digits())
        return false;
    if (i < n && text.at(i) == u'.') {
        buffer[i++] = '.';
        if (!digits())
            return false;
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        buffer[i++] = 'e';
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
            buffer[i] = char(text.at(i).unicode());
            ++i;
        }
        if (!digits())
            return false;
    }
    // Anything left over, as in "12px", means that the text is not a plain number.
    if (i != n)
        return false;
    double value = 0.0;
    // Takes no notice of the locale. A number beyond the range of double, such as "1e999", reports
    // an error and is left to the fallback in parseCoordinate.
    const std::from_chars_result parsed = std::from_chars(buffer, buffer + n, value);
    if (parsed.ec != std::errc() || parsed.ptr != buffer + n)
        return false;
    // Narrowed as the toolkit narrows: out of float range is no number.
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        *result = 0.0f;
    else
        *result = float(value);
    // True even when the value was set to 0 for leaving the float range ("1e39"): the text was
    // recognised, so the fallback is not tried.
    return true;
}

} // namespace

// Trims, tries the quick conversion, then the toolkit's, and bounds the result: " 12.5 " gives
// 12.5 and "5e8" gives 1e8. The value passes through float, so "0.1" comes back as the float
// nearest to 0.1, widened to double.
double parseCoordinate(QStringView text)
{
    text = text.trimmed();
    float value = 0.0f;
    if (!parsePlainNumber(text, &value)) {
        bool ok = false;
        value = text.toFloat(&ok);
        if (!ok)
            return 0.0;
    }
    // The toolkit accepts "nan" and "inf" as numbers. This has to come before qBound, which would
    // turn infinity into the limit and cannot order a NaN.
    if (!std::isfinite(value))
        return 0.0;
    return qBound(-CoordinateLimit, double(value), CoordinateLimit);
}

Attributes::Attributes(const QDomElement& element) : m_element(element) {}

// The flag, not the length of the list, selects the mode: an element without attributes gives an
// empty list, and look-ups must then find nothing rather than turn to the null m_element.
Attributes::Attributes(List list) : m_list(std::move(list)), m_listed(true) {}

// The stored value of the attribute, without a copy: a document's reader shares its strings
// between the elements it reads (and with its own thread), and a copy of each value looked up
// costs two atomic operations on a shared count.
const QString* Attributes::value(const QString& name) const
{
    if (!m_listed) {
        const QDomAttr attribute = m_element.attributeNode(name);
        if (attribute.isNull())
            return nullptr;
        // Kept in a member so that a pointer can be returned. The next look-up overwrites it, so a
        // caller must finish with one value before asking for another.
        m_lookedUp = attribute.value();
        return &m_lookedUp;
    }
    // From the end: of two attributes of one name, the element keeps the last.
    for (qsizetype i = m_list.size() - 1; i >= 0; --i) {
        if (m_list.at(i).first == name)
            return &m_list.at(i).second;
    }
    return nullptr;
}

const QString* Attributes::value(const QString& prefix, QLatin1StringView suffix) const
{
    if (!m_listed)
        return value(prefix + suffix);
    // Compares the two parts in place instead of joining them. The equal length makes the slice
    // valid and ensures that prefix and suffix fill the whole name: "b_" with "red" matches only a
    // name of 5 characters.
    const qsizetype size = prefix.size() + suffix.size();
    for (qsizetype i = m_list.size() - 1; i >= 0; --i) {
        const QString& name = m_list.at(i).first;
        if (name.size() == size && name.startsWith(prefix) && QStringView(name).sliced(prefix.size()) == suffix)
            return &m_list.at(i).second;
    }
    return nullptr;
}

// Leaves *value untouched when the attribute is missing, so the caller's own initial value stands.
// What it hands out is a copy, which later look-ups do not affect.
bool Attributes::find(const QString& name, QString* value) const
{
    // The parameter hides the member function of the same name, hence the explicit this.
    const QString* found = this->value(name);
    if (found)
        *value = *found;
    return found != nullptr;
}

bool Attributes::find(const QString& prefix, QLatin1StringView suffix, QString* value) const
{
    const QString* found = this->value(prefix, suffix);
    if (found)
        *value = *found;
    return found != nullptr;
}

// An attribute that is present but empty gives an empty string, not the default. The default is
// trimmed like a stored value.
QString Attributes::string(const QString& name, const QString& defaultValue) const
{
    const QString* found = value(name);
    return found ? found->trimmed() : defaultValue.trimmed();
}

// The default stands in only for a missing attribute; one that is present but unreadable, such as
// w="abc", gives 0.
int Attributes::integer(const QString& name, int defaultValue) const
{
    const QString* found = value(name);
    return found ? parseInt(QStringView(*found)) : defaultValue;
}

// The default is clamped too, so it cannot escape the range. The minimum must not exceed the
// maximum.
int Attributes::boundedInt(const QString& name, int defaultValue, int minimum, int maximum) const
{
    return qBound(minimum, integer(name, defaultValue), maximum);
}

double Attributes::coordinate(const QString& name, double defaultValue) const
{
    const QString* found = value(name);
    return found ? parseCoordinate(QStringView(*found)) : defaultValue;
}

// The comparison is case-sensitive, and a present value overrides the default: "Yes" gives false
// even where the default is true.
bool Attributes::yesNo(const QString& name, bool defaultValue) const
{
    const QString* found = value(name);
    return found ? QStringView(*found).trimmed() == QLatin1String("yes") : defaultValue;
}

// 300 becomes 255 and -5 becomes 0. The default is for a missing component only, so an unreadable
// alpha gives 0, fully transparent, and not 255.
int Attributes::boundedComponent(const QString& prefix, QLatin1StringView suffix, int defaultValue) const
{
    const QString* found = value(prefix, suffix);
    return qBound(0, found ? parseInt(QStringView(*found)) : defaultValue, 255);
}

QColor Attributes::color(const QString& prefix) const
{
    // QColor is invalid when a component lies outside 0..255, which the bounded components rule
    // out.
    return QColor(boundedComponent(prefix, QLatin1StringView("red"), 0),
                  boundedComponent(prefix, QLatin1StringView("green"), 0),
                  boundedComponent(prefix, QLatin1StringView("blue"), 0),
                  boundedComponent(prefix, QLatin1StringView("alpha"), 255));
}

QPointF Attributes::position() const
{
    return QPointF(coordinate(QStringLiteral("pos_x")), coordinate(QStringLiteral("pos_y")));
}

bool Attributes::antialiasing() const
{
    // A missing attribute means on, but text that does not convert reads as 0 and means off.
    return integer(QStringLiteral("antialias"), 1) != 0;
}

QPen Attributes::pen(const QString& colorPrefix, bool withStyle) const
{
    QPen pen(color(colorPrefix));
    pen.setWidth(boundedInt(QStringLiteral("w"), 0, 0, MaxPenWidth));
    Qt::PenStyle style = Qt::SolidLine;
    if (withStyle) {
        const int number = integer(QStringLiteral("pen_style"), int(Qt::SolidLine));
        // Checked before the cast, so a number such as 9 keeps the solid line. The custom dash
        // style lies just past the upper end and is refused as well: it needs a dash pattern,
        // which is not read here.
        if (number >= int(Qt::NoPen) && number <= int(Qt::DashDotDotLine))
            style = Qt::PenStyle(number);
    }
    pen.setStyle(style);
    return pen;
}

int Attributes::fontSize(const QString& name, int defaultSize) const
{
    const int size = integer(name, defaultSize);
    // Out of range means the default, not the nearest bound: 5000 with a default of 10 gives 10.
    // Unreadable text arrives as 0 and takes the same way. The default itself is not checked.
    return (size >= MinFontSize && size <= MaxFontSize) ? size : defaultSize;
}

QFont Attributes::font(const QString& familyName, const QString& sizeName, const QString& defaultFamily,
                       int defaultSize) const
{
    // The toolkit's constructor would cut the family at its first comma.
    QFont font(QString(), fontSize(sizeName, defaultSize));
    setFontFamily(font, string(familyName, defaultFamily));
    return font;
}

// The whole name stays first in the list because QFont::family returns the first entry, and that
// is what writeFont stores. The name Fam, "Other" gives three entries: the whole name, then Fam,
// then Other.
void setFontFamily(QFont& font, const QString& family)
{
    // The families the toolkit would take the name for: its parts between commas, each without
    // surrounding blanks and quotes.
    QStringList families{ family };
    for (QStringView part : QStringView(family).split(QLatin1Char(','))) {
        part = part.trimmed();
        // The length test keeps a single quote character from counting as both the opening and the
        // closing one.
        if (part.size() >= 2
            && ((part.startsWith(u'"') && part.endsWith(u'"')) || (part.startsWith(u'\'') && part.endsWith(u'\''))))
            part = part.mid(1, part.size() - 2);
        // A name without commas or quotes is its own only part, so this check keeps it from being
        // listed twice.
        if (!part.isEmpty() && !families.contains(part))
            families.append(part.toString());
    }
    // The list was started with the name itself, so an empty name would otherwise leave one empty
    // entry in it.
    if (family.isEmpty())
        families.clear();
    font.setFamilies(families);
}

// From here to readFont the functions build an Attributes for a single look-up and return the
// result by value, so nothing refers to the temporary afterwards.
QString readString(const QDomElement& element, const QString& name, const QString& defaultValue)
{
    return Attributes(element).string(name, defaultValue);
}

int readInt(const QDomElement& element, const QString& name, int defaultValue)
{
    return Attributes(element).integer(name, defaultValue);
}

int readBoundedInt(const QDomElement& element, const QString& name, int defaultValue, int minimum,
                   int maximum)
{
    return Attributes(element).boundedInt(name, defaultValue, minimum, maximum);
}

double readCoordinate(const QDomElement& element, const QString& name, double defaultValue)
{
    return Attributes(element).coordinate(name, defaultValue);
}

bool readYesNo(const QDomElement& element, const QString& name, bool defaultValue)
{
    return Attributes(element).yesNo(name, defaultValue);
}

QColor readColor(const QDomElement& element, const QString& prefix)
{
    return Attributes(element).color(prefix);
}

QPointF readPosition(const QDomElement& element)
{
    return Attributes(element).position();
}

bool readAntialiasing(const QDomElement& element)
{
    return Attributes(element).antialiasing();
}

QPen readPen(const QDomElement& element, const QString& colorPrefix, bool withStyle)
{
    return Attributes(element).pen(colorPrefix, withStyle);
}

int readFontSize(const QDomElement& element, const QString& name, int defaultSize)
{
    return Attributes(element).fontSize(name, defaultSize);
}

QFont readFont(const QDomElement& element, const QString& familyName, const QString& sizeName,
               const QString& defaultFamily, int defaultSize)
{
    return Attributes(element).font(familyName, sizeName, defaultFamily, defaultSize);
}

QString readText(const QDomElement& element)
{
    return readText(element, Attributes(element));
}

// The attributes are passed separately because the element may no longer carry them itself; only
// its text content is taken from it.
QString readText(const QDomElement& element, const Attributes& attributes)
{
    QString encoding;
    // The match is exact and untrimmed; an element with any other encoding value is read as plain
    // text.
    if (attributes.find(EncodingAttribute, &encoding) && encoding == Base64Utf16)
        return decodeUtf16(element.text());
    // Joins the text of all child nodes, which is what puts a text split over several CDATA
    // sections back together.
    return element.text();
}

QString readChildText(const QDomElement& parent, const QString& childName)
{
    const QDomElement child = parent.firstChildElement(childName);
    // A missing child and a child with empty text look the same to the caller.
    return child.isNull() ? QString() : readText(child);
}

namespace {

// An attribute name made of a prefix and a suffix ("b_" and "red"), without allocating.
class JoinedName
{
public:
    JoinedName(QStringView prefix, QLatin1StringView suffix)
    {
        m_chars.reserve(prefix.size() + suffix.size());
        m_chars.append(prefix.data(), prefix.size());
        for (char c : suffix)
            m_chars.append(QLatin1Char(c));
    }
    // The view points into this object and must not outlive it. A temporary passed as an argument,
    // as in writeColor, lives until that call has returned.
    operator QStringView() const { return QStringView(m_chars.constData(), m_chars.size()); }

private:
    // 32 characters fit without allocation, ample for a name like "b_alpha"; a longer one moves to
    // the heap and still comes out right.
    QVarLengthArray<QChar, 32> m_chars;
};

} // namespace

// QDom objects are handles to shared nodes, so the copies kept here still write into the caller's
// tree.
DomElementOutput::DomElementOutput(QDomDocument& document, QDomElement& parent)
    : m_document(document), m_parent(parent)
{
}

// m_parent stays null in this form, so an element made by start would have no parent to join.
DomElementOutput::DomElementOutput(QDomElement& element)
    : m_document(element.ownerDocument()), m_element(element)
{
}

void DomElementOutput::start(const QString& name)
{
    // From here on the attribute, text and point calls go to the new element; before that, in this
    // form, m_element is null.
    m_element = m_document.createElement(name);
    m_parent.appendChild(m_element);
}

void DomElementOutput::attribute(QStringView name, QStringView value)
{
    m_element.setAttribute(name.toString(), value.toString());
}

void DomElementOutput::integerAttribute(QStringView name, int value)
{
    m_element.setAttribute(name.toString(), value);
}

// 0.1 is written as "0.1", not "0.10000000000000001". QString::number ignores the locale, so the
// decimal separator is always a point, as the reading side expects.
void DomElementOutput::numberAttribute(QStringView name, double value)
{
    // The shortest digits that read back as the same double: exact, and no longer than needed
    // (the toolkit's own double setter always writes 17 significant digits).
    m_element.setAttribute(name.toString(), QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void DomElementOutput::textElement(const QString& name, const QString& text, TextForm form)
{
    // m_element stays the current element, so attributes written after this still go to it and not
    // to the new child.
    appendTextElement(m_document, m_element, name, text, form);
}

void DomElementOutput::points(const QPolygonF& points)
{
    const QString x = QStringLiteral("x");
    const QString y = QStringLiteral("y");
    for (const QPointF& point : points) {
        QDomElement p = m_document.createElement(QStringLiteral("p"));
        // Wraps the same node as p, so the coordinates get the same number format as every other
        // coordinate and are present on p when it is appended.
        DomElementOutput out(p);
        out.numberAttribute(x, point.x());
        out.numberAttribute(y, point.y());
        m_element.appendChild(p);
    }
}

// The filtering happens here because attribute takes its value as given: "a", a form feed and "b"
// are stored as "ab". The loss is silent, so a text that must come back exactly belongs in a text
// element.
void writeString(ElementOutput& out, const QString& name, const QString& value)
{
    out.attribute(name, xmlSafeText(value));
}

void writeInt(ElementOutput& out, const QString& name, int value)
{
    out.integerAttribute(name, value);
}

void writeCoordinate(ElementOutput& out, const QString& name, double value)
{
    out.numberAttribute(name, value);
}

void writeYesNo(ElementOutput& out, const QString& name, bool value)
{
    out.attribute(name, value ? u"yes" : u"no");
}

void writeColor(ElementOutput& out, const QString& prefix, const QColor& color)
{
    // The names must match those that Attributes::color puts together from the same prefix.
    out.integerAttribute(JoinedName(prefix, QLatin1StringView("red")), color.red());
    out.integerAttribute(JoinedName(prefix, QLatin1StringView("green")), color.green());
    out.integerAttribute(JoinedName(prefix, QLatin1StringView("blue")), color.blue());
    out.integerAttribute(JoinedName(prefix, QLatin1StringView("alpha")), color.alpha());
}

void writePosition(ElementOutput& out, const QPointF& position)
{
    out.numberAttribute(u"pos_x", position.x());
    out.numberAttribute(u"pos_y", position.y());
}

void writeAntialiasing(ElementOutput& out, bool on)
{
    out.integerAttribute(u"antialias", on ? 1 : 0);
}

// withStyle and the colour prefix have to agree with those used for reading; a style that was not
// written reads back as a solid line.
void writePen(ElementOutput& out, const QPen& pen, const QString& colorPrefix, bool withStyle)
{
    // The integer width: the format holds whole numbers only, and the reader bounds them to
    // MaxPenWidth.
    out.integerAttribute(u"w", pen.width());
    if (withStyle)
        out.integerAttribute(u"pen_style", int(pen.style()));
    writeColor(out, colorPrefix, pen.color());
}

int fontPointSize(const QFont& font)
{
    // pointSize is -1 for a font whose size was set in pixels. QFontInfo then supplies the point
    // size of the font actually matched on this system.
    if (font.pointSize() > 0)
        return font.pointSize();
    return QFontInfo(font).pointSize();
}

void writeFont(ElementOutput& out, const QString& familyName, const QString& sizeName, const QFont& font)
{
    // Gives the first family only, which after setFontFamily is the complete name as read, commas
    // included.
    writeString(out, familyName, font.family());
    out.integerAttribute(sizeName, fontPointSize(font));
}

// This and the following overloads share one pattern: the wrapper refers to the caller's own node,
// and passing it selects the ElementOutput version, so the format is defined in one place and the
// call does not recurse.
void writeString(QDomElement& element, const QString& name, const QString& value)
{
    DomElementOutput out(element);
    writeString(out, name, value);
}

void writeInt(QDomElement& element, const QString& name, int value)
{
    DomElementOutput out(element);
    writeInt(out, name, value);
}

void writeCoordinate(QDomElement& element, const QString& name, double value)
{
    DomElementOutput out(element);
    writeCoordinate(out, name, value);
}

void writeYesNo(QDomElement& element, const QString& name, bool value)
{
    DomElementOutput out(element);
    writeYesNo(out, name, value);
}

void writeColor(QDomElement& element, const QString& prefix, const QColor& color)
{
    DomElementOutput out(element);
    writeColor(out, prefix, color);
}

void writePosition(QDomElement& element, const QPointF& position)
{
    DomElementOutput out(element);
    writePosition(out, position);
}

void writeAntialiasing(QDomElement& element, bool on)
{
    DomElementOutput out(element);
    writeAntialiasing(out, on);
}

void writePen(QDomElement& element, const QPen& pen, const QString& colorPrefix, bool withStyle)
{
    DomElementOutput out(element);
    writePen(out, pen, colorPrefix, withStyle);
}

void writeFont(QDomElement& element, const QString& familyName, const QString& sizeName,
               const QFont& font)
{
    DomElementOutput out(element);
    writeFont(out, familyName, sizeName, font);
}

bool textNeedsEncoding(const QString& text, TextForm form)
{
    return needsEncoding(text, form);
}

QString textEncoded(const QString& text)
{
    return encodeUtf16(text);
}

// Hands out the same constant that appendText and readText use, so writers that build no nodes
// stay in step with them.
QString encodingAttributeName()
{
    return EncodingAttribute;
}

QString encodingAttributeValue()
{
    return Base64Utf16;
}

// For "a]]>b" the match is at 1: the first section is "a]]", start moves to 3 and the rest is
// ">b". The views point into the text, which must outlive them.
QList<QStringView> cdataSections(QStringView text)
{
    // "]]>" would close the section: end it after "]]" and go on with ">" in the next one.
    QList<QStringView> sections;
    qsizetype start = 0;
    // The search resumes from the last match, not from start, which is enough because matches
    // cannot overlap. In "]]>]]>" they are at 0 and 3, giving "]]", ">]]" and ">".
    for (qsizetype at = text.indexOf(u"]]>"); at >= 0; at = text.indexOf(u"]]>", at + 1)) {
        sections.append(text.sliced(start, at + 2 - start));
        start = at + 2;
    }
    // Added unconditionally, so an empty text still gives one, empty, section.
    sections.append(text.sliced(start));
    return sections;
}

void appendText(QDomDocument& document, QDomElement& element, const QString& text, TextForm form)
{
    // Decided before anything is added, since the encoded form replaces both others. Base64
    // letters are legal XML and contain no white space, so a plain text node carries them whatever
    // form was asked for.
    if (needsEncoding(text, form)) {
        element.setAttribute(EncodingAttribute, Base64Utf16);
        element.appendChild(document.createTextNode(encodeUtf16(text)));
        return;
    }
    if (form == TextForm::TextNode) {
        element.appendChild(document.createTextNode(text));
        return;
    }
    for (QStringView section : cdataSections(text))
        element.appendChild(document.createCDATASection(section.toString()));
}

QDomElement appendTextElement(QDomDocument& document, QDomElement& parent, const QString& name,
                              const QString& text, TextForm form)
{
    QDomElement child = document.createElement(name);
    appendText(document, child, text, form);
    parent.appendChild(child);
    // The returned handle refers to the node now in the tree, so a caller can go on adding
    // attributes to it.
    return child;
}

bool isXmlText(const QString& text)
{
    bool clean = true;
    scanXmlChars(text, [&clean](int, int, bool allowed) { clean = clean && allowed; });
    return clean;
}

// Text that is already legal, the usual case, is returned as it is without being rebuilt.
QString xmlSafeText(const QString& text)
{
    if (isXmlText(text))
        return text;
    QString result;
    result.reserve(text.size());
    // Copies by the length reported, so a surrogate pair is kept as a whole while an unpaired half
    // is left out.
    scanXmlChars(text, [&](int index, int length, bool allowed) {
        if (allowed)
            result.append(text.mid(index, length));
    });
    return result;
}

Scale itemScale(const QGraphicsItem& item)
{
    // Includes the transforms of parent items. Only the two diagonal factors are taken, so a shift
    // of position has no influence on the result.
    const QTransform transform = item.sceneTransform();
    return Scale{ transform.m11(), transform.m22() };
}

} // namespace Znl

#ifndef QUIBBET_ZNLATTRIBUTES_H
#define QUIBBET_ZNLATTRIBUTES_H

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringView>

#include <utility>

class QGraphicsItem;

// The value encodings shared by every element of a ZNL document: numbers, colours, pens, fonts,
// yes/no flags and text content. Every annotation element and the document envelope read and
// write their attributes through these helpers, so a value is always written in a form that
// reads back, and a damaged or hostile file never feeds the items absurd values.
//
// Reading: an attribute is looked up by name (a missing one gives the default), stripped of
// surrounding white space and converted; text that does not convert gives 0.
namespace Znl {

// Bounds applied while reading. Coordinates beyond the limit, and non-finite ones, are not
// something any page holds; they would only overflow the geometry computations.
constexpr double CoordinateLimit = 1.0e8;
constexpr int MaxPenWidth = 1000;
constexpr int MinFontSize = 1;
constexpr int MaxFontSize = 1000;
// Points of one freehand stroke taken from a file; further points are ignored.
constexpr int MaxStrokePoints = 100000;

// ---- conversions of attribute text ----

// Decimal integer (base 10); anything else gives 0.
int parseInt(const QString& text);
int parseInt(QStringView text);
// Single-precision number as the format stores coordinates; text that does not convert, "nan",
// "inf" and numbers out of float range give 0; the result is clamped to +-CoordinateLimit.
double parseCoordinate(const QString& text);
double parseCoordinate(QStringView text);

// ---- reading ----

// The attributes of one element, for reading many of them: either as the reader of a document
// took them, all in one pass (a list of names and values), or looked up in the element one by
// one. The typed readings below are the ones of the free functions further down, which use it.
class Attributes
{
public:
    // Names and values in document order.
    using List = QList<std::pair<QString, QString>>;

    explicit Attributes(const QDomElement& element);
    explicit Attributes(List list);

    // The raw value of the attribute of that name (prefix + suffix), false when there is none.
    bool find(const QString& name, QString* value) const;
    bool find(const QString& prefix, QLatin1StringView suffix, QString* value) const;

    QString string(const QString& name, const QString& defaultValue) const;
    int integer(const QString& name, int defaultValue) const;
    int boundedInt(const QString& name, int defaultValue, int minimum, int maximum) const;
    double coordinate(const QString& name, double defaultValue = 0.0) const;
    bool yesNo(const QString& name, bool defaultValue) const;
    QColor color(const QString& prefix) const;
    QPointF position() const;
    bool antialiasing() const;
    QPen pen(const QString& colorPrefix, bool withStyle) const;
    int fontSize(const QString& name, int defaultSize) const;
    QFont font(const QString& familyName, const QString& sizeName, const QString& defaultFamily,
               int defaultSize) const;

private:
    int boundedComponent(const QString& prefix, QLatin1StringView suffix, int defaultValue) const;
    // The value of that name, null when there is none; valid until the next look-up.
    const QString* value(const QString& name) const;
    const QString* value(const QString& prefix, QLatin1StringView suffix) const;

    mutable QDomElement m_element; // looked up in when there is no list
    mutable QString m_lookedUp;    // the value last looked up in the element
    List m_list;
    bool m_listed = false;
};

QString readString(const QDomElement& element, const QString& name, const QString& defaultValue);
int readInt(const QDomElement& element, const QString& name, int defaultValue);
// As readInt, clamped to [minimum, maximum].
int readBoundedInt(const QDomElement& element, const QString& name, int defaultValue, int minimum,
                   int maximum);
double readCoordinate(const QDomElement& element, const QString& name, double defaultValue = 0.0);
// "yes" (exactly, after stripping) is true, anything else false.
bool readYesNo(const QDomElement& element, const QString& name, bool defaultValue);
// The four components prefix + "red", "green", "blue" and "alpha" (defaults 0, 0, 0, 255), each
// clamped to 0..255.
QColor readColor(const QDomElement& element, const QString& prefix);
// "pos_x" and "pos_y".
QPointF readPosition(const QDomElement& element);
// "antialias": any number but 0 is on; default on.
bool readAntialiasing(const QDomElement& element);
// A pen: width "w" (default 0, clamped to 0..MaxPenWidth), the colour of readColor with the given
// prefix and, with withStyle, the style "pen_style" (default 1; a number that is no pen style of
// the toolkit gives a solid line). Without withStyle the pen is solid. Cap and join are the
// toolkit's defaults: the format stores nothing else.
QPen readPen(const QDomElement& element, const QString& colorPrefix, bool withStyle);
// A font of the given family (as setFontFamily gives it) and point size (default weight, not
// italic). A size outside MinFontSize..MaxFontSize gives the default size.
QFont readFont(const QDomElement& element, const QString& familyName, const QString& sizeName,
               const QString& defaultFamily, int defaultSize);
// The point size alone, with the same bounds as readFont.
int readFontSize(const QDomElement& element, const QString& name, int defaultSize);
// Gives the font the family a file names. The name is kept whole, commas included, so it is
// written back as it was read. A name with commas or quotes is then tried part by part, as the
// toolkit takes a list of families ("Fam, Other" shows "Fam" when no family has the whole
// name), so a file that lists families shows what it always showed.
void setFontFamily(QFont& font, const QString& family);

// The text written by appendText (either form), or the plain text of an element from elsewhere.
QString readText(const QDomElement& element);
// The same for an element whose own attributes were read apart from it (a child of the root of
// a parsed document).
QString readText(const QDomElement& element, const Attributes& attributes);
// readText of the first child element of that name; no such child gives an empty text.
QString readChildText(const QDomElement& parent, const QString& childName);

// ---- writing ----

// How a text is held inside its element.
enum class TextForm {
    Cdata,    // CDATA sections
    TextNode  // an ordinary (escaped) text node
};

// Where an item writes its element: the element's name, then its attributes and what it holds,
// in the order the item gives them. DomElementOutput builds a DOM element; the file layer's
// StreamedElement (znlstream.h) writes the element straight into a document's text without
// building any node, which for a page of many thousands of annotations is most of the cost of a
// save. The typed writers below (writeString, writeColor, ...) make the values.
class ElementOutput
{
public:
    virtual ~ElementOutput() = default;
    // The element's name; called once, before anything else.
    virtual void start(const QString& name) = 0;
    // An attribute with the value as given.
    virtual void attribute(QStringView name, QStringView value) = 0;
    virtual void integerAttribute(QStringView name, int value) = 0;
    // A double in the shortest form that reads back as the same value.
    virtual void numberAttribute(QStringView name, double value) = 0;
    // A child element of that name holding the text, stored as appendTextElement stores it.
    virtual void textElement(const QString& name, const QString& text, TextForm form) = 0;
    // A stroke's points: one "p" child per point, carrying the point's "x" and "y".
    virtual void points(const QPolygonF& points) = 0;
};

// An ElementOutput into the DOM.
class DomElementOutput final : public ElementOutput
{
public:
    // start creates the element and appends it to the parent.
    DomElementOutput(QDomDocument& document, QDomElement& parent);
    // Writes into an element that exists already: start is then not called.
    explicit DomElementOutput(QDomElement& element);

    QDomElement element() const { return m_element; }

    void start(const QString& name) override;
    void attribute(QStringView name, QStringView value) override;
    void integerAttribute(QStringView name, int value) override;
    void numberAttribute(QStringView name, double value) override;
    void textElement(const QString& name, const QString& text, TextForm form) override;
    void points(const QPolygonF& points) override;

private:
    QDomDocument m_document;
    QDomElement m_parent;
    QDomElement m_element;
};

// A text attribute. Characters that XML 1.0 cannot hold at all (control characters such as
// NUL or form feed, unpaired surrogates) are dropped, so the file always parses again.
void writeString(ElementOutput& out, const QString& name, const QString& value);
void writeInt(ElementOutput& out, const QString& name, int value);
// A double in the shortest form that reads back as the same value ("0.1", "12", "1e+20").
void writeCoordinate(ElementOutput& out, const QString& name, double value);
void writeYesNo(ElementOutput& out, const QString& name, bool value);
void writeColor(ElementOutput& out, const QString& prefix, const QColor& color);
void writePosition(ElementOutput& out, const QPointF& position);
void writeAntialiasing(ElementOutput& out, bool on);
void writePen(ElementOutput& out, const QPen& pen, const QString& colorPrefix, bool withStyle);
void writeFont(ElementOutput& out, const QString& familyName, const QString& sizeName, const QFont& font);

// The same into a DOM element.
void writeString(QDomElement& element, const QString& name, const QString& value);
void writeInt(QDomElement& element, const QString& name, int value);
void writeCoordinate(QDomElement& element, const QString& name, double value);
void writeYesNo(QDomElement& element, const QString& name, bool value);
void writeColor(QDomElement& element, const QString& prefix, const QColor& color);
void writePosition(QDomElement& element, const QPointF& position);
void writeAntialiasing(QDomElement& element, bool on);
void writePen(QDomElement& element, const QPen& pen, const QString& colorPrefix, bool withStyle);
void writeFont(QDomElement& element, const QString& familyName, const QString& sizeName,
               const QFont& font);
// The point size of a font as the format stores it (a font set in pixels gives its nearest
// point size).
int fontPointSize(const QFont& font);

// Appends the text to the element so that readText gives it back unchanged. Normally this is one
// CDATA section or one text node. A text holding "]]>" is split over several CDATA sections
// (readers that take the element's text join them again). A text that neither form can carry
// exactly (characters XML cannot hold, a carriage return inside CDATA, a text node of white
// space alone, which parsers drop) is stored base64-encoded with the attribute
// encoding="utf16le-base64".
void appendText(QDomDocument& document, QDomElement& element, const QString& text, TextForm form);
// Creates a child element of that name holding the text, and appends it to the parent.
QDomElement appendTextElement(QDomDocument& document, QDomElement& parent, const QString& name,
                              const QString& text, TextForm form);

// The pieces of appendText for writers that do not build DOM nodes. A text that needs encoding
// goes into a single text node as textEncoded gives it, with the attribute of that name and
// value; any other is written as it is, in CDATA sections split by cdataSections.
bool textNeedsEncoding(const QString& text, TextForm form);
QString textEncoded(const QString& text);
QString encodingAttributeName();
QString encodingAttributeValue();
// The CDATA sections that carry the text: cut after each "]]" of a "]]>".
QList<QStringView> cdataSections(QStringView text);

// True when every character of the text may appear in an XML 1.0 document.
bool isXmlText(const QString& text);
// The text without the characters that XML 1.0 cannot hold.
QString xmlSafeText(const QString& text);

// The factors by which an item's coordinates are multiplied when written: the scale of its scene
// transform (m11 for x and widths, m22 for y and heights). Items are never scaled, so both are 1.
struct Scale
{
    double x = 1.0;
    double y = 1.0;
};
Scale itemScale(const QGraphicsItem& item);

} // namespace Znl

#endif

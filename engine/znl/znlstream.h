#ifndef QUIBBET_ZNLSTREAM_H
#define QUIBBET_ZNLSTREAM_H

#include "znl/znlattributes.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <QStringView>

#include <utility>

// Turning a ZNL document into text and back, fast enough for pages with many thousands of
// annotations. Writing builds no DOM: the items write their elements through a StreamedElement
// straight into the text. Reading keeps each annotation's element as a small DOM element with
// its attributes in a list beside it, and a stroke's points as a polygon.
namespace Znl {

// Writes XML the way a ZNL file is laid out: a document type line, then the elements with two
// spaces of indentation per level, text and CDATA kept inline with their element. The text is
// built as UTF-8. Every name, value and text is checked as it is written: something XML cannot
// hold (a control character, "]]>" inside a CDATA section, "--" inside a comment, a bad name)
// makes the writer fail rather than produce a file that could not be read back.
class DocumentWriter
{
public:
    static constexpr int Indentation = 2;

    void writeDocumentType(const QString& name);
    // The element's start tag with its attributes, on a line of its own; its children follow.
    void openElement(const QDomElement& element, int depth);
    void closeElement(const QString& name, int depth);
    // A node with everything below it.
    void writeNode(const QDomNode& node, int depth);
    // The element (without children of its own) with one "p" child per point, carrying the
    // point's "x" and "y".
    void writeElementWithPoints(const QDomElement& element, const QPolygonF& points, int depth);
    // A comment on a line of its own.
    void writeComment(const QString& text, int depth);
    // An element holding the text on a line of its own, as appendTextElement stores it.
    void writeTextElement(const QString& name, const QString& text, TextForm form, int depth);

    bool ok() const { return m_ok; }
    // What went wrong first, for the log.
    QString error() const { return m_error; }
    QByteArray toUtf8() const { return m_text; }

private:
    friend class StreamedElement;

    // Room for n more bytes at the end: returns where they go; commit gives back the end of
    // what was written there.
    char* room(qsizetype n);
    void commit(const char* end);
    void append(QLatin1StringView ascii);
    void append(char c);
    void indent(int depth);
    void startTag(const QDomElement& element);
    void writeName(QStringView name);
    enum class Escape { Attribute, Text, None };
    void writeEscaped(QStringView text, Escape escape);
    void writeAttribute(QStringView name, QStringView value);
    void writeIntegerAttribute(QStringView name, int value);
    void writeNumberAttribute(QStringView name, double value);
    void writeCdata(QStringView data);
    void writeCommentOnly(const QString& text, int depth);
    void writePoints(const QPolygonF& points, int depth);
    void fail(const QString& why);

    QByteArray m_text;
    bool m_ok = true;
    QString m_error;
};

// An element written into a DocumentWriter as an item gives it through ElementOutput: the start
// tag and the attributes go out as they come, the text children and points wait for finish.
class StreamedElement final : public ElementOutput
{
public:
    StreamedElement(DocumentWriter& writer, int depth) : m_writer(writer), m_depth(depth) {}

    // Whether start has been called.
    bool started() const { return !m_name.isNull(); }
    // Ends the start tag: the children follow, written by the caller, and the writer's
    // closeElement ends the element.
    void open();
    // Writes the text children and the points and ends the element (as an empty-element tag when
    // there are none).
    void finish();

    void start(const QString& name) override;
    void attribute(QStringView name, QStringView value) override;
    void integerAttribute(QStringView name, int value) override;
    void numberAttribute(QStringView name, double value) override;
    void textElement(const QString& name, const QString& text, TextForm form) override;
    void points(const QPolygonF& points) override;

private:
    struct TextChild
    {
        QString name;
        QString text;
        TextForm form;
    };

    DocumentWriter& m_writer;
    const int m_depth;
    QString m_name;
    QList<TextChild> m_texts;
    QPolygonF m_points;
};

// A ZNL file parsed in one pass: the root element with its attributes (no children) and the
// root's children in document order. Children that are no elements (comments, text) are kept
// as null entries: they count for the reader's progress. The children are elements of their own
// in the parse's document, not attached to the root.
struct ParsedDocument
{
    struct Child
    {
        // Null for a node that is no element. The element carries its name and everything below
        // it (with their attributes), but not its own attributes: those are in the list.
        QDomElement element;
        bool isStroke = false; // "pen_line" or "marker_line": the points are below
        QPolygonF points;      // a stroke's "p" children, in order
        // The element's attributes as they were read, all in one pass and in document order;
        // read them through Znl::Attributes.
        QList<std::pair<QString, QString>> attributes;
    };

    QDomDocument document;
    QDomElement root;
    QList<Child> children;
    QString error; // why the text is no well-formed XML; empty when it is
    bool textTooLarge = false; // the reading stopped at more text than a page can show
    int errorLine = 0;
    int errorColumn = 0;
};

// Elements nested deeper than this below a child of the root are checked for well-formedness
// but not kept: nothing of the format lies that deep, and a hostile file of a million nested
// elements must not become a million nested DOM nodes.
constexpr int MaxKeptDepth = 32;

// Which XML reader parses a document. Automatic tries the fast reader for the plain XML that ZNL
// files are made of and, should the file hold anything outside that subset, reads it again with
// the toolkit's full reader. The other two are for comparing the readers.
enum class XmlReaderChoice {
    Automatic,
    Plain,  // the fast reader alone: fails for anything outside its subset
    Toolkit // the toolkit's reader alone
};

// Parses the bytes (UTF-8 unless a declaration or byte-order mark says otherwise). False, with
// the error set, when they are no well-formed XML document.
bool parseDocument(const QByteArray& bytes, ParsedDocument* parsed,
                   XmlReaderChoice choice = XmlReaderChoice::Automatic);

} // namespace Znl

#endif

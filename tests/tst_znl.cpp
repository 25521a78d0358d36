// ZNL documents: a page with its annotations saved and loaded again, the envelope's fallbacks
// and messages, stacking order, texts XML cannot hold as they are, and saves that never
// damage the old file.
#include "annotations/activeelement.h"
#include "annotations/bracketann.h"
#include "pages/documentitem.h"
#include "annotations/ellipseann.h"
#include "pages/iosystem.h"
#include "annotations/lineann.h"
#include "core/logger.h"
#include "annotations/markerline.h"
#include "pages/page.h"
#include "annotations/penline.h"
#include "annotations/rectangleann.h"
#include "tavrin.h"
#include "testsupport.h"
#include "../fuzz/znlfuzzharness.h"
#include "annotations/textboxann.h"
#include "znl/znlattributes.h"
#include "znl/znlstream.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsView>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>

#include <QProgressBar>

#include <QRandomGenerator>

#include <charconv>
#include <csignal>
#include <limits>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// An unreadable file gives the text "<missing>" instead of an empty array, so a failed read cannot
// pass for an empty file. The text is also no well-formed XML, so a test that hands it to
// QDomDocument fails at setContent.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns the log lines collected so far. The buffer also holds lines of earlier steps, so a test
// clears it just before the step it wants to look at; otherwise an old line could satisfy the
// search.
std::string trace()
{
    std::ostringstream out;
    ringBuffer.dump(out);
    return out.str();
}

// HexArgb puts the alpha value in front: QColor(10, 20, 30, 200) gives "#c80a141e". The default
// form leaves alpha out, and two colours that differ in opacity alone would then compare equal.
QString colorText(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

// Width, style number and colour, as in "3/1/#c80a141e" for a solid pen three wide. QPen::width()
// is an integer, so a fractional width would lose its fraction here; the pens of these tests have
// whole widths.
QString penText(const QPen& pen)
{
    return QStringLiteral("%1/%2/%3").arg(pen.width()).arg(int(pen.style())).arg(colorText(pen.color()));
}

// arg() writes a double with six significant digits by default. The coordinates compared through
// this text, such as 4.25 or -35.5, are short enough to appear whole; a test with longer ones
// needs another comparison.
QString pointText(const QPointF& point)
{
    return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
}

// family() gives the first family of the font, so a name wrongly split at its comma shows up
// shortened. The weight is not part of the text, and a difference in weight does not show in
// comparisons built on it.
QString fontText(const QFont& font)
{
    return font.family() + QLatin1Char('/') + QString::number(font.pointSize());
}

// Everything the format keeps of an annotation, as one line of text: two items give the same
// line exactly when a file keeps them alike.
QString valuesOf(QGraphicsItem* item)
{
    // The item must be an annotation: the pointer is used below without a check. Callers pass what
    // annotationsOf() let through, or a stroke they built themselves.
    Annotation* annotation = Annotation::fromItem(item);
    QString common = QStringLiteral(" pos=") + pointText(item->pos())
                     + QStringLiteral(" flags=") + QString::number(int(item->flags()));
    // This test has to come before the one for shapes. QGraphicsPolygonItem derives from
    // QAbstractGraphicsShapeItem, so a stroke would be caught there first and be described without
    // its points.
    if (auto* stroke = dynamic_cast<QGraphicsPolygonItem*>(item)) {
        QString points;
        for (const QPointF& p : stroke->polygon())
            points += pointText(p);
        // A polygon item that is not a PenLine is taken for a marker line. A third kind of stroke
        // would need its own name here, or it would be indistinguishable from a marker.
        const char* kind = qgraphicsitem_cast<PenLine*>(item) ? "pen_line" : "marker_line";
        return QString::fromLatin1(kind) + common + QStringLiteral(" pen=") + penText(stroke->pen())
               + QStringLiteral(" points=") + points
               + QStringLiteral(" aa=") + QString::number(annotation->antialiasing());
    }
    // Rectangles and ellipses share the pen and brush part; the casts inside only fetch the
    // rectangle and the name. Another shape would leave both empty.
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        QRectF rect;
        QString kind;
        if (auto* r = qgraphicsitem_cast<RectangleAnn*>(item)) {
            rect = r->rect();
            kind = r->rounded() ? QStringLiteral("rounded_rectangle") : QStringLiteral("rectangle");
        } else if (auto* e = qgraphicsitem_cast<EllipseAnn*>(item)) {
            rect = e->rect();
            kind = QStringLiteral("ellipse");
        }
        // The brush style follows the colour without a separator, so a solid brush ends in "1".
        // The rectangle is given by two corners, which shows a change of size as well as one of
        // position.
        return kind + common + QStringLiteral(" pen=") + penText(shape->pen()) + QStringLiteral(" brush=")
               + colorText(shape->brush().color()) + QString::number(int(shape->brush().style()))
               + QStringLiteral(" rect=") + pointText(rect.topLeft()) + pointText(rect.bottomRight())
               + QStringLiteral(" aa=") + QString::number(annotation->antialiasing());
    }
    // The style number is joined to the kind, as in "bracket" and its number, so a wrong style
    // changes the first word of the line. Only LineAnn has a cap colour to add.
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
        QString kind;
        if (auto* l = qgraphicsitem_cast<LineAnn*>(item))
            kind = QStringLiteral("line") + QString::number(l->style()) + QStringLiteral(" cap=")
                   + colorText(l->capBrush().color());
        else if (auto* b = qgraphicsitem_cast<BracketAnn*>(item))
            kind = QStringLiteral("bracket") + QString::number(b->style());
        return kind + common + QStringLiteral(" pen=") + penText(line->pen()) + QStringLiteral(" line=")
               + pointText(line->line().p1()) + pointText(line->line().p2())
               + QStringLiteral(" aa=") + QString::number(annotation->antialiasing());
    }
    // The interaction flags are part of the line because a box that comes back with the right text
    // but no longer editable would otherwise pass.
    if (auto* box = qgraphicsitem_cast<TextBoxAnn*>(item)) {
        return QStringLiteral("text_box") + common + QStringLiteral(" font=") + fontText(box->font())
               + QStringLiteral(" color=") + colorText(box->defaultTextColor())
               + QStringLiteral(" interaction=") + QString::number(int(box->textInteractionFlags()))
               + QStringLiteral(" text=") + box->toPlainText();
    }
    // The icon counts only as present or absent here; tagsOfEveryCategoryComeBack() compares its
    // pixels. Both descFont() and font() are listed, so the description font has to arrive in both
    // places.
    if (auto* tag = qgraphicsitem_cast<ActiveElement*>(item)) {
        return QStringLiteral("active_tag") + common + QStringLiteral(" category=")
               + QString::number(tag->category()) + QStringLiteral(" icon=") + QString::number(!tag->icon().isNull())
               + QStringLiteral(" bg=") + colorText(tag->backgroundColor())
               + QStringLiteral(" outline=") + colorText(tag->pen().color())
               + QStringLiteral(" color=") + colorText(tag->defaultTextColor())
               + QStringLiteral(" desc=") + fontText(tag->descFont()) + QLatin1Char('|') + fontText(tag->font())
               + QStringLiteral(" author=") + tag->author() + QLatin1Char('|') + fontText(tag->authorFont())
               + QStringLiteral(" date=") + QString::number(tag->showDate())
               + tag->date().toString(Qt::ISODate) + tag->time().toString(QStringLiteral("hh:mm:ss"))
               + QLatin1Char('|') + fontText(tag->dateFont()) + QStringLiteral(" text=") + tag->text();
    }
    // Every kind without a branch above gives this same word, whatever its values. A new
    // annotation kind therefore needs its own branch before a comparison through this function
    // says anything about it.
    return QStringLiteral("unknown");
}

// The page's annotations from the bottom of the stack to the top.
QList<QGraphicsItem*> annotationsOf(Page& page)
{
    // The scene lists the topmost item first unless told otherwise, hence the explicit order. It
    // also holds items that are no annotations, which the loop filters out. With equal stacking
    // values the result follows the order of addItem(), and the tests rely on that when they use
    // fixed indexes.
    QList<QGraphicsItem*> result;
    const QList<QGraphicsItem*> items = page.items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (Annotation::fromItem(item))
            result.append(item);
    }
    return result;
}

// Comparing two such lists checks values and stacking order in one step, and QCOMPARE reports the
// first index at which they differ.
QStringList valuesOf(Page& page)
{
    QStringList values;
    for (QGraphicsItem* item : annotationsOf(page))
        values.append(valuesOf(item));
    return values;
}

// One annotation of every kind, each with values that differ from every default.
void addOneOfEveryKind(Page& page)
{
    // The polygon is in the item's own coordinates and pos places it on the page. Fractions and a
    // negative x show whether both are stored separately and with their sign.
    auto* pen = new PenLine;
    pen->setPen(QPen(QColor(10, 20, 30, 200), 3));
    pen->setPolygon(QPolygonF({ QPointF(0, 0), QPointF(10.5, 4.25), QPointF(-3, 7) }));
    pen->setPos(100.5, 60);
    // Switched off for this stroke and for the ellipse, while the other items keep their setting,
    // so the file has to carry the value for each item.
    pen->setAntialiasing(false);

    auto* marker = new MarkerLine;
    marker->setPen(QPen(QColor(250, 240, 0, 102), 12));
    marker->setPolygon(QPolygonF({ QPointF(0, 0), QPointF(40, 2) }));
    marker->setPos(30, 90);

    auto* rect = new RectangleAnn;
    rect->setRounded(true);
    rect->setPen(QPen(QBrush(QColor(1, 2, 3)), 2, Qt::DashLine));
    rect->setBrush(QBrush(QColor(4, 5, 6, 70)));
    rect->setRect(QRectF(0, 0, 80.5, 40));
    rect->setPos(200, 30);

    auto* ellipse = new EllipseAnn;
    ellipse->setPen(QPen(QBrush(QColor(7, 8, 9, 250)), 5, Qt::DotLine));
    // A fully transparent brush still has a colour, written as "#005a5046" by colorText(). A
    // format that dropped invisible fills would lose the 90, 80, 70.
    ellipse->setBrush(QBrush(QColor(90, 80, 70, 0)));
    ellipse->setRect(QRectF(0, 0, 30, 60));
    ellipse->setPos(15, 15);
    ellipse->setAntialiasing(false);

    auto* line = new LineAnn;
    line->setStyle(FilledCircleArrowLine);
    line->setPen(QPen(QBrush(QColor(200, 0, 0)), 4, Qt::DashDotLine));
    // The second point lies above the first, so the end points must not be sorted or turned into a
    // rectangle with positive sides on the way.
    line->setLine(QLineF(0, 0, 120, -35.5));
    line->setPos(5, 250);

    auto* bracket = new BracketAnn;
    bracket->setStyle(CurlyBracket);
    bracket->setPen(QPen(QBrush(QColor(0, 100, 0, 128)), 2, Qt::DashDotDotLine));
    bracket->setLine(QLineF(0, 0, 0, 90));
    bracket->setPos(400, 10);

    auto* box = new TextBoxAnn;
    box->setFont(QFont(QStringLiteral("Arial"), 14));
    box->setDefaultTextColor(QColor(0, 0, 255, 180));
    // Letters beyond ASCII, a line end and markup characters in one text. setPlainText() takes the
    // tags as characters, and they have to come back as characters too.
    box->setPlainText(QStringLiteral("Zażółć gęślą jaźń\nsecond line & <b>not bold</b>"));
    box->setPos(50, 300);

    auto* tag = new ActiveElement;
    tag->setCategory(QuestionCategory);
    tag->setText(QStringLiteral("Why does this loop\nnever end?"));
    tag->setAuthor(QStringLiteral("Ewa"));
    // Author, date and description each get a font of a different size, so a reader that mixed up
    // the three would be noticed.
    tag->setAuthorFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    tag->setDateFont(QFont(QStringLiteral("Arial"), 7, QFont::Light));
    tag->setDescFont(QFont(QStringLiteral("Courier"), 16));
    tag->setBackgroundColor(QColor(10, 200, 30, 120)); // as the dialog sets it
    tag->setDefaultTextColor(QColor(20, 20, 90));
    tag->setShowDate(true);
    // A leap day and a time with seconds: 29 February exists only with the right year beside it,
    // and a format that kept hours and minutes alone would lose the 58.
    tag->setDate(QDate(2024, 2, 29));
    tag->setTime(QTime(23, 59, 58));
    tag->setPos(500, 200);

    // Items read from a file come back movable and selectable. valuesOf() includes the flags, so
    // the originals need the same ones or the round trip would differ for a reason that has
    // nothing to do with the file.
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{ pen, marker, rect, ellipse, line, bracket, box })
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    tag->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
    // Like every text box on a page: editable, which also makes it focusable.
    box->setTextInteractionFlags(Qt::TextEditorInteraction);
    // The order of this list is the stacking order and thereby the index in annotationsOf(): the
    // pen line is 0, the ellipse 3, the tag 7. The scene owns the items from here on.
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{ pen, marker, rect, ellipse, line, bracket, box, tag })
        page.addItem(item);
}

// Both strings go in as they are, so the caller escapes what XML requires. The two-argument form
// of arg() fills both places in one pass: a "%1" inside the first string is not taken for a place
// to fill.
QString znlDocument(const QString& rootAttributes, const QString& children)
{
    return QStringLiteral("<!DOCTYPE Folion_2008>\n<Folion-xml %1>\n%2\n</Folion-xml>\n").arg(rootAttributes, children);
}

// A rectangle with the given number of attributes (about 10 bytes each).
QByteArray floodedElement(int attributes)
{
    // The names a0, a1, a2 and so on all differ, so the element is well-formed however long it
    // gets. What makes the reader refuse it is the number of attributes and not a repeated name.
    QByteArray bytes = "<Folion-xml folion_type=\"v12042008\"><rectangle";
    for (int i = 0; i < attributes; ++i)
        bytes += " a" + QByteArray::number(i) + "=\"1\"";
    return bytes + "/></Folion-xml>";
}

// The same number of attributes, given to every rectangle by the document type.
QByteArray floodedAttributeList(int attributes)
{
    // The rectangle itself is written without attributes. A count of what stands in the tag would
    // find none; they appear only once the parser applies the declared defaults.
    QByteArray bytes = "<!DOCTYPE Folion-xml [<!ATTLIST rectangle";
    for (int i = 0; i < attributes; ++i)
        bytes += " a" + QByteArray::number(i) + " CDATA \"1\"";
    return bytes + ">]><Folion-xml folion_type=\"v12042008\"><rectangle/></Folion-xml>";
}

// Attribute defaults of the document type given to many rectangles: a small file whose
// elements would carry millions of attributes.
QByteArray defaultedAttributes(int defaults, int elements)
{
    // The cost is the product of both numbers: 250 defaults on 40,000 elements make ten million
    // attributes, although an element takes just 12 bytes and the file stays below half a
    // megabyte.
    QByteArray bytes = "<!DOCTYPE Folion-xml [<!ATTLIST rectangle";
    for (int i = 0; i < defaults; ++i)
        bytes += " a" + QByteArray::number(i) + " CDATA \"1\"";
    bytes += ">]><Folion-xml folion_type=\"v12042008\">";
    bytes += QByteArray("<rectangle/>").repeated(elements);
    return bytes + "</Folion-xml>";
}

// A text between the tags made of a 4,000-character entity used the given number of times, all
// in one line.
QByteArray expandedEntities(const QByteArray& open, const QByteArray& close, int uses)
{
    // 250 uses make a line of 1,000,000 characters, which is IoSystem::MaxLineLength; 251 uses
    // make 1,004,000 and go past it. The root is called "r", and such files open all the same: the
    // folion_type attribute marks the format, not the name of the root.
    return "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]><r folion_type=\"v12042008\">" + open
           + QByteArray("&e;").repeated(uses) + close + "</r>";
}

} // namespace

// Each test function, and each row of its data, starts with a new environment and an empty page
// without a window. Most tests fill the page, save it through IoSystem, load the file into another
// page and compare the two. Others write a file by hand, or call the reader and writer classes
// directly and hold them against the toolkit's DOM. PromptRecorder collects the messages on the
// way, so a test can also demand that there were none.
class ZnlTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The environment comes first and goes last: the page is created in it, and cleanup()
        // takes the two down in the opposite order.
        env = std::make_unique<TestEnvironment>();
        page = std::make_unique<Page>(nullptr);
    }
    void cleanup()
    {
        page.reset();
        env.reset();
    }

    void roundTripKeepsEveryAnnotation();
    void envelopeOfATextPage();
    void progressAndTrace();
    void imagePageKeepsItsLink();
    // The test library finds the rows of a test by the suffix "_data" on its name. A renamed test
    // has to take its data function along, or it runs without rows and QFETCH finds nothing.
    void relativeImageLinkStartsAtTheZnlFile_data();
    void relativeImageLinkStartsAtTheZnlFile();
    void missingImageKeepsTheLinkForTheNextSave_data();
    void missingImageKeepsTheLinkForTheNextSave();
    void missingImageSizeIsBoundedByTheLargestPicture_data();
    void missingImageSizeIsBoundedByTheLargestPicture();
    void fontFamiliesComeBackWhole_data();
    void fontFamiliesComeBackWhole();
    void listedFontFamiliesShowAsBefore();
    void stackingOrderIsKept();
    void textsSurviveSaveAndReload_data();
    void textsSurviveSaveAndReload();
    void tagsOfEveryCategoryComeBack_data();
    void tagsOfEveryCategoryComeBack();
    void styleNamesFallBack_data();
    void styleNamesFallBack();
    void rootWithoutTypeOpensAsText_data();
    void rootWithoutTypeOpensAsText();
    void imageContentsWithoutLink();
    void unreadableAndMalformedFiles_data();
    void unreadableAndMalformedFiles();
    void hostileFilesAreRefusedQuickly();
    void pageTextAtTheReaderLimitsReadsBack_data();
    void pageTextAtTheReaderLimitsReadsBack();
    void nestedAndUnknownElementsAreSkipped();
    void fileTypeNeverLeadsOutOfTheSyntaxFolder();
    void overlongStrokeIsCut();
    void tagsFromAFileAreNoUndoableAdditions();
    void saveIntoAMissingFolderReportsTheError();
    void fullDiskLeavesTheOldFileWhole();
    void streamedStrokesReadLikeTheirElements_data();
    void streamedStrokesReadLikeTheirElements();
    void parserKeepsWhatTheDomKeeps_data();
    void parserKeepsWhatTheDomKeeps();
    void writerLaysOutLikeTheDom();
    void numbersAreWrittenInTheShortestForm();
    void streamedElementsMatchTheirDomElements_data();
    void streamedElementsMatchTheirDomElements();
    void writerRefusesWhatWouldNotReadBack_data();
    void writerRefusesWhatWouldNotReadBack();

private:
    // Returns the full path of the written file, so the call can stand directly inside loadFile().
    QString file(const QString& name, const QByteArray& bytes)
    {
        env->writeFile(name, bytes);
        return env->path(name);
    }
    // Saves the page under the name and loads the file into a new page.
    std::unique_ptr<Page> saveAndReload(const QString& name)
    {
        // Writes the member page, not one handed in; a test that wants a second generation moves
        // the reloaded page there first. A failed save or load gives a null pointer, which callers
        // check before use. The file stays in the test folder, where some tests read it again as
        // plain XML.
        const QString path = env->path(name);
        if (!IoSystem::instance()->saveZnlFile(page.get(), path))
            return nullptr;
        auto reloaded = std::make_unique<Page>(nullptr);
        if (!reloaded->loadFile(path))
            return nullptr;
        return reloaded;
    }
    // Declared before the page on purpose of order: members are destroyed from last to first, so
    // the page goes before the environment even without cleanup().
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Page> page;
};

// Puts one annotation of each kind over a source text, saves and loads twice, and compares the
// described values. The second generation matters because it starts from what the reader built: a
// value that shifts a little with each pass, or a default filled in while reading, would show
// there.
void ZnlTest::roundTripKeepsEveryAnnotation()
{
    QVERIFY(page->loadFile(file("main.cpp", "int main()\n{\n    return 0;\n}\n")));
    addOneOfEveryKind(*page);
    annotationsOf(*page).at(3)->setVisible(false); // hidden ones are written too
    // Taken after the ellipse was hidden. valuesOf() does not describe visibility, so the hidden
    // item still has to match the one that comes back shown.
    const QStringList before = valuesOf(*page);
    QCOMPARE(before.size(), 8);

    // Created after the page was set up, so the count below covers only the save and the load.
    PromptRecorder prompts;
    std::unique_ptr<Page> reloaded = saveAndReload("main.znl");
    QVERIFY(reloaded);
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(valuesOf(*reloaded), before);
    // The final line end of main.cpp is missing here since loading the text file already leaves it
    // out; it was not lost in the ZNL file.
    QCOMPARE(reloaded->document()->toPlainText(), QString("int main()\n{\n    return 0;\n}"));
    // The format keeps no visibility: everything comes back shown.
    for (QGraphicsItem* item : annotationsOf(*reloaded))
        QVERIFY(item->isVisible());

    // A second generation gives the same values again.
    page = std::move(reloaded);
    const std::unique_ptr<Page> again = saveAndReload("again.znl");
    QVERIFY(again);
    QCOMPARE(valuesOf(*again), before);
}

// Looks at the written file itself, first as bytes and then as a DOM, before loading it again. A
// round trip alone would not notice a change that the writer and the reader make together but that
// shuts out files written before.
void ZnlTest::envelopeOfATextPage()
{
    QVERIFY(page->loadFile(file("main.cpp", "x = 1;\n")));
    page->setDocumentFont(QFont(QStringLiteral("Arial"), 13));
    page->addItem(new EllipseAnn);
    PromptRecorder prompts;
    const QString path = env->path("main.znl");
    QVERIFY(IoSystem::instance()->saveZnlFile(page.get(), path));

    const QByteArray bytes = readBytes(path);
    // The bytes are compared because the DOM does not tell how the beginning is laid out: the
    // document type on a line of its own, then the root.
    QVERIFY(bytes.startsWith("<!DOCTYPE Folion_2008>\n<Folion-xml "));
    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    QCOMPARE(document.doctype().name(), QString("Folion_2008"));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QString("Folion-xml"));
    QCOMPARE(root.attribute("folion_type"), QString("v12042008"));
    QCOMPARE(root.attribute("font_family"), QString("Arial"));
    QCOMPARE(root.attribute("font_size"), QString("13"));
    QCOMPARE(root.attribute("file_type"), QString("cpp"));
    // Compared as numbers, since the file holds them as text and the page gives doubles.
    QCOMPARE(root.attribute("width").toDouble(), page->documentWidth());
    QCOMPARE(root.attribute("height").toDouble(), page->documentHeight());
    // firstChild() sees comments, nextSiblingElement() skips them, so both are used to pin down
    // the order: comment, text, annotations.
    QDomNode first = root.firstChild();
    QVERIFY(first.isComment());
    QCOMPARE(first.nodeValue(), QString("This file was generated automatically. Do not modify it!"));
    const QDomElement text = first.nextSiblingElement();
    QCOMPARE(text.tagName(), QString("text_contents"));
    // Asked of the node because text() reads the same from a CDATA section and from an ordinary
    // text node.
    QVERIFY(text.firstChild().isCDATASection());
    QCOMPARE(text.text(), QString("x = 1;"));
    QCOMPARE(text.nextSiblingElement().tagName(), QString("ellipse"));

    const std::unique_ptr<Page> reloaded = std::make_unique<Page>(nullptr);
    QVERIFY(reloaded->loadFile(path));
    QCOMPARE(reloaded->fileName(), path);
    // The file is named main.znl, so "cpp" can only come from the file_type attribute of the root.
    QCOMPARE(reloaded->fileType(), QString("cpp"));
    QCOMPARE(reloaded->documentType(), int(TextDocument));
    QCOMPARE(reloaded->documentFont().family(), QString("Arial"));
    QCOMPARE(reloaded->documentFont().pointSize(), 13);
    QCOMPARE(reloaded->document()->toPlainText(), QString("x = 1;"));
    QCOMPARE(prompts.count(), 0);
}

// Checks what a load shows in the window's progress bar and what loading and saving leave in the
// log. It needs a main window, since a page made without one has no bar to report to.
void ZnlTest::progressAndTrace()
{
    const std::unique_ptr<Tavrin> window = env->makeMainWindow();
    auto withWindow = std::make_unique<Page>(window.get());
    QList<int> shown;
    // Collects the values in the order they are shown, so the test sees the steps and not just the
    // last state.
    connect(window->progressBar(), &QProgressBar::valueChanged, this, [&shown](int value) { shown.append(value); });

    // Comment, text, rectangle: the comment node shows 0 first.
    const QString path = file("three.znl", znlDocument("folion_type=\"v12042008\"",
                                                       "<!-- c --><text_contents>x</text_contents><rectangle/>")
                                               .toUtf8());
    ringBuffer.clear();
    QVERIFY(withWindow->loadFile(path));
    // Three children of the root make the steps 0, 33 and 66, whole percentages of the children
    // already done, and the load ends with 100.
    QCOMPARE(shown, QList<int>({ 0, 33, 66, 100 }));
    const std::string lines = trace();
    QVERIFY(lines.find("Load ZNL file") != std::string::npos);
    QVERIFY(lines.find(" total # of elements: 3") != std::string::npos);

    // A root without children reports nothing until the final 100.
    shown.clear();
    auto empty = std::make_unique<Page>(window.get());
    QVERIFY(empty->loadFile(file("empty.znl", "<Folion-xml folion_type=\"v12042008\"/>")));
    QCOMPARE(shown, QList<int>({ 100 }));

    ringBuffer.clear();
    QVERIFY(IoSystem::instance()->saveZnlFile(withWindow.get(), env->path("copy.znl")));
    const std::string saved = trace();
    // The positions are compared, not just the presence: the line that reports the annotations as
    // saved must follow the one that starts the save, and the closing mark is searched from there
    // on.
    const size_t start = saved.find("Save ZNL file");
    const size_t all = saved.find(" all annotations saved");
    QVERIFY(start != std::string::npos && all != std::string::npos && start < all);
    QVERIFY(saved.find(" <=>", all) != std::string::npos);

    // A save that fails says so in the trace.
    PromptRecorder prompts;
    ringBuffer.clear();
    // The folder "missing" does not exist, so the file cannot be created and the save has to
    // return false.
    QVERIFY(!IoSystem::instance()->saveZnlFile(withWindow.get(), env->path("missing/copy.znl")));
    QVERIFY(trace().find(" cannot save an ZNL file, code: ") != std::string::npos);
    // Both pages were created with the window and are released before it goes.
    withWindow.reset();
    empty.reset();
}

// Each row gives the link as it stands in docs/doc.znl and the place of the picture below the test
// folder. The absolute link has a "%1" for the root of the test folder: data functions run before
// init(), when there is no environment to ask for it.
void ZnlTest::relativeImageLinkStartsAtTheZnlFile_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("picture"); // where the picture is, below the test folder
    QTest::newRow("beside the file") << "photo.png" << "docs/photo.png";
    QTest::newRow("in a folder beside it") << "img/photo.png" << "docs/img/photo.png";
    QTest::newRow("in the folder above") << "../photo.png" << "photo.png";
    QTest::newRow("absolute") << "%1/elsewhere/photo.png" << "elsewhere/photo.png";
}

void ZnlTest::relativeImageLinkStartsAtTheZnlFile()
{
    QFETCH(QString, link);
    QFETCH(QString, picture);
    if (link.contains(QLatin1String("%1")))
        link = link.arg(env->root());
    // The picture's size is what proves later that this file was opened: the page has to become 30
    // by 20.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QDir(env->root()).mkpath(QFileInfo(env->path(picture)).path());
    QVERIFY(image.save(env->path(picture)));
    // The working folder is the test folder: a link taken from there would find nothing.
    QDir(env->root()).mkpath("docs");
    const QString path = file("docs/doc.znl", znlDocument("folion_type=\"v12042008\" file_type=\"png\"",
                                                          QStringLiteral("<img_contents img_file_link=\"%1\"/>").arg(link))
                                                  .toUtf8());
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(page->documentType(), int(ImageDocument));
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 30, 20));
    // Canonical paths have ".." and symbolic links resolved. The link "../photo.png" seen from
    // docs and the plain photo.png are then the same path, where a comparison of the raw strings
    // would fail.
    QCOMPARE(QFileInfo(page->imagePath()).canonicalFilePath(), QFileInfo(env->path(picture)).canonicalFilePath());

    // Saved elsewhere, a relative link stays relative, now to the new file's folder, and still
    // names the picture; an absolute one is written as it was.
    QDir(env->root()).mkpath("moved/deeper");
    // Two levels deep, so an unchanged relative link would lead to the wrong place: "photo.png"
    // beside docs/doc.znl has to become something like "../../docs/photo.png" to reach the same
    // picture.
    const QString moved = env->path("moved/deeper/doc.znl");
    QVERIFY(IoSystem::instance()->saveZnlFile(page.get(), moved));
    QDomDocument document;
    QVERIFY(document.setContent(readBytes(moved)));
    // The raw attribute is checked for its kind, relative or absolute. Whether a relative link is
    // right is left to the load below, which has to find the picture through it.
    const QString written = document.documentElement().firstChildElement("img_contents").attribute("img_file_link");
    const bool wasRelative = QFileInfo(link).isRelative();
    QCOMPARE(QFileInfo(written).isRelative(), wasRelative);
    if (!wasRelative)
        QCOMPARE(written, link);
    auto again = std::make_unique<Page>(nullptr);
    QVERIFY(again->loadFile(moved));
    QCOMPARE(QFileInfo(again->imagePath()).canonicalFilePath(), QFileInfo(env->path(picture)).canonicalFilePath());
    QCOMPARE(prompts.count(), 0);
}

// A page opened from a picture has no text and no font to store. The file holds the link, the size
// and the annotations, and this test checks both the XML and what a new page makes of it.
void ZnlTest::imagePageKeepsItsLink()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = env->path("photo.png");
    QVERIFY(image.save(picture));
    QVERIFY(page->loadFile(picture));
    auto* rect = new RectangleAnn;
    rect->setRect(QRectF(0, 0, 10, 10));
    page->addItem(rect);

    const QString path = env->path("photo.znl");
    QVERIFY(IoSystem::instance()->saveZnlFile(page.get(), path));
    QDomDocument document;
    QVERIFY(document.setContent(readBytes(path)));
    const QDomElement root = document.documentElement();
    QVERIFY(!root.hasAttribute("font_family"));
    // Compared as text: whole sizes are written without a decimal point.
    QCOMPARE(root.attribute("width"), QString("64"));
    QCOMPARE(root.attribute("height"), QString("48"));
    // The picture was opened by its full path, so the link is written as that full path.
    QCOMPARE(root.firstChildElement("img_contents").attribute("img_file_link"), picture);
    QVERIFY(root.firstChildElement("text_contents").isNull());

    auto reloaded = std::make_unique<Page>(nullptr);
    QVERIFY(reloaded->loadFile(path));
    QCOMPARE(reloaded->documentType(), int(ImageDocument));
    QCOMPARE(reloaded->imagePath(), picture);
    // The type is that of the picture and not the suffix of the ZNL file.
    QCOMPARE(reloaded->fileType(), QString("png"));
    QCOMPARE(reloaded->sceneRect(), QRectF(0, 0, 64, 48));
    // An image page stores no font: reading it sets Courier 10.
    QCOMPARE(reloaded->documentFont().family(), QString("Courier"));
    QCOMPARE(reloaded->documentFont().pointSize(), 10);
    QCOMPARE(annotationsOf(*reloaded).size(), 1);
}

// The rows differ in what stands at the linked place. A missing file has a plain title; a folder,
// a pipe and a device exist but are no regular files, and their warning carries a code.
void ZnlTest::missingImageKeepsTheLinkForTheNextSave_data()
{
    QTest::addColumn<QString>("kind"); // what the link names
    QTest::addColumn<QString>("title"); // of the one warning
    QTest::newRow("missing file") << "missing" << "I/O Error";
    QTest::newRow("folder") << "folder" << "I/O Error 0x00608004";
    QTest::newRow("pipe") << "fifo" << "I/O Error 0x00608004";
    QTest::newRow("device") << "device" << "I/O Error 0x00608004";
}

// A picture that cannot be opened must not cost the user the page. One warning appears, the size
// comes from the root element, the annotations are read, and a save writes the link again so that
// the picture shows once it is back.
void ZnlTest::missingImageKeepsTheLinkForTheNextSave()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QString picture = env->path("gone.png");
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(env->root()).mkdir("gone.png"));
    } else if (kind == QLatin1String("fifo")) {
        // Opening a pipe for reading waits until somebody writes to it, and nobody does here. The
        // loader has to recognise the pipe beforehand, or this row hangs instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // Reading from this device has no end, so a loader that tried to read the whole file would
        // not come back.
        picture = QStringLiteral("/dev/zero");
        if (!QFileInfo(picture).exists())
            QSKIP("no /dev/zero here");
    }
    const QString path = file("gone.znl",
                              znlDocument("folion_type=\"v12042008\" width=\"300\" height=\"200\" file_type=\"png\"",
                                          QStringLiteral("<img_contents img_file_link=\"%1\"/>"
                                                         "<line x2=\"10\" y2=\"10\"/>").arg(picture))
                                  .toUtf8());
    // The first pass loads the file written by hand and saves copy.znl; the second loads that copy
    // and writes it again. Both have to behave alike, which shows that nothing is lost by saving a
    // page whose picture is missing. The second name is only a path until the first pass has
    // created the file.
    for (const QString& name : { path, env->path("copy.znl") }) {
        PromptRecorder prompts;
        QVERIFY(page->loadFile(name));
        QCOMPARE(prompts.count(), 1); // one warning; reading went on
        QCOMPARE(prompts.last().title, title);
        // The line element stands after the image element, so finding it shows that reading
        // continued past the failed picture.
        QCOMPARE(annotationsOf(*page).size(), 1);
        QCOMPARE(page->documentType(), int(ImageDocument));
        QCOMPARE(page->imagePath(), picture);
        QCOMPARE(page->sceneRect(), QRectF(0, 0, 300, 200));

        // Saved again, the page is still the image page it was: link and size, no text.
        const QString copy = env->path("copy.znl");
        QVERIFY(IoSystem::instance()->saveZnlFile(page.get(), copy));
        QDomDocument document;
        QVERIFY(document.setContent(readBytes(copy)));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.firstChildElement("img_contents").attribute("img_file_link"), picture);
        QVERIFY(root.firstChildElement("text_contents").isNull());
        QCOMPARE(root.attribute("width"), QString("300"));
        QCOMPARE(root.attribute("height"), QString("200"));
        // The next pass starts with an empty page; otherwise a link or size left over from this
        // one could hide a failed load.
        page = std::make_unique<Page>(nullptr);
    }
}

// The rows lie on both sides of the limit. It applies to the area and not to a single side: 60,000
// by 500 is very wide but has only 30,000,000 pixels.
void ZnlTest::missingImageSizeIsBoundedByTheLargestPicture_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("kept");
    // With the reader's default limit of 128 MB, 8192 x 4096 pixels are the most it opens.
    const double largest = Page::largestPictureArea();
    QTest::newRow("ordinary") << 300.0 << 200.0 << true;
    QTest::newRow("wide panorama") << 60000.0 << 500.0 << true;
    // With the default limit the area is 33,554,432, and divided by 8192 that gives a height of
    // 4096. One more row makes 33,562,624 and is too much. Both heights are computed from the
    // limit, so these two rows follow it if it changes.
    QTest::newRow("exactly the largest") << 8192.0 << largest / 8192.0 << true;
    QTest::newRow("one row beyond the largest") << 8192.0 << largest / 8192.0 + 1 << false;
    QTest::newRow("both sides at the coordinate limit") << 1e8 << 1e8 << false;
    QTest::newRow("tall strip") << 10.0 << 1e8 << false;
}

// Without the picture, the size of the page comes from the numbers in the file alone. Up to the
// area of the largest picture they are taken as they are; beyond it the page is scaled down and
// keeps its proportions.
void ZnlTest::missingImageSizeIsBoundedByTheLargestPicture()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, kept);
    // The largest picture the reader opens, at four bytes a pixel.
    QCOMPARE(Page::largestPictureArea(), QImageReader::allocationLimit() * 1024.0 * 1024.0 / 4.0);

    // Seventeen significant digits are enough to read any double back unchanged, so the comparison
    // with the original width and height needs no allowance for the text in between.
    const QString root = QStringLiteral("folion_type=\"v12042008\" width=\"%1\" height=\"%2\" file_type=\"png\"")
                             .arg(width, 0, 'g', 17)
                             .arg(height, 0, 'g', 17);
    const QString path = file("huge.znl", znlDocument(root, QStringLiteral("<img_contents img_file_link=\"%1\"/>")
                                                                .arg(env->path("gone.png")))
                                              .toUtf8());
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    const QRectF area = page->sceneRect();
    if (kept) {
        QCOMPARE(area, QRectF(0, 0, width, height));
        return;
    }
    // Scaled down to the largest picture, in the same proportions.
    QVERIFY2(area.width() * area.height() <= Page::largestPictureArea() * (1 + 1e-9),
             qPrintable(QStringLiteral("%1 x %2").arg(area.width()).arg(area.height())));
    // The lower bound belongs to the check: a page shrunk further than needed, or to nothing,
    // would satisfy the upper one. Together with the proportions the result is fixed; 10 by
    // 100,000,000 becomes about 1.83 by 18,300,000.
    QVERIFY(area.width() * area.height() >= Page::largestPictureArea() * (1 - 1e-9));
    QCOMPARE(area.width() / area.height(), width / height);
}

// The names contain what the toolkit treats as syntax in a list of families, commas and quotes.
// The last row has neither and serves as the ordinary case.
void ZnlTest::fontFamiliesComeBackWhole_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("one comma") << "Fam, with";
    QTest::newRow("several commas and an empty part") << "A,B,,C";
    QTest::newRow("quoted part") << "\"Quoted, family\", Other";
    QTest::newRow("quoted name") << "\"Quoted\"";
    QTest::newRow("no comma") << "Plain Family";
}

void ZnlTest::fontFamiliesComeBackWhole()
{
    QFETCH(QString, family);
    QVERIFY(page->loadFile(file("main.cpp", "x = 1;\n")));
    // The family goes in as a list with one entry. The constructor that takes a single string
    // splits it at commas, and the test would then start from a font that already lost part of its
    // name.
    page->setDocumentFont(QFont(QStringList{ family }, 13));
    auto* box = new TextBoxAnn;
    QFont boxFont(QStringList{ family }, 15);
    box->setFont(boxFont);
    page->addItem(box);
    auto* tag = new ActiveElement;
    tag->setDescFont(QFont(QStringList{ family }, 16));
    tag->setAuthorFont(QFont(QStringList{ family }, 9, QFont::Bold));
    tag->setDateFont(QFont(QStringList{ family }, 7, QFont::Light));
    page->addItem(tag);

    PromptRecorder prompts;
    const std::unique_ptr<Page> reloaded = saveAndReload("fonts.znl");
    QVERIFY(reloaded);
    QCOMPARE(prompts.count(), 0);
    // The file holds the name whole, as it always did.
    QDomDocument document;
    // Reads the file without the page's own reader. A writer that marked or quoted the name and a
    // reader that undid it would pass the round trip, but the attribute has to hold the bare name.
    QVERIFY(document.setContent(readBytes(env->path("fonts.znl"))));
    QCOMPARE(document.documentElement().attribute("font_family"), family);
    QCOMPARE(document.documentElement().firstChildElement("text_box").attribute("font_family"), family);
    QCOMPARE(document.documentElement().firstChildElement("active_tag").attribute("desc_font"), family);

    // A name split at the comma would give "Fam/13" here instead of "Fam, with/13".
    QCOMPARE(fontText(reloaded->documentFont()), family + QStringLiteral("/13"));
    const QList<QGraphicsItem*> items = annotationsOf(*reloaded);
    QCOMPARE(items.size(), 2);
    QCOMPARE(fontText(qgraphicsitem_cast<TextBoxAnn*>(items.at(0))->font()), family + QStringLiteral("/15"));
    auto* back = qgraphicsitem_cast<ActiveElement*>(items.at(1));
    QCOMPARE(fontText(back->descFont()), family + QStringLiteral("/16"));
    // The font the tag draws its text with has to follow the description font, although only the
    // latter was set.
    QCOMPARE(fontText(back->font()), family + QStringLiteral("/16"));
    QCOMPARE(fontText(back->authorFont()), family + QStringLiteral("/9"));
    QCOMPARE(fontText(back->dateFont()), family + QStringLiteral("/7"));

    // And once more: nothing is cut on a second round either.
    page = std::make_unique<Page>(nullptr);
    // Loaded into the member page because saveAndReload() saves that one. The second save then
    // starts from fonts the reader created and not from those set above.
    QVERIFY(page->loadFile(env->path("fonts.znl")));
    const std::unique_ptr<Page> again = saveAndReload("again.znl");
    QVERIFY(again);
    QCOMPARE(valuesOf(*again), valuesOf(*reloaded));
    QCOMPARE(fontText(again->documentFont()), family + QStringLiteral("/13"));
}

void ZnlTest::listedFontFamiliesShowAsBefore()
{
    // A family name with commas that no installed family has is taken as a list, as the toolkit
    // takes one, so such a file shows the family it showed before.
    QString installed;
    // Looks for a family whose name can be put into the list and the XML below without further
    // care. A comma or quote would change how the list is split, "&" and "<" would need escaping,
    // and a bracket follows a name when the toolkit adds the foundry to it.
    for (const QString& name : QFontDatabase::families()) {
        if (!name.contains(QRegularExpression(QStringLiteral("[,\"&<\\[]")))) {
            installed = name;
            break;
        }
    }
    if (installed.isEmpty())
        QSKIP("no font family with a plain name installed");
    // The first name is one no system is expected to have, so the font shown has to come from the
    // second entry.
    const QString listed = QStringLiteral("No Such Family Here, ") + installed;
    const QString path = file("listed.znl",
                              znlDocument(QStringLiteral("folion_type=\"v12042008\" font_family=\"%1\"").arg(listed),
                                          QStringLiteral("<text_contents>x</text_contents>"
                                                         "<text_box font_family=\"%1\"><txt>t</txt></text_box>"
                                                         "<active_tag desc_font=\"%1\" author_font=\"%1\"/>")
                                              .arg(listed))
                                  .toUtf8());
    QVERIFY(page->loadFile(path));
    // What the toolkit shows for the list: the family in it that exists.
    const QString shown = QFontInfo(QFont(listed)).family();
    // Two different questions: family() is the name that was asked for and stays whole, so it can
    // be saved again, while QFontInfo tells which installed font is used for it.
    QCOMPARE(page->documentFont().family(), listed);
    QCOMPARE(QFontInfo(page->documentFont()).family(), shown);
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 2);
    QCOMPARE(QFontInfo(qgraphicsitem_cast<TextBoxAnn*>(items.at(0))->font()).family(), shown);
    auto* tag = qgraphicsitem_cast<ActiveElement*>(items.at(1));
    QCOMPARE(QFontInfo(tag->descFont()).family(), shown);
    QCOMPARE(QFontInfo(tag->authorFont()).family(), shown);
}

void ZnlTest::stackingOrderIsKept()
{
    // Three overlapping rectangles; the last one added lies on top.
    const QList<QColor> colors = { Qt::red, Qt::green, Qt::blue };
    for (int i = 0; i < colors.size(); ++i) {
        auto* rect = new RectangleAnn;
        rect->setBrush(QBrush(colors.at(i)));
        rect->setRect(QRectF(0, 0, 50, 50));
        // The rectangles start at 0, 10 and 20 and are 50 wide, so they share the area from 20 to
        // 50. The point (30, 30) lies in all three, and only the stacking order decides which one
        // is found first.
        rect->setPos(10 * i, 10 * i);
        rect->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        page->addItem(rect);
    }
    const QPointF overlap(30, 30);
    // items() with a point lists the topmost item first. If that is no rectangle, or there is
    // none, the result is an invalid colour, which equals none of the three.
    auto topColor = [&overlap](Page& p) {
        const QList<QGraphicsItem*> under = p.items(overlap);
        auto* rect = under.isEmpty() ? nullptr : qgraphicsitem_cast<RectangleAnn*>(under.first());
        return rect ? rect->brush().color() : QColor();
    };
    QCOMPARE(topColor(*page), QColor(Qt::blue));

    PromptRecorder prompts;
    std::unique_ptr<Page> reloaded = saveAndReload("stack.znl");
    QVERIFY(reloaded);
    QCOMPARE(topColor(*reloaded), QColor(Qt::blue));
    QCOMPARE(valuesOf(*reloaded), valuesOf(*page));
    // And again: a reversing writer would flip the order on every save.
    page = std::move(reloaded);
    // The page saved here is the one loaded before. A single pass might look right if the writer
    // reversed the order and the reader reversed it back differently; a second file removes that
    // doubt.
    reloaded = saveAndReload("stack2.znl");
    QVERIFY(reloaded);
    QCOMPARE(topColor(*reloaded), QColor(Qt::blue));
}

// Texts that need special care in XML. "]]>" would end a CDATA section early, control characters
// are not allowed in the document even as references, and a text of white space alone can be
// mistaken for layout between tags.
void ZnlTest::textsSurviveSaveAndReload_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("CDATA terminator") << QStringLiteral("if (a[b[i]]>c) return \"]]>\";");
    QTest::newRow("terminators in a row") << QStringLiteral("]]>]]>]]]]>>");
    QTest::newRow("form feed") << QStringLiteral("page one\fpage two");
    // The length is given because the string contains a NUL, which would otherwise end it. Nine
    // units are the eight written ones and the closing NUL of the literal, so the text also ends
    // with a NUL.
    QTest::newRow("NUL and other controls") << QString::fromUtf16(u"a\0b\x01\x1b[0m", 9);
    QTest::newRow("beyond ASCII") << QStringLiteral("Zażółć gęślą jaźń — ∑ 😀");
    QTest::newRow("white space only") << QStringLiteral("  \n\t ");
    QTest::newRow("ends with a line end") << QStringLiteral("a\n");
}

// The same text goes into the page, a text box and a tag, since each is stored in its own element
// and has to be restored on its own.
void ZnlTest::textsSurviveSaveAndReload()
{
    QFETCH(QString, text);
    page->setTextContents(env->path("odd.txt"), text, QString());
    auto* box = new TextBoxAnn;
    box->setPlainText(text);
    page->addItem(box);
    auto* tag = new ActiveElement;
    tag->setText(text);
    page->addItem(tag);

    PromptRecorder prompts;
    const std::unique_ptr<Page> reloaded = saveAndReload("odd.znl");
    QVERIFY(reloaded);
    QCOMPARE(prompts.count(), 0);
    // toRawText() leaves the characters as they are, where toPlainText() replaces some, for
    // example non-breaking spaces. It gives paragraph separators for line ends, which are turned
    // back before comparing.
    QCOMPARE(reloaded->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
    const QList<QGraphicsItem*> items = annotationsOf(*reloaded);
    QCOMPARE(items.size(), 2);
    QCOMPARE(qgraphicsitem_cast<TextBoxAnn*>(items.at(0))->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'),
             text);
    QCOMPARE(qgraphicsitem_cast<ActiveElement*>(items.at(1))->text(), text);
    // Text read from a file is no edit of the text box: nothing to undo, nothing modified.
    QTextDocument* boxText = qgraphicsitem_cast<TextBoxAnn*>(items.at(0))->document();
    // Filling a text document records an undo step and marks it as changed unless that is
    // prevented or reset. Without this the first undo in a freshly opened box would remove its
    // text.
    QVERIFY(!boxText->isUndoAvailable());
    QVERIFY(!boxText->isModified());
    // One line number per line, an empty last line included.
    QCOMPARE(reloaded->documentItem()->lineCount(), int(text.count(u'\n') + 1));
}

// The expected colours belong to the category: four share one pair and Bug has its own. The shared
// colours are why the test also compares the icons.
void ZnlTest::tagsOfEveryCategoryComeBack_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<QColor>("fill");
    const QColor yellowOutline(177, 140, 69);
    const QColor yellowFill(255, 214, 102, 120);
    QTest::newRow("Idea") << int(IdeaCategory) << yellowOutline << yellowFill;
    QTest::newRow("Note") << int(NoteCategory) << yellowOutline << yellowFill;
    QTest::newRow("Question") << int(QuestionCategory) << yellowOutline << yellowFill;
    QTest::newRow("Important") << int(ImportantCategory) << yellowOutline << yellowFill;
    QTest::newRow("Bug") << int(BugCategory) << QColor(180, 4, 2) << QColor(255, 150, 150, 120);
}

void ZnlTest::tagsOfEveryCategoryComeBack()
{
    QFETCH(int, category);
    QFETCH(QColor, outline);
    QFETCH(QColor, fill);
    auto* tag = new ActiveElement;
    // Nothing but the category is set. Icon, outline and fill have to follow from it, in the tag
    // that is saved and in the one that is read.
    tag->setCategory(category);
    page->addItem(tag);

    const std::unique_ptr<Page> reloaded = saveAndReload("tag.znl");
    QVERIFY(reloaded);
    // value(0) gives a null pointer for an empty list, so a tag that did not come back fails the
    // check below and does not end the program as at(0) could.
    auto* back = qgraphicsitem_cast<ActiveElement*>(annotationsOf(*reloaded).value(0));
    QVERIFY(back);
    QCOMPARE(back->category(), category);
    QVERIFY(!back->icon().isNull());
    // Compared pixel by pixel with the picture for this category: a tag with the icon of another
    // category would pass a mere check for presence.
    QCOMPARE(back->icon().toImage(), QPixmap(activeTagIconPath(category)).toImage());
    QCOMPARE(back->pen().color(), outline);
    QCOMPARE(back->brush().color(), fill);
}

// Names are matched with their case but without blanks around them. The two elements fall back
// differently: an unknown or missing style makes a plain line, while a bracket is curly without a
// style and rectangular with an unknown one.
void ZnlTest::styleNamesFallBack_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("style");
    QTest::newRow("line s_arrow") << "<line style=\"s_arrow\"/>" << int(ArrowLine);
    QTest::newRow("line S_ARROW keeps 0") << "<line style=\"S_ARROW\"/>" << int(PlainLine);
    QTest::newRow("line without style") << "<line/>" << int(PlainLine);
    QTest::newRow("line fc_arrow padded") << "<line style=\" fc_arrow \"/>" << int(FilledCircleArrowLine);
    QTest::newRow("bracket curly") << "<bracket style=\"curly\"/>" << int(CurlyBracket);
    QTest::newRow("bracket Curly is rectangular") << "<bracket style=\"Curly\"/>" << int(SquareBracket);
    QTest::newRow("bracket without style is curly") << "<bracket/>" << int(CurlyBracket);
    QTest::newRow("bracket rectangular") << "<bracket style=\"rectangular\"/>" << int(SquareBracket);
}

void ZnlTest::styleNamesFallBack()
{
    QFETCH(QString, element);
    QFETCH(int, style);
    const QString path = file("styles.znl", znlDocument("folion_type=\"v12042008\"", element).toUtf8());
    QVERIFY(page->loadFile(path));
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 1);
    // The kind of item found decides which style is compared. The numbers of the two enumerations
    // may coincide, so the cast has to come first.
    if (auto* line = qgraphicsitem_cast<LineAnn*>(items.at(0)))
        QCOMPARE(line->style(), style);
    else
        QCOMPARE(qgraphicsitem_cast<BracketAnn*>(items.at(0))->style(), style);
}

// What counts is whether a type is present, not which one: "v2" and even an empty value open as
// ZNL. The second row spells out the value the reader uses for a missing attribute, and is
// therefore treated as if there were none.
void ZnlTest::rootWithoutTypeOpensAsText_data()
{
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<bool>("asText");
    QTest::newRow("no type attribute") << "file_type=\"cpp\"" << true;
    QTest::newRow("the reader's default") << "folion_type=\"not_folion_type\"" << true;
    QTest::newRow("empty type") << "folion_type=\"\"" << false;
    QTest::newRow("another version") << "folion_type=\"v2\"" << false;
}

// XML without the type is not an error but a text like any other: it opens as its own source,
// without a message and without annotations.
void ZnlTest::rootWithoutTypeOpensAsText()
{
    QFETCH(QString, rootAttributes);
    QFETCH(bool, asText);
    const QString source = znlDocument(rootAttributes, "<text_contents>inside</text_contents><rectangle/>");
    const QString path = file("other.znl", source.toUtf8());
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    QCOMPARE(prompts.count(), 0);
    if (asText) {
        // The XML source itself, as a plain text page of the suffix "znl".
        QCOMPARE(page->document()->toPlainText() + QLatin1Char('\n'), source);
        // Opened as text, the page takes its type from the file name. In the other case the type
        // would come from the file_type attribute, and without one it is "[null_type]".
        QCOMPARE(page->fileType(), QString("znl"));
        QVERIFY(!page->hasAnnotations());
    } else {
        QCOMPARE(page->document()->toPlainText(), QString("inside"));
        QCOMPARE(page->fileType(), QString("[null_type]"));
        QCOMPARE(annotationsOf(*page).size(), 1);
    }
}

// An image element without a link gives nothing to show and nothing to keep for a later save, so
// the load fails. A link to a missing picture is different: it gives a warning, and the page
// opens.
void ZnlTest::imageContentsWithoutLink()
{
    const QString path = file("nolink.znl", znlDocument("folion_type=\"v12042008\"", "<img_contents/>").toUtf8());
    PromptRecorder prompts;
    QVERIFY(!page->loadFile(path));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    // The page was made without a window, so the message has no parent either.
    QCOMPARE(prompts.last().parent, nullptr);
    QCOMPARE(prompts.last().title, QString("Quibbet 7 I/O Error"));
    QCOMPARE(prompts.last().text, QString("Link to image file [[NULL]] doesn't exist!"));
}

// Each row names the one message the file must lead to. Files that are damaged or would cost the
// parser too much get the parse error; files that parse but hold more text than a page can show
// get the other one, with the reason on a second line.
void ZnlTest::unreadableAndMalformedFiles_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << QByteArray() << "Quibbet 7 I/O Error" << "Cannot open file %1!";
    QTest::newRow("not XML") << QByteArray("plain words") << "Quibbet 7 Parse Error" << "Wrong format of ZNL file %1!";
    QTest::newRow("cut off") << QByteArray("<Folion-xml folion_type=\"v12042008\"><rectangle")
                             << "Quibbet 7 Parse Error" << "Wrong format of ZNL file %1!";
    // Each entity repeats the one before it ten times. The first has 10 characters, the eighth
    // 100,000,000, and the text uses that eight times: 800,000,000 characters from well under a
    // thousand bytes.
    QTest::newRow("entity bomb")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
                      "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>"
                      "<r folion_type=\"v12042008\"><text_contents>&h;&h;&h;&h;&h;&h;&h;&h;</text_contents></r>")
        << "Quibbet 7 Parse Error" << "Wrong format of ZNL file %1!";
    // No element of the format has more than a few dozen attributes.
    QTest::newRow("attribute flood") << floodedElement(100000) << "Quibbet 7 Parse Error"
                                     << "Wrong format of ZNL file %1!";
    QTest::newRow("attribute flood declared by the document type")
        << floodedAttributeList(100000) << "Quibbet 7 Parse Error" << "Wrong format of ZNL file %1!";
    QTest::newRow("attribute defaults given to many elements")
        << defaultedAttributes(250, 40000) << "Quibbet 7 Parse Error" << "Wrong format of ZNL file %1!";
    // Only one small attribute is declared, but the declaration arrives through a parameter entity
    // and so does not stand in the document type as such. The file is refused for that and not for
    // its size.
    QTest::newRow("attribute list built by parameter entities")
        << QByteArray("<!DOCTYPE r [<!ENTITY % d \"<!ATTLIST rectangle a CDATA '1'>\"> %d;]>"
                      "<r folion_type=\"v12042008\"><rectangle/></r>")
        << "Quibbet 7 Parse Error" << "Wrong format of ZNL file %1!";
    // A few hundred bytes whose entities expand to a line the text layout cannot draw.
    QTest::newRow("expanded text with an overlong line")
        << expandedEntities("<text_contents>", "</text_contents>", 251) << "Quibbet 7 I/O Error" << "Cannot open file %1!\nIts text is too long to be shown.";
    QTest::newRow("expanded text box line")
        << expandedEntities("<text_box><txt>", "</txt></text_box>", 251)
        << "Quibbet 7 I/O Error" << "Cannot open file %1!\nIts text is too long to be shown.";
    // The long text is in an attribute here, so a limit applied only to text between tags would
    // not catch it.
    QTest::newRow("expanded author of a tag")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"") + QByteArray(4000, 'x') + "\">]><r folion_type=\"v12042008\">"
               "<active_tag author=\"" + QByteArray("&e;").repeated(251) + "\"/></r>"
        << "Quibbet 7 I/O Error" << "Cannot open file %1!\nIts text is too long to be shown.";
    // One character more than a line may have, without any entity: the limit holds for the text
    // itself, however it came about.
    QTest::newRow("overlong line in plain XML")
        << QByteArray("<r folion_type=\"v12042008\"><text_contents><![CDATA[") + QByteArray(IoSystem::MaxLineLength + 1, 'y')
               + "]]></text_contents></r>"
        << "Quibbet 7 I/O Error" << "Cannot open file %1!\nIts text is too long to be shown.";
    // Every line costs a page far more memory than its characters.
    QTest::newRow("page text of more lines than a page holds")
        << QByteArray("<r folion_type=\"v12042008\"><text_contents><![CDATA[") + QByteArray(IoSystem::MaxLineCount, '\n')
               + "]]></text_contents></r>"
        << "Quibbet 7 I/O Error" << "Cannot open file %1!\nIts text is too long to be shown.";
    // A line end in UTF-16 with the low byte first is the two bytes 0A 00; the length 2 keeps the
    // NUL in the array. Encoded, the text is one line of letters, so the lines can only be counted
    // after decoding.
    QTest::newRow("encoded page text of more lines than a page holds")
        << QByteArray("<r folion_type=\"v12042008\"><text_contents encoding=\"utf16le-base64\">")
               + QByteArray("\n\0", 2).repeated(IoSystem::MaxLineCount).toBase64() + "</text_contents></r>"
        << "Quibbet 7 I/O Error" << "Cannot open file %1!\nIts text is too long to be shown.";
}

void ZnlTest::unreadableAndMalformedFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // An empty array stands for a file that does not exist. Nothing is written then, and the name
    // is one no other row uses.
    const QString path = contents.isEmpty() ? env->path("absent.znl") : file("bad.znl", contents);
    PromptRecorder prompts;
    QVERIFY(!page->loadFile(path));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, title);
    QCOMPARE(prompts.last().text, text.arg(path));
    // A refused file leaves no part of its contents behind on the page.
    QVERIFY(!page->hasAnnotations());
}

// The same files as in the rows above, now with an eye on the time, and beside them files just
// within the limits, so that a stricter check cannot pass by refusing everything.
void ZnlTest::hostileFilesAreRefusedQuickly()
{
    // Before the reader knew these as damaged, the toolkit's reader spent seconds to minutes
    // checking the attributes for repeats.
    for (const QByteArray& bytes : { floodedElement(100000), floodedAttributeList(100000), defaultedAttributes(250, 40000) }) {
        const QString path = file("flood.znl", bytes);
        PromptRecorder prompts;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!page->loadFile(path));
        // The limit is generous for a slow machine but far below the time a full check of the
        // attributes would take.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(prompts.asked("Quibbet 7 Parse Error", QStringLiteral("Wrong format of ZNL file %1!").arg(path)));
    }
    // A few defaults for a few elements are a document like any other.
    {
        // Three defaults for ten elements make 30 attributes; document types with defaults are
        // allowed as long as the total stays small.
        const QString path = file("defaults.znl", defaultedAttributes(3, 10));
        PromptRecorder prompts;
        QVERIFY(page->loadFile(path));
        QCOMPARE(prompts.count(), 0);
        QCOMPARE(annotationsOf(*page).size(), 10);
    }
    // Expanded text up to the limit of a line is a text like any other.
    const QString path = file("wide.znl", expandedEntities("<text_contents>", "</text_contents>", 250));
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    QCOMPARE(prompts.count(), 0);
    // characterCount() includes the separator at the end of the last paragraph, hence the one
    // less. 250 times 4,000 characters is exactly the limit.
    QCOMPARE(page->document()->characterCount() - 1, int(IoSystem::MaxLineLength));
}

// The longest line stands between two short ones, so it is block number 1 of the document, which
// the test relies on when it makes that line longer.
void ZnlTest::pageTextAtTheReaderLimitsReadsBack_data()
{
    QTest::addColumn<QString>("text");
    const QString longest(IoSystem::MaxLineLength, u'x');
    QTest::newRow("longest line") << QString("first\n" + longest + "\nlast");
    // A control character sends the text into the file base64-encoded, as one long line.
    QTest::newRow("longest line, stored encoded") << QString("first\x01\n" + longest + "\nlast");
}

// The writer and the reader have to agree on the limit. A line of the greatest length is saved and
// opens again; with one character more the save is refused, because the file could not be opened
// afterwards.
void ZnlTest::pageTextAtTheReaderLimitsReadsBack()
{
    QFETCH(QString, text);
    page->setTextContents(env->path("wide.txt"), text, QString());
    auto* mark = new RectangleAnn;
    mark->setRect(QRectF(0, 0, 20, 10));
    page->addItem(mark);
    const QString path = env->path("wide.znl");
    PromptRecorder prompts;
    QVERIFY(page->save(path, false));
    QCOMPARE(prompts.count(), 0);
    // Kept to show at the end that the refused save did not touch the file.
    const QByteArray written = readBytes(path);
    Page reloaded(nullptr);
    QVERIFY(reloaded.loadFile(path));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(reloaded.document()->toPlainText(), text);
    QCOMPARE(annotationsOf(reloaded).size(), 1);

    // One character more, and the file would not open again: nothing is written.
    QTextCursor cursor(page->document()->findBlockByNumber(1));
    // The cursor stands at the start of the block, and one letter brings the line to MaxLineLength
    // + 1. The line keeps its place, whatever the first line contains.
    cursor.insertText(QStringLiteral("y"));
    QVERIFY(!page->save(path, false));
    QCOMPARE(prompts.requests.at(0).title, QString("I/O Error 0x00608005"));
    // "%L1" writes the number with the separators of the locale, so the expected text is built the
    // same way and not typed in.
    const QString reason = QStringLiteral("A line of the document is longer than %L1 characters: the file could not be "
                                          "opened again.")
                               .arg(qlonglong(IoSystem::MaxLineLength));
    QCOMPARE(prompts.requests.at(0).text, QStringLiteral("Can't save file %1.\n%2").arg(path, reason));
    QCOMPARE(readBytes(path), written);
}

// Only direct children of the root with exactly the known names become annotations. The rectangle
// inside the group, the one with a capital letter, the unknown circle and the loose text are
// passed over in silence, and the ellipse after them is still read.
void ZnlTest::nestedAndUnknownElementsAreSkipped()
{
    const QString path = file("mixed.znl",
                              znlDocument("folion_type=\"v12042008\"",
                                          "<group><rectangle/></group><Rectangle/><circle/>text between"
                                          "<!-- a note --><ellipse width=\"nan\" height=\"1e39\" x=\"-inf\"/>")
                                  .toUtf8());
    QVERIFY(page->loadFile(path));
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 1);
    auto* ellipse = qgraphicsitem_cast<EllipseAnn*>(items.at(0));
    QVERIFY(ellipse);
    // "nan", "-inf" and 1e39, which is more than a float can hold, are no usable numbers here and
    // count as 0, so the ellipse has an empty rectangle.
    QCOMPARE(ellipse->rect(), QRectF());
}

// The type from the file takes part in finding the syntax file. One that contains a path is
// replaced by "[null_type]", the same as for a missing attribute, and the text is loaded
// regardless.
void ZnlTest::fileTypeNeverLeadsOutOfTheSyntaxFolder()
{
    const QString path = file("evil.znl", znlDocument("folion_type=\"v12042008\" file_type=\"../../etc/passwd\"",
                                                      "<text_contents>x</text_contents>")
                                              .toUtf8());
    QVERIFY(page->loadFile(path));
    QCOMPARE(page->fileType(), QString("[null_type]"));
    QVERIFY(!page->syntaxFilePath().contains(QLatin1String("..")));
}

// A stroke with too many points is shortened, not refused: the first MaxStrokePoints are kept and
// the last ten dropped. The line element behind the stroke shows that the reader found its way
// past the rest.
void ZnlTest::overlongStrokeIsCut()
{
    QByteArray points;
    for (int i = 0; i < Znl::MaxStrokePoints + 10; ++i)
        points += "<p x=\"" + QByteArray::number(i) + "\" y=\"1\"/>";
    // The closing tag occurs once, so the replacement puts the stroke at the end of the root's
    // children.
    const QString path = file("long.znl", znlDocument("folion_type=\"v12042008\"", QString()).toUtf8().replace(
                                               "</Folion-xml>", "<pen_line>" + points + "</pen_line><line/></Folion-xml>"));
    QVERIFY(page->loadFile(path));
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 2);
    const QPolygonF polygon = qgraphicsitem_cast<PenLine*>(items.at(0))->polygon();
    QCOMPARE(polygon.size(), qsizetype(Znl::MaxStrokePoints));
    // The x of a point is its index, so the last one tells that the points were cut from the end
    // and none was left out in between.
    QCOMPARE(polygon.last(), QPointF(Znl::MaxStrokePoints - 1, 1));
}

// Adding an annotation by hand can be undone; reading one from a file must not be. Otherwise the
// first undo after opening would take away what the file contains.
void ZnlTest::tagsFromAFileAreNoUndoableAdditions()
{
    const std::unique_ptr<Tavrin> window = env->makeMainWindow();
    page = std::make_unique<Page>(window.get());
    auto* tag = new ActiveElement;
    tag->setText(QStringLiteral("keep me"));
    page->addItem(tag);
    page->addItem(new PenLine);
    PromptRecorder prompts;
    std::unique_ptr<Page> reloaded = saveAndReload("tags.znl");
    QVERIFY(reloaded);
    QCOMPARE(reloaded->undoStack()->count(), 0);
    reloaded->activateUndoStack();
    // Undo on an empty stack does nothing, so both items have to be there still.
    reloaded->undoStack()->undo();
    QCOMPARE(annotationsOf(*reloaded).size(), 2);
    auto* back = qgraphicsitem_cast<ActiveElement*>(annotationsOf(*reloaded).at(0));
    QVERIFY(back);
    QCOMPARE(back->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                                | QGraphicsItem::ItemIsFocusable);
    reloaded.reset();
    // The member page was made with the local window. Left to cleanup(), it would outlive that
    // window, which goes at the end of this function.
    page.reset();
}

void ZnlTest::saveIntoAMissingFolderReportsTheError()
{
    page->addItem(new RectangleAnn);
    const QString path = env->path("no/such/folder/out.znl");
    PromptRecorder prompts;
    // Goes through saveFile(), which reports the failure to the user, where saveZnlFile() in
    // progressAndTrace() is checked for its return value and the log.
    QVERIFY(!IoSystem::instance()->saveFile(page.get(), path));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    QCOMPARE(prompts.last().parent, nullptr);
    QCOMPARE(prompts.last().title, QString("I/O Error 0x00608005"));
    const QString prefix = QString("Can't save file %1.\nError code: ").arg(path);
    QVERIFY2(prompts.last().text.startsWith(prefix), qPrintable(prompts.last().text));
    // toInt() sets the flag, and the comparison stands to the left of "&&", so the flag is read
    // only after it was set. section() cuts off the reason on the following line.
    bool numeric = false;
    // The error number, then the reason on a line of its own.
    QVERIFY(prompts.last().text.mid(prefix.size()).section(QLatin1Char('\n'), 0, 0).toInt(&numeric) > 0 && numeric);
    QVERIFY(!QFile::exists(path));
}

// The new contents need 20,000 characters and the process may write just 4,096 bytes to a file, so
// the save fails partway. The old file has to be unchanged and no half-written one may remain.
void ZnlTest::fullDiskLeavesTheOldFileWhole()
{
    const QByteArray old("<!DOCTYPE Folion_2008><Folion-xml folion_type=\"v12042008\"/>\n");
    const QString path = file("keep.znl", old);
    page->setTextContents(path, QString(20000, QLatin1Char('x')), QString());

    // Root writes anywhere, so the disk is made "full" with a file-size limit instead.
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going past the limit sends this signal, which ends the process by default. When it is
    // ignored, the write fails with an error instead, which is what a full disk does.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    // Only the soft limit is lowered. The hard one stays, so that an ordinary user may raise the
    // soft limit again afterwards.
    limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    PromptRecorder prompts;
    const bool saved = IoSystem::instance()->saveFile(page.get(), path);
    // Limit and handler are put back before any check. A failing check leaves the function at
    // once, and the tests after it would run with the limit still in force.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QString("I/O Error 0x00608005"));
    QVERIFY(prompts.last().text.startsWith(QString("Can't save file %1.\nError code: ").arg(path)));
    // Hidden files are listed too, because temporary files often have such names.
    const QStringList left = QDir(env->root()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList({ "keep.znl" }));
}

// Strokes with everything that can stand between their points: damaged numbers, foreign elements,
// nested points, text, comments and prefixed names. The rows do not say which points result, only
// that both ways of reading must agree.
void ZnlTest::streamedStrokesReadLikeTheirElements_data()
{
    QTest::addColumn<QString>("element");
    QTest::newRow("plain") << "<pen_line w=\"3\" red=\"9\" pos_x=\"4\"><p x=\"1.5\" y=\"-2\"/><p x=\"3\" y=\"4\"/></pen_line>";
    QTest::newRow("missing and damaged coordinates")
        << "<marker_line><p y=\"2\"/><p x=\"nan\" y=\"1e39\"/><p x=\" 7 \" y=\"abc\"/><p/></marker_line>";
    QTest::newRow("other children and nesting")
        << "<pen_line><q x=\"9\"/><p x=\"1\"><p x=\"5\"/></p>text<group><p x=\"8\"/></group><!-- c --><p x=\"2\"/></pen_line>";
    QTest::newRow("no points") << "<pen_line antialias=\"0\"/>";
    QTest::newRow("prefixed names") << "<pen_line><a:p x=\"1\"/><p a:x=\"3\" x=\"2\"/></pen_line>";
}

// The points of a stroke do not become DOM nodes when a file is loaded, while loadFromXml() reads
// them from an element. The test reads the same text both ways and compares the items.
void ZnlTest::streamedStrokesReadLikeTheirElements()
{
    QFETCH(QString, element);
    // Through the file (its points streamed) and through the element itself.
    const QString path = file("stroke.znl", znlDocument("folion_type=\"v12042008\"", element).toUtf8());
    QVERIFY(page->loadFile(path));
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 1);

    QDomDocument document;
    QVERIFY(document.setContent(element));
    // The cast gives both branches a common type, which PenLine and MarkerLine pointers do not
    // have by themselves. The item is in no scene, so the unique_ptr owns it.
    std::unique_ptr<QGraphicsItem> direct(element.startsWith("<pen_line") ? static_cast<QGraphicsItem*>(new PenLine)
                                                                          : new MarkerLine);
    Annotation::fromItem(direct.get())->loadFromXml(document.documentElement(), QPointF());
    // The page gives these flags to the items it loads. They are part of valuesOf(), so the item
    // read by hand needs them too.
    direct->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    QCOMPARE(valuesOf(items.at(0)), valuesOf(direct.get()));
}

// Small documents for the points where parsers tend to differ: white space between tags, text
// split by CDATA or entities, mixed contents and line ends. In the row for line ends "\r\n" and
// "\r" are read as "\n", while "&#13;" stays a carriage return.
void ZnlTest::parserKeepsWhatTheDomKeeps_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("layout white space") << "<r a=\"1\">\n  <x b=\" 2 \">\n    <y/>\n  </x>\n  <z/>\n</r>";
    QTest::newRow("text and CDATA") << "<r><t>a &amp; b<![CDATA[ <c> ]]>  </t><u><![CDATA[   ]]></u></r>";
    QTest::newRow("text between elements") << "<r>before<x/>  <!-- note -->after<?pi data?><y>in</y></r>";
    QTest::newRow("nested text") << "<r><t>one<i>two<j>three</j></i>four</t></r>";
    QTest::newRow("entities") << "<!DOCTYPE r [<!ENTITY e \"expanded\">]><r><t>&e; &#x41;&#66;&lt;</t></r>";
    QTest::newRow("line ends") << "<r><t a=\"x&#10;y&#13;z\">p\r\nq\rr&#13;</t></r>";
    QTest::newRow("declaration") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><t>\u00e9</t></r>";
}

// The toolkit's own DOM is the measure. Root, number of children, and name, text and attributes of
// each child have to match; deeper levels are covered by the text and the number of child nodes.
void ZnlTest::parserKeepsWhatTheDomKeeps()
{
    QFETCH(QString, xml);
    QDomDocument dom;
    QVERIFY(dom.setContent(xml.toUtf8()));
    Znl::ParsedDocument parsed;
    QVERIFY2(Znl::parseDocument(xml.toUtf8(), &parsed), qPrintable(parsed.error));

    const QDomElement root = dom.documentElement();
    QCOMPARE(parsed.root.tagName(), root.tagName());
    QCOMPARE(parsed.root.attributes().count(), root.attributes().count());
    // Comments, texts and processing instructions between the elements count as children too. They
    // have an entry with a null element, which keeps the indexes of both sides in step.
    QCOMPARE(parsed.children.size(), qsizetype(root.childNodes().count()));
    int index = 0;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling(), ++index) {
        const Znl::ParsedDocument::Child& child = parsed.children.at(index);
        QCOMPARE(child.element.isNull(), !node.isElement());
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        QCOMPARE(child.element.tagName(), element.tagName());
        QCOMPARE(child.element.text(), element.text());
        // The child's own attributes come in its list.
        const QDomNamedNodeMap attributes = element.attributes();
        QCOMPARE(child.attributes.size(), qsizetype(attributes.count()));
        const Znl::Attributes listed(child.attributes);
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            QString value;
            QVERIFY(listed.find(attribute.name(), &value));
            QCOMPARE(value, attribute.value());
        }
        // A child's own children are ordinary DOM nodes below its element, unlike its attributes.
        QCOMPARE(child.element.childNodes().count(), element.childNodes().count());
    }
}

// Builds a document in the DOM, writes it with DocumentWriter and expects the very text the
// toolkit produces with an indentation of two.
void ZnlTest::writerLaysOutLikeTheDom()
{
    // With at most one attribute per element the toolkit's own writer has a fixed order to
    // compare with.
    QDomDocument document(QStringLiteral("Folion_2008"));
    QDomElement root = document.createElement(QStringLiteral("Folion-xml"));
    root.setAttribute(QStringLiteral("folion_type"), QStringLiteral("v12042008"));
    document.appendChild(root);
    root.appendChild(document.createComment(QStringLiteral("This file was generated automatically. Do not modify it!")));
    QDomElement text = document.createElement(QStringLiteral("text_contents"));
    // The two sections together hold "a]]>b": split between "]]" and ">", the terminator appears
    // in neither of them.
    text.appendChild(document.createCDATASection(QStringLiteral("a]]")));
    text.appendChild(document.createCDATASection(QStringLiteral(">b\n  c")));
    root.appendChild(text);
    QDomElement box = document.createElement(QStringLiteral("text_box"));
    box.setAttribute(QStringLiteral("font_family"), QStringLiteral("A \"quoted\" <name> & more"));
    QDomElement txt = document.createElement(QStringLiteral("txt"));
    txt.appendChild(document.createTextNode(QStringLiteral("x < y && y > z ]]> end")));
    box.appendChild(txt);
    box.appendChild(document.createElement(QStringLiteral("empty")));
    root.appendChild(box);
    // Text directly beside an element: line breaks added for layout would become part of the text
    // here, so the writer must place them just where the toolkit does.
    QDomElement mixed = document.createElement(QStringLiteral("mixed"));
    mixed.appendChild(document.createTextNode(QStringLiteral("before")));
    mixed.appendChild(document.createElement(QStringLiteral("inner")));
    mixed.appendChild(document.createTextNode(QStringLiteral("after")));
    root.appendChild(mixed);
    Znl::DocumentWriter writer;
    writer.writeDocumentType(QStringLiteral("Folion_2008"));
    // A second root without children, since openElement() gets the element for its name and
    // attributes. The children are then written one by one at depth 1, as a save does that never
    // has the whole document in memory, and closeElement() ends the root at the depth it was
    // opened.
    QDomElement rootOnly = document.createElement(root.tagName());
    rootOnly.setAttribute(QStringLiteral("folion_type"), QStringLiteral("v12042008"));
    writer.openElement(rootOnly, 0);
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
        writer.writeNode(node, 1);
    writer.closeElement(root.tagName(), 0);
    QVERIFY(writer.ok());
    QCOMPARE(QString::fromUtf8(writer.toUtf8()), document.toString(2));

    // A stroke's points, streamed: one "p" line per point, one level deeper.
    Znl::DocumentWriter points;
    QDomElement stroke = document.createElement(QStringLiteral("pen_line"));
    stroke.setAttribute(QStringLiteral("w"), 2);
    // The points come from the polygon and not from the element. Depth 1 gives two blanks before
    // the stroke and four before each point.
    points.writeElementWithPoints(stroke, QPolygonF({ QPointF(1.5, -0.1), QPointF(1e20, 3) }), 1);
    QVERIFY(points.ok());
    QCOMPARE(QString::fromUtf8(points.toUtf8()),
             QString("  <pen_line w=\"2\">\n    <p x=\"1.5\" y=\"-0.1\"/>\n    <p x=\"1e+20\" y=\"3\"/>\n  </pen_line>\n"));
}

// Coordinates are written as std::to_chars writes the shortest form of a double; whole numbers
// and simple binary fractions take a quicker way that must give the same text.
void ZnlTest::numbersAreWrittenInTheShortestForm()
{
    // The list covers the edges of the quick way: 1/256 and values just under 100,000 such as
    // 99,999.99609375, which is 1/256 less, then 100,000 itself, finer fractions like 1/512, and
    // the sign of -0.0. Infinities and NaN are included because they have a text form here as
    // well.
    QList<double> values = { 0.0, -0.0, 1.0, -1.0, 0.5, 0.00390625, -0.00390625, 99999.99609375,
                             -99999.99609375, 100000.0, 99999.999, 1e5 + 0.5, 10000.0, 20000.0,
                             12345.671875, 0.1, -0.1, 1.0 / 512, 1.0 / 3, 1e20, -1e-7, 3.4e38,
                             std::numeric_limits<double>::denorm_min(), 1e300,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN() };
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        // 1 << 26 divided by 256 is 262,144, so these values lie on both sides of 100,000. Divided
        // by 1024 they reach 65,536 and mostly have fractions finer than 1/256, which the quick
        // way must leave to the general one.
        const int units = random.bounded(-(1 << 26), 1 << 26); // multiples of 1/256 around the limit
        values.append(units / 256.0);
        values.append(units / 1024.0);
        values.append(random.generateDouble() * 200000.0 - 100000.0);
    }
    QPolygonF points;
    for (double value : values)
        points.append(QPointF(value, 0));
    Znl::DocumentWriter writer;
    QDomDocument document;
    writer.writeElementWithPoints(document.createElement(QStringLiteral("pen_line")), points, 0);
    QVERIFY(writer.ok());
    const QList<QByteArray> lines = writer.toUtf8().split('\n');
    // One line per point, and three more: the opening tag, the closing tag and the empty piece
    // after the last line end.
    QCOMPARE(lines.size(), values.size() + 3);
    for (qsizetype i = 0; i < values.size(); ++i) {
        char expected[64];
        const auto result = std::to_chars(expected, expected + sizeof expected, values.at(i));
        // The line of value i is at i + 1, after the opening tag.
        const QByteArray line = lines.at(i + 1);
        const qsizetype from = line.indexOf("x=\"") + 3;
        // to_chars() writes no NUL at the end; the length comes from the pointer it returns.
        QCOMPARE(line.mid(from, line.indexOf('"', from) - from), QByteArray(expected, result.ptr - expected));
    }
}

void ZnlTest::streamedElementsMatchTheirDomElements_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("markup") << QStringLiteral("a & b < c > d \"q\" 'a' ]]> end &amp;");
    QTest::newRow("line ends and tabs") << QStringLiteral("tab\there\nline\r\nreturn\rend");
    QTest::newRow("beyond ASCII") << QStringLiteral("Zażółć — ∑ 😀 中文");
}

// A save streams every element into the text without building DOM nodes; an item's saveToXml
// builds the same element in a DOM. With the value in every attribute and text that holds
// free text, both read back alike, and so does the whole page.
void ZnlTest::streamedElementsMatchTheirDomElements()
{
    QFETCH(QString, value);
    // Turns a document into a text that can be compared whatever the layout. Bytes that do not
    // parse give an empty text, so two damaged documents would look alike; that is why the loop
    // below checks the text for emptiness first.
    const auto described = [](const QByteArray& bytes) {
        QDomDocument document;
        QString text;
        if (document.setContent(bytes))
            ZnlFuzz::describeNode(document.documentElement(), text);
        return text;
    };

    // The type is an attribute of the root, so the value is tested there as well when the page is
    // saved at the end.
    page->setFileType(value);
    addOneOfEveryKind(*page);
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    for (QGraphicsItem* item : items) {
        if (auto* box = qgraphicsitem_cast<TextBoxAnn*>(item)) {
            box->setFont(QFont(value, 11));
            box->setPlainText(value);
        } else if (auto* tag = qgraphicsitem_cast<ActiveElement*>(item)) {
            tag->setAuthor(value);
            tag->setText(value);
        }
    }
    for (QGraphicsItem* item : items) {
        Annotation* annotation = Annotation::fromItem(item);
        Znl::DocumentWriter streamed;
        // The element writes into the writer while the annotation fills it. finish() has to come
        // before the bytes are taken, or the element would still be open.
        Znl::StreamedElement element(streamed, 0);
        QVERIFY(annotation->writeElement(element));
        element.finish();
        QDomDocument document;
        QDomElement holder = document.createElement(QStringLiteral("holder"));
        annotation->saveToXml(document, holder);
        // saveToXml() adds its element below the one it is given, hence the holder, and must add
        // exactly one.
        QCOMPARE(holder.childNodes().count(), 1);
        Znl::DocumentWriter fromDom;
        fromDom.writeNode(holder.firstChild(), 0);
        QVERIFY(streamed.ok());
        QVERIFY(fromDom.ok());
        const QString text = described(streamed.toUtf8());
        QVERIFY2(!text.isEmpty(), streamed.toUtf8().constData());
        QCOMPARE(text, described(fromDom.toUtf8()));
    }
    // The page's text element, in either form.
    for (Znl::TextForm form : {Znl::TextForm::Cdata, Znl::TextForm::TextNode}) {
        Znl::DocumentWriter streamed;
        streamed.writeTextElement(QStringLiteral("text_contents"), value, form, 0);
        QDomDocument document;
        QDomElement holder = document.createElement(QStringLiteral("holder"));
        Znl::appendTextElement(document, holder, QStringLiteral("text_contents"), value, form);
        Znl::DocumentWriter fromDom;
        fromDom.writeNode(holder.firstChild(), 0);
        QVERIFY(streamed.ok());
        QCOMPARE(described(streamed.toUtf8()), described(fromDom.toUtf8()));
        QDomDocument back;
        QVERIFY(back.setContent(streamed.toUtf8()));
        QCOMPARE(Znl::readText(back.documentElement()), value);
    }

    // Described after the texts and fonts were replaced, so the comparison includes the odd value
    // wherever it was set.
    const QStringList before = valuesOf(*page);
    PromptRecorder prompts;
    const std::unique_ptr<Page> reloaded = saveAndReload("odd.znl");
    QVERIFY(reloaded);
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(valuesOf(*reloaded), before);
    QCOMPARE(reloaded->fileType(), value);
}

// The rows separate what XML 1.0 can hold from what it cannot. NUL, form feed, escape, U+FFFF and
// half a surrogate pair are not allowed in any form, while line ends and tabs in an attribute are
// fine as references; written plainly they would be read as blanks.
void ZnlTest::writerRefusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("text with NUL") << "text" << QString::fromUtf16(u"a\0b", 3) << false;
    QTest::newRow("text with form feed") << "text" << QStringLiteral("a\fb") << false;
    QTest::newRow("text with lone surrogate") << "text" << QString(QChar(0xD800)) << false;
    QTest::newRow("text with pair") << "text" << QStringLiteral("😀 & <") << true;
    QTest::newRow("attribute with line ends") << "attribute" << QStringLiteral("a\nb\r\tc\"") << true;
    QTest::newRow("attribute with U+FFFF") << "attribute" << QString(QChar(0xFFFF)) << false;
    // Long values are written a stretch of 16384 units at a time: pairs (the first stretch ends
    // inside one here) and references across the stretches.
    const QString mixed = QStringLiteral("xy") + QStringLiteral("a😀&é\"<]]>\n\t").repeated(5000) + QStringLiteral("😀");
    QTest::newRow("long text") << "text" << mixed << true;
    QTest::newRow("long attribute") << "attribute" << mixed << true;
    QTest::newRow("long CDATA") << "cdata" << QString(mixed).remove(QStringLiteral("]]>")) << true;
    // The half pair is the very last unit, so the writer may not wait for a second half that does
    // not come.
    QTest::newRow("long text, lone surrogate at the end") << "text" << mixed + QChar(0xD83D) << false;
    // A single CDATA node with the terminator is refused and not split: whoever builds the nodes
    // has to divide the text beforehand.
    QTest::newRow("CDATA with terminator") << "cdata" << QStringLiteral("a]]>b") << false;
    QTest::newRow("CDATA with escape") << "cdata" << QStringLiteral("a\x1b[0m") << false;
    QTest::newRow("CDATA plain") << "cdata" << QStringLiteral("a]]b > c") << true;
    QTest::newRow("comment with dashes") << "comment" << QStringLiteral("a -- b") << false;
    // A dash directly before the end of a comment is not allowed in XML, so the comment needs a
    // blank after it. This is why the test trims both sides before comparing.
    QTest::newRow("comment ending in a dash") << "comment" << QStringLiteral("a -") << true;
    QTest::newRow("bad element name") << "name" << QStringLiteral("1st") << false;
    QTest::newRow("name with blank") << "name" << QStringLiteral("a b") << false;
}

void ZnlTest::writerRefusesWhatWouldNotReadBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(bool, ok);
    QDomDocument document;
    // For the kind "name" the value becomes the element's name. The toolkit creates such an
    // element without complaint by default, so it is the writer that has to refuse it.
    QDomElement element = document.createElement(kind == "name" ? value : QStringLiteral("e"));
    if (kind == "text")
        element.appendChild(document.createTextNode(value));
    else if (kind == "attribute")
        element.setAttribute(QStringLiteral("a"), value);
    else if (kind == "cdata")
        element.appendChild(document.createCDATASection(value));
    else if (kind == "comment")
        element.appendChild(document.createComment(value));

    Znl::DocumentWriter writer;
    writer.writeDocumentType(QStringLiteral("Folion_2008"));
    writer.writeNode(element, 0);
    // Failure is a state of the writer, asked after everything was written; writeNode() itself is
    // not checked here.
    QCOMPARE(writer.ok(), ok);
    if (!ok)
        return;
    // What the writer accepts reads back unchanged.
    QDomDocument parsed;
    QVERIFY(parsed.setContent(writer.toUtf8()));
    const QDomElement back = parsed.documentElement();
    if (kind == "attribute")
        QCOMPARE(back.attribute(QStringLiteral("a")), value);
    else if (kind == "text" || kind == "cdata")
        QCOMPARE(back.text(), value);
    else if (kind == "comment")
        QCOMPARE(back.firstChild().toComment().data().trimmed(), value.trimmed());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it, at the very end.
QUIBBET_TEST_MAIN(ZnlTest)
#include "tst_znl.moc"

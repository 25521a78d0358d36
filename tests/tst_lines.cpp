/*
 * Checks line and bracket annotations by their geometry, painted pixels, hit areas, clones and XML
 * form. Geometry tests set a style, pen and line and read back rectangles or the arrow head, while
 * drawing tests render the item into an image and look at its pixels. The XML tests save an item,
 * parse the result and load it into a second item for comparison. Settings are the one thing
 * shared between tests, so they are emptied before each one. An arrow head can be read back only
 * after a paint, because painting is what works it out.
 */
#include "annotationtestutil.h"
#include "annotations/bracketann.h"
#include "annotations/lineann.h"
#include "testsupport.h"
#include "znl/znlattributes.h"

#include <QSettings>

#include <cmath>

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class LinesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. Without it the selection key that one test leaves
    // switched on would reach the tests after it.
    void init() { QSettings().clear(); }

    void placeAtStartKeepsDrawingInPlace();
    void boundingRects_data();
    void boundingRects();
    void wideDrawingStaysInsideBoundingRect_data();
    void wideDrawingStaysInsideBoundingRect();
    void arrowHeadsOfHorizontalLine();
    void dashedArrowHasSolidFilledHead();
    void capBrushFollowsPen();
    void hairlinesAreHit();
    void squareBracketLegsFollowDirection();
    void curlyBracketShape();
    void selectionMarkFollowsLineToolKey();
    void descriptions();
    void clonesCopyEverythingAtOffset();
    void lineStyleNames_data();
    void lineStyleNames();
    void styleNameFallbacks();
    void lineRoundTrip();
    void bracketRoundTrip();
};

// Moves the line's first point to the item's origin and puts the old value into the position, so
// the scene picture stays the same: (10,20)-(30,50) becomes (0,0)-(20,30) at position (10,20).
void LinesTest::placeAtStartKeepsDrawingInPlace()
{
    LineAnn line;
    line.setLine(10, 20, 30, 50);
    line.placeAtStart();
    QCOMPARE(line.line(), QLineF(0, 0, 20, 30));
    QCOMPARE(line.pos(), QPointF(10, 20));

    BracketAnn bracket;
    // Drawn towards the upper left on purpose: the origin must be the first point, not the top
    // left corner, so the second point turns negative.
    bracket.setLine(30, 50, 10, 20);
    bracket.placeAtStart();
    QCOMPARE(bracket.line(), QLineF(0, 0, -20, -30));
    QCOMPARE(bracket.pos(), QPointF(30, 50));
}

// The expected margin is a base for the shape plus the whole pen width: 2 for a plain line, 8 with
// circles or arrows, 16 for brackets. Arrows with pen 6 get 8 + 6 = 14 on each side, so a 100 by
// 50 line gives 128 by 78. A new shape that reaches further out needs a larger base here and in
// the item.
void LinesTest::boundingRects_data()
{
    QTest::addColumn<bool>("bracket");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QRectF>("expected");

    const QLineF line(0, 0, 100, 50);
    // The same line with its ends swapped. The rectangle must come out with positive width and
    // height whichever way the line was drawn.
    const QLineF reversed(100, 50, 0, 0);
    QTest::newRow("plain line") << false << 0 << 0 << line << QRectF(-2, -2, 104, 54);
    QTest::newRow("plain line reversed") << false << 0 << 0 << reversed << QRectF(-2, -2, 104, 54);
    QTest::newRow("circles") << false << 1 << 0 << line << QRectF(-8, -8, 116, 66);
    QTest::newRow("arrow") << false << 4 << 0 << line << QRectF(-8, -8, 116, 66);
    QTest::newRow("plain line, pen 6") << false << 0 << 6 << line << QRectF(-8, -8, 116, 66);
    QTest::newRow("arrows, pen 6") << false << 5 << 6 << line << QRectF(-14, -14, 128, 78);
    QTest::newRow("bracket") << true << 1 << 0 << line << QRectF(-16, -16, 132, 82);
    QTest::newRow("curly bracket, pen 4") << true << 0 << 4 << reversed << QRectF(-20, -20, 140, 90);
}

void LinesTest::boundingRects()
{
    QFETCH(bool, bracket);
    QFETCH(int, style);
    QFETCH(int, penWidth);
    QFETCH(QLineF, line);
    QFETCH(QRectF, expected);
    if (bracket) {
        BracketAnn item;
        item.setStyle(style);
        item.setPen(QPen(Qt::black, penWidth));
        item.setLine(line);
        QCOMPARE(item.boundingRect(), expected);
    } else {
        LineAnn item;
        item.setStyle(style);
        item.setPen(QPen(Qt::black, penWidth));
        item.setLine(line);
        QCOMPARE(item.boundingRect(), expected);
    }
}

void LinesTest::wideDrawingStaysInsideBoundingRect_data()
{
    QTest::addColumn<bool>("bracket");
    QTest::addColumn<int>("style");
    for (int style = 0; style < 8; ++style)
        QTest::addRow("line style %d", style) << false << style;
    QTest::newRow("curly bracket") << true << 0;
    QTest::newRow("square bracket") << true << 1;
}

// Tests the margins against real pixels. A rectangle that is too small would leave traces on the
// screen when an item moves, since the scene repaints only what boundingRect covers.
void LinesTest::wideDrawingStaysInsideBoundingRect()
{
    QFETCH(bool, bracket);
    QFETCH(int, style);
    // Large enough that nothing is cut off at the image edge and so missed: coordinates run from
    // 90 to 200, and the largest margin, 16 + 30 for a bracket, still leaves 44 pixels.
    const QRectF area(0, 0, 300, 300);
    for (int width : { 0, 3, 12, 30 }) {
        for (const QLineF& line : { QLineF(100, 100, 200, 160), QLineF(150, 200, 120, 90) }) {
            std::unique_ptr<QGraphicsLineItem> item;
            if (bracket) {
                // Style, pen and smoothing are set through the concrete type before the base
                // pointer takes ownership. QGraphicsLineItem has no style or smoothing setter, and
                // its setPen is not virtual, so a call through the base would bypass the
                // annotation's own.
                auto* b = new BracketAnn;
                b->setStyle(style);
                b->setPen(QPen(Qt::black, width));
                b->setAntialiasing(false);
                item.reset(b);
            } else {
                auto* l = new LineAnn;
                l->setStyle(style);
                l->setPen(QPen(Qt::black, width));
                l->setAntialiasing(false);
                item.reset(l);
            }
            item->setLine(line);
            const QRect painted = paintedPixels(renderItem(item.get(), area));
            // Tells an item that drew nothing apart from one that drew outside its rectangle.
            QVERIFY(!painted.isNull());
            QVERIFY2(item->boundingRect().contains(QRectF(painted)),
                     qPrintable(QStringLiteral("width %1: painted %2,%3 %4x%5")
                                    .arg(width).arg(painted.x()).arg(painted.y())
                                    .arg(painted.width()).arg(painted.height())));
        }
    }
}

// Paints the item for its side effect, the arrow head it stores. The image is never looked at, so
// its size and uninitialised pixels do not matter.
static void paintOnce(QGraphicsItem& item)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
}

void LinesTest::arrowHeadsOfHorizontalLine()
{
    LineAnn line;
    line.setPen(QPen(Qt::black, 0));
    line.setLine(0, 0, 100, 0);
    line.setStyle(ArrowLine);
    paintOnce(line);
    // The tip lies on the line's end, and the two other corners lie 8 back along the line and 3 to
    // either side: 100 - 8 = 92, and y -3 and 3.
    QCOMPARE(line.arrowHead(), QPolygonF({ QPointF(92, -3), QPointF(100, 0), QPointF(92, 3) }));

    // Both ends: the start arrow, drawn last, points back at 0 + 3.14 rather than pi, a hair
    // off the exact reverse direction.
    line.setStyle(TwoArrowsLine);
    paintOnce(line);
    const QPolygonF start = line.arrowHead();
    QCOMPARE(start.size(), 3);
    QCOMPARE(start.at(1), QPointF(0, 0));
    // The direction is off by about 0.0016 radians. Over the length of 8 that shifts y by 0.0127,
    // from 3 to 2.98726, and over the half width of 3 it shifts x by 0.0048, from 8 to 8.00477.
    // Using an exact pi in the item would fail these four checks.
    QVERIFY(std::abs(start.at(0).x() - 8.00477) < 1e-4);
    QVERIFY(std::abs(start.at(0).y() - 2.98726) < 1e-4);
    QVERIFY(std::abs(start.at(2).x() - 7.99522) < 1e-4);
    QVERIFY(std::abs(start.at(2).y() + 3.01274) < 1e-4);

    // A line of length zero points right.
    LineAnn dot;
    dot.setLine(5, 5, 5, 5);
    dot.setStyle(ArrowLine);
    paintOnce(dot);
    QCOMPARE(dot.arrowHead(), QPolygonF({ QPointF(-3, 2), QPointF(5, 5), QPointF(-3, 8) }));
}

// The head must take neither the pen's dashes nor its transparency, while the shaft keeps its
// dashes.
void LinesTest::dashedArrowHasSolidFilledHead()
{
    LineAnn line;
    line.setPen(QPen(QColor(0, 0, 0, 60), 1, Qt::DashLine));
    line.setLine(10, 50, 190, 50);
    line.setStyle(ArrowLine);
    line.setAntialiasing(false);
    const QImage image = renderItem(&line, QRectF(0, 0, 200, 100));
    // Inside the head: filled with the opaque pen colour.
    QCOMPARE(image.pixel(184, 49), qRgb(0, 0, 0));
    // The head spans x 182 to 190, so at 184 it is still about 2 wide on each side of y 50. Rows
    // 49 and 51 miss the shaft's own row and so test the fill.
    QCOMPARE(image.pixel(184, 51), qRgb(0, 0, 0));
    // Along the shaft: dashes leave gaps.
    int gaps = 0;
    // Stops well before the head begins at 182, whose solid fill would hide the gaps.
    for (int x = 20; x < 150; ++x)
        gaps += isPainted(image, x, 50) ? 0 : 1;
    QVERIFY(gaps > 10);
}

// The brush is empty until a pen is set, then takes the pen's colour with alpha raised to 255. The
// pen itself keeps its alpha of 100.
void LinesTest::capBrushFollowsPen()
{
    LineAnn line;
    QCOMPARE(line.capBrush().style(), Qt::NoBrush);
    line.setPen(QPen(QColor(10, 20, 30, 100), 2));
    QCOMPARE(line.capBrush().style(), Qt::SolidPattern);
    QCOMPARE(line.capBrush().color(), QColor(10, 20, 30, 255));
    QCOMPARE(line.pen().color(), QColor(10, 20, 30, 100));
}

// A pen of width 0 must still be easy to click: a point 1.5 away hits, one 5 away does not.
// contains takes item coordinates and the scene lookup takes scene coordinates, so both paths are
// tested.
void LinesTest::hairlinesAreHit()
{
    QGraphicsScene scene;
    auto* line = new LineAnn;
    scene.addItem(line);
    line->setPen(QPen(Qt::black, 0));
    line->setLine(0, 0, 100, 0);
    line->setPos(50, 50);
    QVERIFY(line->contains(QPointF(50, 1.5)));
    QVERIFY(!line->contains(QPointF(50, 5)));
    // Scene point (100,51) is (50,1) in the item, which sits at (50,50). value(0) gives a null
    // pointer for an empty list, so a miss fails the comparison instead of crashing.
    QCOMPARE(scene.items(QPointF(100, 51)).value(0), static_cast<QGraphicsItem*>(line));

    auto* bracket = new BracketAnn;
    scene.addItem(bracket);
    bracket->setPen(QPen(Qt::black, 0));
    bracket->setLine(0, 0, 100, 0);
    bracket->setPos(50, 200);
    QVERIFY(bracket->contains(QPointF(1, 6))); // on the left leg
    QVERIFY(bracket->contains(QPointF(50, 1)));
    QVERIFY(!bracket->contains(QPointF(50, 6))); // between the legs
    // Scene point (150,207) is (100,7) in the item, on the right leg.
    QCOMPARE(scene.items(QPointF(150, 207)).value(0), static_cast<QGraphicsItem*>(bracket));
}

// The legs point a quarter turn clockwise, as seen on screen, from the direction of drawing. No
// style is set, so this also relies on a new bracket being square.
void LinesTest::squareBracketLegsFollowDirection()
{
    const QRectF area(0, 0, 100, 100);
    BracketAnn bracket;
    bracket.setPen(QPen(Qt::black, 1));
    bracket.setAntialiasing(false);

    bracket.setLine(20, 50, 80, 50); // left to right: legs hang down
    QImage image = renderItem(&bracket, area);
    QVERIFY(paintedNear(image, 20, 56));
    QVERIFY(!paintedNear(image, 20, 44));

    bracket.setLine(50, 20, 50, 80); // straight down: legs toward negative x
    image = renderItem(&bracket, area);
    QVERIFY(paintedNear(image, 44, 20));
    QVERIFY(!paintedNear(image, 56, 20));
}

// For a left to right line the point rises on the side opposite to where the ends curl: from
// (20,50) the left end reaches x 20 - 8 and y 50 + 8.
void LinesTest::curlyBracketShape()
{
    BracketAnn bracket;
    bracket.setStyle(CurlyBracket);
    bracket.setPen(QPen(Qt::black, 1));
    bracket.setAntialiasing(false);
    bracket.setLine(20, 50, 80, 50);
    const QImage image = renderItem(&bracket, QRectF(0, 0, 100, 100));
    QVERIFY(paintedNear(image, 50, 44));  // the point rises 6 above the line
    QVERIFY(paintedNear(image, 12, 58));  // the ends curl down and outward by 8
    QVERIFY(paintedNear(image, 88, 58));
    QVERIFY(!paintedNear(image, 50, 56, 2));

    bracket.setStyle(7); // no such kind: nothing drawn
    QVERIFY(paintedPixels(renderItem(&bracket, QRectF(0, 0, 100, 100))).isNull());
}

// The mark of a selected item appears only if the settings key is on. With the key off, selecting
// must leave the picture unchanged pixel for pixel.
void LinesTest::selectionMarkFollowsLineToolKey()
{
    const QRectF area(0, 0, 120, 120);
    for (bool bracket : { false, true }) {
        for (bool key : { false, true }) {
            // Written before the item is created, so the test holds whether the key is read on
            // construction or on painting.
            QSettings().setValue(QStringLiteral("LineTool/ShowSelection"), key);
            QGraphicsScene scene;
            QGraphicsLineItem* item = bracket ? static_cast<QGraphicsLineItem*>(new BracketAnn)
                                              : static_cast<QGraphicsLineItem*>(new LineAnn);
            scene.addItem(item);
            item->setPen(QPen(Qt::black, 1));
            item->setLine(30, 60, 90, 60);
            // Without this flag Qt ignores setSelected, and the case with the key on would fail.
            item->setFlags(QGraphicsItem::ItemIsSelectable);
            const QImage plain = renderScene(scene, area);
            item->setSelected(true);
            QCOMPARE(renderScene(scene, area) != plain, key);
        }
    }
}

void LinesTest::descriptions()
{
    LineAnn line;
    BracketAnn bracket;
    QCOMPARE(line.description(), QStringLiteral("Line annotation"));
    QCOMPARE(bracket.description(), QStringLiteral("Bracket annotation"));
}

// A clone is shifted by 20 in x and y so that it does not hide its source: (1,2) gives (21,22).
// The caller owns the returned item, hence the unique_ptr.
void LinesTest::clonesCopyEverythingAtOffset()
{
    LineAnn line;
    line.setPen(QPen(QColor(5, 6, 7, 80), 3, Qt::DashLine));
    line.setLine(0, 0, 40, 10);
    line.setStyle(FilledCirclesLine);
    line.setAntialiasing(false);
    line.setPos(1, 2);
    std::unique_ptr<LineAnn> copy(line.clone());
    QCOMPARE(copy->pos(), QPointF(21, 22));
    QCOMPARE(copy->pen(), line.pen());
    QCOMPARE(copy->capBrush(), line.capBrush());
    QCOMPARE(copy->line(), line.line());
    QCOMPARE(copy->style(), int(FilledCirclesLine));
    QVERIFY(!copy->antialiasing());
    QCOMPARE(copy->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);

    BracketAnn bracket;
    bracket.setPen(QPen(Qt::red, 2));
    bracket.setLine(0, 0, 0, 40);
    bracket.setStyle(CurlyBracket);
    bracket.setPos(-20, -20);
    std::unique_ptr<BracketAnn> bracketCopy(bracket.clone());
    QCOMPARE(bracketCopy->pos(), QPointF(0, 0));
    QCOMPARE(bracketCopy->pen(), bracket.pen());
    QCOMPARE(bracketCopy->line(), bracket.line());
    QCOMPARE(bracketCopy->style(), int(CurlyBracket));
    QCOMPARE(bracketCopy->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
}

void LinesTest::lineStyleNames_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    // The position in the array is the style number, so the order must match the enumeration.
    // These names are written to saved pages, and changing one would make older pages load with
    // another style.
    const char* names[] = { "s_line",  "ec_line",  "fc_line",  "fec_line",
                            "s_arrow", "t_arrows", "ec_arrow", "fc_arrow" };
    for (int style = 0; style < 8; ++style)
        QTest::addRow("%s", names[style]) << style << QString::fromLatin1(names[style]);
}

void LinesTest::lineStyleNames()
{
    QFETCH(int, style);
    QFETCH(QString, name);
    LineAnn line;
    line.setStyle(style);
    const ParsedElement parsed = saveAndParse(line);
    QCOMPARE(parsed.element.attribute(QStringLiteral("style")), name);
    LineAnn loaded;
    loaded.loadFromXml(parsed.element, QPointF());
    QCOMPARE(loaded.style(), style);
}

// Line names are trimmed but case sensitive, and an unknown or missing one gives style 0. Brackets
// differ: a missing name gives 0, curly, but a name other than "curly" gives 1.
void LinesTest::styleNameFallbacks()
{
    QCOMPARE(loadedFrom<LineAnn>(QStringLiteral("<line style=\"S_ARROW\"/>"))->style(), 0);
    QCOMPARE(loadedFrom<LineAnn>(QStringLiteral("<line/>"))->style(), 0);
    QCOMPARE(loadedFrom<LineAnn>(QStringLiteral("<line style=\" t_arrows \"/>"))->style(), 5);
    QCOMPARE(loadedFrom<BracketAnn>(QStringLiteral("<bracket style=\"Curly\"/>"))->style(), 1);
    QCOMPARE(loadedFrom<BracketAnn>(QStringLiteral("<bracket style=\"curly\"/>"))->style(), 0);
    QCOMPARE(loadedFrom<BracketAnn>(QStringLiteral("<bracket/>"))->style(), 0);
    QCOMPARE(loadedFrom<BracketAnn>(QStringLiteral("<bracket style=\"rectangular\"/>"))->style(), 1);

    LineAnn odd;
    odd.setStyle(9);
    // A style number without a name saves no usable text. The comparison holds for an absent
    // attribute as well as an empty one, since Qt treats null and empty strings as equal.
    QCOMPARE(saveAndParse(odd).element.attribute(QStringLiteral("style")), QString());
    BracketAnn oddBracket;
    oddBracket.setStyle(5);
    // Every bracket style that is not curly is saved under this name, so style 5 would come back
    // as 1.
    QCOMPARE(saveAndParse(oddBracket).element.attribute(QStringLiteral("style")),
             QStringLiteral("rectangular"));
}

void LinesTest::lineRoundTrip()
{
    LineAnn line;
    line.setStyle(EmptyCircleArrowLine);
    line.setPen(QPen(QColor(11, 22, 33, 44), 3, Qt::DashDotLine));
    // The fractions and the negative value would show a coordinate being rounded or losing its
    // sign on the way through the text.
    line.setLine(0, 0, 123.5, -45.25);
    line.setPos(300, 400.5);
    line.setAntialiasing(false);

    const ParsedElement parsed = saveAndParse(line);
    QCOMPARE(parsed.element.tagName(), QStringLiteral("line"));
    LineAnn loaded;
    // With a null point as second argument the loaded position must equal the saved one.
    loaded.loadFromXml(parsed.element, QPointF());
    QCOMPARE(loaded.style(), int(EmptyCircleArrowLine));
    QCOMPARE(loaded.pen().color(), QColor(11, 22, 33, 44));
    QCOMPARE(loaded.pen().width(), 3);
    QCOMPARE(loaded.pen().style(), Qt::DashDotLine);
    QCOMPARE(loaded.capBrush().color(), QColor(11, 22, 33, 255)); // set through LineAnn::setPen
    QCOMPARE(loaded.line(), line.line());
    QCOMPARE(loaded.pos(), line.pos());
    QVERIFY(!loaded.antialiasing());

    // An unreadable number counts as 0 and does not spoil its neighbour: x2 becomes 0 while y2
    // stays 7. Absent attributes give a solid, opaque black pen and smoothing switched on.
    auto defaults = loadedFrom<LineAnn>(QStringLiteral("<line x2=\"abc\" y2=\"7\"/>"));
    QCOMPARE(defaults->line(), QLineF(0, 0, 0, 7));
    QCOMPARE(defaults->pen().style(), Qt::SolidLine);
    QCOMPARE(defaults->pen().color(), QColor(0, 0, 0, 255));
    QVERIFY(defaults->antialiasing());
}

void LinesTest::bracketRoundTrip()
{
    BracketAnn bracket;
    bracket.setStyle(CurlyBracket);
    bracket.setPen(QPen(QColor(200, 0, 0, 128), 2, Qt::DotLine));
    bracket.setLine(0, 0, 10, 80);
    bracket.setPos(-4, 5);

    const ParsedElement parsed = saveAndParse(bracket);
    QCOMPARE(parsed.element.tagName(), QStringLiteral("bracket"));
    BracketAnn loaded;
    // Switched off beforehand so that the last check proves loading sets the value itself, rather
    // than keeping what the item had.
    loaded.setAntialiasing(false);
    loaded.loadFromXml(parsed.element, QPointF());
    QCOMPARE(loaded.style(), int(CurlyBracket));
    QCOMPARE(loaded.pen().color(), bracket.pen().color());
    QCOMPARE(loaded.pen().width(), 2);
    QCOMPARE(loaded.pen().style(), Qt::DotLine);
    QCOMPARE(loaded.line(), bracket.line());
    QCOMPARE(loaded.pos(), bracket.pos());
    QVERIFY(loaded.antialiasing());
}

QUIBBET_TEST_MAIN(LinesTest)
#include "tst_lines.moc"

/*
 * Checks the rectangle and ellipse annotations on their own, with no tool involved: geometry,
 * painting, descriptions, cloning and the trip through XML. Painting is judged by pixels of images
 * drawn off screen, either item by item, through a scene, or through drawPreview(). Storage is
 * judged by saving one item, parsing the element and loading it into a second, fresh item. Each
 * slot builds its own items, so the slots share no state and can run in any order.
 */
#include "annotationtestutil.h"
#include "annotations/ellipseann.h"
#include "annotations/rectangleann.h"
#include "testsupport.h"
#include "znl/znlattributes.h"

class ShapesTest : public QObject
{
    Q_OBJECT

private slots:
    void placeAtMovesShapeToOrigin();
    // Qt Test pairs a "_data" slot with its namesake by name and runs the namesake once per row,
    // so both must be renamed together.
    void cornerRadiusIsTenthOfShorterSide_data();
    void cornerRadiusIsTenthOfShorterSide();
    void roundedFlagDecidesCorners();
    void onlyEllipseShowsSelectionOutline();
    void previewOfSelectedEllipseHasNoOutline();
    void descriptions();
    void clonesCopyEverythingAtOffset();
    void rectangleRoundTrip_data();
    void rectangleRoundTrip();
    void ellipseRoundTrip();
    void elementDefaultsAndDamagedValues();
};

void ShapesTest::placeAtMovesShapeToOrigin()
{
    // The box starts away from the item's origin. placeAt() must move it back to (0, 0) at the
    // same size and put the point into pos(); the old offset (10, 20) is dropped, not added to the
    // position.
    RectangleAnn rect;
    rect.setRect(10, 20, 30, 40);
    rect.placeAt(QPointF(5, 6));
    QCOMPARE(rect.rect(), QRectF(0, 0, 30, 40));
    QCOMPARE(rect.pos(), QPointF(5, 6));

    EllipseAnn ellipse;
    ellipse.setRect(10, 20, 30, 40);
    ellipse.placeAt(QPointF(5, 6));
    QCOMPARE(ellipse.rect(), QRectF(0, 0, 30, 40));
    QCOMPARE(ellipse.pos(), QPointF(5, 6));
}

void ShapesTest::cornerRadiusIsTenthOfShorterSide_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("radius");
    // The shorter side decides: 50 / 10 = 5. The next row swaps the sides, so a radius taken from
    // the height alone would fail there with 20.
    QTest::newRow("200 x 50") << QSizeF(200, 50) << 5.0;
    QTest::newRow("50 x 200") << QSizeF(50, 200) << 5.0;
    QTest::newRow("square 30") << QSizeF(30, 30) << 3.0;
    // A box without height is valid input and gives radius 0.
    QTest::newRow("flat") << QSizeF(80, 0) << 0.0;
}

void ShapesTest::cornerRadiusIsTenthOfShorterSide()
{
    QFETCH(QSizeF, size);
    QFETCH(double, radius);
    RectangleAnn rect;
    // The corner at (3, 4) shows that the box's place has no part in the radius.
    rect.setRect(QRectF(QPointF(3, 4), size));
    // The radii in the table hold only for the default roundness of 10, so that default is checked
    // first.
    QCOMPARE(rect.roundness(), 10.0);
    QCOMPARE(rect.cornerRadius(), radius);
}

void ShapesTest::roundedFlagDecidesCorners()
{
    RectangleAnn rect;
    rect.setRect(10, 10, 200, 50);
    // Pen and brush are both black, so outline and fill count alike as painted. With antialiasing
    // off there are no half-covered edge pixels to blur the answer.
    rect.setPen(QPen(Qt::black, 1));
    rect.setBrush(QBrush(Qt::black));
    rect.setAntialiasing(false);
    const QRectF area(0, 0, 230, 80);

    QImage image = renderItem(&rect, area);
    QVERIFY(isPainted(image, 10, 10)); // square corner
    rect.setRounded(true);
    image = renderItem(&rect, area);
    QVERIFY(!isPainted(image, 10, 10)); // cut off by a radius of 5
    // This is the centre of the corner's arc, 5 in from both sides. The corner (10, 10) lies about
    // 7.1 away from it, beyond the radius of 5 even with half the pen's width added.
    QVERIFY(isPainted(image, 15, 15));
    QVERIFY(isPainted(image, 100, 11)); // the straight edge is still there
}

void ShapesTest::onlyEllipseShowsSelectionOutline()
{
    const QRectF area(0, 0, 100, 100);
    RectangleAnn* rect = new RectangleAnn;
    EllipseAnn* ellipse = new EllipseAnn;
    for (QAbstractGraphicsShapeItem* item : { static_cast<QAbstractGraphicsShapeItem*>(rect),
                                              static_cast<QAbstractGraphicsShapeItem*>(ellipse) }) {
        item->setPen(QPen(Qt::blue, 2));
        item->setBrush(QBrush(QColor(255, 0, 0, 102)));
        // Qt ignores setSelected(true) on an item without this flag, and the ellipse's two images
        // would then be equal.
        item->setFlags(QGraphicsItem::ItemIsSelectable);
    }
    rect->setRect(20, 20, 60, 40);
    ellipse->setRect(20, 20, 60, 40);

    for (QGraphicsItem* item : { static_cast<QGraphicsItem*>(rect), static_cast<QGraphicsItem*>(ellipse) }) {
        // Each item gets a scene of its own, so the other shape cannot show up in its images.
        QGraphicsScene scene;
        scene.addItem(item);
        const QImage plain = renderScene(scene, area);
        item->setSelected(true);
        const QImage selected = renderScene(scene, area);
        // The images must differ for the ellipse and be identical for the rectangle.
        QCOMPARE(selected != plain, item == ellipse);
        // the scene deletes the item
    }
}

void ShapesTest::previewOfSelectedEllipseHasNoOutline()
{
    QGraphicsScene scene;
    auto* ellipse = new EllipseAnn;
    scene.addItem(ellipse);
    ellipse->setRect(20, 20, 60, 40);
    ellipse->setPen(QPen(Qt::blue, 2));
    ellipse->setFlags(QGraphicsItem::ItemIsSelectable);

    // The lambda draws the item in its state at the time of the call, so the same code serves
    // before and after the selection.
    auto preview = [ellipse] {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ellipse->drawPreview(&painter);
        return image;
    };
    const QImage plain = preview();
    ellipse->setSelected(true);
    QCOMPARE(preview(), plain);
    // The middle of the top edge: 20 + 60 / 2 = 50 across, 20 down. Without this check two blank
    // images would also count as equal.
    QVERIFY(isPainted(plain, 50, 20)); // the ellipse itself is drawn
}

void ShapesTest::descriptions()
{
    RectangleAnn rect;
    EllipseAnn ellipse;
    QCOMPARE(rect.description(), QStringLiteral("Rectangle annotation"));
    QCOMPARE(ellipse.description(), QStringLiteral("Ellipse annotation"));
}

void ShapesTest::clonesCopyEverythingAtOffset()
{
    RectangleAnn rect;
    rect.setRect(0, 0, 30, 40);
    rect.setPos(10, 10);
    rect.setPen(QPen(QColor(1, 2, 3), 4, Qt::DashDotLine));
    rect.setBrush(QBrush(QColor(9, 8, 7, 102)));
    rect.setRounded(true);
    rect.setAntialiasing(false);
    // The caller owns the clone. It belongs to no scene, so the unique_ptr is what deletes it.
    std::unique_ptr<RectangleAnn> copy(rect.clone());
    // A clone sits 20 to the right and 20 below its source: 10 + 20 = 30. The shift goes into
    // pos() alone and the box stays as it was.
    QCOMPARE(copy->pos(), QPointF(30, 30));
    QCOMPARE(copy->rect(), rect.rect());
    QCOMPARE(copy->pen(), rect.pen());
    QCOMPARE(copy->brush(), rect.brush());
    QVERIFY(copy->rounded());
    QVERIFY(!copy->antialiasing());
    // An exact comparison: the copy is movable and selectable and has no other flag.
    QCOMPARE(copy->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    QVERIFY(!copy->scene());

    EllipseAnn ellipse;
    ellipse.setRect(0, 0, 5, 6);
    ellipse.setPos(-20, -20);
    ellipse.setPen(QPen(Qt::green, 3));
    ellipse.setBrush(QBrush(Qt::yellow));
    std::unique_ptr<EllipseAnn> ellipseCopy(ellipse.clone());
    // The same shift from a negative position: -20 + 20 = 0.
    QCOMPARE(ellipseCopy->pos(), QPointF(0, 0));
    QCOMPARE(ellipseCopy->rect(), ellipse.rect());
    QCOMPARE(ellipseCopy->pen(), ellipse.pen());
    QCOMPARE(ellipseCopy->brush(), ellipse.brush());
    QCOMPARE(ellipseCopy->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
}

void ShapesTest::rectangleRoundTrip_data()
{
    QTest::addColumn<bool>("rounded");
    // The style travels as an int and is cast back to Qt::PenStyle where the pen is made.
    QTest::addColumn<int>("penStyle");
    QTest::newRow("square, dash") << false << int(Qt::DashLine);
    QTest::newRow("rounded, dash dot dot") << true << int(Qt::DashDotDotLine);
}

void ShapesTest::rectangleRoundTrip()
{
    QFETCH(bool, rounded);
    QFETCH(int, penStyle);
    RectangleAnn rect;
    rect.setRounded(rounded);
    // Fractions would expose a format that rounds positions to whole units.
    rect.setPos(40.5, 60.25);
    rect.setRect(0, 0, 200, 50);
    rect.setPen(QPen(QColor(10, 20, 30, 40), 3, Qt::PenStyle(penStyle)));
    rect.setBrush(QBrush(QColor(50, 60, 70, 102), Qt::Dense4Pattern));
    rect.setAntialiasing(false);

    const ParsedElement parsed = saveAndParse(rect);
    QCOMPARE(parsed.element.tagName(), QStringLiteral("rectangle"));
    // The attribute is written in both cases; a square rectangle says "no" instead of leaving it
    // out.
    QCOMPARE(parsed.element.attribute(QStringLiteral("rounded")),
             rounded ? QStringLiteral("yes") : QStringLiteral("no"));
    RectangleAnn loaded;
    // With a null point as second argument the loaded position equals the saved one.
    loaded.loadFromXml(parsed.element, QPointF());
    QCOMPARE(loaded.rounded(), rounded);
    QCOMPARE(loaded.pos(), rect.pos());
    QCOMPARE(loaded.rect(), rect.rect());
    QCOMPARE(loaded.pen().width(), 3);
    QCOMPARE(loaded.pen().style(), Qt::PenStyle(penStyle));
    // QColor's comparison includes alpha, so the 40 here and the brush's 102 must survive as well.
    QCOMPARE(loaded.pen().color(), QColor(10, 20, 30, 40));
    QCOMPARE(loaded.brush().color(), QColor(50, 60, 70, 102));
    QCOMPARE(loaded.brush().style(), Qt::SolidPattern); // the brush style is not stored
    QVERIFY(!loaded.antialiasing());
}

void ShapesTest::ellipseRoundTrip()
{
    EllipseAnn ellipse;
    ellipse.setPos(-5, 7);
    ellipse.setRect(0, 0, 33.5, 12);
    // Width 0 is a valid pen in Qt, a hairline, and must come back as 0, not be raised to 1.
    ellipse.setPen(QPen(QColor(255, 0, 0), 0, Qt::DotLine));
    // A fully clear fill still has to keep its blue.
    ellipse.setBrush(QBrush(QColor(0, 0, 255, 0)));

    const ParsedElement parsed = saveAndParse(ellipse);
    QCOMPARE(parsed.element.tagName(), QStringLiteral("ellipse"));
    QVERIFY(!parsed.element.hasAttribute(QStringLiteral("rounded")));
    EllipseAnn loaded;
    // Switched off beforehand, so that the true checked at the end can only come from the element.
    loaded.setAntialiasing(false);
    loaded.loadFromXml(parsed.element, QPointF());
    QCOMPARE(loaded.pos(), ellipse.pos());
    QCOMPARE(loaded.rect(), ellipse.rect());
    QCOMPARE(loaded.pen().style(), Qt::DotLine);
    QCOMPARE(loaded.pen().width(), 0);
    QCOMPARE(loaded.brush().color(), QColor(0, 0, 255, 0));
    QVERIFY(loaded.antialiasing());
}

void ShapesTest::elementDefaultsAndDamagedValues()
{
    // "Yes" is not "yes"; missing values take their defaults; a negative size still covers the
    // same area; a pen style that is none of the toolkit's becomes a solid line.
    auto rect = loadedFrom<RectangleAnn>(QStringLiteral(
        "<rectangle rounded=\"Yes\" x=\"50\" y=\"10\" width=\"-20\" height=\"5\" pen_style=\"42\""
        " b_alpha=\"-1\"/>"));
    QVERIFY(!rect->rounded());
    // The box runs from x = 50 back by 20, so its left edge is 30 and its width 20.
    QCOMPARE(rect->rect(), QRectF(30, 10, 20, 5));
    QCOMPARE(rect->pen().style(), Qt::SolidLine);
    QCOMPARE(rect->pen().width(), 0);
    QCOMPARE(rect->pen().color(), QColor(0, 0, 0, 255));
    // The alpha of -1 ends as 0, while the pen's alpha, which is missing, becomes 255.
    QCOMPARE(rect->brush().color(), QColor(0, 0, 0, 0));
    QVERIFY(rect->antialiasing());

    auto ellipse = loadedFrom<EllipseAnn>(QStringLiteral(
        "<ellipse pos_x=\"nan\" pos_y=\"1e39\" width=\"inf\" height=\"12\" antialias=\"0\" w=\"99999\"/>"));
    // Neither value is usable as a coordinate: "nan" is no number and 1e39 is beyond the range of
    // a float. Both become 0, as does the infinite width below, while the sound height of 12 is
    // kept.
    QCOMPARE(ellipse->pos(), QPointF(0, 0));
    QCOMPARE(ellipse->rect(), QRectF(0, 0, 0, 12));
    // A width that is too large is held to the maximum, not replaced by the default of 0.
    QCOMPARE(ellipse->pen().width(), Znl::MaxPenWidth);
    QVERIFY(!ellipse->antialiasing());
}

// A Q_OBJECT class defined in a .cpp needs its moc output included after the class, hence the
// include below.
QUIBBET_TEST_MAIN(ShapesTest)
#include "tst_shapes.moc"

// The shape tools driven through a page: the box of a drag in any direction, the threshold,
// the release point, the fill's transparency and the "ShapeTool/..." keys.
#include "annotations/ellipseann.h"
#include "annotations/rectangleann.h"
#include "tools/shapetool.h"
#include "tooltestutil.h"

#include <QSettings>

namespace {
// The shape item of an annotation: its pen, brush and box.
QAbstractGraphicsShapeItem* shapeOf(QGraphicsItem* item)
{
    // Gives null for an item that is no shape. The callers use the result unchecked, so they must
    // pass a rectangle or an ellipse.
    return dynamic_cast<QAbstractGraphicsShapeItem*>(item);
}

// The box in the item's own coordinates, without pos(). Qt's common shape class has no rect(),
// hence one cast per type; an item of another type gives an empty box, which fails the
// comparisons.
QRectF boxOf(QGraphicsItem* item)
{
    if (auto* rectangle = dynamic_cast<RectangleAnn*>(item))
        return rectangle->rect();
    if (auto* ellipse = dynamic_cast<EllipseAnn*>(item))
        return ellipse->rect();
    return QRectF();
}
} // namespace

class ShapeToolsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each slot and each data row, so keys stored by one case cannot
    // reach the next.
    void init() { QSettings().clear(); }

    void dragInAnyDirectionGivesTheSameShape_data();
    void dragInAnyDirectionGivesTheSameShape();
    void dragsShorterThanTheThresholdMakeNothing_data();
    void dragsShorterThanTheThresholdMakeNothing();
    void releaseWithoutMoveSpansToTheReleasePoint();
    void previewIsTheDraggedBoxInSceneCoordinates();
    void newToolFillsBlackWithAlpha120();
    void settingsDefaults();
    void transparency_data();
    void transparency();
    void lineStyleKey();
    void toolColoursReachNewShapes();
    void notConfigurableKeepsItsPenAndFill();
};

void ShapeToolsTest::dragInAnyDirectionGivesTheSameShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // The four corners of one box, 200 wide and 50 high. Each row drags between two opposite
    // corners, which gives twelve rows for three kinds, and all must end in the same shape.
    const QPointF topLeft(40, 60);
    const QPointF bottomRight(240, 110);
    const QPointF topRight(240, 60);
    const QPointF bottomLeft(40, 110);
    for (int kind : { int(RectangleShape), int(RoundedRectangleShape), int(EllipseShape) }) {
        // The kind's number in front keeps the row names distinct.
        const QByteArray name = QByteArray::number(kind);
        QTest::newRow(name + " down right") << kind << topLeft << bottomRight;
        QTest::newRow(name + " up left") << kind << bottomRight << topLeft;
        QTest::newRow(name + " down left") << kind << topRight << bottomLeft;
        QTest::newRow(name + " up right") << kind << bottomLeft << topRight;
    }
}

void ShapeToolsTest::dragInAnyDirectionGivesTheSameShape()
{
    QFETCH(int, kind);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    ToolFixture fixture;
    ShapeTool tool(kind);
    fixture.use(&tool);

    // The pointer passes the midpoint first, (140, 85) for the first row, so the final box must
    // replace an earlier, smaller one.
    drag(fixture.page.get(), from, to, { (from + to) / 2, to });
    const QList<QGraphicsItem*> items = annotationItems(fixture.page.get());
    QCOMPARE(items.size(), 1);
    QGraphicsItem* item = items.first();
    // The position is the top left corner of the box, not the point where the drag began.
    QCOMPARE(item->pos(), QPointF(40, 60));
    QCOMPARE(boxOf(item), QRectF(0, 0, 200, 50));
    QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    if (kind == EllipseShape) {
        QVERIFY(dynamic_cast<EllipseAnn*>(item));
    } else {
        auto* rectangle = dynamic_cast<RectangleAnn*>(item);
        QVERIFY(rectangle);
        QCOMPARE(rectangle->rounded(), kind == RoundedRectangleShape);
        // A tenth of the shorter side, 50 / 10 = 5. It holds for the square-cornered kind too,
        // since the radius does not depend on the rounded flag.
        QCOMPARE(rectangle->cornerRadius(), 5.0);
    }
    // A whole drag is a single undo step, however many moves it had.
    QCOMPARE(fixture.undoCount(), 1);
}

void ShapeToolsTest::dragsShorterThanTheThresholdMakeNothing_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("kept");
    // d2 is the squared distance from press to release: 2 * 2 + 1 * 1 = 5 is kept, while 0 * 0 + 2
    // * 2 = 4 is not. The limit therefore lies above 4.
    QTest::newRow("d2=5") << QPointF(2, 1) << true;
    // Negative offsets count by their length, so dragging up and left is no disadvantage.
    QTest::newRow("d2=5 up left") << QPointF(-1, -2) << true;
    QTest::newRow("d2=4") << QPointF(0, 2) << false;
    QTest::newRow("click") << QPointF(0, 0) << false;
}

void ShapeToolsTest::dragsShorterThanTheThresholdMakeNothing()
{
    QFETCH(QPointF, offset);
    QFETCH(bool, kept);
    ToolFixture fixture;
    ShapeTool tool(EllipseShape);
    fixture.use(&tool);
    const QPointF start(100, 100);
    drag(fixture.page.get(), start, start + offset, { start + offset });
    // The tool lets go of its annotation after the release, whether the shape was kept or dropped.
    QVERIFY(!tool.annotation());
    QCOMPARE(fixture.page->hasAnnotations(), kept);
    // A dropped shape must not leave an empty undo step behind.
    QCOMPARE(fixture.undoCount(), kept ? 1 : 0);
}

void ShapeToolsTest::releaseWithoutMoveSpansToTheReleasePoint()
{
    ToolFixture fixture;
    for (int kind : { int(RectangleShape), int(EllipseShape) }) {
        ShapeTool tool(kind);
        fixture.use(&tool);
        // Press and release with no move between them. The box must come from the release point
        // itself: x from 250 to 300 and y from 200 to 240.
        drag(fixture.page.get(), QPointF(300, 200), QPointF(250, 240));
        QGraphicsItem* item = annotationItems(fixture.page.get()).first();
        // Not an empty shape at the scene's origin.
        QCOMPARE(item->pos(), QPointF(250, 200));
        QCOMPARE(boxOf(item), QRectF(0, 0, 50, 40));
        // The fixture outlives the tool, which ends with this pass of the loop, so the tool is
        // detached first.
        fixture.use(nullptr);
    }
}

void ShapeToolsTest::previewIsTheDraggedBoxInSceneCoordinates()
{
    ToolFixture fixture;
    ShapeTool tool(RectangleShape);
    fixture.use(&tool);
    Page* page = fixture.page.get();
    sendMouse(page, QEvent::GraphicsSceneMousePress, QPointF(80, 90));
    auto* rectangle = dynamic_cast<RectangleAnn*>(tool.annotation());
    QVERIFY(rectangle);
    // After the press the box is empty but already lies at the pressed point.
    QCOMPARE(rectangle->rect(), QRectF(80, 90, 0, 0));
    // A move is caused by no button, so the left one appears only in the set of held buttons.
    sendMouse(page, QEvent::GraphicsSceneMouseMove, QPointF(20, 130), Qt::NoButton, Qt::LeftButton);
    // While dragging, pos() stays at the origin, so the item's own coordinates equal the scene's.
    // From (80, 90) to (20, 130) the box is 60 by 40 with its corner at (20, 90).
    QCOMPARE(rectangle->pos(), QPointF(0, 0));
    QCOMPARE(rectangle->rect(), QRectF(20, 90, 60, 40));
    // The preview does not count as an annotation of the page until the release.
    QVERIFY(!page->hasAnnotations());
    sendMouse(page, QEvent::GraphicsSceneMouseRelease, QPointF(20, 130), Qt::LeftButton, Qt::NoButton);
    // The release moves the corner from the box into pos(). The shape stays where it was in the
    // scene: 20 + 0 across, 90 + 0 down.
    QCOMPARE(rectangle->pos(), QPointF(20, 90));
    QCOMPARE(rectangle->rect(), QRectF(0, 0, 60, 40));
    // The previewed object itself goes to the page, not a copy, so the pointer taken after the
    // press still holds.
    QVERIFY(page->containsItem(rectangle));
}

void ShapeToolsTest::newToolFillsBlackWithAlpha120()
{
    ShapeTool tool(RectangleShape);
    // The state straight from the constructor, with updateSettings() not yet called.
    QCOMPARE(tool.brush().color(), QColor(0, 0, 0, 120));
    QCOMPARE(tool.brush().style(), Qt::SolidPattern);
    // The fill colour keeps the tool's alpha, whatever the picker's colour carries.
    tool.setBrushColor(QColor(0, 200, 0, 255));
    QCOMPARE(tool.brush().color(), QColor(0, 200, 0, 120));
}

void ShapeToolsTest::settingsDefaults()
{
    ShapeTool tool(RoundedRectangleShape);
    // Set to the opposite of the default, so the last check proves that updateSettings() restored
    // it.
    tool.setAntialiasing(false);
    tool.setBrushColor(QColor(10, 20, 30));
    tool.updateSettings();
    QCOMPARE(tool.pen().widthF(), 1.0);
    QCOMPARE(tool.pen().style(), Qt::SolidLine);
    QCOMPARE(tool.pen().color(), QColor(Qt::blue)); // the pen's alpha follows no setting
    // With an empty store the alpha becomes 102, not the 120 a new tool starts with. The fill's
    // red, green and blue are left alone.
    QCOMPARE(tool.brush().color(), QColor(10, 20, 30, 102));
    QVERIFY(tool.antialiasing());
}

void ShapeToolsTest::transparency_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << 0 << 255;
    // Alpha is 255 * (100 - transparency) / 100, rounded down: 255 * 50 / 100 = 127.5 gives 127.
    QTest::newRow("half") << 50 << 127;
    QTest::newRow("clear") << 100 << 0;
    // Out of range in a damaged store: held to the panel's 0 to 100.
    QTest::newRow("above range") << 150 << 0;
    QTest::newRow("below range") << -20 << 255;
}

void ShapeToolsTest::transparency()
{
    QFETCH(int, transparency);
    QFETCH(int, alpha);
    ToolFixture fixture;
    QSettings().setValue("ShapeTool/Transparency", transparency);
    ShapeTool tool(EllipseShape);
    // The colour is set before the settings are read, so updateSettings() has to change the alpha
    // of an existing fill and keep its colour.
    tool.setBrushColor(QColor(200, 100, 0));
    tool.updateSettings();
    QCOMPARE(tool.brush().color(), QColor(200, 100, 0, alpha));
    fixture.use(&tool);
    drag(fixture.page.get(), QPointF(10, 10), QPointF(60, 50));
    // The same alpha must also reach the shape drawn with the tool, not just the tool's own brush.
    QCOMPARE(shapeOf(annotationItems(fixture.page.get()).first())->brush().color(), QColor(200, 100, 0, alpha));
}

void ShapeToolsTest::lineStyleKey()
{
    QSettings settings;
    settings.setValue("ShapeTool/LineStyle", "Dash Dot Dot");
    settings.setValue("ShapeTool/LineWidth", 4);
    settings.setValue("ShapeTool/Antialiasing", false);
    ShapeTool tool(RectangleShape);
    tool.updateSettings();
    QCOMPARE(tool.pen().style(), Qt::DashDotDotLine);
    QCOMPARE(tool.pen().widthF(), 4.0);
    QVERIFY(!tool.antialiasing());
    // The spelling with hyphens stands for the same style as the one with spaces.
    settings.setValue("ShapeTool/LineStyle", "Dash-Dot-Dot");
    tool.updateSettings();
    QCOMPARE(tool.pen().style(), Qt::DashDotDotLine);
    // The line tools' keys are not the shapes' ones.
    settings.setValue("LineTool/LineStyle", "Dot");
    tool.updateSettings();
    QCOMPARE(tool.pen().style(), Qt::DashDotDotLine);
}

void ShapeToolsTest::toolColoursReachNewShapes()
{
    ToolFixture fixture;
    QSettings().setValue("ShapeTool/Antialiasing", false);
    ShapeTool tool(RectangleShape);
    // Here the settings come first and the colours after. The new fill colour must take the alpha
    // of 102 already set, and the width and antialiasing must pass to the shape as well.
    tool.updateSettings();
    tool.setColor(QColor(255, 0, 0));
    tool.setBrushColor(QColor(0, 0, 255));
    fixture.use(&tool);
    drag(fixture.page.get(), QPointF(10, 10), QPointF(60, 50));
    QGraphicsItem* item = annotationItems(fixture.page.get()).first();
    QCOMPARE(shapeOf(item)->pen().color(), QColor(255, 0, 0));
    QCOMPARE(shapeOf(item)->pen().widthF(), 1.0);
    QCOMPARE(shapeOf(item)->brush().color(), QColor(0, 0, 255, 102));
    QVERIFY(!Annotation::fromItem(item)->antialiasing());
}

void ShapeToolsTest::notConfigurableKeepsItsPenAndFill()
{
    // Both stored values differ from what the tool starts with, so applying either would show: a
    // width of 6 in place of 0, or an alpha of 255 in place of 120.
    QSettings().setValue("ShapeTool/LineWidth", 6);
    QSettings().setValue("ShapeTool/Transparency", 0);
    // With false as second argument the tool ignores the stored settings and both colour setters,
    // and keeps its blue pen of width 0 and its black fill.
    ShapeTool tool(RectangleShape, false);
    tool.updateSettings();
    tool.setColor(Qt::red);
    tool.setBrushColor(Qt::green);
    QCOMPARE(tool.pen().widthF(), 0.0);
    QCOMPARE(tool.pen().color(), QColor(Qt::blue));
    QCOMPARE(tool.brush().color(), QColor(0, 0, 0, 120));
}

QUIBBET_TEST_MAIN(ShapeToolsTest)
#include "tst_shapetools.moc"

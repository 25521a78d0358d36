// The line and bracket tools driven through a page: thresholds, placement, the release point,
// the "LineTool/..." keys, the cursors and the trace lines of all three drag tools.
#include "annotations/bracketann.h"
#include "tools/brackettool.h"
#include "annotations/lineann.h"
#include "tools/linetool.h"
#include "core/logger.h"
#include "tools/shapetool.h"
#include "tooltestutil.h"

#include <QSettings>

#include <cmath>
#include <sstream>

namespace {
// A line tool (style 0) or a bracket tool (kind 1) by name, for the data tables.
std::unique_ptr<DrawingTool> makeTool(const QString& name)
{
    // Any name except "bracket" gives a plain line tool, with no check for unknown names. Tests
    // with rows for "rectangle", "ellipse" or "shape" therefore pick out those names before they
    // call this.
    if (name == QLatin1String("bracket"))
        return std::make_unique<BracketTool>(SquareBracket);
    return std::make_unique<LineTool>(PlainLine);
}

// Counts case-sensitive substring matches in the text of the whole ring, not matching lines. The
// result covers every finished line the ring still holds, so a test that expects an exact number
// needs a ring without earlier matches.
int traceCount(const QString& text)
{
    std::ostringstream out;
    ringBuffer.dump(out);
    return QString::fromStdString(out.str()).count(text);
}

// Maps both ends through the item's position, so the result is the same whether the offset sits in
// pos() or in line().
QLineF sceneLine(QGraphicsLineItem* item)
{
    return QLineF(item->mapToScene(item->line().p1()), item->mapToScene(item->line().p2()));
}
} // namespace

// Qt Test pairs each slot with the "_data" slot of the same name and runs it once per row, with
// init() before each run.
class LineToolsTest : public QObject
{
    Q_OBJECT

private slots:
    // The tools read their pens from the default QSettings store, so a key left by one test would
    // change the next. The width 3 from lineStyleNames(), for example, would break the hairline
    // expected in finishedLineStartsAtItsOrigin().
    void init() { QSettings().clear(); }

    void dragsShorterThanTheThresholdMakeNothing_data();
    void dragsShorterThanTheThresholdMakeNothing();
    void finishedLineStartsAtItsOrigin();
    void releaseWithoutMoveEndsAtTheReleasePoint_data();
    void releaseWithoutMoveEndsAtTheReleasePoint();
    void previewFollowsTheMouseInSceneCoordinates();
    void endStyleAndKindReachTheItems();
    void releaseWithoutPressDoesNothing();
    void settingsDefaults();
    void lineStyleNames_data();
    void lineStyleNames();
    void unknownStyleNameKeepsTheStyle();
    void antialiasingKeyReachesNewItems();
    void cursors_data();
    void cursors();
    void traceLines_data();
    void traceLines();
};

// The rows sit on both sides of each tool's limit on the squared drag length. Backward offsets
// show that only the distance counts, not the direction.
void LineToolsTest::dragsShorterThanTheThresholdMakeNothing_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("kept");
    // 2*2 + 1*1 = 5 is the shortest line kept here; the next row's 2*2 + 0 = 4 is dropped, so the
    // line tool's limit itself does not count as long enough.
    QTest::newRow("line d2=5") << "line" << QPointF(2, 1) << true;
    QTest::newRow("line d2=4") << "line" << QPointF(2, 0) << false;
    QTest::newRow("line d2=4 backwards") << "line" << QPointF(0, -2) << false;
    QTest::newRow("line click") << "line" << QPointF(0, 0) << false;
    // The bracket tool needs a longer drag: 3*3 = 9 is dropped, while 3*3 + 1*1 = 10 is kept.
    QTest::newRow("bracket d2=9") << "bracket" << QPointF(3, 0) << false;
    QTest::newRow("bracket d2=10") << "bracket" << QPointF(3, 1) << true;
    QTest::newRow("bracket d2=10 backwards") << "bracket" << QPointF(-1, -3) << true;
}

void LineToolsTest::dragsShorterThanTheThresholdMakeNothing()
{
    QFETCH(QString, tool);
    QFETCH(QPointF, offset);
    QFETCH(bool, kept);
    ToolFixture fixture;
    auto drawing = makeTool(tool);
    fixture.use(drawing.get());

    const QPointF start(100, 100);
    // The moves pass through the midpoint and reach the end, so a dropped drag has had a preview
    // that must vanish without a trace.
    drag(fixture.page.get(), start, start + offset, { start + offset / 2, start + offset });
    // The tool lets go of its annotation on release in both cases, whether the page took it or it
    // was dropped.
    QVERIFY(!drawing->annotation());
    QCOMPARE(fixture.page->hasAnnotations(), kept);
    // A dropped drag must not leave an empty undo step or mark the page as modified.
    QCOMPARE(fixture.undoCount(), kept ? 1 : 0);
    QCOMPARE(fixture.page->isModified(), kept);
}

// The finished item carries the press point as its position and a line relative to it: (10, 20) to
// (30, 50) becomes pos (10, 20) with a line from (0, 0) to (20, 30).
void LineToolsTest::finishedLineStartsAtItsOrigin()
{
    ToolFixture fixture;
    LineTool tool(ArrowLine);
    tool.updateSettings();
    tool.setColor(Qt::red);
    fixture.use(&tool);

    drag(fixture.page.get(), QPointF(10, 20), QPointF(30, 50), { QPointF(20, 30), QPointF(30, 50) });
    const QList<QGraphicsItem*> items = annotationItems(fixture.page.get());
    QCOMPARE(items.size(), 1);
    auto* line = dynamic_cast<LineAnn*>(items.first());
    QVERIFY(line);
    QCOMPARE(line->pos(), QPointF(10, 20));
    QCOMPARE(line->line(), QLineF(0, 0, 20, 30));
    QCOMPARE(line->style(), int(ArrowLine));
    QCOMPARE(line->pen().color(), QColor(Qt::red));
    // In Qt a pen of width 0 is cosmetic, one pixel wide at any zoom, and gives the item no
    // breadth of its own for hit tests.
    QCOMPARE(line->pen().widthF(), 0.0);
    QCOMPARE(line->capBrush().color(), QColor(Qt::red)); // the pen went through LineAnn::setPen
    QVERIFY(line->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(line->flags() & QGraphicsItem::ItemIsSelectable);

    // The default hairline is hit 1.5 units beside the line too, so it can be selected and erased.
    const QPointF beside = QPointF(20, 35) + 1.5 * QPointF(30, -20) / std::hypot(30.0, 20.0);
    // (20, 35) is the middle of the line and (30, -20) is perpendicular to its direction (20, 30).
    // Scaled to length 1.5 this adds about (1.25, -0.83), so the point tested is near (21.25,
    // 34.17).
    QCOMPARE(fixture.page->itemAt(beside, QTransform()), line);

    fixture.page->undoStack()->undo();
    QVERIFY(!fixture.page->hasAnnotations());
    fixture.page->undoStack()->redo();
    // The lists compare pointers, so redo has to put back the same item and not an equal copy. The
    // undo step must therefore keep the item alive while it is off the page.
    QCOMPARE(annotationItems(fixture.page.get()), items);
}

void LineToolsTest::releaseWithoutMoveEndsAtTheReleasePoint_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QList<QPointF>>("moves");
    // An empty list means that the release follows the press directly, so the end point can come
    // only from the release event.
    QTest::newRow("line, no move") << "line" << QList<QPointF>();
    QTest::newRow("bracket, no move") << "bracket" << QList<QPointF>();
    // The last reported move lags behind the release.
    QTest::newRow("line, moves short of the end") << "line" << QList<QPointF>{ QPointF(50, 55) };
    QTest::newRow("bracket, moves short of the end") << "bracket" << QList<QPointF>{ QPointF(50, 55) };
}

// All rows expect the same result: the release at (100, 80) less the press at (40, 50) gives the
// line end (60, 30), even if the last move stopped at (50, 55).
void LineToolsTest::releaseWithoutMoveEndsAtTheReleasePoint()
{
    QFETCH(QString, tool);
    QFETCH(QList<QPointF>, moves);
    ToolFixture fixture;
    auto drawing = makeTool(tool);
    fixture.use(drawing.get());

    drag(fixture.page.get(), QPointF(40, 50), QPointF(100, 80), moves);
    const QList<QGraphicsItem*> items = annotationItems(fixture.page.get());
    QCOMPARE(items.size(), 1);
    auto* item = dynamic_cast<QGraphicsLineItem*>(items.first());
    QVERIFY(item);
    QCOMPARE(item->pos(), QPointF(40, 50));
    QCOMPARE(item->line(), QLineF(0, 0, 60, 30));
    // Position and relative line put together must give back the press and release points in the
    // scene.
    QCOMPARE(sceneLine(item), QLineF(40, 50, 100, 80));
}

// Follows one bracket through press, move and release. During the drag its line holds scene
// coordinates and its position stays at the origin; the release turns this into a position plus a
// relative line.
void LineToolsTest::previewFollowsTheMouseInSceneCoordinates()
{
    ToolFixture fixture;
    BracketTool tool(CurlyBracket);
    fixture.use(&tool);
    Page* page = fixture.page.get();

    sendMouse(page, QEvent::GraphicsSceneMousePress, QPointF(200, 300));
    auto* bracket = dynamic_cast<BracketAnn*>(tool.annotation());
    QVERIFY(bracket);
    // Before any move the bracket is the press point, not a line from the scene's origin.
    QCOMPARE(bracket->line(), QLineF(200, 300, 200, 300));
    // A move event names no button as its cause, so the held left button appears only in the last
    // argument.
    sendMouse(page, QEvent::GraphicsSceneMouseMove, QPointF(250, 310), Qt::NoButton, Qt::LeftButton);
    // A move changes the existing preview rather than making a new one, so the pointer taken after
    // the press stays good through the release.
    QCOMPARE(tool.annotation(), bracket);
    QCOMPARE(bracket->pos(), QPointF(0, 0));
    QCOMPARE(bracket->line(), QLineF(200, 300, 250, 310));
    // Until the release the preview belongs to no scene, so the page does not count it as an
    // annotation.
    QVERIFY(!bracket->scene());
    QVERIFY(!page->hasAnnotations());

    sendMouse(page, QEvent::GraphicsSceneMouseRelease, QPointF(250, 310), Qt::LeftButton, Qt::NoButton);
    // The preview itself becomes the page's item. Its line end is now relative: 250 - 200 = 50 and
    // 310 - 300 = 10.
    QCOMPARE(annotationItems(page), QList<QGraphicsItem*>{ bracket });
    QCOMPARE(bracket->pos(), QPointF(200, 300));
    QCOMPARE(bracket->line(), QLineF(0, 0, 50, 10));
}

void LineToolsTest::endStyleAndKindReachTheItems()
{
    ToolFixture fixture;
    QList<LineTool*> lineTools;
    // The loop relies on the line styles being consecutive values from PlainLine to
    // FilledCircleArrowLine; a style added outside that range would not be tested.
    for (int style = PlainLine; style <= FilledCircleArrowLine; ++style) {
        auto tool = std::make_unique<LineTool>(style);
        fixture.use(tool.get());
        drag(fixture.page.get(), QPointF(10, 10 + 20 * style), QPointF(60, 10 + 20 * style));
        // The first item is taken to be the one just drawn, so annotationItems() has to list the
        // newest first, as the page keeps the items of earlier passes.
        auto* line = dynamic_cast<LineAnn*>(annotationItems(fixture.page.get()).first());
        QVERIFY(line);
        QCOMPARE(line->style(), style);
        // The page was given a raw pointer, and the tool is destroyed at the end of this pass, so
        // it is detached first.
        fixture.use(nullptr);
    }
    for (int kind : { int(CurlyBracket), int(SquareBracket) }) {
        BracketTool tool(kind);
        fixture.use(&tool);
        drag(fixture.page.get(), QPointF(300, 10 + 30 * kind), QPointF(360, 10 + 30 * kind));
        auto* bracket = dynamic_cast<BracketAnn*>(annotationItems(fixture.page.get()).first());
        QVERIFY(bracket);
        QCOMPARE(bracket->style(), kind);
        fixture.use(nullptr);
    }
    // Eight line styles and two bracket kinds, with one undo step for each drag. A new line style
    // inside the loop's range raises this number.
    QCOMPARE(fixture.undoCount(), 10);
}

void LineToolsTest::releaseWithoutPressDoesNothing()
{
    ToolFixture fixture;
    LineTool line(PlainLine);
    BracketTool bracket(SquareBracket);
    ShapeTool shape(RectangleShape);
    // The list type is spelled out because pointers to three different classes would not deduce a
    // common element type.
    for (DrawingTool* tool : std::initializer_list<DrawingTool*>{ &line, &bracket, &shape }) {
        fixture.use(tool);
        // A right button's press never reaches the tool; its release does.
        sendMouse(fixture.page.get(), QEvent::GraphicsSceneMousePress, QPointF(10, 10), Qt::RightButton, Qt::RightButton);
        sendMouse(fixture.page.get(), QEvent::GraphicsSceneMouseMove, QPointF(90, 90), Qt::NoButton, Qt::RightButton);
        sendMouse(fixture.page.get(), QEvent::GraphicsSceneMouseRelease, QPointF(90, 90), Qt::RightButton, Qt::NoButton);
        QVERIFY(!tool->annotation());
    }
    QVERIFY(!fixture.page->hasAnnotations());
    QCOMPARE(fixture.undoCount(), 0);
}

void LineToolsTest::settingsDefaults()
{
    LineTool line(PlainLine);
    BracketTool bracket(CurlyBracket);
    for (DrawingTool* tool : std::initializer_list<DrawingTool*>{ &line, &bracket }) {
        // Starts from the opposite value, so the true checked below can come only from
        // updateSettings() applying its default for a missing key.
        tool->setAntialiasing(false);
        tool->updateSettings();
        QCOMPARE(tool->pen().widthF(), 0.0);
        QCOMPARE(tool->pen().style(), Qt::SolidLine);
        QVERIFY(tool->antialiasing());
        QCOMPARE(tool->pen().color(), QColor(Qt::blue)); // no transparency for lines
    }
    // The shape tools read their own keys.
    QSettings().setValue("LineTool/LineWidth", 5);
    ShapeTool shape(RectangleShape);
    shape.updateSettings();
    // The width stays 1.0 although "LineTool/LineWidth" is now 5.
    QCOMPARE(shape.pen().widthF(), 1.0);
}

void LineToolsTest::lineStyleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    // The stored names are plain words separated by single spaces and must match exactly, as
    // unknownStyleNameKeepsTheStyle() shows.
    QTest::newRow("Solid") << "Solid" << int(Qt::SolidLine);
    QTest::newRow("Dash") << "Dash" << int(Qt::DashLine);
    QTest::newRow("Dot") << "Dot" << int(Qt::DotLine);
    QTest::newRow("Dash Dot") << "Dash Dot" << int(Qt::DashDotLine);
    QTest::newRow("Dash Dot Dot") << "Dash Dot Dot" << int(Qt::DashDotDotLine);
}

void LineToolsTest::lineStyleNames()
{
    QFETCH(QString, name);
    QFETCH(int, style);
    ToolFixture fixture;
    QSettings settings;
    settings.setValue("LineTool/LineWidth", 3);
    settings.setValue("LineTool/LineStyle", name);
    LineTool line(TwoArrowsLine);
    BracketTool bracket(SquareBracket);
    line.updateSettings();
    // The bracket tool has no keys of its own here; it takes width and style from the same
    // "LineTool/..." entries as the line tool.
    bracket.updateSettings();
    QCOMPARE(int(line.pen().style()), style);
    QCOMPARE(int(bracket.pen().style()), style);
    QCOMPARE(line.pen().widthF(), 3.0);

    // New items take the style and width.
    fixture.use(&line);
    drag(fixture.page.get(), QPointF(10, 10), QPointF(90, 10));
    fixture.use(&bracket);
    drag(fixture.page.get(), QPointF(10, 50), QPointF(90, 50));
    const QList<QGraphicsItem*> items = annotationItems(fixture.page.get());
    QCOMPARE(items.size(), 2);
    for (QGraphicsItem* item : items) {
        // The cast is valid because both line and bracket annotations derive from
        // QGraphicsLineItem.
        QCOMPARE(int(static_cast<QGraphicsLineItem*>(item)->pen().style()), style);
        QCOMPARE(static_cast<QGraphicsLineItem*>(item)->pen().widthF(), 3.0);
    }
}

void LineToolsTest::unknownStyleNameKeepsTheStyle()
{
    QSettings settings;
    LineTool tool(PlainLine);
    // Starts from a style other than the solid default, so keeping the old style can be told from
    // falling back to the default.
    settings.setValue("LineTool/LineStyle", "Dash Dot");
    tool.updateSettings();
    QCOMPARE(tool.pen().style(), Qt::DashDotLine);
    // Wrong case, a missing space or a different word is no match, and the pen keeps the style it
    // had.
    for (const char* name : { "dash dot", "Dashed", "", "DashDot" }) {
        settings.setValue("LineTool/LineStyle", name);
        tool.updateSettings();
        QCOMPARE(tool.pen().style(), Qt::DashDotLine);
    }
    // A negative width from a damaged store is a hairline, not an undefined pen.
    settings.setValue("LineTool/LineWidth", -4);
    tool.updateSettings();
    QCOMPARE(tool.pen().widthF(), 0.0);
}

void LineToolsTest::antialiasingKeyReachesNewItems()
{
    ToolFixture fixture;
    QSettings().setValue("LineTool/Antialiasing", false);
    BracketTool bracket(CurlyBracket);
    LineTool line(PlainLine);
    for (DrawingTool* tool : std::initializer_list<DrawingTool*>{ &bracket, &line }) {
        // The key has no effect until updateSettings() reads it, and items take the value from the
        // tool that draws them.
        tool->updateSettings();
        QVERIFY(!tool->antialiasing());
        fixture.use(tool);
        drag(fixture.page.get(), QPointF(10, 10), QPointF(90, 40));
        QVERIFY(!Annotation::fromItem(annotationItems(fixture.page.get()).first())->antialiasing());
    }
}

void LineToolsTest::cursors_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("drawn"); // a pixel of the tool's own figure beside the cross
    QTest::newRow("line") << "line" << QSize(20, 20) << QPoint(14, 14);
    QTest::newRow("bracket") << "bracket" << QSize(20, 20) << QPoint(13, 15);
    QTest::newRow("rectangle") << "rectangle" << QSize(24, 20) << QPoint(10, 14);
    QTest::newRow("ellipse") << "ellipse" << QSize(24, 20) << QPoint(16, 10);
}

void LineToolsTest::cursors()
{
    QFETCH(QString, tool);
    QFETCH(QSize, size);
    QFETCH(QPoint, drawn);
    std::unique_ptr<DrawingTool> drawing;
    // The shape names are handled here because makeTool() would answer them with a line tool.
    if (tool == QLatin1String("rectangle"))
        drawing = std::make_unique<ShapeTool>(RectangleShape);
    else if (tool == QLatin1String("ellipse"))
        drawing = std::make_unique<ShapeTool>(EllipseShape);
    else
        drawing = makeTool(tool);
    drawing->setColor(QColor(200, 0, 0));

    // Asked for after setColor(), because the cross is painted in the tool's colour.
    const QCursor cursor = drawing->cursor();
    // The hot spot is the centre pixel of the cross, so the point that draws is the one the user
    // sees marked.
    QCOMPARE(cursor.hotSpot(), QPoint(6, 6));
    const QImage image = cursor.pixmap().toImage();
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(6, 6), QColor(200, 0, 0));         // the centre, opaque
    QCOMPARE(image.pixelColor(7, 6).alpha(), 0);                 // fades out from the centre
    // Three quarters of 255 is about 191; the bound of 180 leaves room for rounding in the
    // gradient.
    QVERIFY(image.pixelColor(10, 6).alpha() > 180);              // to three quarters at the tips
    // rgb() ignores the alpha, so the colour can be compared although this pixel at the tip is
    // partly transparent.
    QCOMPARE(image.pixelColor(6, 2).rgb(), QColor(200, 0, 0).rgb());
    QVERIFY(image.pixelColor(drawn).alpha() > 0);
    QCOMPARE(image.pixelColor(0, size.height() - 1).alpha(), 0); // the rest stays clear
}

void LineToolsTest::traceLines_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("released");
    // The texts are matched letter by letter, and their spelling differs between tools and even
    // between a bracket's press and release.
    QTest::newRow("line") << "line" << "LineTool pressed" << "LineTool released";
    QTest::newRow("bracket") << "bracket" << "BracketTool pressed" << "Bracket tool released";
    QTest::newRow("shape") << "shape" << "Shapetool pressed" << "Shapetool released";
}

void LineToolsTest::traceLines()
{
    QFETCH(QString, tool);
    QFETCH(QString, pressed);
    QFETCH(QString, released);
    ToolFixture fixture;
    std::unique_ptr<DrawingTool> drawing;
    if (tool == QLatin1String("shape"))
        drawing = std::make_unique<ShapeTool>(RectangleShape);
    else
        drawing = makeTool(tool);
    fixture.use(drawing.get());

    // One line each for a press and a release, also for a drag that is dropped.
    drag(fixture.page.get(), QPointF(10, 10), QPointF(80, 40), { QPointF(40, 20), QPointF(80, 40) });
    drag(fixture.page.get(), QPointF(100, 100), QPointF(100, 100));
    // The second drag has no length and is dropped, so only the first leaves an undo step, yet
    // both must be traced.
    QCOMPARE(fixture.undoCount(), 1);
    QCOMPARE(traceCount(pressed), 2);
    QCOMPARE(traceCount(released), 2);
}

QUIBBET_TEST_MAIN(LineToolsTest)
#include "tst_linetools.moc"

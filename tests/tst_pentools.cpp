// The pen, marker and eraser tools, driven through real mouse events on a page shown in a view:
// strokes too small to mean anything, the strokes' points and pens, the tools' settings and
// cursors, and erasing through the page's undoable cut.
#include "tools/erasertool.h"
#include "core/logger.h"
#include "annotations/markerline.h"
#include "tools/markertool.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "annotations/penline.h"
#include "tools/pentool.h"
#include "annotations/textboxann.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QGraphicsSceneMouseEvent>
#include <QSettings>
#include <QUndoStack>

#include <cmath>
#include <sstream>

namespace {
using Points = QList<QPointF>;

// Keeps the page items that Annotation::fromItem() recognises, bottom to top. Strokes of equal
// height in the stack come in the order they were added, which is why the tests can index the list
// and why drawStroke() takes the last entry as the newest.
QList<QGraphicsItem*> annotationsOf(Page& page)
{
    QList<QGraphicsItem*> found;
    for (QGraphicsItem* item : page.items(Qt::AscendingOrder)) {
        if (Annotation::fromItem(item))
            found.append(item);
    }
    return found;
}

// Dumps the ring buffer and counts a message in the text. The count covers whatever the buffer
// holds, so an expected number must include messages from helper strokes too, such as those of
// drawStroke().
int traceCount(const QString& text)
{
    std::ostringstream out;
    ringBuffer.dump(out);
    return QString::fromStdString(out.str()).count(text);
}

// 1.5 and this give a squared distance of exactly 3.0 in double arithmetic.
const double ExactlyThreeDy = 0.8660254037844386;
} // namespace

// Each test function, and each row of a data-driven one, gets a fresh environment, window, page
// and view from init(). Apart from drawAndEraseThroughTheView(), the tests hand scene events
// straight to the page, so the view need not be shown and positions are exact scene coordinates.
class PenToolsTest : public QObject
{
    Q_OBJECT

private slots:
    // The order follows the dependencies: the environment makes the window, the page is built on
    // the window and the view on the page. The page needs a document and its view before events
    // can be sent, and the window must be in drawing mode for the tools.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = env->makeMainWindow();
        page = std::make_unique<Page>(window.get());
        page->newDocument();
        view = std::make_unique<PageView>(page.get());
        page->setView(view.get());
        view->resize(640, 480);
        window->setMode(DrawingMode);
    }
    // Lets go of the tool, then takes things down in the reverse order of init(), so that the view
    // goes before its page, the page before its window and the window before its environment.
    void cleanup()
    {
        window->setCurrentTool(nullptr);
        view.reset();
        page.reset();
        window.reset();
        env.reset();
    }

    void discardThresholds_data();
    void discardThresholds();
    void penStrokeTakesItsPointsAndPen();
    void smoothingSimplifiesFinishedPenStrokes();
    void settings_data();
    void settings();
    void colourKeepsTheSettingsAlpha();
    void penCursor();
    void markerAndEraserCursors();
    void eraseThenUndoRestoresTheOriginal();
    void eraserCutsTheSelection();
    void eraserTakesAnEditableTextBox();
    void eraserOnEmptySpaceCutsNothing();
    void eraserCursorFollowsWhatIsUnderIt();
    void releaseWithoutPressDoesNothing();
    void drawAndEraseThroughTheView();

private:
    // Builds one scene mouse event and delivers it synchronously, so its effects can be checked as
    // soon as this returns. Widget and screen position come from the view, because a look-up of
    // what is under the mouse needs them to agree with the scene position.
    void send(QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setWidget(view->viewport());
        event.setScenePos(at);
        event.setScreenPos(view->mapToGlobal(view->mapFromScene(at)));
        // This holds the position of the event itself, also for moves and releases, and not that
        // of the press which began the drag.
        event.setButtonDownScenePos(button, at);
        // As in Qt's own events, a move names no changed button but still reports the held one,
        // and a release names its button but reports none as held. A move sent with Qt::NoButton
        // is therefore plain hovering.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setModifiers(modifiers);
        QCoreApplication::sendEvent(page.get(), &event);
    }
    // The press and the release are not moves. A stroke collects its points from the moves, so
    // `to` may lie elsewhere than the last move without adding a point.
    void drag(const QPointF& from, const Points& moves, const QPointF& to)
    {
        send(QEvent::GraphicsSceneMousePress, from);
        for (const QPointF& point : moves)
            send(QEvent::GraphicsSceneMouseMove, point);
        send(QEvent::GraphicsSceneMouseRelease, to);
    }
    // Sends no move in between, and gives the modifiers to both halves, since the press selects
    // and the release cuts.
    void click(const QPointF& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::GraphicsSceneMousePress, at, Qt::LeftButton, modifiers);
        send(QEvent::GraphicsSceneMouseRelease, at, Qt::LeftButton, modifiers);
    }
    // A horizontal pen stroke from the point, 60 units long.
    PenLine* drawStroke(PenTool& pen, const QPointF& from)
    {
        window->setCurrentTool(&pen);
        const QPointF step(20, 0);
        // The press point is not part of the stroke, so the visible line runs from 20 to 60 units
        // right of `from`. From (100, 100) it spans x = 120 to 160, which is why the eraser tests
        // click at x = 130.
        drag(from, { from + step, from + 2 * step, from + 3 * step }, from + 3 * step);
        // With no annotation on the page the index is -1, value() yields a null pointer and so
        // does the cast. A caller thus sees a missing stroke, or one of another type, as null.
        return dynamic_cast<PenLine*>(annotationsOf(*page).value(annotationsOf(*page).size() - 1));
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<Page> page;
    std::unique_ptr<PageView> view;
};

// Together the rows fix these rules. A pen stroke needs two moves, and with just two it must also
// end at a squared distance of at least 3 from the press; three moves are enough wherever it ends.
// A marker stroke is kept from two moves on, whatever the distance.
void PenToolsTest::discardThresholds_data()
{
    QTest::addColumn<bool>("marker");
    QTest::addColumn<Points>("moves");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("kept");

    const QPointF exactlyThree(1.5, ExactlyThreeDy);
    // The next double towards zero. With its partner above it pins the limit as inclusive: 1.5² +
    // 0.75 = 3.0 is kept, and the smallest step below is not.
    const QPointF justBelowThree(1.5, std::nextafter(ExactlyThreeDy, 0.0));
    QTest::newRow("pen: click") << false << Points{} << QPointF(0, 0) << false;
    QTest::newRow("marker: click") << true << Points{} << QPointF(0, 0) << false;
    QTest::newRow("pen: two moves, distance² 2") << false << Points{ { 1, 0 }, { 1, 1 } } << QPointF(1, 1) << false;
    QTest::newRow("marker: two moves, distance² 2") << true << Points{ { 1, 0 }, { 1, 1 } } << QPointF(1, 1) << true;
    QTest::newRow("pen: two moves, just below 3") << false << Points{ { 1, 0 }, justBelowThree } << justBelowThree << false;
    QTest::newRow("pen: two moves, exactly 3") << false << Points{ { 1, 0 }, exactlyThree } << exactlyThree << true;
    // The end is at distance 0 from the press, so here the number of moves alone decides.
    QTest::newRow("pen: three moves back at the press") << false << Points{ { 5, 0 }, { 5, 5 }, { 0, 0 } } << QPointF(0, 0) << true;
    QTest::newRow("marker: two moves back at the press") << true << Points{ { 5, 0 }, { 0, 0 } } << QPointF(0, 0) << true;
    QTest::newRow("marker: one move") << true << Points{ { 1, 0 } } << QPointF(1, 0) << false;
    // A release far away without moves gives a stroke of no points: nothing could be seen of it.
    QTest::newRow("pen: far release, no moves") << false << Points{} << QPointF(200, 150) << false;
    QTest::newRow("marker: far release, no moves") << true << Points{} << QPointF(200, 150) << false;
    // The distance is far beyond the limit, yet a single point makes no line, so distance cannot
    // replace the second move.
    QTest::newRow("pen: far release, one move") << false << Points{ { 100, 0 } } << QPointF(200, 150) << false;
    QTest::newRow("pen: far release, two moves") << false << Points{ { 1, 0 }, { 2, 0 } } << QPointF(200, 150) << true;
}

void PenToolsTest::discardThresholds()
{
    QFETCH(bool, marker);
    QFETCH(Points, moves);
    QFETCH(QPointF, release);
    QFETCH(bool, kept);

    std::unique_ptr<DrawingTool> tool;
    if (marker)
        tool = std::make_unique<MarkerTool>(QColor(Qt::blue));
    else
        tool = std::make_unique<PenTool>(QColor(10, 10, 162), 1);
    window->setCurrentTool(tool.get());
    // Press at the scene origin, so that the distances of the table are exact.
    drag(QPointF(0, 0), moves, release);

    // Kept or not, the tool holds no annotation after the release: a kept stroke now belongs to
    // the page.
    QVERIFY(!tool->annotation());
    QCOMPARE(page->hasAnnotations(), kept);
    // A kept stroke is one undo command. A discarded one must leave neither a command nor a
    // modified document behind.
    QCOMPARE(page->undoStack()->count(), kept ? 1 : 0);
    QCOMPARE(page->isModified(), kept);
    if (kept) {
        QGraphicsItem* item = annotationsOf(*page).first();
        // The two casts are checked as opposites, so an item that is neither or the wrong kind of
        // line fails.
        QCOMPARE(bool(dynamic_cast<MarkerLine*>(item)), marker);
        QCOMPARE(bool(dynamic_cast<PenLine*>(item)), !marker);
    }
    // Press and release are traced once even when the stroke is thrown away.
    QCOMPARE(traceCount(marker ? "Marker tool pressed" : "PenTool pressed"), 1);
    QCOMPARE(traceCount(marker ? "Marker tool released" : "PenTool released"), 1);
}

void PenToolsTest::penStrokeTakesItsPointsAndPen()
{
    PenTool pen(QColor(10, 10, 162), 1);
    pen.updateSettings(); // defaults: hairline, alpha 102, antialiased
    window->setCurrentTool(&pen);
    send(QEvent::GraphicsSceneMousePress, QPointF(50, 60));
    send(QEvent::GraphicsSceneMouseMove, QPointF(60, 60));
    send(QEvent::GraphicsSceneMouseMove, QPointF(70, 65));
    // While drawing, the stroke belongs to the tool: points in scene coordinates, no scene.
    auto* inProgress = dynamic_cast<PenLine*>(pen.annotation());
    QVERIFY(inProgress);
    QCOMPARE(inProgress->scene(), nullptr);
    // The press at (50, 60) is missing here on purpose: it becomes the item's position later, and
    // the moves alone are points.
    QCOMPARE(inProgress->collectedPoints(), (QVector<QPointF>{ { 60, 60 }, { 70, 65 } }));
    QCOMPARE(pen.page(), page.get());
    send(QEvent::GraphicsSceneMouseMove, QPointF(80, 80));
    send(QEvent::GraphicsSceneMouseRelease, QPointF(80, 80));

    QCOMPARE(pen.page(), nullptr);
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 1);
    auto* line = dynamic_cast<PenLine*>(items.first());
    // The page receives the very object the tool was drawing, not a copy of it.
    QCOMPARE(line, inProgress);
    QCOMPARE(line->pos(), QPointF(50, 60));
    // On release the points become relative to the press, which is now the item's position: (60,
    // 60), (70, 65) and (80, 80) minus (50, 60) give (10, 0), (20, 5) and (30, 20). The release at
    // (80, 80) repeats the last move and adds no fourth point.
    QCOMPARE(line->polygon(), QPolygonF({ QPointF(10, 0), QPointF(20, 5), QPointF(30, 20) }));
    // The collected points serve the drawing alone; once the polygon is built they are dropped.
    QVERIFY(line->collectedPoints().isEmpty());
    QCOMPARE(line->pen(), pen.pen());
    QCOMPARE(line->pen().color(), QColor(10, 10, 162, 102));
    QVERIFY(line->antialiasing());
    QCOMPARE(line->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);

    page->undoStack()->undo();
    QVERIFY(!page->hasAnnotations());
}

void PenToolsTest::smoothingSimplifiesFinishedPenStrokes()
{
    // The tools read the store in updateSettings(), so the values have to be written before those
    // calls. The marker's key is set too, to show that it has no effect.
    QSettings().setValue("PenTool/Smoothing", true);
    QSettings().setValue("MarkerTool/Smoothing", true);
    PenTool pen(Qt::black, 1);
    MarkerTool marker(Qt::yellow);
    pen.updateSettings();
    marker.updateSettings();
    QVERIFY(pen.smoothing());
    // Relative to the press at (100, 100) this is (1, 0), (2, 0), (3, 0), (3, 1). The point (2, 0)
    // lies on the straight part and is dropped by smoothing, while the corner (3, 0) must stay.
    const Points run{ { 101, 100 }, { 102, 100 }, { 103, 100 }, { 103, 101 } };

    window->setCurrentTool(&pen);
    drag(QPointF(100, 100), run, QPointF(103, 101));
    auto* line = dynamic_cast<PenLine*>(annotationsOf(*page).value(0));
    QVERIFY(line);
    QCOMPARE(line->polygon(), QPolygonF({ QPointF(1, 0), QPointF(3, 0), QPointF(3, 1) }));

    window->setCurrentTool(&marker);
    drag(QPointF(100, 100), run, QPointF(103, 101));
    auto* stroke = dynamic_cast<MarkerLine*>(annotationsOf(*page).value(1));
    QVERIFY(stroke);
    // The same run keeps its four points with the marker, although its smoothing key is on.
    QCOMPARE(stroke->polygon().size(), 4);
}

void PenToolsTest::settings_data()
{
    QTest::addColumn<bool>("marker");
    QTest::addColumn<bool>("configurable");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("antialiasing");
    QTest::addColumn<bool>("smoothing");

    // Transparency is a percentage and becomes the opposite alpha: 50 leaves half of 255, cut down
    // to 127, while 0 gives 255. The default alpha of 102 is 40 percent of 255.
    const QVariantMap penValues{ { "PenTool/LineWidth", 3 }, { "PenTool/Transparency", 50 },
                                 { "PenTool/Antialiasing", false }, { "PenTool/Smoothing", true } };
    QTest::newRow("user's pen, defaults") << false << true << QVariantMap() << 0 << QColor(255, 10, 10, 102) << true << false;
    QTest::newRow("user's pen, stored") << false << true << penValues << 3 << QColor(255, 10, 10, 127) << false << true;
    // A predefined pen ignores the store: it keeps the width 4 that settings() passes to the
    // constructor, and an opaque colour.
    QTest::newRow("predefined pen") << false << false << penValues << 4 << QColor(255, 10, 10) << true << false;
    QTest::newRow("user's marker, defaults") << true << true << QVariantMap() << 14 << QColor(255, 10, 10, 102) << true << false;
    QTest::newRow("user's marker, stored")
        << true << true
        << QVariantMap{ { "MarkerTool/LineWidth", 30 }, { "MarkerTool/Transparency", 0 }, { "MarkerTool/Antialiasing", false } }
        << 30 << QColor(255, 10, 10, 255) << false << false;
    // Here too the stored values must not show; a predefined marker has its own width of 17 and
    // alpha of 120.
    QTest::newRow("predefined marker")
        << true << false << QVariantMap{ { "MarkerTool/LineWidth", 30 }, { "MarkerTool/Transparency", 0 } }
        << 17 << QColor(255, 10, 10, 120) << true << false;
    // A hand-edited store: out-of-range values count as the nearest sensible one.
    QTest::newRow("pen, out of range")
        << false << true << QVariantMap{ { "PenTool/LineWidth", -5 }, { "PenTool/Transparency", 150 } }
        << 0 << QColor(255, 10, 10, 0) << true << false;
    // A transparency below 0 counts as 0 and so gives an opaque colour, just as 150 above counts
    // as 100 and gives alpha 0.
    QTest::newRow("marker, out of range")
        << true << true << QVariantMap{ { "MarkerTool/Transparency", -20 } } << 14 << QColor(255, 10, 10, 255) << true << false;
}

void PenToolsTest::settings()
{
    QFETCH(bool, marker);
    QFETCH(bool, configurable);
    QFETCH(QVariantMap, stored);
    QFETCH(int, width);
    QFETCH(QColor, color);
    QFETCH(bool, antialiasing);
    QFETCH(bool, smoothing);

    QSettings store;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        store.setValue(it.key(), it.value());
    std::unique_ptr<DrawingTool> tool;
    if (marker)
        tool = std::make_unique<MarkerTool>(QColor(255, 10, 10), configurable);
    else
        tool = std::make_unique<PenTool>(QColor(255, 10, 10), 4, configurable);
    tool->updateSettings();
    QCOMPARE(tool->pen().width(), width);
    QCOMPARE(tool->pen().color(), color);
    QCOMPARE(tool->antialiasing(), antialiasing);
    QCOMPARE(tool->smoothing(), smoothing);
    // Checked before the tool is made current, so it counts just the explicit call above. The
    // message comes from a configurable pen; a predefined pen and both kinds of marker must not
    // write it.
    QCOMPARE(traceCount("Updating PenTool settings"), !marker && configurable ? 1 : 0);

    // The stroke drawn next takes what the tool holds.
    window->setCurrentTool(tool.get());
    drag(QPointF(10, 10), { { 20, 10 }, { 30, 10 }, { 40, 10 } }, QPointF(40, 10));
    // Pen and marker strokes are both polygon items, so one cast serves both kinds of row.
    auto* item = dynamic_cast<QGraphicsPolygonItem*>(annotationsOf(*page).value(0));
    QVERIFY(item);
    QCOMPARE(item->pen().width(), width);
    QCOMPARE(item->pen().color(), color);
    QCOMPARE(Annotation::fromItem(item)->antialiasing(), antialiasing);
}

void PenToolsTest::colourKeepsTheSettingsAlpha()
{
    PenTool pen(QColor(10, 10, 162), 1);
    pen.updateSettings();
    pen.setColor(QColor(255, 0, 0));
    // The new colour is opaque, but the pen takes just its red, green and blue and keeps the alpha
    // of 102 from the settings.
    QCOMPARE(pen.pen().color(), QColor(255, 0, 0, 102));
    PenTool predefined(QColor(10, 255, 10), 1, false);
    predefined.setColor(QColor(255, 0, 0));
    // A tool that is not configurable ignores setColor() altogether, as does the predefined marker
    // below.
    QCOMPARE(predefined.pen().color(), QColor(10, 255, 10));
    MarkerTool marker(QColor(10, 10, 255), false);
    marker.setColor(Qt::black);
    QCOMPARE(marker.pen().color(), QColor(10, 10, 255, 120));
}

void PenToolsTest::penCursor()
{
    // A thin pen: four fading arms and the centre point in the pen colour.
    PenTool thin(QColor(255, 10, 10), 1, false);
    QCursor cursor = thin.cursor();
    QCOMPARE(cursor.hotSpot(), QPoint(7, 7));
    // This format stores colours without premultiplied alpha, so the colour of a translucent pixel
    // can be compared directly.
    QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(14, 14));
    QCOMPARE(image.pixelColor(7, 7), QColor(255, 10, 10));
    // The pixel beside the centre is clear: the arms start further out, leaving a gap around the
    // centre point. Five pixels out, to the right and upwards, the alpha is 204.
    QCOMPARE(image.pixelColor(8, 7).alpha(), 0);
    QCOMPARE(image.pixelColor(12, 7).alpha(), 204);
    QCOMPARE(image.pixelColor(7, 2).alpha(), 204);
    QCOMPARE(image.pixelColor(7, 2).red(), 255);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);

    // A wide pen: an opaque square in a faint frame, from 7 - w/2 - w%2 to 7 + w - w/2.
    PenTool wide(QColor(10, 10, 255), 4, false);
    image = wide.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // For w = 4 the formula gives 7 - 2 - 0 = 5 and 7 + 4 - 2 = 9. The faint frame is therefore at
    // 5 and 9, the opaque square covers 6 to 8, and 4 is already outside.
    QCOMPARE(image.pixelColor(5, 5).alpha(), 26);
    QCOMPARE(image.pixelColor(9, 9).alpha(), 26);
    QCOMPARE(image.pixelColor(6, 6), QColor(10, 10, 255));
    QCOMPARE(image.pixelColor(8, 8), QColor(10, 10, 255));
    QCOMPARE(image.pixelColor(4, 4).alpha(), 0);
}

void PenToolsTest::markerAndEraserCursors()
{
    MarkerTool predefined(QColor(255, 255, 10), false);
    QImage image = predefined.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The cursor is always 10 pixels wide here and takes its height from the marker's width, 17
    // for a predefined one.
    QCOMPARE(image.size(), QSize(10, 17));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 64);
    // The opacity grows from the corner inwards to the middle, so the order of the values is
    // tested rather than their exact size.
    QVERIFY(image.pixelColor(1, 1).alpha() > image.pixelColor(0, 0).alpha());
    QVERIFY(image.pixelColor(5, 8).alpha() > image.pixelColor(1, 1).alpha());
    QCOMPARE(image.pixelColor(5, 8).red(), 255);

    MarkerTool user(Qt::blue);
    user.updateSettings();
    QCOMPARE(user.cursor().pixmap().size(), QSize(10, 14));
    // Widths a cursor cannot show sensibly still give a usable one.
    QSettings().setValue("MarkerTool/LineWidth", 0);
    user.updateSettings();
    QCOMPARE(user.cursor().pixmap().size(), QSize(10, 1));
    QSettings().setValue("MarkerTool/LineWidth", 5000);
    user.updateSettings();
    QCOMPARE(user.cursor().pixmap().size(), QSize(10, 64));

    EraserTool eraser;
    QCOMPARE(eraser.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(eraser.isConfigurable());
}

void PenToolsTest::eraseThenUndoRestoresTheOriginal()
{
    PenTool pen(QColor(10, 10, 10), 1, false);
    PenLine* stroke = drawStroke(pen, QPointF(100, 100));
    QVERIFY(stroke);
    const QPolygonF polygon = stroke->polygon();
    // Drawing has already marked the page as modified; clearing that lets the later check prove
    // that erasing sets it again.
    page->setModified(false);

    EraserTool eraser;
    window->setCurrentTool(&eraser);
    click(QPointF(130, 100));
    // Erasing takes the stroke out of the scene without deleting it. The pointer stays usable, and
    // the undo below puts the same object back.
    QCOMPARE(stroke->scene(), nullptr);
    QVERIFY(!page->hasAnnotations());
    QVERIFY(page->isModified());
    // One command for the drawing and one for the cut.
    QCOMPARE(page->undoStack()->count(), 2);
    QCOMPARE(eraser.page(), nullptr);
    // Erasing also replaces the clipboard with a copy of what went.
    QCOMPARE(window->annotationClipboard().size(), 1);
    auto* copy = dynamic_cast<PenLine*>(window->annotationClipboard().first());
    QVERIFY(copy && copy != stroke);
    QCOMPARE(copy->polygon(), polygon);

    page->undoStack()->undo();
    QCOMPARE(annotationsOf(*page), QList<QGraphicsItem*>{ stroke });
    QCOMPARE(stroke->pos(), QPointF(100, 100));
    QCOMPARE(stroke->polygon(), polygon);
    page->undoStack()->redo();
    QCOMPARE(stroke->scene(), nullptr);
    // The first undo reverses the repeated cut, the second the drawing.
    page->undoStack()->undo();
    page->undoStack()->undo();
    QVERIFY(!page->hasAnnotations()); // the drawing itself is undone too
}

void PenToolsTest::eraserCutsTheSelection()
{
    PenTool pen(QColor(10, 10, 10), 1, false);
    // The strokes lie 100 units apart, so a click on one cannot touch its neighbour.
    PenLine* first = drawStroke(pen, QPointF(100, 100));
    PenLine* second = drawStroke(pen, QPointF(100, 200));
    PenLine* third = drawStroke(pen, QPointF(100, 300));
    PenLine* fourth = drawStroke(pen, QPointF(100, 400));
    EraserTool eraser;
    window->setCurrentTool(&eraser);

    // A plain click on an unselected stroke makes it the only selection: only it goes.
    first->setSelected(true);
    click(QPointF(130, 200));
    QCOMPARE(annotationsOf(*page), (QList<QGraphicsItem*>{ first, third, fourth }));
    QCOMPARE(window->annotationClipboard().size(), 1);

    // Ctrl+click adds to the selection, and the release cuts all of it with one command.
    page->clearSelection();
    first->setSelected(true);
    click(QPointF(130, 300), Qt::ControlModifier);
    QCOMPARE(annotationsOf(*page), QList<QGraphicsItem*>{ fourth });
    // Four drawings and two cuts. The second cut removed two strokes but still counts once.
    QCOMPARE(page->undoStack()->count(), 6);
    QCOMPARE(window->annotationClipboard().size(), 2);
    for (Annotation* copy : window->annotationClipboard()) {
        QVERIFY(copy->graphicsItem() != first && copy->graphicsItem() != third);
        QCOMPARE(copy->graphicsItem()->scene(), nullptr);
    }

    // What was erased is pasted again, as copies two clone steps from each original,
    // and one Undo takes the paste back.
    page->pasteCommand();
    QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 3);
    // The clipboard copy is one step of (20, 20) from its original and the pasted item another, so
    // the first stroke at (100, 100) comes back at (140, 140). The pasted items follow the
    // remaining fourth stroke in the list.
    QCOMPARE(items.at(1)->pos(), first->pos() + QPointF(40, 40));
    QCOMPARE(items.at(2)->pos(), third->pos() + QPointF(40, 40));
    page->undoStack()->undo();
    QCOMPARE(annotationsOf(*page), QList<QGraphicsItem*>{ fourth });

    // One Undo brings both erased strokes back, one more the first erased one.
    page->undoStack()->undo();
    QCOMPARE(annotationsOf(*page).size(), 3);
    QCOMPARE(first->scene(), page.get());
    QCOMPARE(third->scene(), page.get());
    page->undoStack()->undo();
    QCOMPARE(annotationsOf(*page).size(), 4);
    page->undoStack()->redo();
    QCOMPARE(second->scene(), nullptr);
}

void PenToolsTest::eraserTakesAnEditableTextBox()
{
    // A drawn text box takes a click inside its text for editing and would not select itself:
    // the eraser still takes it, and only it.
    PenTool pen(QColor(10, 10, 10), 1, false);
    PenLine* stroke = drawStroke(pen, QPointF(100, 300));
    auto* box = new TextBoxAnn;
    box->setPlainText(QStringLiteral("a note that is long enough to click into"));
    box->setPos(100, 100);
    box->setTextInteractionFlags(Qt::TextEditorInteraction);
    box->setFlags(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    page->addAnnotation(box);
    // With another item selected beforehand, the checks below show that the click on the box
    // replaced the selection instead of adding to it.
    stroke->setSelected(true);

    EraserTool eraser;
    window->setCurrentTool(&eraser);
    // The middle of the box falls within its text, where an editable box would take the press for
    // itself.
    click(box->mapToScene(box->boundingRect().center()));
    QCOMPARE(box->scene(), nullptr);
    QCOMPARE(stroke->scene(), page.get());
    QCOMPARE(window->annotationClipboard().size(), 1);
    QVERIFY(dynamic_cast<TextBoxAnn*>(window->annotationClipboard().first()));
    page->undoStack()->undo();
    QCOMPARE(box->scene(), page.get());
}

void PenToolsTest::eraserOnEmptySpaceCutsNothing()
{
    PenTool pen(QColor(10, 10, 10), 1, false);
    PenLine* stroke = drawStroke(pen, QPointF(100, 100));
    // The stroke is selected on purpose: the click on empty space must not cut an existing
    // selection.
    stroke->setSelected(true);
    page->setModified(false);
    // Emptied first, so that anything found in it afterwards could have come from the eraser
    // alone.
    window->clearClipboard();

    EraserTool eraser;
    window->setCurrentTool(&eraser);
    click(QPointF(400, 400));
    QCOMPARE(stroke->scene(), page.get());
    QCOMPARE(page->undoStack()->count(), 1);
    QVERIFY(!page->isModified());
    QVERIFY(window->annotationClipboard().isEmpty());
}

void PenToolsTest::eraserCursorFollowsWhatIsUnderIt()
{
    PenTool pen(QColor(10, 10, 10), 1, false);
    drawStroke(pen, QPointF(100, 100));
    EraserTool eraser;
    window->setCurrentTool(&eraser);
    // The look-up goes through the view's transform: a zoomed view still finds the stroke.
    view->setZoom(300);
    // Half a unit beside the line at y = 100, with no button held. The next move, 60 units below
    // the line, must bring the arrow back.
    send(QEvent::GraphicsSceneMouseMove, QPointF(130, 100.5), Qt::NoButton);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
    send(QEvent::GraphicsSceneMouseMove, QPointF(130, 160), Qt::NoButton);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    click(QPointF(130, 100.5));
    QVERIFY(!page->hasAnnotations());
}

void PenToolsTest::releaseWithoutPressDoesNothing()
{
    PenTool pen(QColor(10, 10, 10), 1);
    MarkerTool marker(Qt::blue);
    EraserTool eraser;
    PenTool other(QColor(10, 10, 10), 1, false);
    PenLine* stroke = drawStroke(other, QPointF(100, 100));
    stroke->setSelected(true);
    page->setModified(false);
    for (Tool* tool : std::initializer_list<Tool*>{ &pen, &marker, &eraser }) {
        window->setCurrentTool(tool);
        // The point lies on the selected stroke, so an eraser that acted on a release without its
        // press would have something to cut.
        send(QEvent::GraphicsSceneMouseRelease, QPointF(130, 100));
        // A right press never reaches the tool; its release does, and finds nothing to finish.
        send(QEvent::GraphicsSceneMousePress, QPointF(130, 100), Qt::RightButton);
        send(QEvent::GraphicsSceneMouseRelease, QPointF(130, 100), Qt::RightButton);
    }
    QCOMPARE(annotationsOf(*page), QList<QGraphicsItem*>{ stroke });
    QCOMPARE(page->undoStack()->count(), 1);
    QVERIFY(!page->isModified());
    QVERIFY(!pen.annotation() && !marker.annotation());
    // The one press is that of the helper stroke drawn above; the right presses sent to `pen` add
    // none.
    QCOMPARE(traceCount("PenTool pressed"), 1);
    // The marker traces both stray releases, left and right, although neither finishes a stroke.
    QCOMPARE(traceCount("Marker tool released"), 2);
}

void PenToolsTest::drawAndEraseThroughTheView()
{
    view->show();
    // Real events need a window that is on screen, so the test stops here if it never appears.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QWidget* viewport = view->viewport();
    PenTool pen(QColor(10, 10, 162), 1);
    pen.updateSettings();
    window->setCurrentTool(&pen);
    const QPoint start(100, 100);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    // Four moves, 10 pixels apart, become the four points checked below. These positions are
    // viewport pixels, which the view turns into scene coordinates.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(viewport, start + QPoint(10 * i, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 0));
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 1);
    auto* line = dynamic_cast<PenLine*>(items.first());
    QVERIFY(line);
    QCOMPARE(line->pos(), view->mapToScene(start));
    QCOMPARE(line->polygon().size(), 4);
    QVERIFY(page->isModified());

    EraserTool eraser;
    window->setCurrentTool(&eraser);
    // The line runs from 10 to 40 pixels right of the start, so 20 is on it. The hover comes
    // before the click to check the cursor while the stroke still exists.
    QTest::mouseMove(viewport, start + QPoint(20, 0));
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 0));
    QVERIFY(!page->hasAnnotations());
    page->undoStack()->undo();
    QCOMPARE(line->scene(), page.get());
}

QUIBBET_TEST_MAIN(PenToolsTest)
#include "tst_pentools.moc"

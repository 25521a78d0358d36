/*
 * Checks the pen and marker strokes through their public calls: a test builds a PenLine or
 * MarkerLine, gives it points with setPolygon() or addPoint(), and then reads the polygon, the
 * painted pixels or the saved element back. Points reach a stroke along two paths: setPolygon()
 * fills the committed polygon at once, while addPoint() collects points that commitPoints(true)
 * later moves into it. Tests with a _data partner run once per row of its table. The tests share
 * application-wide state, namely QSettings and the log's ring buffer, so it has to be emptied
 * before a result can depend on it.
 */
#include "annotationtestutil.h"
#include "core/logger.h"
#include "annotations/markerline.h"
#include "annotations/penline.h"
#include "znl/znlattributes.h"
#include "testsupport.h"

#include <QSettings>

#include <sstream>

// QTest::addColumn and QFETCH need a column type known to the meta-type system, and the smoothing
// table has QPolygonF columns.
Q_DECLARE_METATYPE(QPolygonF)

class StrokesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The selection rows depend on it: the row
    // "pen, its key" stores PenTool/DrawSelection, and if that stayed set, the next row, which
    // expects no mark on a pen, would fail.
    void init() { QSettings().clear(); }

    void smoothingDropsPointsOnStraightRuns_data();
    void smoothingDropsPointsOnStraightRuns();
    void smoothingShortStrokeOnlyLogs();
    void markerIsNeverSmoothed();
    void commitMovesCollectedPointsIntoItemCoordinates();
    void previewDrawsCollectedPointsOnly();
    void descriptions();
    void cloneCopiesStrokeAtOffset();
    void selectionMarkFollowsOwnKey_data();
    void selectionMarkFollowsOwnKey();
    void wideStrokeStaysInsideBoundingRect_data();
    void wideStrokeStaysInsideBoundingRect();
    void hairlineStrokeIsHitButNotItsEnclosedArea();
    void elementRoundTrip_data();
    void elementRoundTrip();
    void elementDefaultsAndDamagedValues();
    void elementPointsAreCapped();
};

static QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QList<QPointF>(list));
}

// The expected polygons follow one rule. From an anchor, the next point gives a direction, and a
// later point passes while the dot product of the two offsets equals the product of their lengths.
// At the first failure the point before it is kept and becomes the new anchor. In the first row
// (3, 0) passes with 3 = 1 * 3, (3, 1) fails with 3 against sqrt(10), so (3, 0) is kept. The first
// and last points stay in each row.
void StrokesTest::smoothingDropsPointsOnStraightRuns_data()
{
    QTest::addColumn<QPolygonF>("stroke");
    QTest::addColumn<QPolygonF>("expected");

    QTest::newRow("axis run, then a turn")
        << points({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 3, 1 } })
        << points({ { 0, 0 }, { 3, 0 }, { 3, 1 } });
    QTest::newRow("first test fails, next anchor keeps going")
        << points({ { 0, 0 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 5 } })
        << points({ { 0, 0 }, { 1, 0 }, { 1, 2 }, { 2, 5 } });
    QTest::newRow("scan runs to the end: second-to-last kept")
        << points({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } })
        << points({ { 0, 0 }, { 2, 0 }, { 3, 0 } });
    // With a zero offset both sides of the comparison are 0, so no later point can fail and the
    // scan runs to the end, which keeps the second-to-last point (7, 1).
    QTest::newRow("anchor and next coincide: everything passes")
        << points({ { 0, 0 }, { 0, 0 }, { 5, 3 }, { 7, 1 }, { 2, 2 } })
        << points({ { 0, 0 }, { 7, 1 }, { 2, 2 } });
    // (2, 0) and the second (1, 0) both lie in the direction of the first step, so both pass. (1,
    // 5) fails, and the point before it is the second (1, 0), which leaves (2, 0) out of the
    // result.
    QTest::newRow("turning back without passing the anchor loses the excursion")
        << points({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 1, 0 }, { 1, 5 } })
        << points({ { 0, 0 }, { 1, 0 }, { 1, 5 } });
    // The offset (-1, 0) gives a dot product of -1 against a length product of 1, so a full
    // reversal through the anchor counts as a turn.
    QTest::newRow("point behind the anchor fails")
        << points({ { 0, 0 }, { 1, 0 }, { -1, 0 }, { 5, 5 } })
        << points({ { 0, 0 }, { 1, 0 }, { -1, 0 }, { 5, 5 } });
    // Exact comparison: sqrt(2) * sqrt(8) is not exactly 4 in double precision, so a 45 degree
    // run keeps every point, while a 3-4-5 run compares equal and shrinks.
    QTest::newRow("diagonal run kept by rounding")
        << points({ { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 3, 4 } })
        << points({ { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 3, 4 } });
    QTest::newRow("3-4-5 run shrinks")
        << points({ { 0, 0 }, { 3, 4 }, { 6, 8 }, { 9, 12 }, { 9, 20 } })
        << points({ { 0, 0 }, { 9, 12 }, { 9, 20 } });
    // Three points on a line stay as they are, although the middle one is redundant. The
    // four-point run above is the shortest straight one here that shrinks.
    QTest::newRow("three points unchanged")
        << points({ { 0, 0 }, { 1, 0 }, { 2, 0 } }) << points({ { 0, 0 }, { 1, 0 }, { 2, 0 } });
    QTest::newRow("empty") << QPolygonF() << QPolygonF();
}

void StrokesTest::smoothingDropsPointsOnStraightRuns()
{
    QFETCH(QPolygonF, stroke);
    QFETCH(QPolygonF, expected);
    PenLine line;
    line.setPolygon(stroke);
    line.smooth();
    QCOMPARE(line.polygon(), expected);
}

void StrokesTest::smoothingShortStrokeOnlyLogs()
{
    // Emptied first, so that the entry found below must come from this smooth() call and not from
    // an earlier test.
    ringBuffer.clear();
    PenLine line;
    line.setPolygon(points({ { 0, 0 }, { 1, 0 }, { 2, 0 } }));
    line.smooth();
    QCOMPARE(line.polygon().size(), 3);
    std::ostringstream dump;
    ringBuffer.dump(dump);
    QVERIFY(QString::fromStdString(dump.str()).contains(QLatin1String("] PenLine smoothing")));
}

// Uses the stroke of the first smoothing row, which a pen reduces from five points to three. The
// marker accepts the same call and keeps all five.
void StrokesTest::markerIsNeverSmoothed()
{
    MarkerLine marker;
    const QPolygonF stroke = points({ { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 3, 1 } });
    marker.setPolygon(stroke);
    marker.smooth();
    QCOMPARE(marker.polygon(), stroke);
}

// Collected points are not relative to the item, so committing subtracts its position: with the
// item at (10, 20), (15, 25) becomes (5, 5) and (30, 40) becomes (20, 20).
void StrokesTest::commitMovesCollectedPointsIntoItemCoordinates()
{
    PenLine line;
    line.setPos(10, 20);
    line.addPoint(QPointF(15, 25));
    line.addPoint(QPointF(30, 40));
    // Passing false changes neither list, so the same points are still there for the commit with
    // true, which also empties the collection.
    line.commitPoints(false);
    QVERIFY(line.polygon().isEmpty());
    QCOMPARE(line.collectedPoints().size(), 2);

    line.commitPoints(true);
    QCOMPARE(line.polygon(), points({ { 5, 5 }, { 20, 20 } }));
    QVERIFY(line.collectedPoints().isEmpty());
}

void StrokesTest::previewDrawsCollectedPointsOnly()
{
    MarkerLine marker;
    marker.setPen(QPen(Qt::black, 3));
    marker.setPolygon(points({ { 0, 5 }, { 40, 5 } })); // committed: not part of the preview
    marker.addPoint(QPointF(0, 30));
    marker.addPoint(QPointF(40, 30));
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    marker.drawPreview(&painter);
    // The painter has to finish before the image's pixels are read.
    painter.end();
    QVERIFY(isPainted(image, 20, 30));
    QVERIFY(!isPainted(image, 20, 5));
}

void StrokesTest::descriptions()
{
    PenLine line;
    line.setPen(QPen(Qt::red, 3));
    // The second coordinate has seven digits, which shows that positions are written with six
    // significant ones and switch to exponent form.
    line.setPos(1.5, 1234567);
    QCOMPARE(line.description(), QStringLiteral("PenLine, width: 3, pos: (1.5, 1.23457e+06)"));
    MarkerLine marker;
    QCOMPARE(marker.description(), QStringLiteral("MarkerLine"));
}

// A clone takes over pen, polygon and antialiasing and lies 20 units right and down of its source,
// so a clone of the clone is shifted by 40 in total. Points still being collected are left behind.
void StrokesTest::cloneCopiesStrokeAtOffset()
{
    QGraphicsScene scene;
    auto* line = new PenLine;
    // The scene owns the item from here on, which is why it is not deleted in this test. The
    // clones belong to no scene, so the unique_ptrs own them.
    scene.addItem(line);
    line->setPen(QPen(QColor(1, 2, 3, 102), 4));
    line->setPolygon(points({ { 0, 0 }, { 5, 7 } }));
    line->setAntialiasing(false);
    line->setPos(100, 50);
    line->addPoint(QPointF(1, 1));

    std::unique_ptr<PenLine> copy(line->clone());
    QCOMPARE(copy->pen(), line->pen());
    QCOMPARE(copy->polygon(), line->polygon());
    QCOMPARE(copy->antialiasing(), false);
    QCOMPARE(copy->pos(), QPointF(120, 70));
    QCOMPARE(copy->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    QVERIFY(copy->scene() == nullptr);
    QVERIFY(copy->collectedPoints().isEmpty());

    std::unique_ptr<PenLine> second(copy->clone());
    QCOMPARE(second->pos(), QPointF(140, 90));

    MarkerLine marker;
    marker.setPos(3, 4);
    // Held through the base class, so the casts below prove that cloning kept the marker's real
    // type.
    std::unique_ptr<Annotation> markerCopy(marker.clone());
    QVERIFY(dynamic_cast<MarkerLine*>(markerCopy.get()) != nullptr);
    QCOMPARE(dynamic_cast<MarkerLine*>(markerCopy.get())->pos(), QPointF(23, 24));
}

// Pen and marker each read their own settings key, and the mark is off when the key is absent. The
// crossed rows catch a class that reads the other one's key.
void StrokesTest::selectionMarkFollowsOwnKey_data()
{
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("setKey");
    QTest::addColumn<bool>("markShown");

    QTest::newRow("pen, no key") << false << QString() << false;
    QTest::newRow("pen, its key") << false << QStringLiteral("PenTool/DrawSelection") << true;
    QTest::newRow("pen, marker's key") << false << QStringLiteral("MarkerTool/ShowSelection") << false;
    QTest::newRow("marker, no key") << true << QString() << false;
    QTest::newRow("marker, its key") << true << QStringLiteral("MarkerTool/ShowSelection") << true;
    QTest::newRow("marker, pen's key") << true << QStringLiteral("PenTool/DrawSelection") << false;
}

void StrokesTest::selectionMarkFollowsOwnKey()
{
    QFETCH(bool, marker);
    QFETCH(QString, setKey);
    QFETCH(bool, markShown);
    if (!setKey.isEmpty())
        QSettings().setValue(setKey, true);

    std::unique_ptr<StrokeItem> stroke;
    if (marker)
        stroke = std::make_unique<MarkerLine>();
    else
        stroke = std::make_unique<PenLine>();
    stroke->setPen(QPen(Qt::blue, 2));
    stroke->setPolygon(points({ { 10, 30 }, { 50, 30 }, { 50, 50 } }));
    // QGraphicsItem ignores setSelected(true) unless the item is selectable.
    stroke->setFlags(QGraphicsItem::ItemIsSelectable);
    const QRectF area(0, 0, 80, 80);

    const QImage plain = renderItem(stroke.get(), area);
    QGraphicsScene scene;
    scene.addItem(stroke.get());
    stroke->setSelected(true);
    const QImage selected = renderScene(scene, area);
    // A scene deletes the items it still holds, and this one is destroyed before the unique_ptr.
    // Taking the item out prevents a double delete.
    scene.removeItem(stroke.get());

    QCOMPARE(selected != plain, markShown);
}

void StrokesTest::wideStrokeStaysInsideBoundingRect_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("hairline") << 0;
    QTest::newRow("pen 5") << 5;
    QTest::newRow("marker 17") << 17;
    QTest::newRow("very wide 40") << 40;
}

void StrokesTest::wideStrokeStaysInsideBoundingRect()
{
    QFETCH(int, width);
    PenLine line;
    // A square cap reaches half the width past the end and half to each side, so on a slanted line
    // its corner goes further than half the width. At width 40 the corner at (100, 100) lies about
    // 17.9 + 8.9 = 26.8 to the left, not 20.
    line.setPen(QPen(Qt::black, width)); // square caps, the default
    line.setAntialiasing(false);
    line.setPolygon(points({ { 100, 100 }, { 160, 130 }, { 110, 170 } }));
    const QRectF area(0, 0, 300, 300);
    const QRect painted = paintedPixels(renderItem(&line, area));
    QVERIFY(!painted.isNull());
    QVERIFY2(line.boundingRect().contains(QRectF(painted)),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height())));
}

// A width of 0 still leaves a margin for hits: 1.5 away counts, 6 does not. The open polyline must
// not be treated as a filled shape, so (50, 30) inside the triangle misses. With the item at (200,
// 200), the scene points (250, 201) and (250, 230) are (50, 1) and (50, 30) in the item.
void StrokesTest::hairlineStrokeIsHitButNotItsEnclosedArea()
{
    QGraphicsScene scene;
    auto* line = new PenLine;
    scene.addItem(line);
    line->setPen(QPen(Qt::black, 0));
    line->setPolygon(points({ { 0, 0 }, { 100, 0 }, { 50, 80 } }));
    line->setPos(200, 200);

    QVERIFY(line->contains(QPointF(50, 1.5)));
    QVERIFY(!line->contains(QPointF(50, 6)));
    QVERIFY(!line->contains(QPointF(50, 30))); // inside the triangle the polyline encloses
    QCOMPARE(scene.items(QPointF(250, 201)).value(0), static_cast<QGraphicsItem*>(line));
    QVERIFY(scene.items(QPointF(250, 230)).isEmpty());
}

void StrokesTest::elementRoundTrip_data()
{
    QTest::addColumn<bool>("marker");
    QTest::newRow("pen_line") << false;
    QTest::newRow("marker_line") << true;
}

void StrokesTest::elementRoundTrip()
{
    QFETCH(bool, marker);
    std::unique_ptr<StrokeItem> stroke;
    if (marker)
        stroke = std::make_unique<MarkerLine>();
    else
        stroke = std::make_unique<PenLine>();
    stroke->setPen(QPen(QColor(200, 100, 50, 102), 14));
    stroke->setPos(12.5, -3.25);
    stroke->setPolygon(points({ { 0, 0 }, { 1.5, 2.25 }, { -7, 1000 } }));
    stroke->setAntialiasing(false);

    const ParsedElement parsed = saveAndParse(*stroke);
    QCOMPARE(parsed.element.tagName(), marker ? QStringLiteral("marker_line") : QStringLiteral("pen_line"));
    QCOMPARE(parsed.element.elementsByTagName(QStringLiteral("p")).count(), 3);

    std::unique_ptr<StrokeItem> loaded;
    if (marker)
        loaded = std::make_unique<MarkerLine>();
    else
        loaded = std::make_unique<PenLine>();
    // Set to the opposite of the saved value, so the false checked below can only come from the
    // element.
    loaded->setAntialiasing(true);
    // The point (7, 7) must leave no trace here, because the element carries its own position.
    loaded->loadFromXml(parsed.element, QPointF(7, 7));
    QCOMPARE(loaded->pen().width(), 14);
    QCOMPARE(loaded->pen().color(), QColor(200, 100, 50, 102));
    QCOMPARE(loaded->pen().style(), Qt::SolidLine);
    QCOMPARE(loaded->pos(), QPointF(12.5, -3.25));
    QCOMPARE(loaded->polygon(), stroke->polygon());
    QCOMPARE(loaded->antialiasing(), false);
}

// Bad values are replaced one by one and the element still loads. A width of -5 becomes 0, red 300
// is limited to 255, an unreadable green and a missing blue become 0, and a missing alpha means
// opaque.
void StrokesTest::elementDefaultsAndDamagedValues()
{
    auto line = loadedFrom<PenLine>(QStringLiteral(
        "<pen_line w=\"-5\" red=\"300\" green=\"x\">"
        "<p x=\" 1 \"/><q x=\"5\" y=\"5\"/><p y=\"nan\"/><p x=\"1e39\" y=\"inf\"/><p x=\"-1e30\" y=\"2.5\"/>"
        "</pen_line>"));
    QCOMPARE(line->pen().width(), 0);
    QCOMPARE(line->pen().color(), QColor(255, 0, 0, 255));
    QCOMPARE(line->pos(), QPointF(0, 0));
    // " 1 " is read despite its spaces, and the q element adds no point. A missing coordinate,
    // nan, inf and 1e39, which exceeds the float range, become 0, while -1e30 fits a float and is
    // limited to -CoordinateLimit.
    QCOMPARE(line->polygon(),
             points({ { 1, 0 }, { 0, 0 }, { 0, 0 }, { -Znl::CoordinateLimit, 2.5 } }));
    QCOMPARE(line->antialiasing(), true);
}

void StrokesTest::elementPointsAreCapped()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("marker_line"));
    document.appendChild(element);
    // Ten points more than the limit: the surplus is dropped and the stroke still loads. The
    // points have no y, which does not stop them from counting.
    for (int i = 0; i < Znl::MaxStrokePoints + 10; ++i) {
        QDomElement p = document.createElement(QStringLiteral("p"));
        p.setAttribute(QStringLiteral("x"), i);
        element.appendChild(p);
    }
    MarkerLine marker;
    marker.loadFromXml(element, QPointF());
    QCOMPARE(marker.polygon().size(), Znl::MaxStrokePoints);
}

QUIBBET_TEST_MAIN(StrokesTest)
#include "tst_strokes.moc"

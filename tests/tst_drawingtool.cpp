/*
 * Checks the state a drawing tool keeps for itself, its pen, brush and switches, without a page or
 * mouse input. A stub subclass leaves the event handlers empty, so what the tests read comes from
 * the base class. Each test builds its own tool and shares nothing with the others. The
 * data-driven test covers the free function that turns a transparency percentage into an alpha
 * value.
 */
#include "tools/drawingtool.h"
#include "testsupport.h"

namespace {
class SampleTool : public DrawingTool
{
public:
    using DrawingTool::DrawingTool;
    QCursor cursor() override { return QCursor(Qt::CrossCursor); }
    void updateSettings() override {}
    void mousePress(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseMove(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseRelease(QGraphicsSceneMouseEvent*, Page*) override {}
};
} // namespace

class DrawingToolTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithHairlineBluePenAndBlackBrush();
    void colourKeepsTheToolsAlpha();
    void notConfigurableIgnoresChanges();
    void transparencyToAlpha_data();
    void transparencyToAlpha();
};

void DrawingToolTest::startsWithHairlineBluePenAndBlackBrush()
{
    SampleTool tool;
    QCOMPARE(tool.pen().color(), QColor(Qt::blue));
    // A width of 0 makes a cosmetic pen, drawn one pixel wide at any zoom.
    QCOMPARE(tool.pen().widthF(), 0.0);
    QCOMPARE(tool.pen().style(), Qt::SolidLine);
    QCOMPARE(tool.brush().color(), QColor(Qt::black));
    QCOMPARE(tool.brush().style(), Qt::SolidPattern);
    QVERIFY(tool.antialiasing());
    QVERIFY(!tool.smoothing());
    QVERIFY(!tool.annotation());
    QVERIFY(!tool.takeAnnotation());
}

void DrawingToolTest::colourKeepsTheToolsAlpha()
{
    SampleTool tool;
    // The alpha 10 is dropped and the tool's own 255 kept.
    tool.setColor(QColor(200, 100, 50, 10));
    QCOMPARE(tool.pen().color(), QColor(200, 100, 50, 255));
    tool.setBrushColor(QColor(1, 2, 3, 4));
    QCOMPARE(tool.brush().color(), QColor(1, 2, 3, 255));
}

void DrawingToolTest::notConfigurableIgnoresChanges()
{
    // Built with false, the tool must keep the defaults checked in the first test.
    SampleTool tool(false);
    tool.setColor(Qt::red);
    tool.setBrushColor(Qt::green);
    tool.setAntialiasing(false);
    tool.setSmoothing(true);
    QCOMPARE(tool.pen().color(), QColor(Qt::blue));
    QCOMPARE(tool.brush().color(), QColor(Qt::black));
    QVERIFY(tool.antialiasing());
    QVERIFY(!tool.smoothing());
}

void DrawingToolTest::transparencyToAlpha_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << 0 << 255;
    QTest::newRow("sixty") << 60 << 102;
    // The fraction is cut off, not rounded: 50 * 255 / 100 is 127.5 and gives 127.
    QTest::newRow("fifty") << 50 << 127;
    QTest::newRow("one") << 1 << 252;
    QTest::newRow("clear") << 100 << 0;
}

void DrawingToolTest::transparencyToAlpha()
{
    QFETCH(int, transparency);
    QFETCH(int, alpha);
    // The leading colons are needed because this slot's own name hides the free function.
    QCOMPARE(::transparencyToAlpha(transparency), alpha);
}

QUIBBET_TEST_MAIN(DrawingToolTest)
#include "tst_drawingtool.moc"

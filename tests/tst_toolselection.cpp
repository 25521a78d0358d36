// The tool table and tool selection: which entry each action makes current, what selecting it
// calls on the tool, the colour rules, the previous tool and the interaction mode.
#include "tools/drawingtool.h"
#include "mainwindowtestutil.h"
#include "pages/pagestack.h"
#include "qtcolorpicker.h"
#include "tavrin.h"
#include "testsupport.h"
#include "pages/pageview.h"
#include "tools/erasertool.h"
#include "tools/linetool.h"
#include "tools/markertool.h"
#include "tools/pentool.h"
#include "tools/shapetool.h"
#include "tools/textboxtool.h"

#include <QActionGroup>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTranslator>

namespace {

// Counts what the main window asks of a drawing tool.
class CountingDrawingTool : public DrawingTool
{
public:
    // Writes the colour straight into m_pen instead of calling setColor(), so setting up a tool
    // leaves colorCalls at 0 and a tool that is not configurable still gets its starting colour.
    CountingDrawingTool(const QColor& color, bool configurable)
        : DrawingTool(configurable)
    {
        m_pen.setColor(color);
    }
    // The shape tells the two kinds of counting tool apart on a viewport: a cross here, a pointing
    // hand for CountingPlainTool. A test that calls cursor() itself raises the count too, so take
    // the count before such a call.
    QCursor cursor() override
    {
        ++cursorRequests;
        return QCursor(Qt::CrossCursor);
    }
    // Counts the request and reads nothing, so a colour that shows up in the pen during a test
    // came through setColor() and not from the stored settings.
    void updateSettings() override { ++settingsReads; }
    void mousePress(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseMove(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseRelease(QGraphicsSceneMouseEvent*, Page*) override {}
    // Counts first and then lets the base class decide. The count therefore shows that the window
    // made the call, while pen().color() shows whether the tool accepted it; the two differ for a
    // tool that is not configurable.
    void setColor(const QColor& color) override
    {
        ++colorCalls;
        DrawingTool::setColor(color);
    }
    // Same split as setColor(): the count is the window's call, brush() is the result.
    void setBrushColor(const QColor& color) override
    {
        ++brushCalls;
        DrawingTool::setBrushColor(color);
    }
    // Clears the counters only. The pen and brush keep their colours, so a test can set colours
    // first, reset, and then measure a single step.
    void resetCounts() { cursorRequests = settingsReads = colorCalls = brushCalls = 0; }

    int cursorRequests = 0;
    int settingsReads = 0;
    int colorCalls = 0;
    int brushCalls = 0;
};

// A tool that draws nothing, as the eraser and the snapshot tool.
class CountingPlainTool : public Tool
{
public:
    // The pointing hand is used by neither the drawing tools nor the two modes, so seeing it on
    // the viewport means that a plain tool was asked.
    QCursor cursor() override
    {
        ++cursorRequests;
        return QCursor(Qt::PointingHandCursor);
    }
    void updateSettings() override { ++settingsReads; }
    void mousePress(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseMove(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseRelease(QGraphicsSceneMouseEvent*, Page*) override {}

    int cursorRequests = 0;
    int settingsReads = 0;
};

// Must stay equal to the red that installCountingTools() gives to entry thinRedPen, since the
// picker is compared with it as a whole QColor, alpha included.
const QColor thinRed(255, 10, 10);

// Gives the two picker tool tips in another language.
class PickerTranslator : public QTranslator
{
public:
    // Qt asks the installed translators in turn and falls back to the source text when each
    // returns a null string. The null QString for other contexts and texts thus leaves the rest of
    // the interface in its source language.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) != "Tavrin")
            return QString();
        if (QByteArray(sourceText) == "Line Color")
            return QStringLiteral("Couleur du trait");
        if (QByteArray(sourceText) == "Fill Color")
            return QStringLiteral("Couleur de remplissage");
        return QString();
    }
    // A QTranslator that has loaded no file reports itself as empty, and installTranslator() then
    // returns false without sending a language change event. This one keeps its texts in code, so
    // it has to say that it is not empty.
    bool isEmpty() const override { return false; }
};

// Fills the window's tool table with counting tools: the pens and markers in the colours of
// the table (the predefined ones not configurable), plain tools for the eraser and the
// snapshot tool, configurable drawing tools everywhere else.
void installCountingTools(Tavrin* window)
{
    // Entries 2 and 6 are both red and entry 10 is red again, so a colour alone does not identify
    // a tool; the tests compare tool pointers for that.
    const QColor dark(10, 10, 10), red(255, 10, 10), green(10, 255, 10), blue(10, 10, 255), yellow(255, 255, 10);
    // Only the first 14 entries are listed, from the custom pen at 0 to the yellow marker at 13.
    // The rest of the array is default constructed, which gives invalid QColors, and the loop
    // below turns those into black.
    const QColor colors[Tavrin::ToolCount] = {
        QColor("#0a0aa2"), dark, red, green, blue, dark, red, green, blue, QColor(0, 0, 255), red, green, blue, yellow,
    };
    for (int index = 0; index < Tavrin::ToolCount; ++index) {
        // These two entries must not be DrawingTools: drawingTool() returns null for them, and
        // toolsWithoutColour() relies on their having no colour to set.
        if (index == Tavrin::eraser || index == Tavrin::snapshot) {
            window->setToolForTests(index, new CountingPlainTool);
            continue;
        }
        // Two ranges, because the custom marker at 9 sits between the predefined pens (1 to 8) and
        // the predefined markers (10 to 13) and has to remain configurable, like the custom pen at
        // 0.
        const bool predefined = (index >= Tavrin::thinBlackPen && index <= Tavrin::mediumBluePen)
            || (index >= Tavrin::redMarker && index <= Tavrin::yellowMarker);
        window->setToolForTests(index, new CountingDrawingTool(colors[index].isValid() ? colors[index] : Qt::black, !predefined));
    }
}

// Gives null for a plain tool and for an empty entry, so loops over the whole table can use the
// result as their filter.
CountingDrawingTool* drawingTool(Tavrin* window, int index)
{
    return dynamic_cast<CountingDrawingTool*>(window->tool(index));
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls init() and cleanup() around
// each test and each data row, so no choice, count or colour carries over. A slot named with the
// suffix _data fills the rows for the slot of the same name. As Q_OBJECT stands in a .cpp file,
// the generated .moc file has to be included at the end, after the class.
class ToolSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableOrderAndStartState();
    void emptyEntriesFollowTheChoice();
    void choosingEachTool_data();
    void choosingEachTool();
    void predefinedPenPutsItsColourInThePicker();
    void samePredefinedPenTwice();
    void checkedPenAgainDoesNothing();
    void toolsWithoutColour_data();
    void toolsWithoutColour();
    void fillColourReachesTheCurrentTool();
    void unknownIdsChangeNoTool();
    void oldActionRunsBeforeTheNewOne();
    void textBoxUsedOnceReturnsToTheToolBefore();
    void modesSetTheirCursorsAndKeepTheTools();
    void startColoursComeFromTheSettings();
    void realTableToolsTakeTheirColours();

private:
    // Declared before the window so that it is destroyed after it, the same order that cleanup()
    // follows.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    // Not owned. It belongs to the page stack of the current window and is looked up again by
    // init() for each test.
    QGraphicsView* view = nullptr;
};

// The order matters: the environment creates the window, and the counting tools go into the table
// before the first page opens, so the page never works with the tools they replace. The custom pen
// is current when a test begins, without having been triggered.
void ToolSelectionTest::init()
{
    env = std::make_unique<TestEnvironment>();
    window = env->makeMainWindow();
    installCountingTools(window.get());
    // A page as the current tab: the tool actions act on a document, and its view shows the
    // cursors.
    window->newProject();
    view = window->pageStack()->viewAt(window->pageStack()->currentIndex());
    // A failed check in init() makes Qt Test skip the test itself, so the tests can use the view
    // without checking it again.
    QVERIFY(view);
}

// The window goes first because it was made by the environment and runs inside it.
void ToolSelectionTest::cleanup()
{
    window.reset();
    env.reset();
}

void ToolSelectionTest::tableOrderAndStartState()
{
    // The numbers are written out on purpose, since the data rows below calculate entries from
    // them. Lines take 16 to 23, shapes 24 to 26, brackets 27 and 28, and the snapshot tool 29,
    // which is the last of 30. An entry inserted in the middle shifts the later ones and fails
    // here first.
    QCOMPARE(int(Tavrin::ToolCount), 30);
    QCOMPARE(int(Tavrin::customMarker), 9);
    QCOMPARE(int(Tavrin::eraser), 14);
    QCOMPARE(int(Tavrin::textBox), 15);
    QCOMPARE(int(Tavrin::lineTools), 16);
    QCOMPARE(int(Tavrin::shapeTools), 24);
    QCOMPARE(int(Tavrin::bracketTools), 27);
    QCOMPARE(int(Tavrin::snapshot), 29);

    // A second window with its own tools and no page, because init() has already changed the table
    // of the first one.
    auto fresh = env->makeMainWindow();
    QCOMPARE(fresh->currentTool(), fresh->tool(Tavrin::customPen));
    QCOMPARE(fresh->currentToolAction(), fresh->actionToolPen);
    // Before the first choice the previous action equals the current one, so it is never null for
    // restorePreviousTool().
    QCOMPARE(fresh->previousToolAction(), fresh->actionToolPen);
    QCOMPARE(fresh->mode(), int(DrawingMode));
    // An index just outside either end of the table gives null instead of reading past it.
    QVERIFY(!fresh->tool(-1));
    QVERIFY(!fresh->tool(Tavrin::ToolCount));
}

void ToolSelectionTest::emptyEntriesFollowTheChoice()
{
    // A table whose tool classes are not in place yet: every choice still sets the mode and
    // the actions, and nothing is asked of a missing tool.
    auto fresh = env->makeMainWindow();
    for (int index = 0; index < Tavrin::ToolCount; ++index)
        fresh->setToolForTests(index, nullptr);
    fresh->newProject();
    for (QAction* action : fresh->toolActionGroup->actions()) {
        // Text mode comes first in each round so that the action under test is unchecked when
        // triggered. Without it the pen, checked at the start, would be skipped as a repeated
        // choice.
        fresh->actionToolTextMode->trigger();
        action->trigger();
        QVERIFY2(action->isChecked(), qPrintable(action->objectName()));
        // The two mode actions become checked but are not tools: they set another mode and leave
        // currentToolAction() at the last tool, so the checks below do not hold for them.
        if (action == fresh->actionToolTextMode || action == fresh->actionTransformationMode)
            continue;
        QCOMPARE(fresh->mode(), int(DrawingMode));
        QCOMPARE(fresh->currentToolAction(), action);
        QVERIFY(!fresh->currentTool());
        // Both pickers and the cursor update reach for the current tool, which is null here. The
        // line picker ends on black so that (1, 2, 3) is a real change again in the next round.
        fresh->lineColorPicker()->setCurrentColor(QColor(1, 2, 3));
        fresh->fillColorPicker()->setCurrentColor(QColor(4, 5, 6));
        fresh->lineColorPicker()->setCurrentColor(Qt::black);
        fresh->updateCursor();
    }
    // The tool to go back to is missing as well; the action still has to be chosen and drawing
    // mode kept.
    fresh->restorePreviousTool();
    QCOMPARE(fresh->mode(), int(DrawingMode));
}

// Each row names an action by its object name and gives the table entry it must select, followed
// by what the selection may ask of the tool. An empty trace means that the trace is not checked
// for that row.
void ToolSelectionTest::choosingEachTool_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("readsSettings");
    QTest::addColumn<bool>("takesLineColour");
    QTest::addColumn<bool>("takesFillColour");
    QTest::addColumn<QString>("trace");

    // The column type has to match exactly, hence the int() around a bare enum value; sums such as
    // lineTools + id are int already. A string literal is accepted for a QString column.
    QTest::newRow("pen") << "actionToolPen" << int(Tavrin::customPen) << true << true << false << "";
    QTest::newRow("marker") << "actionToolMarker" << int(Tavrin::customMarker) << true << true << false << "";
    QTest::newRow("text box") << "actionTextBox" << int(Tavrin::textBox) << true << true << false << "Use text box";
    QTest::newRow("eraser") << "actionToolEraser" << int(Tavrin::eraser) << false << false << false << "Using eraser";
    // Has no colour but does read its settings, unlike the eraser, so the two plain tools need
    // separate expectations.
    QTest::newRow("snapshot") << "actionTakeScreenShot" << int(Tavrin::snapshot) << true << false << false
                              << "Screenshot tool";
    const char* lines[] = { "actionSimpleLine", "actionEmptyCirclesLine", "actionFilledCirclesLine",
                            "actionFilledEmptyCirclesLine", "actionArrow", "actionTwoArrows",
                            "actionEmptyCircleArrow", "actionFilledCircleArrow" };
    // The id in the trace counts within the family, not within the table: id 4 is actionArrow,
    // entry 16 + 4 = 20, and traces "Use line, style Id: 4".
    for (int id = 0; id < 8; ++id)
        QTest::addRow("line %d", id) << lines[id] << Tavrin::lineTools + id << true << true << false
                                     << QString("Use line, style Id: %1").arg(id);
    const char* shapes[] = { "actionToolRectangle", "actionToolRoundedRectangle", "actionToolEllipse" };
    // The only rows that expect the fill colour to be handed over on selection.
    for (int id = 0; id < 3; ++id)
        QTest::addRow("shape %d", id) << shapes[id] << Tavrin::shapeTools + id << true << true << true
                                      << QString("Using shape, id: %1").arg(id);
    QTest::newRow("curly bracket") << "actionCurlyBracket" << int(Tavrin::bracketTools) << true << true << false
                                   << "Use bracket, Id: 0";
    QTest::newRow("square bracket") << "actionRectBracket" << Tavrin::bracketTools + 1 << true << true << false
                                    << "Use bracket, Id: 1";
    const char* predefined[] = { "actionThinBlackPen", "actionThinRedPen", "actionThinGreenPen", "actionThinBluePen",
                                 "actionMediumBlackPen", "actionMediumRedPen", "actionMediumGreenPen",
                                 "actionMediumBluePen", "actionRedMarker", "actionGreenMarker", "actionBlueMarker",
                                 "actionYellowMarker" };
    // Maps twelve consecutive ids onto the two separate ranges: id 7 gives entry 8, the last pen,
    // and id 8 gives 10 + 8 - 8 = 10, the red marker, stepping over the custom marker at 9. The
    // rows expect no settings read and no line colour, because these tools keep what they were
    // built with.
    for (int id = 0; id < 12; ++id)
        QTest::addRow("predefined %d", id) << predefined[id] << (id < 8 ? 1 + id : 10 + id - 8) << false << false
                                           << false << QString("Use predefined tool, Id: %1").arg(id);
}

// Sets the picker colours, leaves the pen, clears the records, triggers one action and then checks
// the window's state, the calls on the tool, the picker, the cursor and the trace in turn.
void ToolSelectionTest::choosingEachTool()
{
    QFETCH(QString, action);
    QFETCH(int, entry);
    QFETCH(bool, readsSettings);
    QFETCH(bool, takesLineColour);
    QFETCH(bool, takesFillColour);
    QFETCH(QString, trace);

    // Neither colour occurs in the counting table, so a tool that shows one of them must have been
    // given it.
    const QColor line(20, 120, 220), fill(200, 100, 0);
    window->lineColorPicker()->setCurrentColor(line);
    window->fillColorPicker()->setCurrentColor(fill);
    // Leave the pen through text mode, so that choosing the pen again is a real choice.
    window->actionToolTextMode->trigger();
    QCOMPARE(window->mode(), int(TextMode));
    // Looked up by object name, so a renamed action fails the next check rather than a later one.
    auto* chosen = window->findChild<QAction*>(action);
    QVERIFY(chosen);
    Tool* tool = window->tool(entry);
    auto* drawing = dynamic_cast<CountingDrawingTool*>(tool);
    // Reset after the pickers and text mode have been used, so that the counts cover nothing but
    // the trigger below.
    if (drawing)
        drawing->resetCounts();
    // No counting tool returns this shape, so a selection that forgets the cursor is noticed at
    // the end.
    view->viewport()->setCursor(Qt::IBeamCursor);
    // The ring buffer holds the trace lines that traceCount() and traceLines() read; clearing it
    // keeps the setup out of the count.
    ringBuffer.clear();

    chosen->trigger();

    QVERIFY(chosen->isChecked());
    QCOMPARE(window->mode(), int(DrawingMode));
    QCOMPARE(window->currentTool(), tool);
    QCOMPARE(window->currentToolAction(), chosen);
    // Holds for the pen row too: text mode did not replace the pen as the recorded tool, so
    // choosing the pen again records the pen as its own predecessor.
    QCOMPARE(window->previousToolAction(), window->actionToolPen);
    // The static_cast is sound because installCountingTools() puts just these two classes into the
    // table, so a tool that is not a drawing one is a plain one.
    const int reads = drawing ? drawing->settingsReads : static_cast<CountingPlainTool*>(tool)->settingsReads;
    QCOMPARE(reads, readsSettings ? 1 : 0);
    if (drawing) {
        // A predefined tool is handed nothing; the picker shows its colour instead.
        QCOMPARE(drawing->pen().color().rgb() == line.rgb(), takesLineColour);
        QCOMPARE(drawing->brushCalls, takesFillColour ? 1 : 0);
        if (takesFillColour)
            QCOMPARE(drawing->brush().color().rgb(), fill.rgb());
        if (!drawing->isConfigurable())
            QCOMPARE(window->lineColorPicker()->currentColor().rgb(), drawing->pen().color().rgb());
    }
    // The view shows the chosen tool's cursor.
    QCOMPARE(view->viewport()->cursor().shape(), tool->cursor().shape());
    if (!trace.isEmpty())
        QCOMPARE(traceCount(trace), 1);
}

void ToolSelectionTest::predefinedPenPutsItsColourInThePicker()
{
    CountingDrawingTool* pen = drawingTool(window.get(), Tavrin::customPen);
    CountingDrawingTool* red = drawingTool(window.get(), Tavrin::thinRedPen);
    // Black at the start, so that the red found in this pen further down can only have come from
    // the picker.
    pen->setColor(QColor(0, 0, 0));
    QSignalSpy changes(window->lineColorPicker(), &QtColorPicker::colorChanged);

    window->actionThinRedPen->trigger();
    QCOMPARE(window->lineColorPicker()->currentColor(), thinRed);
    // One signal for the whole choice: the tool's colour goes to the picker once and does not
    // bounce back as a second change.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(window->currentTool(), red);
    // The predefined pen keeps its own colour; the picker's change reached it and did nothing.
    QCOMPARE(red->pen().color().rgb(), thinRed.rgb());

    // The user's pen, chosen next, takes the colour that the picker shows, with its own alpha.
    const int alpha = pen->pen().color().alpha();
    window->actionToolPen->trigger();
    QCOMPARE(window->currentTool(), pen);
    QCOMPARE(pen->pen().color().rgb(), thinRed.rgb());
    QCOMPARE(pen->pen().color().alpha(), alpha);
    QCOMPARE(window->previousToolAction(), window->actionThinRedPen);
}

// A predefined action runs on each trigger, even when already checked, in contrast to the pen in
// checkedPenAgainDoesNothing(). The first run records the pen as previous; the second finds the
// red pen current and records that, so current and previous end up the same.
void ToolSelectionTest::samePredefinedPenTwice()
{
    ringBuffer.clear();
    window->actionThinRedPen->trigger();
    window->actionThinRedPen->trigger();
    QCOMPARE(traceCount("Use predefined tool, Id: 1"), 2);
    QCOMPARE(window->currentToolAction(), window->actionThinRedPen);
    QCOMPARE(window->previousToolAction(), window->actionThinRedPen);
    QVERIFY(window->actionThinRedPen->isChecked());
}

// The marker is chosen first because the pen starts out checked. Returning to the pen is one real
// choice with one settings read; the trigger after it must add neither a read nor a trace. Had it
// run, the previous action would have become the pen instead of staying the marker.
void ToolSelectionTest::checkedPenAgainDoesNothing()
{
    CountingDrawingTool* pen = drawingTool(window.get(), Tavrin::customPen);
    pen->resetCounts();
    window->actionToolMarker->trigger();
    window->actionToolPen->trigger();
    QCOMPARE(pen->settingsReads, 1);
    ringBuffer.clear();
    window->actionToolPen->trigger();
    QVERIFY(traceLines().isEmpty());
    QCOMPARE(pen->settingsReads, 1);
    QCOMPARE(window->previousToolAction(), window->actionToolMarker);
}

void ToolSelectionTest::toolsWithoutColour_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("entry");
    QTest::newRow("eraser") << "actionToolEraser" << int(Tavrin::eraser);
    QTest::newRow("snapshot") << "actionTakeScreenShot" << int(Tavrin::snapshot);
}

void ToolSelectionTest::toolsWithoutColour()
{
    QFETCH(QString, action);
    QFETCH(int, entry);
    window->findChild<QAction*>(action)->trigger();
    auto* current = static_cast<CountingPlainTool*>(window->tool(entry));
    QCOMPARE(window->currentTool(), current);
    // Selecting the tool has already asked for its cursor, so the later check compares with this
    // count and not with zero.
    const int cursorRequests = current->cursorRequests;
    for (int index = 0; index < Tavrin::ToolCount; ++index) {
        if (CountingDrawingTool* tool = drawingTool(window.get(), index))
            tool->resetCounts();
    }

    window->lineColorPicker()->setCurrentColor(QColor(1, 2, 3));
    window->fillColorPicker()->setCurrentColor(QColor(4, 5, 6));

    // Nothing at all: no tool takes the colour and the cursor is not refreshed.
    for (int index = 0; index < Tavrin::ToolCount; ++index) {
        if (CountingDrawingTool* tool = drawingTool(window.get(), index)) {
            QCOMPARE(tool->colorCalls, 0);
            QCOMPARE(tool->brushCalls, 0);
        }
    }
    QCOMPARE(current->cursorRequests, cursorRequests);
}

// The counterpart of toolsWithoutColour(): with a drawing tool current, one change in a picker
// makes one colour call and one cursor request. The counters are reset in between so that the fill
// and the line colour are measured separately.
void ToolSelectionTest::fillColourReachesTheCurrentTool()
{
    CountingDrawingTool* pen = drawingTool(window.get(), Tavrin::customPen);
    QCOMPARE(window->currentTool(), pen);
    pen->resetCounts();
    window->fillColorPicker()->setCurrentColor(QColor(40, 50, 60));
    QCOMPARE(pen->brushCalls, 1);
    QCOMPARE(pen->brush().color().rgb(), QColor(40, 50, 60).rgb());
    QCOMPARE(pen->cursorRequests, 1);

    pen->resetCounts();
    window->lineColorPicker()->setCurrentColor(QColor(70, 80, 90));
    QCOMPARE(pen->colorCalls, 1);
    QCOMPARE(pen->pen().color().rgb(), QColor(70, 80, 90).rgb());
    QCOMPARE(pen->cursorRequests, 1);
}

void ToolSelectionTest::unknownIdsChangeNoTool()
{
    window->actionArrow->trigger();
    CountingDrawingTool* arrow = drawingTool(window.get(), Tavrin::lineTools + 4);
    QCOMPARE(window->currentTool(), arrow);

    // A bracket kind that does not exist: no trace at all, nothing changes.
    ringBuffer.clear();
    // Text mode makes a wrong bracket choice visible, since a choice that went through would
    // switch to drawing mode. The second clear drops the trace of this switch itself.
    window->actionToolTextMode->trigger();
    ringBuffer.clear();
    // One id on each side of the valid range, which is 0 and 1.
    window->useBracket(2);
    window->useBracket(-1);
    QVERIFY(traceLines().isEmpty());
    QCOMPARE(window->mode(), int(TextMode));
    QCOMPARE(window->currentToolAction(), window->actionArrow);

    // A line style or predefined id out of range records the previous action and sets drawing
    // mode, but the tool stays; the line slot still refreshes that tool's settings.
    arrow->resetCounts();
    // The first id past the valid 0 to 7. Added to the start of the lines it gives 16 + 8 = 24,
    // the entry of the rectangle, so the range has to be checked before the id is used as an
    // offset.
    window->useLine(8);
    QCOMPARE(window->mode(), int(DrawingMode));
    QCOMPARE(window->currentTool(), arrow);
    QCOMPARE(window->currentToolAction(), window->actionArrow);
    QCOMPARE(window->previousToolAction(), window->actionArrow);
    QCOMPARE(arrow->settingsReads, 1);
    // Valid ids are 0 to 11. Unlike useBracket(), this slot writes its trace even for an id that
    // it does not know.
    window->usePredefinedTool(12);
    QCOMPARE(window->currentTool(), arrow);
    QCOMPARE(traceCount("Use predefined tool, Id: 12"), 1);
}

// Matters to whoever changes these slots: switching within the group runs the slot of the old
// action as well, so a slot must leave the right state when it runs for an action that is losing
// its check.
void ToolSelectionTest::oldActionRunsBeforeTheNewOne()
{
    window->actionSimpleLine->trigger();
    QCOMPARE(window->previousToolAction(), window->actionToolPen);
    ringBuffer.clear();

    // The line that loses its check runs its slot first, then the one that gains it.
    window->actionFilledEmptyCirclesLine->trigger();
    const QStringList lines = traceLines();
    const int old = lines.indexOf("Use line, style Id: 0");
    const int chosen = lines.indexOf("Use line, style Id: 3");
    // indexOf() gives -1 for a missing line, and the next comparison alone would pass with that.
    QVERIFY(old >= 0);
    QVERIFY(chosen > old);
    QCOMPARE(window->currentTool(), window->tool(Tavrin::lineTools + 3));
    QCOMPARE(window->currentToolAction(), window->actionFilledEmptyCirclesLine);
    QCOMPARE(window->previousToolAction(), window->actionSimpleLine);

    // From a shape to the pen: the shape runs once more, the pen records it as previous.
    window->actionToolEllipse->trigger();
    ringBuffer.clear();
    window->actionToolPen->trigger();
    QCOMPARE(traceCount("Using shape, id: 2"), 1);
    QCOMPARE(window->currentToolAction(), window->actionToolPen);
    QCOMPARE(window->previousToolAction(), window->actionToolEllipse);
}

// Covers the way back after a text box has been placed once: restorePreviousTool() has to find the
// last real tool, even with a mode switch in between.
void ToolSelectionTest::textBoxUsedOnceReturnsToTheToolBefore()
{
    // Pen, text mode, text box: the mode actions are never the previous tool.
    CountingDrawingTool* pen = drawingTool(window.get(), Tavrin::customPen);
    window->actionToolTextMode->trigger();
    window->actionTextBox->trigger();
    QCOMPARE(window->previousToolAction(), window->actionToolPen);
    pen->resetCounts();

    window->restorePreviousTool();
    QVERIFY(window->actionToolPen->isChecked());
    QCOMPARE(window->currentTool(), pen);
    QCOMPARE(window->mode(), int(DrawingMode));
    // Going back is an ordinary choice, so the two actions swap roles and the text box becomes the
    // previous one.
    QCOMPARE(window->previousToolAction(), window->actionTextBox);
    // Chosen again (one read) and brought up to date (another).
    QCOMPARE(pen->settingsReads, 2);
    QCOMPARE(view->viewport()->cursor().shape(), Qt::CrossCursor);

    // Likewise from a line tool.
    window->actionArrow->trigger();
    window->actionTextBox->trigger();
    window->restorePreviousTool();
    QCOMPARE(window->currentToolAction(), window->actionArrow);
    QCOMPARE(window->currentTool(), window->tool(Tavrin::lineTools + 4));
}

void ToolSelectionTest::modesSetTheirCursorsAndKeepTheTools()
{
    // Makes the current action differ from the previous one, the pen, so that the checks after
    // both mode switches can tell whether either was overwritten.
    window->actionToolMarker->trigger();
    ringBuffer.clear();
    window->actionToolTextMode->trigger();
    QCOMPARE(window->mode(), int(TextMode));
    QCOMPARE(view->viewport()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(traceCount("Set text mode"), 1);
    window->actionTransformationMode->trigger();
    QCOMPARE(window->mode(), int(TransformMode));
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(traceCount("Set transform mode"), 1);
    QCOMPARE(window->currentToolAction(), window->actionToolMarker);
    QCOMPARE(window->previousToolAction(), window->actionToolPen);

    // The cursor of the mode, given again (as when the tab changes).
    view->viewport()->setCursor(Qt::WaitCursor);
    window->updateCursor();
    QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    window->actionToolTextMode->trigger();
    view->viewport()->setCursor(Qt::WaitCursor);
    window->updateCursor();
    QCOMPARE(view->viewport()->cursor().shape(), Qt::IBeamCursor);
    window->actionToolEraser->trigger();
    view->viewport()->setCursor(Qt::WaitCursor);
    window->updateCursor();
    QCOMPARE(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

void ToolSelectionTest::startColoursComeFromTheSettings()
{
    // First start: the line colour is the default, the fill picker keeps its own.
    QCOMPARE(window->lineColorPicker()->currentColor(), QColor("#0a0aa2"));
    QCOMPARE(window->fillColorPicker()->currentColor(), QColor(Qt::black));
    QCOMPARE(window->lineColorPicker()->toolTip(), QString("Line Color"));
    QCOMPARE(window->fillColorPicker()->toolTip(), QString("Fill Color"));
    // The window owns the picker through the tool bar that holds it.
    QVERIFY(window->isAncestorOf(window->lineColorPicker()));
    // The tool tips follow a language switch.
    PickerTranslator translator;
    // Installing or removing a translator does not change texts that are already set, so each step
    // is followed by retranslate() before the tool tips are read.
    QCoreApplication::installTranslator(&translator);
    window->retranslate();
    QCOMPARE(window->lineColorPicker()->toolTip(), QString("Couleur du trait"));
    QCOMPARE(window->fillColorPicker()->toolTip(), QString("Couleur de remplissage"));
    QCoreApplication::removeTranslator(&translator);
    window->retranslate();
    QCOMPARE(window->lineColorPicker()->toolTip(), QString("Line Color"));

    // Written before the second window is made, because the colours are taken when a window is
    // built; the first window has its own already. QSettings objects for the same file share their
    // values within the process, so no sync() is needed.
    QSettings settings;
    settings.setValue("General/PenColor", "#123456");
    settings.setValue("General/BrushColor", "#654321");
    auto other = env->makeMainWindow();
    QCOMPARE(other->lineColorPicker()->currentColor(), QColor("#123456"));
    QCOMPARE(other->fillColorPicker()->currentColor(), QColor("#654321"));
}

void ToolSelectionTest::realTableToolsTakeTheirColours()
{
    // The window's own table, not the counting stand-ins.
    auto fresh = env->makeMainWindow();
    fresh->newProject();
    // Samples both ends of the pens and the last marker, then all eight lines, which are built by
    // offset.
    QVERIFY(dynamic_cast<PenTool*>(fresh->tool(Tavrin::customPen)));
    QVERIFY(dynamic_cast<PenTool*>(fresh->tool(Tavrin::mediumBluePen)));
    QVERIFY(dynamic_cast<MarkerTool*>(fresh->tool(Tavrin::yellowMarker)));
    QVERIFY(dynamic_cast<EraserTool*>(fresh->tool(Tavrin::eraser)));
    QVERIFY(dynamic_cast<TextBoxTool*>(fresh->tool(Tavrin::textBox)));
    for (int i = 0; i < 8; ++i)
        QVERIFY(dynamic_cast<LineTool*>(fresh->tool(Tavrin::lineTools + i)));
    QVERIFY(dynamic_cast<ShapeTool*>(fresh->tool(Tavrin::shapeTools + 2)));

    fresh->actionThinRedPen->trigger();
    QCOMPARE(fresh->lineColorPicker()->currentColor(), QColor(255, 10, 10));
    // Hides the constant of the same name at the top, hence the colours written out in this test.
    auto* thinRed = dynamic_cast<DrawingTool*>(fresh->currentTool());
    QVERIFY(thinRed);
    QCOMPARE(thinRed->pen().color(), QColor(255, 10, 10));
    QCOMPARE(thinRed->pen().widthF(), 1.0);
    QVERIFY(!thinRed->isConfigurable());

    fresh->actionToolPen->trigger();
    auto* pen = dynamic_cast<DrawingTool*>(fresh->currentTool());
    QCOMPARE(fresh->currentTool(), fresh->tool(Tavrin::customPen));
    // The red travels from the predefined pen to the picker when that pen is chosen, and from the
    // picker to the custom pen when this one is.
    QCOMPARE(pen->pen().color().rgb(), QColor(255, 10, 10).rgb());

    // Markers are wide and translucent; a predefined one keeps its own colour.
    fresh->actionYellowMarker->trigger();
    auto* marker = dynamic_cast<DrawingTool*>(fresh->currentTool());
    QCOMPARE(marker->pen().color().rgb(), QColor(255, 255, 10).rgb());
    QCOMPARE(marker->pen().color().alpha(), 120);
    QCOMPARE(marker->pen().widthF(), 17.0);
    // The marker is current and gets the change, but it is not configurable and stays yellow.
    fresh->lineColorPicker()->setCurrentColor(Qt::green);
    QCOMPARE(marker->pen().color().rgb(), QColor(255, 255, 10).rgb());
}

QUIBBET_TEST_MAIN(ToolSelectionTest)
#include "tst_toolselection.moc"

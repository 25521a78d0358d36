// The tool table and tool selection of the main window.
#include "tavrin.h"

#include "tools/brackettool.h"
#include "tools/drawingtool.h"
#include "tools/erasertool.h"
#include "tools/linetool.h"
#include "tools/markertool.h"
#include "tools/pentool.h"
#include "tools/screenshottool.h"
#include "tools/shapetool.h"
#include "tools/textboxtool.h"
#include "core/logger.h"
#include "pages/pagestack.h"
#include "qtcolorpicker.h"
#include "tools/tool.h"

#include <QGraphicsView>
#include <QSettings>

// Builds the table of drawing tools and keeps track of which one is in use. The table owns the
// tools; m_currentTool only points into it, so createTools must run before any selection slot
// indexes the table. A selection slot switches to drawing mode, moves the current action to
// m_previousToolAction, then sets the new tool and action and refreshes the cursor of the current
// view. Colours come from the pickers, either when a tool is selected or later through lineColor
// and fillColor. Text and transform mode change the mode and the cursor but leave the chosen tool
// alone.
void Tavrin::createTools()
{
    TVR_STARTUP_TRACE();
    // Tools from an earlier call are freed before the table is replaced; m_currentTool is set
    // again below so that it does not keep pointing at one of them.
    qDeleteAll(m_tools);
    m_tools = QVector<Tool*>(ToolCount, nullptr);
    // A stored text that is no colour gives an invalid QColor, which createTool replaces with red
    // 10, green 10, blue 162, the same colour as the default text here.
    const QColor penColor(QSettings().value(QStringLiteral("General/PenColor"), QStringLiteral("#0a0aa2")).toString());
    for (int index = 0; index < ToolCount; ++index)
        m_tools[index] = createTool(index, penColor);

    m_currentTool = m_tools.at(customPen);
    // Both actions start as the pen, so restorePreviousTool has something to trigger even before a
    // second tool has been chosen.
    m_currentToolAction = actionToolPen;
    m_previousToolAction = actionToolPen;
}

// Builds entry `index` of the tool table; the window owns what this returns. Colours are
// red, green, blue with alpha 255. Every one of the 30 entries gets its tool; only an index
// outside the table gives null.
Tool* Tavrin::createTool(int index, const QColor& penColor)
{
    switch (index) {
    case customPen:
        return new PenTool(penColor.isValid() ? penColor : QColor(0x0a, 0x0a, 0xa2), 1, true);
    case thinBlackPen:
        return new PenTool(QColor(10, 10, 10), 1, false);
    case thinRedPen:
        return new PenTool(QColor(255, 10, 10), 1, false);
    case thinGreenPen:
        return new PenTool(QColor(10, 255, 10), 1, false);
    case thinBluePen:
        return new PenTool(QColor(10, 10, 255), 1, false);
    case mediumBlackPen:
        return new PenTool(QColor(10, 10, 10), 4, false);
    case mediumRedPen:
        return new PenTool(QColor(255, 10, 10), 4, false);
    case mediumGreenPen:
        return new PenTool(QColor(10, 255, 10), 4, false);
    case mediumBluePen:
        return new PenTool(QColor(10, 10, 255), 4, false);
    case customMarker:
        return new MarkerTool(QColor(0, 0, 255), true);
    case redMarker:
        return new MarkerTool(QColor(255, 10, 10), false);
    case greenMarker:
        return new MarkerTool(QColor(10, 255, 10), false);
    case blueMarker:
        return new MarkerTool(QColor(10, 10, 255), false);
    case yellowMarker:
        return new MarkerTool(QColor(255, 255, 10), false);
    case eraser:
        return new EraserTool();
    case textBox:
        return new TextBoxTool(this, true);
    // Eight entries in a row share one class, and the distance from lineTools is the style:
    // lineTools + 4 makes LineTool(4), which useLine pairs with actionArrow. Shapes and brackets
    // below follow the same scheme.
    case lineTools + 0:
    case lineTools + 1:
    case lineTools + 2:
    case lineTools + 3:
    case lineTools + 4:
    case lineTools + 5:
    case lineTools + 6:
    case lineTools + 7:
        return new LineTool(index - lineTools);
    case shapeTools + 0:
    case shapeTools + 1:
    case shapeTools + 2:
        return new ShapeTool(index - shapeTools, true);
    case bracketTools + 0:
    case bracketTools + 1:
        return new BracketTool(index - bracketTools);
    case snapshot:
        return new ScreenShotTool(this);
    default:
        return nullptr;
    }
}

// Takes ownership of the tool in every case: with an index outside the table it is deleted at
// once, so the caller must not use it afterwards.
void Tavrin::setToolForTests(int index, Tool* tool)
{
    if (index < 0 || index >= m_tools.size()) {
        delete tool;
        return;
    }
    Tool* old = m_tools.at(index);
    m_tools[index] = tool;
    // The current tool has to follow the exchange before the old one is deleted, or it would point
    // at freed memory.
    if (m_currentTool == old)
        m_currentTool = tool;
    delete old;
}

// Gives null when there is no page stack, no current page, or a current widget that is not a
// graphics view; callers must check.
QGraphicsView* Tavrin::currentView() const
{
    return m_pageStack ? qobject_cast<QGraphicsView*>(m_pageStack->currentWidget()) : nullptr;
}

// The current page view takes the current tool's cursor.
void Tavrin::refreshToolCursor()
{
    // Without a view only the cursor and the repaint are left out; the tool stays selected.
    QGraphicsView* view = currentView();
    if (view && m_currentTool)
        view->viewport()->setCursor(m_currentTool->cursor());
    // The overlay of the tool chosen before (the snapshot frame) must not stay on the screen.
    if (view && view->scene())
        view->scene()->invalidate(QRectF(), QGraphicsScene::ForegroundLayer);
}

// Picks the cursor by mode, whereas refreshToolCursor uses the tool's cursor whatever the mode is.
// The selection slots can call that one because they have just set drawing mode.
void Tavrin::updateCursor()
{
    TVR_TRACE();
    QGraphicsView* view = currentView();
    if (!view)
        return;
    switch (m_mode) {
    case TextMode:
        view->viewport()->setCursor(Qt::IBeamCursor);
        break;
    case TransformMode:
        view->viewport()->setCursor(Qt::ArrowCursor);
        break;
    case DrawingMode:
        if (m_currentTool)
            view->viewport()->setCursor(m_currentTool->cursor());
        break;
    default:
        break;
    }
}

namespace {
// The tool re-reads its settings and, when it draws, takes the line colour (and for shapes
// the fill colour); a tool that is not configurable ignores all of it.
void prepareTool(Tool* tool, const QtColorPicker* linePicker, const QtColorPicker* fillPicker = nullptr)
{
    if (!tool)
        return;
    // The settings are read first so that the picker's colour, set afterwards, has the last word.
    tool->updateSettings();
    if (auto* drawing = dynamic_cast<DrawingTool*>(tool)) {
        if (linePicker)
            drawing->setColor(linePicker->currentColor());
        // Callers that pass no fill picker leave the tool's fill colour as it was.
        if (fillPicker)
            drawing->setBrushColor(fillPicker->currentColor());
    }
}
} // namespace

void Tavrin::usePen(bool on)
{
    TVR_TRACE();
    // Switching off is ignored here and in the similar slots: in an exclusive group the action
    // being left reports false, and the newly checked one does the selecting.
    if (!on)
        return;
    m_mode = DrawingMode;
    prepareTool(m_tools.at(customPen), m_lineColorPicker);
    // Must come before m_currentToolAction is overwritten. Going from pen to marker, for example,
    // leaves the pen's action as the previous one.
    m_previousToolAction = m_currentToolAction;
    m_currentTool = m_tools.at(customPen);
    m_currentToolAction = actionToolPen;
    refreshToolCursor();
}

void Tavrin::useMarker(bool on)
{
    TVR_TRACE();
    if (!on)
        return;
    m_mode = DrawingMode;
    // The marker shares the line colour picker with the pen, so a colour picked for one is also
    // taken by the other when it is selected next.
    prepareTool(m_tools.at(customMarker), m_lineColorPicker);
    m_previousToolAction = m_currentToolAction;
    m_currentTool = m_tools.at(customMarker);
    m_currentToolAction = actionToolMarker;
    refreshToolCursor();
}

void Tavrin::useTextBox(bool on)
{
    TVR_TRACE();
    if (!on)
        return;
    (traceLog << "Use text box").endLine();
    m_mode = DrawingMode;
    // Only the line colour is passed on; the fill picker plays no part for this tool.
    prepareTool(m_tools.at(textBox), m_lineColorPicker);
    m_previousToolAction = m_currentToolAction;
    m_currentTool = m_tools.at(textBox);
    m_currentToolAction = actionTextBox;
    refreshToolCursor();
}

void Tavrin::useEraser(bool on)
{
    TVR_TRACE();
    if (!on)
        return;
    (traceLog << "Using eraser").endLine();
    // The eraser has no settings and takes no colour.
    m_previousToolAction = m_currentToolAction;
    m_mode = DrawingMode;
    m_currentTool = m_tools.at(eraser);
    m_currentToolAction = actionToolEraser;
    refreshToolCursor();
}

void Tavrin::useScreenShot(bool on)
{
    TVR_TRACE();
    if (!on)
        return;
    (traceLog << "Screenshot tool").endLine();
    // The snapshot tool reads its settings but takes no colour.
    m_mode = DrawingMode;
    if (Tool* tool = m_tools.at(snapshot))
        tool->updateSettings();
    // Remembers the tool in use before the snapshot, so that restorePreviousTool can go back to
    // it.
    m_previousToolAction = m_currentToolAction;
    m_currentTool = m_tools.at(snapshot);
    m_currentToolAction = actionTakeScreenShot;
    refreshToolCursor();
}

void Tavrin::useLine(int style)
{
    TVR_TRACE();
    (traceLog << "Use line, style Id: " << double(style)).endLine();
    // The count comes from the layout of the tool table, and the array below is sized by it: too
    // many actions would not compile, while too few would leave null pointers at its end.
    constexpr int count = shapeTools - lineTools;
    m_previousToolAction = m_currentToolAction;
    m_mode = DrawingMode;
    // A style outside the range keeps the current tool and its action, yet drawing mode is still
    // turned on and that tool is prepared again below. useBracket, in contrast, ignores an unknown
    // kind completely.
    if (style >= 0 && style < count) {
        QAction* const actions[count] = { actionSimpleLine, actionEmptyCirclesLine, actionFilledCirclesLine,
                                          actionFilledEmptyCirclesLine, actionArrow, actionTwoArrows,
                                          actionEmptyCircleArrow, actionFilledCircleArrow };
        // Tool and action are picked with the same number, so the array must keep the order of the
        // table: style 0 is the entry at lineTools with actionSimpleLine.
        m_currentTool = m_tools.at(lineTools + style);
        m_currentToolAction = actions[style];
    }
    prepareTool(m_currentTool, m_lineColorPicker);
    refreshToolCursor();
}

void Tavrin::useShape(int kind)
{
    TVR_TRACE();
    (traceLog << "Using shape, id: " << double(kind)).endLine();
    constexpr int count = bracketTools - shapeTools;
    m_previousToolAction = m_currentToolAction;
    m_mode = DrawingMode;
    if (kind >= 0 && kind < count) {
        QAction* const actions[count] = { actionToolRectangle, actionToolRoundedRectangle, actionToolEllipse };
        m_currentTool = m_tools.at(shapeTools + kind);
        m_currentToolAction = actions[kind];
    }
    // Shapes are the only tools that also take the fill colour when selected.
    prepareTool(m_currentTool, m_lineColorPicker, m_fillColorPicker);
    refreshToolCursor();
}

void Tavrin::useBracket(int kind)
{
    // Not a bracket kind: nothing happens, not even a trace.
    if (kind != 0 && kind != 1)
        return;
    TVR_TRACE();
    (traceLog << "Use bracket, Id: " << double(kind)).endLine();
    m_previousToolAction = m_currentToolAction;
    m_mode = DrawingMode;
    // The check at the top leaves only 0 and 1, so the index stays within the two bracket entries.
    m_currentTool = m_tools.at(bracketTools + kind);
    m_currentToolAction = kind == 0 ? actionCurlyBracket : actionRectBracket;
    prepareTool(m_currentTool, m_lineColorPicker);
    refreshToolCursor();
}

void Tavrin::usePredefinedTool(int id)
{
    TVR_TRACE();
    (traceLog << "Use predefined tool, Id: " << double(id)).endLine();
    m_previousToolAction = m_currentToolAction;
    m_mode = DrawingMode;
    // An id outside 0 to 11 leaves the tool and its action unchanged, although the mode has
    // already become drawing.
    if (id >= 0 && id < 12) {
        QAction* const actions[12] = { actionThinBlackPen, actionThinRedPen, actionThinGreenPen, actionThinBluePen,
                                       actionMediumBlackPen, actionMediumRedPen, actionMediumGreenPen,
                                       actionMediumBluePen, actionRedMarker, actionGreenMarker, actionBlueMarker,
                                       actionYellowMarker };
        // Ids 0 to 7 are the predefined pens after the user's pen, 8 to 11 the predefined
        // markers after the user's marker.
        const int index = id < 8 ? thinBlackPen + id : redMarker + (id - 8);
        // Id 9, for instance, gives redMarker + (9 - 8), the entry after the red marker, paired
        // with actionGreenMarker. The tool must become current before the picker is changed below,
        // because lineColor acts on m_currentTool and would otherwise recolour the tool being
        // left.
        m_currentTool = m_tools.at(index);
        m_currentToolAction = actions[id];
        // A predefined tool keeps its own settings and colour; the line colour picker shows
        // that colour instead (its change reaches lineColor, which such a tool ignores).
        auto* drawing = dynamic_cast<DrawingTool*>(m_currentTool);
        if (drawing && m_lineColorPicker)
            m_lineColorPicker->setCurrentColor(drawing->pen().color());
    }
    refreshToolCursor();
}

void Tavrin::setTextMode(bool on)
{
    TVR_TRACE();
    if (!on)
        return;
    (traceLog << "Set text mode").endLine();
    // The chosen tool and its action are kept, and updateCursor reads this mode to show the same
    // cursor again.
    m_mode = TextMode;
    if (QGraphicsView* view = currentView())
        view->viewport()->setCursor(Qt::IBeamCursor);
}

void Tavrin::setTransformMode(bool on)
{
    TVR_TRACE();
    if (!on)
        return;
    (traceLog << "Set transform mode").endLine();
    m_mode = TransformMode;
    if (QGraphicsView* view = currentView())
        view->viewport()->setCursor(Qt::ArrowCursor);
}

// Reaches the current tool in any mode, even while text or transform mode is on. A tool that is
// not a DrawingTool ignores the colour, and then the cursor is not touched either.
void Tavrin::lineColor(const QColor& color)
{
    TVR_TRACE();
    if (auto* drawing = dynamic_cast<DrawingTool*>(m_currentTool)) {
        drawing->setColor(color);
        refreshToolCursor();
    }
}

void Tavrin::fillColor(const QColor& color)
{
    TVR_TRACE();
    if (auto* drawing = dynamic_cast<DrawingTool*>(m_currentTool)) {
        // Here any drawing tool is handed the fill colour, not just the shapes.
        drawing->setBrushColor(color);
        refreshToolCursor();
    }
}

// The slot that runs stores the tool being left as the new previous one, so two calls in a row
// swap back and forth: after pen and then snapshot, the first call returns to the pen and leaves
// the snapshot as previous.
void Tavrin::restorePreviousTool()
{
    TVR_TRACE();
    // Triggering checks the action in the tool group, which runs its selection slot.
    if (m_previousToolAction)
        m_previousToolAction->activate(QAction::Trigger);
    // Runs even when there was no action to trigger.
    updateCurrentState();
}

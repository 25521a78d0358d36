// The tool table and tool selection of the main window.
#include "tavrin.h"

#include "drawingtool.h"
#include "logger.h"
#include "pagestack.h"
#include "qtcolorpicker.h"
#include "tool.h"

#include <QGraphicsView>
#include <QSettings>

void Tavrin::createTools()
{
    TVR_STARTUP_TRACE();
    qDeleteAll(m_tools);
    m_tools = QVector<Tool*>(ToolCount, nullptr);
    const QColor penColor(QSettings().value(QStringLiteral("General/PenColor"), QStringLiteral("#0a0aa2")).toString());
    for (int index = 0; index < ToolCount; ++index)
        m_tools[index] = createTool(index, penColor);

    m_currentTool = m_tools.at(customPen);
    m_currentToolAction = actionToolPen;
    m_previousToolAction = actionToolPen;
}

// Builds entry `index` of the tool table; the window owns what this returns. Colours are
// red, green, blue with alpha 255. Each case is the one place where its entry is made; an
// entry whose tool class is not in the program yet stays null, and the selection slots
// below cope with a null entry (the mode and the actions still follow the choice).
Tool* Tavrin::createTool(int index, const QColor& penColor)
{
    (void)penColor;
    switch (index) {
    case customPen: // PenTool: penColor, width 1, configurable
        return nullptr;
    case thinBlackPen: // PenTool: (10, 10, 10), width 1, not configurable
        return nullptr;
    case thinRedPen: // PenTool: (255, 10, 10), width 1, not configurable
        return nullptr;
    case thinGreenPen: // PenTool: (10, 255, 10), width 1, not configurable
        return nullptr;
    case thinBluePen: // PenTool: (10, 10, 255), width 1, not configurable
        return nullptr;
    case mediumBlackPen: // PenTool: (10, 10, 10), width 4, not configurable
        return nullptr;
    case mediumRedPen: // PenTool: (255, 10, 10), width 4, not configurable
        return nullptr;
    case mediumGreenPen: // PenTool: (10, 255, 10), width 4, not configurable
        return nullptr;
    case mediumBluePen: // PenTool: (10, 10, 255), width 4, not configurable
        return nullptr;
    case customMarker: // MarkerTool: (0, 0, 255), configurable
        return nullptr;
    case redMarker: // MarkerTool: (255, 10, 10), not configurable
        return nullptr;
    case greenMarker: // MarkerTool: (10, 255, 10), not configurable
        return nullptr;
    case blueMarker: // MarkerTool: (10, 10, 255), not configurable
        return nullptr;
    case yellowMarker: // MarkerTool: (255, 255, 10), not configurable
        return nullptr;
    case eraser: // EraserTool: no arguments
        return nullptr;
    case textBox: // TextBoxTool: this window, configurable
        return nullptr;
    case lineTools + 0:
    case lineTools + 1:
    case lineTools + 2:
    case lineTools + 3:
    case lineTools + 4:
    case lineTools + 5:
    case lineTools + 6:
    case lineTools + 7: // LineTool: end style index - lineTools (0 to 7)
        return nullptr;
    case shapeTools + 0:
    case shapeTools + 1:
    case shapeTools + 2: // ShapeTool: kind index - shapeTools (0 to 2), configurable
        return nullptr;
    case bracketTools + 0:
    case bracketTools + 1: // BracketTool: kind index - bracketTools (0 or 1)
        return nullptr;
    case snapshot: // ScreenShotTool: this window
        return nullptr;
    default:
        return nullptr;
    }
}

void Tavrin::setToolForTests(int index, Tool* tool)
{
    if (index < 0 || index >= m_tools.size()) {
        delete tool;
        return;
    }
    Tool* old = m_tools.at(index);
    m_tools[index] = tool;
    if (m_currentTool == old)
        m_currentTool = tool;
    delete old;
}

QGraphicsView* Tavrin::currentView() const
{
    return m_pageStack ? qobject_cast<QGraphicsView*>(m_pageStack->currentWidget()) : nullptr;
}

// The current page view takes the current tool's cursor.
void Tavrin::refreshToolCursor()
{
    QGraphicsView* view = currentView();
    if (view && m_currentTool)
        view->viewport()->setCursor(m_currentTool->cursor());
}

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
    tool->updateSettings();
    if (auto* drawing = dynamic_cast<DrawingTool*>(tool)) {
        if (linePicker)
            drawing->setColor(linePicker->currentColor());
        if (fillPicker)
            drawing->setBrushColor(fillPicker->currentColor());
    }
}
} // namespace

void Tavrin::usePen(bool on)
{
    TVR_TRACE();
    if (!on)
        return;
    m_mode = DrawingMode;
    prepareTool(m_tools.at(customPen), m_lineColorPicker);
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
    m_previousToolAction = m_currentToolAction;
    m_currentTool = m_tools.at(snapshot);
    m_currentToolAction = actionTakeScreenShot;
    refreshToolCursor();
}

void Tavrin::useLine(int style)
{
    TVR_TRACE();
    (traceLog << "Use line, style Id: " << double(style)).endLine();
    constexpr int count = shapeTools - lineTools;
    m_previousToolAction = m_currentToolAction;
    m_mode = DrawingMode;
    if (style >= 0 && style < count) {
        QAction* const actions[count] = { actionSimpleLine, actionEmptyCirclesLine, actionFilledCirclesLine,
                                          actionFilledEmptyCirclesLine, actionArrow, actionTwoArrows,
                                          actionEmptyCircleArrow, actionFilledCircleArrow };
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
    if (id >= 0 && id < 12) {
        QAction* const actions[12] = { actionThinBlackPen, actionThinRedPen, actionThinGreenPen, actionThinBluePen,
                                       actionMediumBlackPen, actionMediumRedPen, actionMediumGreenPen,
                                       actionMediumBluePen, actionRedMarker, actionGreenMarker, actionBlueMarker,
                                       actionYellowMarker };
        // Ids 0 to 7 are the predefined pens after the user's pen, 8 to 11 the predefined
        // markers after the user's marker.
        const int index = id < 8 ? thinBlackPen + id : redMarker + (id - 8);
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
        drawing->setBrushColor(color);
        refreshToolCursor();
    }
}

void Tavrin::restorePreviousTool()
{
    TVR_TRACE();
    // Triggering checks the action in the tool group, which runs its selection slot.
    if (m_previousToolAction)
        m_previousToolAction->activate(QAction::Trigger);
    updateCurrentState();
}

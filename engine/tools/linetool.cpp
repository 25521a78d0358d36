/*
 * Supplies the line's own steps of a drag: a cursor with a short diagonal, a new LineAnn that
 * takes the tool's pen and end style, its stretching in scene coordinates and, at the end, its
 * placement through placeAtStart.
 */
#include "tools/linetool.h"

#include "tools/dragtoolsupport.h"
#include "annotations/lineann.h"

#include <QPainter>

LineTool::LineTool(int style)
    : DragTool({ "LineTool", 0, MinimumSquaredDistance, "LineTool pressed", "LineTool released" }, true)
    , m_style(style)
{
}

QCursor LineTool::cursor()
{
    QPixmap pixmap = DragToolSupport::crossPixmap(20, 20, m_pen);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(10, 18, 18, 10);
    painter.end();
    return QCursor(pixmap, DragToolSupport::CursorHotSpot, DragToolSupport::CursorHotSpot);
}

Annotation* LineTool::createItem()
{
    auto* line = new LineAnn;
    line->setPen(m_pen); // LineAnn's own, so that the end caps get the pen's colour
    // A style outside the known range is not passed on, so the line keeps LineAnn's own.
    if (m_style >= 0 && m_style <= FilledCircleArrowLine)
        line->setStyle(m_style);
    return line;
}

void LineTool::stretchItem(const QPointF& start, const QPointF& point)
{
    // Unchecked cast: m_annotation has to be the item from createItem.
    static_cast<LineAnn*>(m_annotation)->setLine(QLineF(start, point));
}

void LineTool::placeItem(const QPointF& start, const QPointF& end)
{
    Q_UNUSED(start);
    Q_UNUSED(end);
    static_cast<LineAnn*>(m_annotation)->placeAtStart();
}

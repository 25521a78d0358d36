/*
 * Supplies the bracket's own steps of a drag: the press calls createItem and then stretchItem,
 * each move stretches again, and a release far enough away stretches once more before placeItem.
 */
#include "tools/brackettool.h"

#include "annotations/bracketann.h"
#include "tools/dragtoolsupport.h"

#include <QPainter>

BracketTool::BracketTool(int kind)
    : DragTool({ "LineTool", 0, MinimumSquaredDistance, "BracketTool pressed", "Bracket tool released" },
               true)
    , m_kind(kind)
{
}

QCursor BracketTool::cursor()
{
    QPixmap pixmap = DragToolSupport::crossPixmap(20, 20, m_pen);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    // A closing square bracket, whichever kind the tool draws.
    painter.drawLine(10, 10, 13, 10);
    painter.drawLine(13, 10, 13, 18);
    painter.drawLine(10, 18, 13, 18);
    // Painting has to end before the cursor is made from the pixmap.
    painter.end();
    return QCursor(pixmap, DragToolSupport::CursorHotSpot, DragToolSupport::CursorHotSpot);
}

Annotation* BracketTool::createItem()
{
    auto* bracket = new BracketAnn;
    bracket->setPen(m_pen);
    // Any other kind leaves the bracket with the style it was constructed with.
    if (m_kind == CurlyBracket || m_kind == SquareBracket)
        bracket->setStyle(m_kind);
    return bracket;
}

void BracketTool::stretchItem(const QPointF& start, const QPointF& point)
{
    static_cast<BracketAnn*>(m_annotation)->setLine(QLineF(start, point));
}

// Neither point is needed, because the release has just passed the same two to stretchItem.
void BracketTool::placeItem(const QPointF& start, const QPointF& end)
{
    Q_UNUSED(start);
    Q_UNUSED(end);
    static_cast<BracketAnn*>(m_annotation)->placeAtStart();
}

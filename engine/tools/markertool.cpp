#include "tools/markertool.h"

#include "annotations/markerline.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {
// The cursor is as high as the marker is wide, within what a cursor can sensibly be.
constexpr int MaximumCursorHeight = 64;
} // namespace

MarkerTool::MarkerTool(const QColor& color, bool configurable)
    // The square of 60 units around the pointer is repainted, or more for a wider marker.
    : StrokeTool({ "MarkerTool", 14, 2, 30.0, "Marker tool pressed", "Marker tool released" }, configurable)
{
    QColor translucent = color;
    translucent.setAlpha(120);
    m_pen.setColor(translucent);
    m_pen.setWidth(17);
}

StrokeItem* MarkerTool::createStroke() const
{
    return new MarkerLine;
}

QCursor MarkerTool::cursor()
{
    const int height = std::clamp(m_pen.width(), 1, MaximumCursorHeight);
    QPixmap pixmap(10, height);
    pixmap.fill(Qt::transparent);
    QColor outer = m_pen.color();
    outer.setAlphaF(0.25);
    QColor middle = m_pen.color();
    middle.setAlphaF(0.5);
    QColor inner = m_pen.color();
    inner.setAlpha(200);
    {
        QPainter painter(&pixmap);
        painter.fillRect(QRect(QPoint(0, 0), QPoint(9, height - 1)), outer);
        painter.fillRect(QRect(QPoint(1, 1), QPoint(8, height - 2)), middle);
        painter.fillRect(QRect(QPoint(2, 2), QPoint(7, height - 3)), inner);
    }
    return QCursor(pixmap); // hot spot in the middle
}

/*
 * Supplies the shape's own steps of a drag: the cursor, the item, its stretching and its final
 * placement. One kind number, fixed at construction, selects both the outline in the cursor and
 * the class of the item. spannedRect turns the two drag points into a box for stretching and
 * placing alike, so both agree on the top-left corner.
 */
#include "tools/shapetool.h"

#include "tools/dragtoolsupport.h"
#include "annotations/ellipseann.h"
#include "annotations/rectangleann.h"

#include <QPainter>
#include <QSettings>

#include <algorithm>
#include <cmath>

ShapeTool::ShapeTool(int kind, bool configurable)
    : DragTool({ "ShapeTool", 1, MinimumSquaredDistance, "Shapetool pressed", "Shapetool released" },
               configurable)
    , m_kind(kind)
{
    // Only the alpha changes; the brush keeps its colour.
    QColor fill = m_brush.color();
    fill.setAlpha(InitialFillAlpha);
    m_brush.setColor(fill);
}

QRectF ShapeTool::spannedRect(const QPointF& a, const QPointF& b)
{
    // The corners (30, 10) and (12, 25) give x 12, y 10, width 18, height 15.
    return QRectF(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()),
                  std::abs(b.y() - a.y()));
}

QCursor ShapeTool::cursor()
{
    QPixmap pixmap = DragToolSupport::crossPixmap(24, 20, m_pen);
    QPainter painter(&pixmap);
    QPen outline = m_pen;
    outline.setWidth(1);
    outline.setStyle(Qt::SolidLine);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    const QRect box(10, 10, 12, 8);
    switch (m_kind) {
    case RectangleShape:
        painter.drawRect(box);
        break;
    case RoundedRectangleShape:
        // Relative radii are percentages of half the sides, here 3 across and 2 down.
        painter.drawRoundedRect(box, 50, 50, Qt::RelativeSize);
        break;
    case EllipseShape:
        painter.drawEllipse(box);
        break;
    default:
        break;
    }
    painter.end();
    return QCursor(pixmap, DragToolSupport::CursorHotSpot, DragToolSupport::CursorHotSpot);
}

void ShapeTool::readToolKeys(QSettings& settings)
{
    // The panel keeps the value within 0 to 100; a damaged store is held to that range too, so
    // the fill never gets an alpha the colour cannot take.
    const int transparency = settings.value(QStringLiteral("ShapeTool/Transparency"), 60).toInt();
    QColor fill = m_brush.color();
    // A transparency of 25 gives 75 * 255 / 100 = 191; a stored 150 is held to 100 and gives 0, no
    // visible fill.
    fill.setAlpha(transparencyToAlpha(std::clamp(transparency, 0, 100)));
    m_brush.setColor(fill);
}

Annotation* ShapeTool::createItem()
{
    QAbstractGraphicsShapeItem* shape = nullptr;
    Annotation* annotation = nullptr;
    // Kinds other than the ellipse become a RectangleAnn, rounded only for RoundedRectangleShape.
    // The two pointers refer to one object: Qt's shape base takes pen and brush, Annotation is
    // what the caller gets.
    if (m_kind == EllipseShape) {
        auto* ellipse = new EllipseAnn;
        annotation = ellipse;
        shape = ellipse;
    } else {
        auto* rectangle = new RectangleAnn;
        rectangle->setRounded(m_kind == RoundedRectangleShape);
        annotation = rectangle;
        shape = rectangle;
    }
    shape->setPen(m_pen);
    shape->setBrush(m_brush);
    return annotation;
}

void ShapeTool::stretchItem(const QPointF& start, const QPointF& point)
{
    const QRectF box = spannedRect(start, point);
    // The item's class is asked, not m_kind; with no item both casts give null and nothing
    // happens.
    if (auto* ellipse = dynamic_cast<EllipseAnn*>(m_annotation))
        ellipse->setRect(box);
    else if (auto* rectangle = dynamic_cast<RectangleAnn*>(m_annotation))
        rectangle->setRect(box);
}

void ShapeTool::placeItem(const QPointF& start, const QPointF& end)
{
    const QPointF corner = spannedRect(start, end).topLeft();
    if (auto* ellipse = dynamic_cast<EllipseAnn*>(m_annotation))
        ellipse->placeAt(corner);
    else if (auto* rectangle = dynamic_cast<RectangleAnn*>(m_annotation))
        rectangle->placeAt(corner);
}

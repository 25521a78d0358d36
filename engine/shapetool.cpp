#include "shapetool.h"

#include "dragtoolsupport.h"
#include "ellipseann.h"
#include "logger.h"
#include "page.h"
#include "rectangleann.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSettings>

#include <algorithm>
#include <cmath>

ShapeTool::ShapeTool(int kind, bool configurable)
    : DrawingTool(configurable)
    , m_kind(kind)
{
    QColor fill = m_brush.color();
    fill.setAlpha(InitialFillAlpha);
    m_brush.setColor(fill);
}

QRectF ShapeTool::spannedRect(const QPointF& a, const QPointF& b)
{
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

void ShapeTool::updateSettings()
{
    if (!isConfigurable())
        return;
    QSettings settings;
    DragToolSupport::readLineKeys(settings, QStringLiteral("ShapeTool"), 1, m_pen);
    // The panel keeps the value within 0 to 100; a damaged store is held to that range too, so
    // the fill never gets an alpha the colour cannot take.
    const int transparency = settings.value(QStringLiteral("ShapeTool/Transparency"), 60).toInt();
    QColor fill = m_brush.color();
    fill.setAlpha(transparencyToAlpha(std::clamp(transparency, 0, 100)));
    m_brush.setColor(fill);
    setAntialiasing(settings.value(QStringLiteral("ShapeTool/Antialiasing"), true).toBool());
}

void ShapeTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << "Shapetool pressed").endLine();
    m_page = page;
    m_start = event->scenePos();
    // A press without the release of the one before (the release went elsewhere) starts over.
    discardAnnotation();

    QAbstractGraphicsShapeItem* shape = nullptr;
    if (m_kind == EllipseShape) {
        auto* ellipse = new EllipseAnn;
        m_annotation = ellipse;
        shape = ellipse;
    } else {
        auto* rectangle = new RectangleAnn;
        rectangle->setRounded(m_kind == RoundedRectangleShape);
        m_annotation = rectangle;
        shape = rectangle;
    }
    shape->setPen(m_pen);
    shape->setBrush(m_brush);
    m_annotation->setAntialiasing(antialiasing());
    shape->setFlag(QGraphicsItem::ItemIsMovable, true);
    shape->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Until the first move the shape is an empty box at the press point, not at the origin.
    stretchTo(m_start);
}

void ShapeTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    if (!m_annotation)
        return;
    stretchTo(event->scenePos());
    if (m_page)
        m_page->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void ShapeTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << "Shapetool released").endLine();
    Page* pressPage = m_page;
    m_page = nullptr;
    if (!m_annotation)
        return;

    const QPointF end = event->scenePos();
    const double dx = end.x() - m_start.x();
    const double dy = end.y() - m_start.y();
    if (dx * dx + dy * dy < MinimumSquaredDistance) {
        discardAnnotation();
    } else {
        // The shape reaches to where the button came up, also when no move was reported on
        // the way; then its box moves to the item's origin and the item to the box's corner.
        stretchTo(end);
        const QPointF corner = spannedRect(m_start, end).topLeft();
        if (auto* ellipse = dynamic_cast<EllipseAnn*>(m_annotation))
            ellipse->placeAt(corner);
        else if (auto* rectangle = dynamic_cast<RectangleAnn*>(m_annotation))
            rectangle->placeAt(corner);
    }
    // The preview painted in the foreground goes away, or gives way to the finished shape.
    if (pressPage)
        pressPage->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void ShapeTool::stretchTo(const QPointF& point)
{
    const QRectF box = spannedRect(m_start, point);
    if (auto* ellipse = dynamic_cast<EllipseAnn*>(m_annotation))
        ellipse->setRect(box);
    else if (auto* rectangle = dynamic_cast<RectangleAnn*>(m_annotation))
        rectangle->setRect(box);
}

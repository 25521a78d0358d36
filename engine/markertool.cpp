#include "markertool.h"

#include "annotationsupport.h"
#include "logger.h"
#include "markerline.h"
#include "page.h"
#include "strokedrawing.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {
// The cursor is as high as the marker is wide, within what a cursor can sensibly be.
constexpr int MaximumCursorHeight = 64;
} // namespace

MarkerTool::MarkerTool(const QColor& color, bool configurable)
    : DrawingTool(configurable)
{
    QColor translucent = color;
    translucent.setAlpha(120);
    m_pen.setColor(translucent);
    m_pen.setWidth(17);
}

MarkerLine* MarkerTool::stroke() const
{
    return dynamic_cast<MarkerLine*>(m_annotation);
}

double MarkerTool::repaintHalfSize() const
{
    // The square of 60 units around the pointer, or more for a marker wider than that.
    return std::max(30.0, m_pen.widthF() / 2 + 2);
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

void MarkerTool::updateSettings()
{
    if (!isConfigurable())
        return;
    const StrokeDrawing::Settings settings = StrokeDrawing::read(QStringLiteral("MarkerTool"), 14);
    m_pen.setWidth(settings.width);
    QColor color = m_pen.color();
    color.setAlpha(settings.alpha);
    m_pen.setColor(color);
    setAntialiasing(settings.antialiasing);
    setSmoothing(settings.smoothing);
}

void MarkerTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << "Marker tool pressed").endLine();
    // A press whose release never came (the grab was lost) leaves no half stroke behind.
    discardAnnotation();
    auto* line = new MarkerLine;
    line->setPos(event->scenePos());
    line->setPen(m_pen);
    line->setAntialiasing(m_antialiasing);
    AnnotationSupport::makeMovableAndSelectable(line);
    m_annotation = line;
    m_page = page;
    m_startPoint = event->scenePos();
}

void MarkerTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    MarkerLine* line = stroke();
    if (!line)
        return;
    const QVector<QPointF>& points = line->collectedPoints();
    const QPointF previous = points.isEmpty() ? m_startPoint : points.last();
    line->addPoint(event->scenePos());
    StrokeDrawing::repaintAround(m_page, previous, event->scenePos(), repaintHalfSize());
}

void MarkerTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << "Marker tool released").endLine();
    Page* strokePage = m_page;
    m_page = nullptr;
    MarkerLine* line = stroke();
    if (!line)
        return;
    line->commitPoints(true);
    if (StrokeDrawing::isTooSmall(m_startPoint, event->scenePos(), int(line->polygon().size()), 2)) {
        StrokeDrawing::repaintStroke(strokePage, line, repaintHalfSize());
        discardAnnotation();
        return;
    }
    // The marker's smoothing flag is kept, but its strokes have nothing to simplify.
    if (m_smoothing)
        line->smooth();
}

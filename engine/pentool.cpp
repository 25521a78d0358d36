/*
 * Draws freehand strokes with the mouse and paints a matching pointer image. A press creates a
 * stroke with the current pen and remembers the page and start point. Each move adds a point and
 * repaints around the newest segment. The release commits the points, then drops a stroke that is
 * too small or smooths it when smoothing is on.
 */
#include "pentool.h"

#include "annotationsupport.h"
#include "logger.h"
#include "page.h"
#include "penline.h"
#include "strokedrawing.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

PenTool::PenTool(const QColor& color, int width, bool configurable)
    : DrawingTool(configurable)
{
    m_pen.setColor(color);
    // A negative width becomes 0, which Qt draws as a one-pixel cosmetic line.
    m_pen.setWidth(std::max(0, width));
}

PenLine* PenTool::stroke() const
{
    // Null both when there is no annotation and when it is of another type, so callers test the
    // result.
    return dynamic_cast<PenLine*>(m_annotation);
}

// Widths up to 96 give 50; a width of 120 gives 62, half the pen plus a margin of 2.
double PenTool::repaintHalfSize() const
{
    // The square of 100 units around the pointer, or more for a pen wider than that.
    return std::max(50.0, m_pen.widthF() / 2 + 2);
}

QCursor PenTool::cursor()
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    const QColor color = m_pen.color();
    const int w = m_pen.width();
    {
        QPainter painter(&pixmap);
        // Four arms that fade in from the centre towards their tips.
        for (int i = 0; i < 5; ++i) {
            QColor armColor = color;
            armColor.setAlphaF(i / 5.0);
            painter.setPen(QPen(armColor, 1));
            painter.drawPoint(8 + i, 7);
            painter.drawPoint(6 - i, 7);
            painter.drawPoint(7, 8 + i);
            painter.drawPoint(7, 6 - i);
        }
        QPen onePixel = m_pen;
        onePixel.setWidth(1);
        if (w < 3) {
            painter.setPen(onePixel);
            painter.drawPoint(7, 7);
        } else {
            // An opaque square about as wide as the pen in a faint one-pixel frame.
            const int a = 7 - w / 2 - w % 2;
            // Both corners are inclusive: width 5 gives a = 4 and b = 10, a 7-pixel frame around a
            // 5-pixel square.
            const int b = 7 + w - w / 2;
            QColor faint = color;
            faint.setAlphaF(0.1);
            painter.fillRect(QRect(QPoint(a, a), QPoint(b, b)), faint);
            QColor solid = color;
            solid.setAlpha(255);
            painter.fillRect(QRect(QPoint(a + 1, a + 1), QPoint(b - 1, b - 1)), solid);
        }
    }
    return QCursor(pixmap, 7, 7);
}

void PenTool::updateSettings()
{
    if (!isConfigurable())
        return;
    (traceLog << "Updating PenTool settings").endLine();
    const StrokeDrawing::Settings settings = StrokeDrawing::read(QStringLiteral("PenTool"), 0);
    m_pen.setWidth(settings.width);
    QColor color = m_pen.color();
    color.setAlpha(settings.alpha);
    m_pen.setColor(color);
    setAntialiasing(settings.antialiasing);
    setSmoothing(settings.smoothing);
}

void PenTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << "PenTool pressed").endLine();
    // A press whose release never came (the grab was lost) leaves no half stroke behind.
    discardAnnotation();
    auto* line = new PenLine;
    line->setPos(event->scenePos());
    line->setPen(m_pen);
    line->setAntialiasing(m_antialiasing);
    AnnotationSupport::makeMovableAndSelectable(line);
    m_annotation = line;
    m_page = page;
    m_startPoint = event->scenePos();
}

void PenTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    PenLine* line = stroke();
    if (!line)
        return;
    const QVector<QPointF>& points = line->collectedPoints();
    // Copied before the new point is added, or the segment would have no length; the first move
    // starts from the press.
    const QPointF previous = points.isEmpty() ? m_startPoint : points.last();
    line->addPoint(event->scenePos());
    StrokeDrawing::repaintAround(m_page, previous, event->scenePos(), repaintHalfSize());
}

void PenTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << "PenTool released").endLine();
    // Kept locally because the member is cleared before any early return, while a rejected stroke
    // still needs its page repainted.
    Page* strokePage = m_page;
    m_page = nullptr;
    PenLine* line = stroke();
    if (!line)
        return;
    // The size test and the smoothing both read the polygon, so the points are committed first.
    line->commitPoints(true);
    if (StrokeDrawing::isTooSmall(m_startPoint, event->scenePos(), int(line->polygon().size()), 3)) {
        StrokeDrawing::repaintStroke(strokePage, line, repaintHalfSize());
        discardAnnotation();
        return;
    }
    if (m_smoothing)
        line->smooth();
}

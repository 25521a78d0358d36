/*
 * Turns stored settings into values ready for drawing, decides which strokes are dropped and works
 * out the scene areas to repaint. It keeps no state between calls, and both repaint functions do
 * nothing for a null page.
 */
#include "strokedrawing.h"

#include "drawingtool.h"
#include "page.h"
#include "strokeitem.h"

#include <QSettings>

#include <algorithm>

namespace StrokeDrawing {

Settings read(const QString& group, int defaultWidth)
{
    QSettings settings;
    Settings read;
    read.width = std::max(0, settings.value(group + QStringLiteral("/LineWidth"), defaultWidth).toInt());
    // Clamped before the conversion, so a stored 150 is converted as 100.
    const int transparency = std::clamp(settings.value(group + QStringLiteral("/Transparency"), 60).toInt(), 0, 100);
    read.alpha = ::transparencyToAlpha(transparency);
    read.antialiasing = settings.value(group + QStringLiteral("/Antialiasing"), true).toBool();
    read.smoothing = settings.value(group + QStringLiteral("/Smoothing"), false).toBool();
    return read;
}

bool isTooSmall(const QPointF& start, const QPointF& end, int points, int minimumPoints)
{
    if (points < 2)
        return true;
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    // Both conditions must hold. With a minimum of 5, a drag by (1, 1) has squared length 2 and is
    // dropped at 4 points, while a loop of 40 points ending where it began is kept.
    return dx * dx + dy * dy < 3.0 && points < minimumPoints;
}

void repaintAround(Page* page, const QPointF& previous, const QPointF& current, double halfSize)
{
    if (!page)
        return;
    const QRectF around(current.x() - halfSize, current.y() - halfSize, 2 * halfSize, 2 * halfSize);
    const QRectF before(previous.x() - halfSize, previous.y() - halfSize, 2 * halfSize, 2 * halfSize);
    page->invalidate(around.united(before), QGraphicsScene::AllLayers);
}

void repaintStroke(Page* page, const StrokeItem* stroke, double halfSize)
{
    if (!page || !stroke || stroke->polygon().isEmpty())
        return;
    // The polygon is in the item's own coordinates and has no thickness, hence the mapping and the
    // margin.
    const QRectF area = stroke->mapRectToScene(stroke->polygon().boundingRect());
    page->invalidate(area.adjusted(-halfSize, -halfSize, halfSize, halfSize), QGraphicsScene::AllLayers);
}

} // namespace StrokeDrawing

#ifndef QUIBBET_STROKEDRAWING_H
#define QUIBBET_STROKEDRAWING_H

#include <QPointF>
#include <QRectF>
#include <QString>

class Page;
class StrokeItem;

// What the pen and the marker tool share: their settings, the rule that drops a stroke too small
// to mean anything and the repainting while a stroke is drawn.
namespace StrokeDrawing {

struct Settings
{
    int width = 0;
    int alpha = 255;
    bool antialiasing = true;
    bool smoothing = false;
};

// Reads "<group>/LineWidth", "<group>/Transparency", "<group>/Antialiasing" and
// "<group>/Smoothing", in this order. A width below 0 counts as 0 and a transparency outside
// 0 to 100 as the nearest end, whatever a hand-edited store holds.
Settings read(const QString& group, int defaultWidth);

// True when the committed stroke is to be dropped: a release at a squared distance below 3.0
// from the press with fewer than minimumPoints points, or any stroke of fewer than two points
// (nothing would be drawn of it, wherever the release was).
bool isTooSmall(const QPointF& start, const QPointF& end, int points, int minimumPoints);

// Repaints the square of the given half size around the pointer, united with the one around the
// previous point so that a fast move leaves no gap in the stroke in progress.
void repaintAround(Page* page, const QPointF& previous, const QPointF& current, double halfSize);

// Repaints where a discarded stroke's preview was painted.
void repaintStroke(Page* page, const StrokeItem* stroke, double halfSize);

} // namespace StrokeDrawing

#endif

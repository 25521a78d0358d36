#ifndef QUIBBET_LINEFIELDS_H
#define QUIBBET_LINEFIELDS_H

#include <QLineF>
#include <QRectF>

class QDomElement;
class QGraphicsLineItem;
class QPen;

// What the line and bracket annotations share: the box of their line, the placement of the line
// at the item's origin and the fields of their ZNL elements apart from "style".
namespace LineFields {

// The box spanned by the line's two points.
QRectF lineBox(const QLineF& line);

// The line p1 -> p2 becomes (0, 0) -> p2 - p1 and the item moves to p1, so the drawing stays
// where it was.
void placeAtStart(QGraphicsLineItem& item);

// Writes "pos_x", "pos_y", "w", "pen_style", "red", "green", "blue", "alpha", "x1", "y1",
// "x2", "y2" and "antialias", in that order.
void write(QDomElement& element, const QGraphicsLineItem& item, bool antialiasing);
// The pen ("w", "pen_style" and the colour), the line, the position and the antialiasing flag
// of an element.
QPen readPen(const QDomElement& element);
QLineF readLine(const QDomElement& element);

} // namespace LineFields

#endif

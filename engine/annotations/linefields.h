#ifndef QUIBBET_LINEFIELDS_H
#define QUIBBET_LINEFIELDS_H

#include "annotations/annotationsupport.h"

#include <QLineF>
#include <QRectF>
#include <QString>

class Annotation;
class QGraphicsLineItem;
class QPen;
namespace Znl {
class Attributes;
class ElementOutput;
}

// What the line and bracket annotations share: the box of their line, the placement of the line
// at the item's origin, their copies and their ZNL elements, which differ only in the element's
// name and the names of the "style" attribute.
namespace LineFields {

// The box spanned by the line's two points.
QRectF lineBox(const QLineF& line);

// The line p1 -> p2 becomes (0, 0) -> p2 - p1 and the item moves to p1, so the drawing stays
// where it was.
void placeAtStart(QGraphicsLineItem& item);

// Writes "pos_x", "pos_y", "w", "pen_style", "red", "green", "blue", "alpha", "x1", "y1",
// "x2", "y2" and "antialias", in that order.
void write(Znl::ElementOutput& element, const QGraphicsLineItem& item, bool antialiasing);
// Writes an element of the name with "style" (the style's name) followed by the fields of write.
void writeElement(Znl::ElementOutput& element, const QString& elementName, const QString& styleName,
                  const QGraphicsLineItem& item, bool antialiasing);
// The pen ("w", "pen_style" and the colour), the line, the position and the antialiasing flag
// of an element.
QPen readPen(const Znl::Attributes& attributes);
QLineF readLine(const Znl::Attributes& attributes);
// The "style" attribute's name, or the default when the element has none.
QString readStyleName(const Znl::Attributes& attributes, const QString& defaultName);
// Sets the line, the position and the antialiasing flag of the element.
void readPlacement(const Znl::Attributes& attributes, QGraphicsLineItem& item, Annotation& annotation);

// Sets a line or bracket item from its element: the style (a name the class does not know leaves
// the style as it is), the pen through the class's own setPen, then the line, the position and the
// antialiasing flag.
template <class Item>
void read(const Znl::Attributes& attributes, Item& item, const QString& defaultStyleName)
{
    const int style = Item::styleFromName(readStyleName(attributes, defaultStyleName));
    if (style >= 0)
        item.setStyle(style);
    item.setPen(readPen(attributes));
    readPlacement(attributes, item, item);
}

// A new item of the same class at the clone offset with the item's pen (through the class's own
// setPen, so that a line's copy gets the cap brush too), line, style and antialiasing flag,
// movable and selectable.
template <class Item>
Item* cloneOf(Item& item)
{
    auto* copy = new Item;
    copy->setPos(item.pos() + AnnotationSupport::cloneOffset());
    copy->setPen(item.pen());
    copy->setLine(item.line());
    copy->setStyle(item.style());
    copy->setAntialiasing(item.antialiasing());
    AnnotationSupport::makeMovableAndSelectable(copy);
    return copy;
}

} // namespace LineFields

#endif

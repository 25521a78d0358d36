#ifndef QUIBBET_SHAPEFIELDS_H
#define QUIBBET_SHAPEFIELDS_H

#include "annotations/annotationsupport.h"

#include <QRectF>

class QAbstractGraphicsShapeItem;
class QDomElement;
class Annotation;
namespace Znl {
class Attributes;
class ElementOutput;
}

// What the rectangle and ellipse annotations share: the fields of their ZNL elements
// ("rectangle" has them all plus "rounded"; "ellipse" has exactly these) and the placement of
// the shape at its item's origin, and their copies.
namespace ShapeFields {

// The same rectangle with its top-left corner at (0, 0).
QRectF atOrigin(const QRectF& rect);

// Writes "pos_x", "pos_y", "w", "pen_style", the pen colour ("p_"), the brush colour ("b_"), "x",
// "y", "width", "height" and "antialias", in that order.
void write(Znl::ElementOutput& element, const QAbstractGraphicsShapeItem& item, const QRectF& rect,
           bool antialiasing);
// Reads those fields into the item: a pen of the colour, width and style, a solid brush of the
// colour, and the position; returns the rectangle (normalised, so a negative size from a
// damaged file still covers the same area) and sets the antialiasing flag.
QRectF read(const QDomElement& element, QAbstractGraphicsShapeItem& item, Annotation& annotation);
QRectF read(const Znl::Attributes& attributes, QAbstractGraphicsShapeItem& item, Annotation& annotation);

// A new item of the same class at the clone offset with the item's pen, brush, rectangle and
// antialiasing flag, movable and selectable.
template <class Item>
Item* cloneOf(Item& item)
{
    auto* copy = new Item;
    copy->setPos(item.pos() + AnnotationSupport::cloneOffset());
    copy->setPen(item.pen());
    copy->setBrush(item.brush());
    copy->setRect(item.rect());
    copy->setAntialiasing(item.antialiasing());
    AnnotationSupport::makeMovableAndSelectable(copy);
    return copy;
}

} // namespace ShapeFields

#endif

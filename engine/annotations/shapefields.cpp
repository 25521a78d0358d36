/*
 * Translates a shape item's pen, brush colour, position and rectangle to and from ZNL attributes.
 * The rectangle travels separately, as a parameter of write and the result of read, because
 * QAbstractGraphicsShapeItem has no rectangle of its own.
 */
#include "annotations/shapefields.h"

#include "annotations/annotation.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QAbstractGraphicsShapeItem>
#include <QDomElement>

namespace ShapeFields {

QRectF atOrigin(const QRectF& rect)
{
    return QRectF(0.0, 0.0, rect.width(), rect.height());
}

void write(Znl::ElementOutput& element, const QAbstractGraphicsShapeItem& item, const QRectF& rect,
           bool antialiasing)
{
    Znl::writePosition(element, item.pos());
    Znl::writePen(element, item.pen(), QStringLiteral("p_"), true);
    // The brush contributes its colour alone, and read builds a solid brush from it. The prefixes
    // "p_" and "b_" keep the two colours of one element apart and must match those in read.
    Znl::writeColor(element, QStringLiteral("b_"), item.brush().color());
    // The scale is multiplied into the rectangle, so a width of 30 at a scale of 2 is stored as
    // 60.
    const Znl::Scale scale = Znl::itemScale(item);
    Znl::writeCoordinate(element, QStringLiteral("x"), rect.x() * scale.x);
    Znl::writeCoordinate(element, QStringLiteral("y"), rect.y() * scale.y);
    Znl::writeCoordinate(element, QStringLiteral("width"), rect.width() * scale.x);
    Znl::writeCoordinate(element, QStringLiteral("height"), rect.height() * scale.y);
    Znl::writeAntialiasing(element, antialiasing);
}

QRectF read(const QDomElement& element, QAbstractGraphicsShapeItem& item, Annotation& annotation)
{
    return read(Znl::Attributes(element), item, annotation);
}

QRectF read(const Znl::Attributes& attributes, QAbstractGraphicsShapeItem& item, Annotation& annotation)
{
    item.setPen(attributes.pen(QStringLiteral("p_"), true));
    item.setBrush(QBrush(attributes.color(QStringLiteral("b_")), Qt::SolidPattern));
    const QRectF rect(attributes.coordinate(QStringLiteral("x")), attributes.coordinate(QStringLiteral("y")),
                      attributes.coordinate(QStringLiteral("width")),
                      attributes.coordinate(QStringLiteral("height")));
    item.setPos(attributes.position());
    annotation.setAntialiasing(attributes.antialiasing());
    // A stored x of 10 with a width of -4 comes back as x 6 and width 4.
    return rect.normalized();
}

} // namespace ShapeFields

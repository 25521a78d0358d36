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

void write(QDomElement& element, const QAbstractGraphicsShapeItem& item, const QRectF& rect,
           bool antialiasing)
{
    Znl::writePosition(element, item.pos());
    Znl::writePen(element, item.pen(), QStringLiteral("p_"), true);
    Znl::writeColor(element, QStringLiteral("b_"), item.brush().color());
    const Znl::Scale scale = Znl::itemScale(item);
    Znl::writeCoordinate(element, QStringLiteral("x"), rect.x() * scale.x);
    Znl::writeCoordinate(element, QStringLiteral("y"), rect.y() * scale.y);
    Znl::writeCoordinate(element, QStringLiteral("width"), rect.width() * scale.x);
    Znl::writeCoordinate(element, QStringLiteral("height"), rect.height() * scale.y);
    Znl::writeAntialiasing(element, antialiasing);
}

QRectF read(const QDomElement& element, QAbstractGraphicsShapeItem& item, Annotation& annotation)
{
    item.setPen(Znl::readPen(element, QStringLiteral("p_"), true));
    item.setBrush(QBrush(Znl::readColor(element, QStringLiteral("b_")), Qt::SolidPattern));
    const QRectF rect(Znl::readCoordinate(element, QStringLiteral("x")),
                      Znl::readCoordinate(element, QStringLiteral("y")),
                      Znl::readCoordinate(element, QStringLiteral("width")),
                      Znl::readCoordinate(element, QStringLiteral("height")));
    item.setPos(Znl::readPosition(element));
    annotation.setAntialiasing(Znl::readAntialiasing(element));
    return rect.normalized();
}

} // namespace ShapeFields

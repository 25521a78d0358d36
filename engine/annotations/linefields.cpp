/*
 * Saves and restores the geometry, pen and style name of line-shaped graphics items as ZNL
 * attributes, and works out their box and origin. writeElement opens the element and hands over to
 * write for the common fields. In the other direction, the read template takes the style name,
 * then the pen, then calls readPlacement for the rest.
 */
#include "annotations/linefields.h"

#include "annotations/annotation.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsLineItem>

#include <algorithm>
#include <cmath>

namespace LineFields {

// The end points may come in either order: (10, 5) -> (4, 9) gives x 4, y 5, width 6 and height 4.
// A horizontal or vertical line gives a box with one side of zero.
QRectF lineBox(const QLineF& line)
{
    const QPointF p1 = line.p1();
    const QPointF p2 = line.p2();
    return QRectF(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()), std::abs(p2.x() - p1.x()),
                  std::abs(p2.y() - p1.y()));
}

// The position is replaced, not added to, so the item must be at (0, 0) beforehand: a line (30,
// 40) -> (50, 45) becomes (0, 0) -> (20, 5) at (30, 40). A second call would send the item back to
// (0, 0).
void placeAtStart(QGraphicsLineItem& item)
{
    const QLineF line = item.line();
    item.setLine(QLineF(QPointF(0.0, 0.0), line.p2() - line.p1()));
    item.setPos(line.p1());
}

void write(Znl::ElementOutput& element, const QGraphicsLineItem& item, bool antialiasing)
{
    Znl::writePosition(element, item.pos());
    Znl::writePen(element, item.pen(), QString(), true);
    // The item's scale goes into the stored end points, while the position is written unscaled:
    // with a horizontal scale of 2, an x2 of 20 is stored as 40.
    const Znl::Scale scale = Znl::itemScale(item);
    const QLineF line = item.line();
    Znl::writeCoordinate(element, QStringLiteral("x1"), line.x1() * scale.x);
    Znl::writeCoordinate(element, QStringLiteral("y1"), line.y1() * scale.y);
    Znl::writeCoordinate(element, QStringLiteral("x2"), line.x2() * scale.x);
    Znl::writeCoordinate(element, QStringLiteral("y2"), line.y2() * scale.y);
    Znl::writeAntialiasing(element, antialiasing);
}

void writeElement(Znl::ElementOutput& element, const QString& elementName, const QString& styleName,
                  const QGraphicsLineItem& item, bool antialiasing)
{
    element.start(elementName);
    element.attribute(u"style", styleName);
    write(element, item, antialiasing);
}

QPen readPen(const Znl::Attributes& attributes)
{
    return attributes.pen(QString(), true);
}

QLineF readLine(const Znl::Attributes& attributes)
{
    return QLineF(attributes.coordinate(QStringLiteral("x1")), attributes.coordinate(QStringLiteral("y1")),
                  attributes.coordinate(QStringLiteral("x2")), attributes.coordinate(QStringLiteral("y2")));
}

QString readStyleName(const Znl::Attributes& attributes, const QString& defaultName)
{
    return attributes.string(QStringLiteral("style"), defaultName);
}

void readPlacement(const Znl::Attributes& attributes, QGraphicsLineItem& item, Annotation& annotation)
{
    item.setLine(readLine(attributes));
    item.setPos(attributes.position());
    annotation.setAntialiasing(attributes.antialiasing());
}

} // namespace LineFields

/*
 * Adds antialiasing, previews, cloning and XML storage to Qt's ellipse item, which does the
 * drawing itself. Saving to a DOM goes through writeElement, and both ways of loading end in the
 * overload that takes the attributes; ShapeFields handles the stored fields.
 */
#include "annotations/ellipseann.h"

#include "annotations/shapefields.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

EllipseAnn::EllipseAnn(QGraphicsItem* parent)
    : QGraphicsEllipseItem(parent)
{
}

void EllipseAnn::placeAt(const QPointF& point)
{
    // The ellipse appears at the item's position plus the rectangle's own offset, so the two are
    // changed together.
    setRect(ShapeFields::atOrigin(rect()));
    setPos(point);
}

void EllipseAnn::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    // The base class also draws the dashed outline when the option marks the item as selected.
    QGraphicsEllipseItem::paint(painter, option, widget);
}

void EllipseAnn::drawPreview(QPainter* painter)
{
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    const QStyleOptionGraphicsItem noState; // no selection outline while drawing
    QGraphicsEllipseItem::paint(painter, &noState, nullptr);
}

EllipseAnn* EllipseAnn::clone()
{
    return ShapeFields::cloneOf(*this);
}

QString EllipseAnn::description()
{
    return QStringLiteral("Ellipse annotation");
}

void EllipseAnn::saveToXml(QDomDocument& document, QDomElement& parent)
{
    Znl::DomElementOutput out(document, parent);
    writeElement(out);
}

bool EllipseAnn::writeElement(Znl::ElementOutput& out)
{
    // The element is started before its fields are written, so that they belong to it.
    out.start(QStringLiteral("ellipse"));
    ShapeFields::write(out, *this, rect(), antialiasing());
    return true;
}

void EllipseAnn::loadFromXml(const QDomElement& element, const QPointF& point)
{
    Q_UNUSED(point);
    loadFromXml(element, Znl::Attributes(element));
}

void EllipseAnn::loadFromXml(const QDomElement& element, const Znl::Attributes& attributes)
{
    Q_UNUSED(element);
    // The rectangle is handed back rather than set by the call, so without setRect the ellipse
    // would keep its old one.
    setRect(ShapeFields::read(attributes, *this, *this));
}

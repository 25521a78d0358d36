/*
 * Draws, copies, saves and loads a rectangle with optional rounded corners. The fields shared with
 * other shapes go through ShapeFields, so the code here adds just the "rounded" flag to them.
 * paint and drawPreview take the same path, ending in drawShape.
 */
#include "annotations/rectangleann.h"

#include "annotations/shapefields.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>

RectangleAnn::RectangleAnn(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
{
}

// The roundness is a percentage, hence the factor 0.01: a 200 x 50 rectangle gets 10 * 50 * 0.01 =
// 5.
double RectangleAnn::cornerRadius() const
{
    const QRectF r = rect();
    const double shorter = r.width() < r.height() ? r.width() : r.height();
    return m_roundness * shorter * 0.01;
}

void RectangleAnn::placeAt(const QPointF& point)
{
    setRect(ShapeFields::atOrigin(rect()));
    setPos(point);
}

void RectangleAnn::drawShape(QPainter* painter)
{
    const QRectF r = rect();
    if (m_rounded) {
        const double radius = cornerRadius();
        painter->drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);
    } else {
        painter->drawRects(&r, 1);
    }
}

void RectangleAnn::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    drawPreview(painter); // the same steps; a selected rectangle shows no mark
}

void RectangleAnn::drawPreview(QPainter* painter)
{
    // The hint is switched on but not off, so a painter that already smooths keeps doing so.
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    // Pen and brush must be set before drawShape, which sets neither itself.
    painter->setPen(pen());
    painter->setBrush(brush());
    drawShape(painter);
}

RectangleAnn* RectangleAnn::clone()
{
    // The shared copy knows nothing of rounded corners, so the flag is carried over separately.
    RectangleAnn* copy = ShapeFields::cloneOf(*this);
    copy->setRounded(m_rounded);
    return copy;
}

QString RectangleAnn::description()
{
    return QStringLiteral("Rectangle annotation");
}

void RectangleAnn::saveToXml(QDomDocument& document, QDomElement& parent)
{
    Znl::DomElementOutput out(document, parent);
    writeElement(out);
}

bool RectangleAnn::writeElement(Znl::ElementOutput& out)
{
    out.start(QStringLiteral("rectangle"));
    Znl::writeYesNo(out, QStringLiteral("rounded"), m_rounded);
    ShapeFields::write(out, *this, rect(), antialiasing());
    return true;
}

void RectangleAnn::loadFromXml(const QDomElement& element, const QPointF& point)
{
    Q_UNUSED(point);
    loadFromXml(element, Znl::Attributes(element));
}

void RectangleAnn::loadFromXml(const QDomElement& element, const Znl::Attributes& attributes)
{
    Q_UNUSED(element);
    // An element without "rounded" loads with square corners.
    setRounded(attributes.yesNo(QStringLiteral("rounded"), false));
    // The item is passed twice, once as the shape and once as the annotation. The call sets pen,
    // brush, position and antialiasing itself and leaves the returned rectangle to be set here.
    setRect(ShapeFields::read(attributes, *this, *this));
}

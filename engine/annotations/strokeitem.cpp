/*
 * Collects a freehand stroke, then draws, hit-tests, copies, saves and loads it. While drawing,
 * addPoint fills m_points in scene coordinates and drawPreview shows them; commitPoints turns them
 * into the polygon, which the other methods use. Subclasses supply the element name and the
 * settings key for the selection mark.
 */
#include "annotations/strokeitem.h"

#include "annotations/annotationsupport.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>

#include <algorithm>

StrokeItem::StrokeItem(QGraphicsItem* parent)
    : QGraphicsPolygonItem(parent)
{
}

void StrokeItem::addPoint(const QPointF& scenePoint)
{
    m_points.append(scenePoint);
}

void StrokeItem::commitPoints(bool commit)
{
    if (!commit)
        return;
    // Subtracting the scene position gives item coordinates as long as the item is neither rotated
    // nor scaled: with the item at (100, 50), the point (120, 55) becomes (20, 5). Set the
    // position before committing.
    const QPointF origin = scenePos();
    QPolygonF polygon;
    polygon.reserve(m_points.size());
    for (const QPointF& point : std::as_const(m_points))
        polygon.append(point - origin);
    // With no points collected this sets an empty polygon, so a second commit in a row would wipe
    // the stroke.
    setPolygon(polygon); // announces the geometry change
    m_points.clear();
}

// The full width is more than the reach of the caps: a pen of width 10 reaches about 7.1 units and
// gets a margin of 10. The minimum takes over for thin pens.
double StrokeItem::margin() const
{
    // Square caps reach up to w / sqrt(2) beyond an end point, joins w / 2 beyond a corner.
    return std::max(pen().widthF(), AnnotationSupport::MinimumHitHalfWidth);
}

QRectF StrokeItem::boundingRect() const
{
    const QPolygonF& points = polygon();
    if (points.isEmpty())
        return QRectF();
    const double m = margin();
    return points.boundingRect().adjusted(-m, -m, m, m);
}

QPainterPath StrokeItem::shape() const
{
    QPainterPath path;
    const QPolygonF& points = polygon();
    if (points.isEmpty())
        return path;
    // The path is left open, as the stroke is drawn, so no edge from the last point back to the
    // first can be hit.
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    if (points.size() == 1)
        path.lineTo(points.first()); // a single point is still something to hit
    return AnnotationSupport::hitShape(path, pen());
}

bool StrokeItem::contains(const QPointF& point) const
{
    // The box is tested first because building the shape is costlier; a point outside the box
    // never gets that far.
    return boundingRect().contains(point) && shape().contains(point);
}

void StrokeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen());
    painter->drawPolyline(polygon());
    if (isSelected() && AnnotationSupport::settingsFlag(selectionKey()))
        AnnotationSupport::drawSelectionMark(painter, boundingRect(), pen().color());
}

// The collected points are still in scene coordinates, so the painter must be working in those
// too. The polygon is not used, as it stays unchanged until the commit.
void StrokeItem::drawPreview(QPainter* painter)
{
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen());
    painter->drawPolyline(m_points.constData(), int(m_points.size()));
}

// The subclass's clone creates the object, so the copy has the right class. Points still being
// collected are not copied.
void StrokeItem::copyInto(StrokeItem* copy) const
{
    copy->setPen(pen());
    copy->setPolygon(polygon());
    copy->setAntialiasing(m_antialiasing);
    copy->setPos(pos() + AnnotationSupport::cloneOffset());
    AnnotationSupport::makeMovableAndSelectable(copy);
}


QPolygonF StrokeItem::storedPoints() const
{
    const Znl::Scale scale = Znl::itemScale(*this);
    // This is a copy, so scaling its points leaves the item's own polygon alone.
    QPolygonF points = polygon();
    if (scale.x != 1.0 || scale.y != 1.0) {
        for (QPointF& point : points)
            point = QPointF(point.x() * scale.x, point.y() * scale.y);
    }
    return points;
}

void StrokeItem::saveToXml(QDomDocument& document, QDomElement& parent)
{
    Znl::DomElementOutput out(document, parent);
    writeElement(out);
}

bool StrokeItem::writeElement(Znl::ElementOutput& out)
{
    out.start(elementName());
    // The last argument must agree with the one given to attributes.pen when the stroke is loaded.
    Znl::writePen(out, pen(), QString(), false);
    Znl::writePosition(out, pos());
    Znl::writeAntialiasing(out, m_antialiasing);
    out.points(storedPoints());
    return true;
}

QPolygonF StrokeItem::readPoints(const QDomElement& element)
{
    QPolygonF points;
    // Reading stops at the limit, so an oversized element does not build a longer list first.
    for (QDomElement p = element.firstChildElement(QStringLiteral("p"));
         !p.isNull() && points.size() < Znl::MaxStrokePoints;
         p = p.nextSiblingElement(QStringLiteral("p"))) {
        points.append(QPointF(Znl::readCoordinate(p, QStringLiteral("x")),
                              Znl::readCoordinate(p, QStringLiteral("y"))));
    }
    return points;
}

// These names must match what the subclasses return from elementName; a new kind of stroke has to
// be added here as well.
bool StrokeItem::isStrokeElementName(const QString& name)
{
    return name == QLatin1String("pen_line") || name == QLatin1String("marker_line");
}

void StrokeItem::loadFromXml(const QDomElement& element, const QPointF& point)
{
    Q_UNUSED(point);
    loadFromXml(element, readPoints(element));
}

void StrokeItem::loadFromXml(const QDomElement& element, const QPolygonF& points)
{
    loadFromXml(element, points, Znl::Attributes(element));
}

void StrokeItem::loadFromXml(const QDomElement& element, const QPolygonF& points, const Znl::Attributes& attributes)
{
    Q_UNUSED(element);
    setPen(attributes.pen(QString(), false));
    // The limit is applied again because callers can pass in points that did not come from
    // readPoints.
    setPolygon(points.size() > Znl::MaxStrokePoints ? QPolygonF(points.mid(0, Znl::MaxStrokePoints)) : points);
    setPos(attributes.position());
    setAntialiasing(attributes.antialiasing());
}

/*
 * Draws a bracket along a line and derives its hit area from the same geometry. frameOf turns the
 * line into points, directions and an angle; drawBracket paints from these, and bracketPath builds
 * the same outline for shape, so a change to one has to be made in the other as well. Placing,
 * cloning, reading and most of the writing are handed to LineFields.
 */
#include "annotations/bracketann.h"

#include "annotations/annotationsupport.h"
#include "annotations/linefields.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QPainter>

#include <cmath>

namespace {

// The half angle of a turn as this drawing has always used it (not pi).
constexpr double HalfTurn = 3.14;
constexpr double LegLength = 8.0;   // legs of the square bracket, radius of the end curls
constexpr double MiddleRadius = 6.0; // the curls that form the curly bracket's point

// The geometry that the painting and the outline share.
struct Frame
{
    // u is the unit vector from p1 to p2, n is u turned by a quarter, and m is the midpoint. For a
    // line from (0, 0) to (100, 0), u is (1, 0), n is (0, 1), which is down on screen, and m is
    // (50, 0).
    QPointF p1, p2, u, n, m;
    int deg = 0; // the line's angle in whole degrees (truncated)
};

Frame frameOf(const QLineF& line)
{
    Frame f;
    f.p1 = line.p1();
    f.p2 = line.p2();
    // A line of no length gives the angle 0 here, so u and n are unit vectors even then.
    const double a = std::atan2(f.p2.y() - f.p1.y(), f.p2.x() - f.p1.x());
    f.u = QPointF(std::cos(a), std::sin(a));
    f.n = QPointF(-std::sin(a), std::cos(a));
    f.m = (f.p1 + f.p2) / 2.0;
    // A line straight down has an angle of about 1.5708, and 180 * 1.5708 / 3.14 = 90.05 is cut to
    // 90. Only the arcs use this rounded angle; u and n keep the exact one.
    f.deg = int(180.0 * a / HalfTurn);
    return f;
}

QRectF circleBox(const QPointF& centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

BracketAnn::BracketAnn(QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
{
}

void BracketAnn::setStyle(int style)
{
    m_style = style;
    // The bounding box does not depend on the style, so a repaint is enough and no geometry change
    // has to be announced.
    update();
}

void BracketAnn::placeAtStart()
{
    LineFields::placeAtStart(*this);
}

QRectF BracketAnn::boundingRect() const
{
    // With size 8 and a pen of width 2 the margin is 18. It has to cover the end curls, which
    // reach 8 units past the ends of the line as well as 8 to its side.
    const double margin = 2.0 * m_size + pen().widthF();
    return LineFields::lineBox(line()).adjusted(-margin, -margin, margin, margin);
}

QPainterPath BracketAnn::bracketPath() const
{
    const Frame f = frameOf(line());
    QPainterPath path;
    if (m_style == SquareBracket) {
        path.moveTo(f.p1 + LegLength * f.n);
        path.lineTo(f.p1);
        path.lineTo(f.p2);
        path.lineTo(f.p2 + LegLength * f.n);
    } else if (m_style == CurlyBracket) {
        auto arc = [&path](const QPointF& centre, double radius, int start) {
            const QRectF box = circleBox(centre, radius);
            // Moves to the arc's first point without drawing; arcTo alone would join the arc to
            // the previous piece with a straight line.
            path.arcMoveTo(box, start);
            path.arcTo(box, start, 90);
        };
        arc(f.p1 + LegLength * f.n, LegLength, 90 - f.deg);
        arc(f.p2 + LegLength * f.n, LegLength, -f.deg);
        // The two middle curls meet at the bracket's point, 6 units from the line on the side away
        // from the end curls. For a line from (0, 0) to (100, 0) they run from (44, 0) to (50, -6)
        // and on to (56, 0), so the spine is left open between 44 and 56.
        arc(f.m - MiddleRadius * f.u - MiddleRadius * f.n, MiddleRadius, -90 - f.deg);
        path.moveTo(f.p1);
        path.lineTo(f.m - MiddleRadius * f.u);
        arc(f.m + MiddleRadius * f.u - MiddleRadius * f.n, MiddleRadius, -180 - f.deg);
        path.moveTo(f.m + MiddleRadius * f.u);
        path.lineTo(f.p2);
    }
    return path;
}

QPainterPath BracketAnn::shape() const
{
    return AnnotationSupport::hitShape(bracketPath(), pen());
}

bool BracketAnn::contains(const QPointF& point) const
{
    // The box is tested first because it is cheap: a point outside it is rejected without building
    // and stroking the path.
    return boundingRect().contains(point) && shape().contains(point);
}

void BracketAnn::drawBracket(QPainter* painter)
{
    const Frame f = frameOf(line());
    if (m_style == SquareBracket) {
        painter->drawLine(QLineF(f.p1, f.p2));
        painter->drawLine(QLineF(f.p1, f.p1 + LegLength * f.n));
        painter->drawLine(QLineF(f.p2, f.p2 + LegLength * f.n));
    } else if (m_style == CurlyBracket) {
        // Angles in 1/16 degree, counter-clockwise on screen, 0 at three o'clock; each arc
        // spans a quarter turn.
        auto arc = [painter](const QPointF& centre, double radius, int start) {
            painter->drawArc(circleBox(centre, radius), start * 16, 90 * 16);
        };
        arc(f.p1 + LegLength * f.n, LegLength, 90 - f.deg);   // starts at p1
        arc(f.p2 + LegLength * f.n, LegLength, -f.deg);       // ends at p2
        arc(f.m - MiddleRadius * f.u - MiddleRadius * f.n, MiddleRadius, -90 - f.deg);
        painter->drawLine(QLineF(f.p1, f.m - MiddleRadius * f.u));
        arc(f.m + MiddleRadius * f.u - MiddleRadius * f.n, MiddleRadius, -180 - f.deg);
        painter->drawLine(QLineF(f.m + MiddleRadius * f.u, f.p2));
    }
}

void BracketAnn::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen());
    drawBracket(painter);
    // The setting is looked up only for a selected item, since the lookup runs on every such
    // paint.
    if (isSelected() && AnnotationSupport::settingsFlag(QStringLiteral("LineTool/ShowSelection")))
        AnnotationSupport::drawSelectionMark(painter, boundingRect(), pen().color());
}

void BracketAnn::drawPreview(QPainter* painter)
{
    // The item's position is not applied here, so the line itself has to be in scene coordinates.
    // The selection frame is left out.
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen());
    drawBracket(painter);
}

QString BracketAnn::styleName(int style)
{
    return style == CurlyBracket ? QStringLiteral("curly") : QStringLiteral("rectangular");
}

int BracketAnn::styleFromName(const QString& name)
{
    if (name == QLatin1String("curly"))
        return CurlyBracket;
    if (name == QLatin1String("rectangular"))
        return SquareBracket;
    // setStyle would store -1 as it is and the bracket would draw nothing, so callers have to
    // check for it.
    return -1;
}

BracketAnn* BracketAnn::clone()
{
    return LineFields::cloneOf(*this);
}

QString BracketAnn::description()
{
    return QStringLiteral("Bracket annotation");
}

void BracketAnn::saveToXml(QDomDocument& document, QDomElement& parent)
{
    Znl::DomElementOutput out(document, parent);
    writeElement(out);
}

bool BracketAnn::writeElement(Znl::ElementOutput& out)
{
    LineFields::writeElement(out, QStringLiteral("bracket"), styleName(m_style), *this, antialiasing());
    return true;
}

void BracketAnn::loadFromXml(const QDomElement& element, const QPointF& point)
{
    Q_UNUSED(point);
    loadFromXml(element, Znl::Attributes(element));
}

void BracketAnn::loadFromXml(const QDomElement& element, const Znl::Attributes& attributes)
{
    Q_UNUSED(element);
    // All values come from the attributes already read, so both overloads give the same result for
    // the same element.
    LineFields::read(attributes, *this, QStringLiteral("curly"));
}

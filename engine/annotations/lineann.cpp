/*
 * Draws a straight line with one of eight kinds of ends and carries it to and from its XML
 * element. Painting and previewing share one drawing routine, which works from the base item's
 * line and pen, the stored style and a cap brush derived from the pen. The same style also sizes
 * the bounding rectangle and the hit shape, so drawing and geometry must change together. Saving
 * turns the style number into its name, and reading and writing of the element go through
 * LineFields.
 */
#include "annotations/lineann.h"

#include "annotations/annotationsupport.h"
#include "annotations/linefields.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QPainter>

#include <cmath>

namespace {

// Indexed by the LineEndStyle value, so the order must match that enum: index 4 is "s_arrow",
// which is ArrowLine. A new style needs an entry here and a case in drawLine.
const char* const StyleNames[] = { "s_line",  "ec_line",  "fc_line",  "fec_line",
                                   "s_arrow", "t_arrows", "ec_arrow", "fc_arrow" };
constexpr int StyleCount = int(sizeof(StyleNames) / sizeof(StyleNames[0]));

// The half angle of a turn as this drawing has always used it (not pi).
constexpr double HalfTurn = 3.14;

} // namespace

LineAnn::LineAnn(QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
{
}

// The geometry change is announced while m_style still holds the old value, because boundingRect
// reads it. With a pen 1 wide, going from style 0 to 4 raises the margin from 3 to 9.
void LineAnn::setStyle(int style)
{
    if (style == m_style)
        return;
    prepareGeometryChange(); // the margin of the bounding rectangle depends on the style
    m_style = style;
}

// Hides the toolkit's setter, which isn't virtual: a call through a QGraphicsLineItem pointer
// would change the pen and leave m_capBrush with the old colour.
void LineAnn::setPen(const QPen& pen)
{
    QGraphicsLineItem::setPen(pen);
    QColor opaque = pen.color();
    opaque.setAlpha(255);
    m_capBrush = QBrush(opaque, Qt::SolidPattern);
}

void LineAnn::placeAtStart()
{
    LineFields::placeAtStart(*this);
}

QRectF LineAnn::boundingRect() const
{
    const double margin = (m_style == PlainLine ? 2.0 : ArrowLength) + pen().widthF();
    return LineFields::lineBox(line()).adjusted(-margin, -margin, margin, margin);
}

QPainterPath LineAnn::shape() const
{
    QPainterPath path;
    path.moveTo(line().p1());
    path.lineTo(line().p2());
    // Arrow heads and circles reach 3 and 2 units to the side of the line.
    return AnnotationSupport::hitShape(path, pen(), m_style == PlainLine ? 2.0 : ArrowHalfWidth);
}

bool LineAnn::contains(const QPointF& point) const
{
    // The rectangle test comes first because it is cheap; the hit path is built only for points
    // that pass it.
    return boundingRect().contains(point) && shape().contains(point);
}

void LineAnn::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    drawLine(painter);
    if (isSelected() && AnnotationSupport::settingsFlag(QStringLiteral("LineTool/ShowSelection")))
        AnnotationSupport::drawSelectionMark(painter, boundingRect(), pen().color());
}

void LineAnn::drawPreview(QPainter* painter)
{
    if (antialiasing())
        painter->setRenderHint(QPainter::Antialiasing);
    drawLine(painter);
}

void LineAnn::drawCircle(QPainter* painter, const QPointF& centre)
{
    painter->drawEllipse(QRectF(centre - QPointF(CircleRadius, CircleRadius),
                                QSizeF(2 * CircleRadius, 2 * CircleRadius)));
}

void LineAnn::drawLine(QPainter* painter)
{
    const QPointF p1 = line().p1();
    const QPointF p2 = line().p2();
    const double a = std::atan2(p2.y() - p1.y(), p2.x() - p1.x());
    const QPointF u(std::cos(a), std::sin(a));
    // For a line from (0, 0) to (10, 0), e is (2, 0), so a line with circles at both ends runs
    // from x = 2 to x = 8 and leaves the empty circles clear inside.
    const QPointF e = CircleRadius * u; // from a point to the edge of its end circle

    painter->save();
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush); // circles without fill
    switch (m_style) {
    case PlainLine:
        painter->drawLine(QLineF(p1, p2));
        break;
    case EmptyCirclesLine:
        painter->drawLine(QLineF(p1 + e, p2 - e));
        drawCircle(painter, p1);
        drawCircle(painter, p2);
        break;
    case FilledCirclesLine:
        painter->drawLine(QLineF(p1 + e, p2 - e));
        painter->setBrush(m_capBrush);
        drawCircle(painter, p1);
        drawCircle(painter, p2);
        break;
    case EmptyFilledCircleLine:
        painter->drawLine(QLineF(p1 + e, p2 - e));
        drawCircle(painter, p1);
        // Set only after the start circle is drawn, which must stay empty.
        painter->setBrush(m_capBrush);
        drawCircle(painter, p2);
        break;
    case ArrowLine:
        drawArrowHead(painter, a, true);
        painter->drawLine(QLineF(p1, p2));
        break;
    case TwoArrowsLine:
        drawArrowHead(painter, a, true);
        drawArrowHead(painter, a, false);
        painter->drawLine(QLineF(p1, p2));
        break;
    case EmptyCircleArrowLine:
        drawCircle(painter, p1);
        drawArrowHead(painter, a, true);
        painter->drawLine(QLineF(p1 + e, p2));
        break;
    case FilledCircleArrowLine:
        drawArrowHead(painter, a, true);
        painter->setBrush(m_capBrush);
        drawCircle(painter, p1);
        painter->drawLine(QLineF(p1, p2));
        break;
    default:
        break; // an unknown style draws nothing
    }
    // Puts back the caller's pen and brush, so the selection mark that paint draws next doesn't
    // inherit them.
    painter->restore();
}

// With the tip at (10, 0) and angle 0 the base is (2, 0) and side is (0, -3), giving the corners
// (2, -3), (10, 0) and (2, 3).
QPolygonF LineAnn::arrowHeadPolygon(const QPointF& tip, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const QPointF base = tip - ArrowLength * QPointF(c, s);
    const QPointF side = ArrowHalfWidth * QPointF(s, -c);
    return QPolygonF({ base + side, tip, base - side });
}

// Each call replaces m_arrowHead, so after a line with two arrows it holds the head at the start,
// which is drawn second.
void LineAnn::drawArrowHead(QPainter* painter, double angle, bool atEnd)
{
    const QPointF tip = atEnd ? line().p2() : line().p1();
    m_arrowHead = arrowHeadPolygon(tip, atEnd ? angle : angle + HalfTurn);
    // The solid pen and the cap brush last only for the head: the line drawn after it keeps its
    // dashes, and a circle drawn after it starts without fill.
    painter->save();
    QPen outline = pen();
    outline.setStyle(Qt::SolidLine); // the head stays solid on dashed lines
    painter->setPen(outline);
    painter->setBrush(m_capBrush);
    painter->drawPolygon(m_arrowHead, Qt::OddEvenFill);
    painter->restore();
}

QString LineAnn::styleName(int style)
{
    if (style < 0 || style >= StyleCount)
        return QString();
    return QString::fromLatin1(StyleNames[style]);
}

int LineAnn::styleFromName(const QString& name)
{
    for (int i = 0; i < StyleCount; ++i) {
        if (name == QLatin1String(StyleNames[i]))
            return i;
    }
    return -1;
}

LineAnn* LineAnn::clone()
{
    return LineFields::cloneOf(*this);
}

QString LineAnn::description()
{
    return QStringLiteral("Line annotation");
}

// Wraps the DOM in an output and hands over to writeElement, so both ways of saving produce the
// element from the same code.
void LineAnn::saveToXml(QDomDocument& document, QDomElement& parent)
{
    Znl::DomElementOutput out(document, parent);
    writeElement(out);
}

bool LineAnn::writeElement(Znl::ElementOutput& out)
{
    LineFields::writeElement(out, QStringLiteral("line"), styleName(m_style), *this, antialiasing());
    return true;
}

void LineAnn::loadFromXml(const QDomElement& element, const QPointF& point)
{
    Q_UNUSED(point);
    loadFromXml(element, Znl::Attributes(element));
}

void LineAnn::loadFromXml(const QDomElement& element, const Znl::Attributes& attributes)
{
    Q_UNUSED(element);
    LineFields::read(attributes, *this, QStringLiteral("s_line"));
}

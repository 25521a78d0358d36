#include "annotations/penline.h"

#include "core/logger.h"

#include <QPen>

#include <cmath>

namespace {

// Both helpers are evaluated exactly as written, in double precision: the comparison in
// smoothed relies on the rounding of these very operations. Each product is stored before it is
// added, so no compiler may fuse a multiplication and an addition into one operation with a
// single rounding (or keep extended precision), whatever the target and its flags.
double dotProduct(const QPointF& a, const QPointF& b)
{
    const volatile double xx = a.x() * b.x();
    const volatile double yy = a.y() * b.y();
    return xx + yy;
}

double vectorLength(const QPointF& v)
{
    const volatile double xx = v.x() * v.x();
    const volatile double yy = v.y() * v.y();
    return std::sqrt(xx + yy);
}

} // namespace

PenLine::PenLine(QGraphicsItem* parent)
    : StrokeItem(parent)
{
}

PenLine* PenLine::clone()
{
    auto* copy = new PenLine;
    copyInto(copy);
    return copy;
}

QString PenLine::description()
{
    return QStringLiteral("PenLine, width: %1, pos: (%2, %3)")
        .arg(pen().width())
        .arg(QString::number(x()), QString::number(y()));
}

QPolygonF PenLine::smoothed(const QPolygonF& p)
{
    const int n = int(p.size());
    if (n < 4)
        return p;
    QPolygonF result;
    result.append(p[0]);
    int i = 0; // the anchor: the last point put into the result
    while (i < n - 2) {
        const QPointF a = p[i] - p[i + 1];
        int k = 0;
        int j = i + 2;
        bool onRay = true;
        do {
            const QPointF b = p[i] - p[j];
            ++k;
            ++j;
            onRay = dotProduct(a, b) == vectorLength(a) * vectorLength(b);
        } while (onRay && j < n);
        i += k;
        result.append(p[i]);
    }
    result.append(p[n - 1]);
    return result;
}

void PenLine::smooth()
{
    (traceLog << "PenLine smoothing").endLine();
    const QPolygonF points = polygon();
    if (points.size() < 4)
        return;
    setPolygon(smoothed(points));
}

QString PenLine::elementName() const
{
    return QStringLiteral("pen_line");
}

QString PenLine::selectionKey() const
{
    return QStringLiteral("PenTool/DrawSelection");
}

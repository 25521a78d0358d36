#include "penline.h"

#include "logger.h"

#include <QPen>

#include <cmath>

namespace {

// Both helpers are evaluated exactly as written, in double precision: the comparison below
// relies on the rounding of these very operations (the build uses no fast-math and no
// contraction into fused multiply-adds).
double dotProduct(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double vectorLength(const QPointF& v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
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

/*
 * Turns stored line settings into changes to a pen and paints the cross for the tools' cursors.
 * Style names are looked up in one fixed table whose order also defines the indexes; an unknown
 * name becomes -1, then Qt::NoPen, and so leaves the pen's style alone.
 */
#include "tools/dragtoolsupport.h"

#include <QPainter>
#include <QSettings>

#include <algorithm>

namespace DragToolSupport {

namespace {

const PenStyleName StyleNames[PenStyleCount] = {
    { "Solid", Qt::SolidLine },
    { "Dash", Qt::DashLine },
    { "Dot", Qt::DotLine },
    { "Dash Dot", Qt::DashDotLine },
    { "Dash Dot Dot", Qt::DashDotDotLine },
};

} // namespace

const PenStyleName& penStyleAt(int index)
{
    return StyleNames[index >= 0 && index < PenStyleCount ? index : 0];
}

int penStyleIndex(const QString& name)
{
    for (int i = 0; i < PenStyleCount; ++i) {
        if (name == QLatin1String(StyleNames[i].name))
            return i;
    }
    return -1;
}

Qt::PenStyle penStyleFromName(const QString& name)
{
    const int index = penStyleIndex(name);
    return index >= 0 ? StyleNames[index].style : Qt::NoPen;
}

void readLineKeys(QSettings& settings, const QString& group, int defaultWidth, QPen& pen)
{
    const int width = settings.value(group + QStringLiteral("/LineWidth"), defaultWidth).toInt();
    // Stored text that is not a number reads as 0 through toInt, so it gives width 0 and not the
    // default, which applies only when the key is absent.
    pen.setWidth(std::max(0, width));
    const Qt::PenStyle style = penStyleFromName(
        settings.value(group + QStringLiteral("/LineStyle"), QStringLiteral("Solid")).toString());
    if (style != Qt::NoPen)
        pen.setStyle(style);
}

QPixmap crossPixmap(int width, int height, const QPen& pen)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int c = CursorHotSpot;
    for (int i = 0; i <= 3; ++i) {
        QColor colour = pen.color();
        // Replaces the pen's own alpha: 0, 0.25, 0.5 and 0.75 at distances 1 to 4, so with c = 6
        // the arms span 2 to 10.
        colour.setAlphaF(float(i * 0.25));
        painter.setPen(QPen(colour, 1));
        painter.drawPoint(c + 1 + i, c);
        painter.drawPoint(c - 1 - i, c);
        painter.drawPoint(c, c + 1 + i);
        painter.drawPoint(c, c - 1 - i);
    }
    QPen centre = pen;
    centre.setWidth(1);
    painter.setPen(centre);
    painter.drawPoint(c, c);
    return pixmap;
}

} // namespace DragToolSupport

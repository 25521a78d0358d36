// Keeps a restored main window on a screen the user can see.
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

#include <cmath>

namespace WindowPlacement {

namespace {

// Coordinates beyond this are no screen's: they also keep the sums below from overflowing.
const int coordinateLimit = 1 << 24;

bool withinLimit(qreal value)
{
    return std::isfinite(value) && std::fabs(value) <= coordinateLimit;
}

bool storedPoint(const QVariant& value, QPoint* point)
{
    const int type = value.typeId();
    if (type != QMetaType::QPoint && type != QMetaType::QPointF)
        return false;
    // Checked before rounding: a huge or undefined floating-point value has no integer.
    const QPointF p = value.toPointF();
    if (!withinLimit(p.x()) || !withinLimit(p.y()))
        return false;
    *point = p.toPoint();
    return true;
}

bool storedSize(const QVariant& value, QSize* size)
{
    const int type = value.typeId();
    if (type != QMetaType::QSize && type != QMetaType::QSizeF)
        return false;
    const QSizeF s = value.toSizeF();
    if (!withinLimit(s.width()) || !withinLimit(s.height()))
        return false;
    const QSize rounded = s.toSize();
    if (rounded.width() < minimumSize.width() || rounded.height() < minimumSize.height())
        return false;
    *size = rounded;
    return true;
}

// The screen that shows most of the window's title strip, or -1 when none shows enough of it.
int screenShowing(const QPoint& position, const QSize& size, const QList<QRect>& screens)
{
    const QRect strip(position, QSize(size.width(), titleStripHeight));
    const int needed = qMin(minimumVisibleWidth, size.width());
    int best = -1;
    int bestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect shown = strip & screens.at(i);
        // The whole height of the strip must be on the screen: a window whose title bar is
        // above the top edge or below the bottom one cannot be taken hold of.
        if (shown.isEmpty() || shown.height() < strip.height() || shown.width() < needed)
            continue;
        if (shown.width() * shown.height() > bestArea) {
            bestArea = shown.width() * shown.height();
            best = i;
        }
    }
    return best;
}

} // namespace

QRect restoredGeometry(const QVariant& position, const QVariant& size, const QList<QRect>& screens)
{
    QPoint pos = defaultPosition;
    QSize extent = defaultSize;
    if (!storedPoint(position, &pos))
        pos = defaultPosition;
    if (!storedSize(size, &extent))
        extent = defaultSize;
    if (screens.isEmpty())
        return QRect(pos, extent);

    int screen = screenShowing(pos, extent, screens);
    if (screen < 0) {
        // Nowhere to be seen: the default place, counted from the primary screen's corner so
        // that it is on that screen whatever the layout of the desktop.
        pos = screens.first().topLeft() + defaultPosition;
        screen = 0;
    }
    const QRect area = screens.at(screen);
    extent = extent.boundedTo(area.size());
    // A window cut to its screen's size still starts at the stored place; where that would push
    // its title strip off the screen, it moves back to the screen's corner.
    if (screenShowing(pos, extent, screens) < 0)
        pos = area.topLeft();
    return QRect(pos, extent);
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace WindowPlacement

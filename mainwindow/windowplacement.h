#ifndef QUIBBET_WINDOWPLACEMENT_H
#define QUIBBET_WINDOWPLACEMENT_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QVariant;

// Where a main window that is not maximized opens, from the position (of its frame) and the
// size (of its client area) kept in the settings store. A stored value of the wrong kind, a
// size too small to use, or a place from which no screen shows the window's title strip falls
// back to the defaults; a size larger than the screen that shows the window is cut to that
// screen. The screens are their available areas, the primary one first; without any screen
// only the kinds and sizes are checked. The result's top-left is the frame position, its size
// the client size.
namespace WindowPlacement {

const QPoint defaultPosition(50, 50);
const QSize defaultSize(1000, 800);
// Below this a window has no room for its bars: such a size is taken as damaged.
const QSize minimumSize(200, 150);
// The part of the window's top edge that must stand on a screen for it to count as visible:
// enough of the title bar to take hold of it.
const int titleStripHeight = 30;
const int minimumVisibleWidth = 100;

QRect restoredGeometry(const QVariant& position, const QVariant& size, const QList<QRect>& screens);

// The available areas of the screens now attached, the primary screen first.
QList<QRect> availableScreenAreas();

} // namespace WindowPlacement

#endif

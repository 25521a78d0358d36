#ifndef QUIBBET_DRAGTOOLSUPPORT_H
#define QUIBBET_DRAGTOOLSUPPORT_H

#include <QPen>
#include <QPixmap>
#include <QString>

class QSettings;

// What the line, shape and bracket tools share: the pen-style names of their settings, the
// reading of their numeric keys and the cross that every one of their cursors starts with.
namespace DragToolSupport {

// The hot spot of the drag tools' cursors: the centre of their cross.
constexpr int CursorHotSpot = 6;

// The pen styles the tools know by name, in the order their settings lists show them.
struct PenStyleName
{
    const char* name; // the stored name, also the source text of a shown one
    Qt::PenStyle style;
};
constexpr int PenStyleCount = 5;
// The style at the index; the first one ("Solid") for an index outside the list.
const PenStyleName& penStyleAt(int index);

// The index of the style named exactly so (case included), or -1 for any other name.
int penStyleIndex(const QString& name);
// "Solid", "Dash", "Dot", "Dash Dot" and "Dash Dot Dot" (compared exactly) give their pen style;
// any other name gives Qt::NoPen, which callers take as "leave the style as it is".
Qt::PenStyle penStyleFromName(const QString& name);
// Reads the line width and line style keys of the group ("LineTool" or "ShapeTool") into the
// pen. A negative width from a damaged store is taken as 0 (a hairline); an unknown style name
// keeps the pen's style.
void readLineKeys(QSettings& settings, const QString& group, int defaultWidth, QPen& pen);

// A transparent pixmap of the given size with the tools' cross centred on (6, 6): four arms
// fading out from the centre in the pen's colour and the centre point drawn with the pen made
// one pixel wide.
QPixmap crossPixmap(int width, int height, const QPen& pen);

} // namespace DragToolSupport

#endif

/*
 * Supplies what sets a marker stroke apart, its element name, settings key and clone, while
 * StrokeItem does the drawing, saving and loading.
 */
#include "annotations/markerline.h"

MarkerLine::MarkerLine(QGraphicsItem* parent)
    : StrokeItem(parent)
{
}

MarkerLine* MarkerLine::clone()
{
    auto* copy = new MarkerLine;
    copyInto(copy);
    return copy;
}

QString MarkerLine::description()
{
    return QStringLiteral("MarkerLine");
}

QString MarkerLine::elementName() const
{
    return QStringLiteral("marker_line");
}

QString MarkerLine::selectionKey() const
{
    return QStringLiteral("MarkerTool/ShowSelection");
}

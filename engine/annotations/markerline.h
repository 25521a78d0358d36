#ifndef QUIBBET_MARKERLINE_H
#define QUIBBET_MARKERLINE_H

#include "annotations/strokeitem.h"

// A freehand marker stroke (element "marker_line"): a wide, translucent pen given by its tool.
// Its selection mark follows "MarkerTool/ShowSelection"; it is never smoothed.
class MarkerLine : public StrokeItem
{
public:
    enum { Type = MarkerLineItemType };

    explicit MarkerLine(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    MarkerLine* clone() override;
    QString description() override;

protected:
    QString elementName() const override;
    QString selectionKey() const override;
};

#endif

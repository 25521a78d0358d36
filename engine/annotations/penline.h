#ifndef QUIBBET_PENLINE_H
#define QUIBBET_PENLINE_H

#include "annotations/strokeitem.h"

// A freehand pen stroke (element "pen_line"). Its selection mark follows "PenTool/DrawSelection".
class PenLine : public StrokeItem
{
public:
    enum { Type = PenLineItemType };

    explicit PenLine(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    PenLine* clone() override;
    QString description() override;
    // Drops the points that lie exactly on a straight run of the stroke.
    void smooth() override;

    // The simplification that smooth applies, on its own.
    static QPolygonF smoothed(const QPolygonF& points);

protected:
    QString elementName() const override;
    QString selectionKey() const override;
};

#endif

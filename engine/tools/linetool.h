#ifndef QUIBBET_LINETOOL_H
#define QUIBBET_LINETOOL_H

#include "tools/dragtool.h"

// Draws a straight line (LineAnn) with one of the eight end styles by dragging from its start to
// its end. Always configurable; reads the "LineTool/..." keys.
class LineTool : public DragTool
{
public:
    // A squared drag distance below this makes no line.
    static constexpr double MinimumSquaredDistance = 5.0;

    explicit LineTool(int style);

    int style() const { return m_style; }

    QCursor cursor() override;

protected:
    Annotation* createItem() override;
    // The line runs from the start to the point, in scene coordinates.
    void stretchItem(const QPointF& start, const QPointF& point) override;
    void placeItem(const QPointF& start, const QPointF& end) override;

private:
    int m_style;
};

#endif

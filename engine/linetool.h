#ifndef QUIBBET_LINETOOL_H
#define QUIBBET_LINETOOL_H

#include "drawingtool.h"

#include <QPointF>

class Page;

// Draws a straight line (LineAnn) with one of the eight end styles by dragging from its start to
// its end. Always configurable; reads the "LineTool/..." keys.
class LineTool : public DrawingTool
{
public:
    // A squared drag distance below this makes no line.
    static constexpr double MinimumSquaredDistance = 5.0;

    explicit LineTool(int style);

    int style() const { return m_style; }

    QCursor cursor() override;
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

private:
    // The line in progress from the start point to the point, in scene coordinates.
    void stretchTo(const QPointF& point);

    int m_style;
    Page* m_page = nullptr;
    QPointF m_start;
};

#endif

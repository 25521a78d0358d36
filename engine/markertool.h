#ifndef QUIBBET_MARKERTOOL_H
#define QUIBBET_MARKERTOOL_H

#include "drawingtool.h"

#include <QPointF>

class MarkerLine;

// Draws wide, translucent freehand marker strokes (MarkerLine). Every marker starts with the
// alpha 120 and the width 17; the user's marker then reads its width, transparency,
// antialiasing and smoothing from the "MarkerTool" settings, a predefined marker keeps them.
class MarkerTool : public DrawingTool
{
public:
    explicit MarkerTool(const QColor& color, bool configurable = true);

    QCursor cursor() override;
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

    // The page of the stroke in progress (null between strokes) and its press point.
    Page* page() const { return m_page; }
    QPointF startPoint() const { return m_startPoint; }

private:
    MarkerLine* stroke() const;
    double repaintHalfSize() const;

    Page* m_page = nullptr;
    QPointF m_startPoint;
};

#endif

#ifndef QUIBBET_PENTOOL_H
#define QUIBBET_PENTOOL_H

#include "drawingtool.h"

#include <QPointF>

class PenLine;

// Draws freehand pen strokes (PenLine). The user's pen reads its width, transparency,
// antialiasing and smoothing from the "PenTool" settings; a predefined pen keeps what it was
// built with.
class PenTool : public DrawingTool
{
public:
    PenTool(const QColor& color, int width, bool configurable = true);

    QCursor cursor() override;
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

    // The page of the stroke in progress (null between strokes) and its press point.
    Page* page() const { return m_page; }
    QPointF startPoint() const { return m_startPoint; }

private:
    PenLine* stroke() const;
    double repaintHalfSize() const;

    Page* m_page = nullptr;
    QPointF m_startPoint;
};

#endif

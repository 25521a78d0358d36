#ifndef QUIBBET_BRACKETTOOL_H
#define QUIBBET_BRACKETTOOL_H

#include "drawingtool.h"

#include <QPointF>

class Page;

// Draws a curly or square bracket (BracketAnn) along the line dragged from its start to its
// end. Always configurable; shares the "LineTool/..." keys with the line tools.
class BracketTool : public DrawingTool
{
public:
    // A squared drag distance below this makes no bracket.
    static constexpr double MinimumSquaredDistance = 10.0;

    explicit BracketTool(int kind);

    int kind() const { return m_kind; }

    QCursor cursor() override;
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

private:
    // The bracket's spine from the start point to the point, in scene coordinates.
    void stretchTo(const QPointF& point);

    int m_kind;
    Page* m_page = nullptr;
    QPointF m_start;
};

#endif

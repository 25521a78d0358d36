#ifndef QUIBBET_SHAPETOOL_H
#define QUIBBET_SHAPETOOL_H

#include "drawingtool.h"

#include <QPointF>
#include <QRectF>

class Page;

// The kinds of shape the shape tool draws.
enum ShapeKind {
    RectangleShape = 0,
    RoundedRectangleShape = 1,
    EllipseShape = 2
};

// Draws a rectangle, a rounded rectangle (RectangleAnn) or an ellipse (EllipseAnn) by dragging
// one corner of its box to the opposite one, in any direction. The fill is the brush colour
// with the alpha of the "ShapeTool/Transparency" key.
class ShapeTool : public DrawingTool
{
public:
    // A squared drag distance below this makes no shape.
    static constexpr double MinimumSquaredDistance = 5.0;
    // The fill's alpha until the settings are first read.
    static constexpr int InitialFillAlpha = 120;

    explicit ShapeTool(int kind, bool configurable = true);

    int kind() const { return m_kind; }

    QCursor cursor() override;
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

    // The box spanned by two corners, whichever way round they come.
    static QRectF spannedRect(const QPointF& a, const QPointF& b);

private:
    // The shape in progress spans the start point and the point, in scene coordinates.
    void stretchTo(const QPointF& point);

    int m_kind;
    Page* m_page = nullptr;
    QPointF m_start;
};

#endif

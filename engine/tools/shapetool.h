#ifndef QUIBBET_SHAPETOOL_H
#define QUIBBET_SHAPETOOL_H

#include "tools/dragtool.h"

#include <QRectF>

// The kinds of shape the shape tool draws.
enum ShapeKind {
    RectangleShape = 0,
    RoundedRectangleShape = 1,
    EllipseShape = 2
};

// Draws a rectangle, a rounded rectangle (RectangleAnn) or an ellipse (EllipseAnn) by dragging
// one corner of its box to the opposite one, in any direction. The fill is the brush colour
// with the alpha of the "ShapeTool/Transparency" key.
class ShapeTool : public DragTool
{
public:
    // A squared drag distance below this makes no shape.
    static constexpr double MinimumSquaredDistance = 5.0;
    // The fill's alpha until the settings are first read.
    static constexpr int InitialFillAlpha = 120;

    explicit ShapeTool(int kind, bool configurable = true);

    int kind() const { return m_kind; }

    QCursor cursor() override;

    // The box spanned by two corners, whichever way round they come.
    static QRectF spannedRect(const QPointF& a, const QPointF& b);

protected:
    Annotation* createItem() override;
    // The shape in progress spans the start and the point, in scene coordinates.
    void stretchItem(const QPointF& start, const QPointF& point) override;
    // Its box moves to the item's origin and the item to the box's top-left corner.
    void placeItem(const QPointF& start, const QPointF& end) override;
    // "ShapeTool/Transparency", the alpha of the fill.
    void readToolKeys(QSettings& settings) override;

private:
    int m_kind;
};

#endif

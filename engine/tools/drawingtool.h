#ifndef QUIBBET_DRAWINGTOOL_H
#define QUIBBET_DRAWINGTOOL_H

#include "tools/tool.h"

#include <QBrush>
#include <QPen>

class Annotation;

// Transparency in percent to an alpha value: (100 - t) / 100 * 255, truncated towards zero
// (60 gives 102). Used by the pen, marker and shape tools and shown by their panels.
inline int transparencyToAlpha(int transparency)
{
    return (100 - transparency) * 255 / 100;
}

// A tool that builds one annotation item per drag. The item belongs to the tool until the page
// takes it (takeAnnotation) or the tool discards it.
class DrawingTool : public Tool
{
public:
    explicit DrawingTool(bool configurable = true);
    ~DrawingTool() override;

    // The pen colour becomes the given colour with the pen's current alpha (the colour's own
    // alpha is ignored); nothing happens when the tool is not configurable.
    virtual void setColor(const QColor& color);
    // Likewise for the fill of new shapes.
    virtual void setBrushColor(const QColor& color);
    // Hands over the item in progress; the caller owns it from then on.
    virtual Annotation* takeAnnotation();

    QPen pen() const { return m_pen; }
    QBrush brush() const { return m_brush; }
    // The item in progress, still owned by the tool (the page paints it).
    Annotation* annotation() const { return m_annotation; }
    bool antialiasing() const { return m_antialiasing; }
    bool smoothing() const { return m_smoothing; }
    void setAntialiasing(bool on);
    void setSmoothing(bool on);

protected:
    // Deletes the item in progress (a drag too small to mean anything).
    void discardAnnotation();

    Annotation* m_annotation = nullptr;
    QPen m_pen;
    QBrush m_brush;
    bool m_antialiasing = true;
    bool m_smoothing = false;
};

#endif

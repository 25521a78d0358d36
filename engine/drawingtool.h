#ifndef QUIBBET_DRAWINGTOOL_H
#define QUIBBET_DRAWINGTOOL_H

#include "annotation.h"
#include "tool.h"

#include <QBrush>
#include <QColor>
#include <QPen>

// A tool that builds one annotation item per drag. The item in progress belongs to the tool
// until the page takes it (takeAnnotation) or the tool discards it.
class DrawingTool : public Tool
{
public:
    explicit DrawingTool(bool configurable = true)
        : Tool(configurable)
    {
        m_pen.setWidth(0);
    }
    ~DrawingTool() override { delete m_annotation; }

    DrawingTool(const DrawingTool&) = delete;
    DrawingTool& operator=(const DrawingTool&) = delete;

    // The pen colour becomes the given colour with the pen's current alpha.
    virtual void setColor(const QColor& color)
    {
        if (!isConfigurable())
            return;
        QColor c = color;
        c.setAlpha(m_pen.color().alpha());
        m_pen.setColor(c);
    }
    // Likewise for the fill of new shapes.
    virtual void setBrushColor(const QColor& color)
    {
        if (!isConfigurable())
            return;
        QColor c = color;
        c.setAlpha(m_brush.color().alpha());
        m_brush.setColor(c);
    }
    // Hands over the item in progress; the caller owns it from now on.
    virtual Annotation* takeAnnotation()
    {
        Annotation* taken = m_annotation;
        m_annotation = nullptr;
        return taken;
    }

    QPen pen() const { return m_pen; }
    QBrush brush() const { return m_brush; }
    // The item in progress, still owned by the tool (the page paints it).
    Annotation* annotation() const { return m_annotation; }
    bool antialiasing() const { return m_antialiasing; }
    bool smoothing() const { return m_smoothing; }
    void setAntialiasing(bool on)
    {
        if (isConfigurable())
            m_antialiasing = on;
    }
    void setSmoothing(bool on)
    {
        if (isConfigurable())
            m_smoothing = on;
    }

protected:
    Annotation* m_annotation = nullptr;
    QPen m_pen { QColor(Qt::blue) };
    QBrush m_brush { Qt::SolidPattern };
    bool m_antialiasing = true;
    bool m_smoothing = false;
};

#endif

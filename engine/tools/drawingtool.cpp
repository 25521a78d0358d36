/*
 * Holds the pen, brush and flags for drawing tools, and owns the item in progress until
 * takeAnnotation hands it over or discardAnnotation deletes it.
 */
#include "tools/drawingtool.h"

#include "annotations/annotation.h"

DrawingTool::DrawingTool(bool configurable)
    : Tool(configurable)
    , m_pen(QColor(Qt::blue), 0, Qt::SolidLine)
    , m_brush(Qt::black, Qt::SolidPattern)
{
}

DrawingTool::~DrawingTool()
{
    discardAnnotation();
}

void DrawingTool::setColor(const QColor& color)
{
    if (!isConfigurable())
        return;
    QColor newColor = color;
    // The pen keeps its own opacity: an opaque pen given red with alpha 100 stays at 255.
    newColor.setAlpha(m_pen.color().alpha());
    m_pen.setColor(newColor);
}

void DrawingTool::setBrushColor(const QColor& color)
{
    if (!isConfigurable())
        return;
    QColor newColor = color;
    newColor.setAlpha(m_brush.color().alpha());
    m_brush.setColor(newColor);
}

Annotation* DrawingTool::takeAnnotation()
{
    Annotation* annotation = m_annotation;
    // Without this, the destructor or a later discard would delete an item the caller now holds.
    m_annotation = nullptr;
    return annotation;
}

void DrawingTool::setAntialiasing(bool on)
{
    if (isConfigurable())
        m_antialiasing = on;
}

void DrawingTool::setSmoothing(bool on)
{
    if (isConfigurable())
        m_smoothing = on;
}

void DrawingTool::discardAnnotation()
{
    delete m_annotation;
    m_annotation = nullptr;
}

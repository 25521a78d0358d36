#ifndef QUIBBET_TOOL_H
#define QUIBBET_TOOL_H

#include <QCursor>

class Page;
class QGraphicsSceneMouseEvent;
class QPainter;

// An interaction tool: turns a page's mouse events into an effect while the main window is in
// drawing mode. A tool that is not configurable (the predefined pens and markers) ignores its
// settings and every colour or flag change.
class Tool
{
public:
    explicit Tool(bool configurable = true) : m_configurable(configurable) {}
    virtual ~Tool() = default;

    virtual QCursor cursor() = 0;
    // Re-reads the tool's keys from the settings store.
    virtual void updateSettings() = 0;
    virtual void mousePress(QGraphicsSceneMouseEvent* event, Page* page) = 0;
    virtual void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) = 0;
    // The page passes no page here: a tool keeps the page of its press.
    virtual void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) = 0;
    virtual bool isConfigurable() { return m_configurable; }
    virtual void setConfigurable(bool configurable) { m_configurable = configurable; }
    // Paints over the page in its foreground; most tools paint nothing.
    virtual void paintOverlay(QPainter* painter) { (void)painter; }

private:
    bool m_configurable;
};

#endif

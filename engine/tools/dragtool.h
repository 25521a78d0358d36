#ifndef QUIBBET_DRAGTOOL_H
#define QUIBBET_DRAGTOOL_H

#include "tools/drawingtool.h"

#include <QPointF>

class Page;
class QSettings;

// A drawing tool that builds its item by dragging from a start point to an end point: the line,
// bracket and shape tools. The press makes the item, every move stretches it to the pointer and
// repaints the whole page, and the release either drops a drag too short to mean anything or
// places the item at its own origin. What the tools differ in comes from their profile and the
// item hooks below.
class DragTool : public DrawingTool
{
public:
    // Reads "<group>/LineWidth", "<group>/LineStyle", the tool's own keys and
    // "<group>/Antialiasing" from the settings store; nothing when the tool is not configurable.
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

protected:
    struct Profile
    {
        const char* settingsGroup;     // "LineTool" or "ShapeTool"
        int defaultLineWidth;          // of "<group>/LineWidth"
        double minimumSquaredDistance; // a squared drag distance below this makes nothing
        const char* pressTrace;        // trace lines at the start of a press and a release
        const char* releaseTrace;
    };

    DragTool(const Profile& profile, bool configurable);

    // A new item, without parent, with the tool's pen (and brush) and kind; the drag tool adds
    // the antialiasing flag and makes it movable and selectable.
    virtual Annotation* createItem() = 0;
    // The item in progress spans from the start to the point, in scene coordinates.
    virtual void stretchItem(const QPointF& start, const QPointF& point) = 0;
    // The finished item's geometry moves to the item's origin and the item to where the
    // geometry was, so that the drawing stays where it was dragged.
    virtual void placeItem(const QPointF& start, const QPointF& end) = 0;
    // Keys that the tool reads between the line keys and the antialiasing key.
    virtual void readToolKeys(QSettings& settings) { (void)settings; }

private:
    Profile m_profile;
    Page* m_page = nullptr;
    QPointF m_start;
};

#endif

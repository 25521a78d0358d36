#ifndef QUIBBET_STROKETOOL_H
#define QUIBBET_STROKETOOL_H

#include "tools/drawingtool.h"

#include <QPointF>

class Page;
class StrokeItem;

// A drawing tool that draws freehand strokes: the pen and the marker tools. The press makes the
// stroke at the pointer, every move adds the pointer's position and repaints around it, and the
// release commits the points and drops a stroke too small to mean anything. What the tools
// differ in comes from their profile, their stroke item and their cursor.
class StrokeTool : public DrawingTool
{
public:
    // Reads "<group>/LineWidth", "<group>/Transparency", "<group>/Antialiasing" and
    // "<group>/Smoothing", in this order, into the pen's width, the alpha of its colour and the
    // two flags; nothing when the tool is not configurable. A width below 0 counts as 0 and a
    // transparency outside 0 to 100 as the nearest end, whatever a hand-edited store holds.
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

    // The page of the stroke in progress (null between strokes) and its press point.
    Page* page() const { return m_page; }
    QPointF startPoint() const { return m_startPoint; }

protected:
    struct Profile
    {
        const char* settingsGroup;     // "PenTool" or "MarkerTool"
        int defaultLineWidth;          // of "<group>/LineWidth"
        int minimumPoints;             // fewest points of a stroke released near its press
        double minimumRepaintHalfSize; // half the side of the square repainted around the pointer
        const char* pressTrace;        // trace lines at the start of a press and a release
        const char* releaseTrace;
    };

    StrokeTool(const Profile& profile, bool configurable);

    // A new, empty stroke item of the tool's kind, without parent.
    virtual StrokeItem* createStroke() const = 0;

private:
    StrokeItem* stroke() const;
    // The given minimum, or more for a pen wider than that.
    double repaintHalfSize() const;

    Profile m_profile;
    Page* m_page = nullptr;
    QPointF m_startPoint;
};

#endif

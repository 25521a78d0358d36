#ifndef QUIBBET_ERASERTOOL_H
#define QUIBBET_ERASERTOOL_H

#include "tools/tool.h"

#include <QPointF>

class QGraphicsItem;

// Removes the annotation that a click hits, through the page's undoable cut: the erased
// annotation comes back with Undo and lands in the annotation clipboard. The eraser has no
// settings and takes no colour.
class EraserTool : public Tool
{
public:
    EraserTool();

    QCursor cursor() override;
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

    // The page of the last press, until its release.
    Page* page() const { return m_page; }

    // The annotation item on top at the scene position as the page's view shows it, or null.
    static QGraphicsItem* annotationAt(Page* page, const QPointF& scenePos);

private:
    Page* m_page = nullptr;
    QGraphicsItem* m_target = nullptr;
};

#endif

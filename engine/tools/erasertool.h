#ifndef QUIBBET_ERASERTOOL_H
#define QUIBBET_ERASERTOOL_H

#include "tools/tool.h"

#include <QPointF>

class QGraphicsItem;

// Erases through the page's undoable cut: a click selects the annotation under the pointer
// (Ctrl+click adds it to the selection) and the release cuts every selected annotation. The
// erased annotations come back with Undo and land in the annotation clipboard. The eraser has
// no settings and takes no colour.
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
};

#endif

#include "tools/erasertool.h"

#include "annotations/annotation.h"
#include "pages/page.h"
#include "pages/pageview.h"

#include <QGraphicsSceneMouseEvent>

EraserTool::EraserTool()
    : Tool(true)
{
}

QCursor EraserTool::cursor()
{
    return QCursor(Qt::ArrowCursor);
}

void EraserTool::updateSettings()
{
}

QGraphicsItem* EraserTool::annotationAt(Page* page, const QPointF& scenePos)
{
    if (!page)
        return nullptr;
    const QTransform transform = page->view() ? page->view()->transform() : QTransform();
    QGraphicsItem* item = page->itemAt(scenePos, transform);
    if (!item)
        return nullptr;
    item = item->topLevelItem();
    return Annotation::fromItem(item) ? item : nullptr;
}

void EraserTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    // The page's own press handling, which follows, selects the annotation under the pointer
    // the usual way: a plain click makes it the only selected one. With Ctrl held the scene
    // would add it only at the release, after the eraser has cut, so the eraser adds it to
    // the selection here.
    m_page = page;
    if (page && event && (event->modifiers() & Qt::ControlModifier)) {
        if (QGraphicsItem* item = annotationAt(page, event->scenePos()))
            item->setSelected(true);
    }
}

void EraserTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    if (!page || !page->view())
        return;
    const bool overAnnotation = annotationAt(page, event->scenePos()) != nullptr;
    page->view()->viewport()->setCursor(overAnnotation ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void EraserTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(event);
    Q_UNUSED(page);
    // The page's cut takes every selected annotation out with one undoable command and puts
    // copies of them into the annotation clipboard, so erased annotations can be brought back
    // with Undo and pasted again.
    Page* pressPage = m_page;
    m_page = nullptr;
    if (pressPage)
        pressPage->cutCommand();
}

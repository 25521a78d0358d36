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
    // Only what this click hits is erased, never the rest of a selection made before (the
    // page's own press handling still selects the item the usual way).
    m_page = page;
    m_target = annotationAt(page, event->scenePos());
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
    Page* pressPage = m_page;
    QGraphicsItem* target = m_target;
    m_page = nullptr;
    m_target = nullptr;
    // The item is looked up by pointer only: it may have left the page since the press.
    if (pressPage && target && pressPage->containsItem(target))
        pressPage->cutAnnotations({ target });
}

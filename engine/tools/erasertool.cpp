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
    // The click selects the annotation under the pointer as a click selects: a plain click on
    // an unselected one makes it the only selected one, a click with Ctrl held adds it. The
    // page's own press handling follows and agrees. The eraser makes the selection itself
    // because the scene alone falls short in two cases: it adds a Ctrl+clicked item only at the
    // release, after the eraser has cut, and a text box that is being edited takes a click into
    // its text for the cursor and is not selected at all (the cut would then take whatever was
    // selected before, elsewhere on the page).
    m_page = page;
    if (!page || !event)
        return;
    QGraphicsItem* item = annotationAt(page, event->scenePos());
    if (!item)
        return;
    if (event->modifiers() & Qt::ControlModifier) {
        item->setSelected(true);
    } else if (!item->isSelected()) {
        page->clearSelection();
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

/*
 * Moves an annotation item into and out of its page's scene, checking the item's current scene
 * first so that it is not added or removed twice.
 */
#include "undocommands.h"

#include "page.h"

#include <QGraphicsItem>

AddAnnotationCommand::AddAnnotationCommand(Page* page, QGraphicsItem* item, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_item(item)
{
}

void AddAnnotationCommand::redo()
{
    if (!m_page || !m_item)
        return;
    if (m_item->scene() != m_page)
        m_page->addItem(m_item);
    m_page->update();
}

void AddAnnotationCommand::undo()
{
    if (m_page && m_item && m_item->scene() == m_page)
        m_page->removeItem(m_item);
}


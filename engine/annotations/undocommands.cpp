/*
 * Makes adding, cutting and pasting page items undoable by moving them in and out of the page's
 * scene. The constructors just record their arguments; QUndoStack::push calls redo, which does the
 * work the first time. Items are not recreated: the same pointers go back and forth, so they must
 * stay valid while the command can still run.
 */
#include "annotations/undocommands.h"

#include "annotations/annotation.h"
#include "pages/page.h"

#include <QGraphicsItem>

namespace {
// Adding an item that is already in the page would do nothing useful; one that sits in another
// scene moves over (QGraphicsScene::addItem takes it out of the other one first).
void putIntoPage(Page* page, QGraphicsItem* item)
{
    if (item && item->scene() != page)
        page->addItem(item);
}

void takeOutOfPage(Page* page, QGraphicsItem* item)
{
    // QGraphicsScene::removeItem expects an item of its own scene, so one that now sits elsewhere,
    // or in no scene, is left alone. Removal also hands ownership of the item to the caller.
    if (item && item->scene() == page)
        page->removeItem(item);
}
} // namespace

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
    putIntoPage(m_page, m_item);
    m_page->update();
}

void AddAnnotationCommand::undo()
{
    if (m_page)
        takeOutOfPage(m_page, m_item);
}

CutCommand::CutCommand(Page* page, const QList<QGraphicsItem*>& items, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_items(items)
{
}

// Cutting is the reverse of adding: redo takes the items out and undo puts them back.
void CutCommand::redo()
{
    if (!m_page)
        return;
    for (QGraphicsItem* item : std::as_const(m_items))
        takeOutOfPage(m_page, item);
}

void CutCommand::undo()
{
    if (!m_page)
        return;
    for (QGraphicsItem* item : std::as_const(m_items))
        putIntoPage(m_page, item);
    m_page->update();
}

PasteCommand::PasteCommand(Page* page, const QList<Annotation*>& annotations, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_annotations(annotations)
{
}

void PasteCommand::redo()
{
    if (!m_page)
        return;
    // A null annotation becomes a null item, which putIntoPage skips, so the remaining ones are
    // still pasted.
    for (Annotation* annotation : std::as_const(m_annotations))
        putIntoPage(m_page, annotation ? annotation->graphicsItem() : nullptr);
    m_page->update();
}

void PasteCommand::undo()
{
    if (!m_page)
        return;
    for (Annotation* annotation : std::as_const(m_annotations))
        takeOutOfPage(m_page, annotation ? annotation->graphicsItem() : nullptr);
}

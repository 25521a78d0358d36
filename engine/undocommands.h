#ifndef QUIBBET_UNDOCOMMANDS_H
#define QUIBBET_UNDOCOMMANDS_H

#include <QUndoCommand>

class Page;
class QGraphicsItem;

// Puts one annotation item into its page's scene; undo takes it out again. The command never
// owns or deletes the item.
class AddAnnotationCommand : public QUndoCommand
{
public:
    AddAnnotationCommand(Page* page, QGraphicsItem* item, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    Page* m_page;
    QGraphicsItem* m_item;
};

#endif

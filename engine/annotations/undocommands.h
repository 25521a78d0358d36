#ifndef QUIBBET_UNDOCOMMANDS_H
#define QUIBBET_UNDOCOMMANDS_H

#include <QList>
#include <QUndoCommand>

class Annotation;
class Page;
class QGraphicsItem;

// The undoable edits of a page's annotations. They only put items into the page's scene or take
// them out; they never own or delete an item, wherever it is when the command goes.

// Puts one annotation item into its page's scene; undo takes it out again.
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

// Takes annotations out of their page (a cut, a remove or the eraser); undo puts them back.
class CutCommand : public QUndoCommand
{
public:
    CutCommand(Page* page, const QList<QGraphicsItem*>& items, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    const QList<QGraphicsItem*>& items() const { return m_items; }

private:
    Page* m_page;
    QList<QGraphicsItem*> m_items;
};

// Puts pasted annotations into their page; undo takes them out again.
class PasteCommand : public QUndoCommand
{
public:
    PasteCommand(Page* page, const QList<Annotation*>& annotations, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    const QList<Annotation*>& annotations() const { return m_annotations; }

private:
    Page* m_page;
    QList<Annotation*> m_annotations;
};

#endif

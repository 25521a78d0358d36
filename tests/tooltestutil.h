#ifndef QUIBBET_TOOLTESTUTIL_H
#define QUIBBET_TOOLTESTUTIL_H

// Drives a tool the way a user does: real scene mouse events sent to a real page in drawing
// mode, so the page's own mouse handling (press to the tool, release with no page, the finished
// annotation through the undo stack) runs as it does in the program.

#include "annotations/annotation.h"
#include "pages/page.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QGraphicsSceneMouseEvent>
#include <QList>
#include <QUndoStack>

#include <memory>

inline void sendMouse(Page* page, QEvent::Type type, const QPointF& at,
                      Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButtonDownScenePos(button, at);
    event.setButton(button);
    event.setButtons(buttons);
    QCoreApplication::sendEvent(page, &event);
}

// Press at the start, a move to each of the points with the button held, release at the end.
inline void drag(Page* page, const QPointF& from, const QPointF& to, const QList<QPointF>& moves = {})
{
    sendMouse(page, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
    for (const QPointF& point : moves)
        sendMouse(page, QEvent::GraphicsSceneMouseMove, point, Qt::NoButton, Qt::LeftButton);
    sendMouse(page, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
}

inline void click(Page* page, const QPointF& at)
{
    drag(page, at, at);
}

// The annotations of the page, topmost first.
inline QList<QGraphicsItem*> annotationItems(Page* page)
{
    QList<QGraphicsItem*> found;
    const QList<QGraphicsItem*> all = page->items();
    for (QGraphicsItem* item : all) {
        if (Annotation::fromItem(item))
            found.append(item);
    }
    return found;
}

// A main window on a throw-away tree and one empty text page in drawing mode. The tool under
// test is made current with use(); the window forgets it again before the tool dies.
struct ToolFixture
{
    ToolFixture()
        : env(std::make_unique<TestEnvironment>())
        , window(env->makeMainWindow())
        , page(std::make_unique<Page>(window.get()))
    {
        page->newDocument();
        window->setMode(DrawingMode);
    }
    ~ToolFixture()
    {
        window->setCurrentTool(nullptr);
        page.reset();
        window.reset();
    }

    void use(Tool* tool) { window->setCurrentTool(tool); }
    int undoCount() const { return page->undoStack()->count(); }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<Page> page;
};

#endif

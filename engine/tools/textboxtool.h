#ifndef QUIBBET_TEXTBOXTOOL_H
#define QUIBBET_TEXTBOXTOOL_H

#include "tools/drawingtool.h"

#include <QFont>

class Page;
class Tavrin;

// Places an editable text box (TextBoxAnn) with a click; a click on an existing text box places
// nothing and leaves the box to the page's own editing. With "TextBoxTool/UseOnce" the tool
// gives way to the previously chosen tool after it has placed one box.
class TextBoxTool : public DrawingTool
{
public:
    TextBoxTool(Tavrin* mainWindow, bool configurable = true);
    ~TextBoxTool() override;

    QFont font() const { return m_font; }
    bool useOnce() const { return m_useOnce; }
    // True until a box has been placed since the tool last became current.
    bool firstUse() const { return m_firstUse; }

    QCursor cursor() override;
    // Starts a new use-once cycle, then reads the keys (when configurable).
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;

protected:
    // Makes the previously chosen tool current again (the main window's own return); the page
    // then hands the release of this click to that tool.
    virtual void returnToPreviousTool();

private:
    Tavrin* m_mainWindow;
    Page* m_page = nullptr;
    // A press of this tool came before the release (a release of another button, or after the
    // press gave way to the previous tool, places nothing).
    bool m_pressed = false;
    bool m_pressedOnTextBox = false;
    QFont m_font;
    bool m_useOnce = false;
    bool m_firstUse = true;
};

#endif

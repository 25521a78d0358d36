#include "pages/pageview.h"

#include "pages/page.h"

#include <QKeyEvent>

PageView::PageView(Page* page, QWidget* parent)
    : QGraphicsView(page, parent)
    , m_page(page)
{
    setInteractive(true);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void PageView::setZoom(int percent)
{
    m_zoom = percent;
    setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
}

bool PageView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Any key that produces text counts as an edit, in every interaction mode.
        if (m_page && !key->text().isEmpty())
            m_page->setModified(true);
        if (key->key() == Qt::Key_Tab) {
            if (m_page && m_page->documentType() == TextDocument)
                m_page->insertTab();
            // The Tab never moves the focus away from the page.
            event->accept();
            return true;
        }
        if (key->key() == Qt::Key_F10) {
            // Left to the page stack, which toggles full-screen mode.
            event->ignore();
            return false;
        }
    }
    return QGraphicsView::event(event);
}

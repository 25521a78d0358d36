#ifndef QUIBBET_PAGEVIEW_H
#define QUIBBET_PAGEVIEW_H

#include <QGraphicsView>

class Page;

// The view of one page in its tab: keeps the zoom in percent, keeps Tab inside the page (it
// inserts a tab character into a text page) and lets F10 through to the page stack.
class PageView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PageView(Page* page, QWidget* parent = nullptr);

    Page* page() const { return m_page; }
    void setZoom(int percent);
    int zoom() const { return m_zoom; }

protected:
    bool event(QEvent* event) override;

private:
    Page* m_page;
    int m_zoom = 100;
};

#endif

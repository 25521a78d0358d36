// Zoom of the current page: the tool bar's zoom box holds the steps 25% to 200%, entry i
// standing for (i + 1) x 25 percent; the two zoom commands move through its entries.
#include "tavrin.h"

#include "core/logger.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"

#include <QComboBox>

void Tavrin::changeSize()
{
    TVR_TRACE();
    PageView* view = m_pageStack ? m_pageStack->viewAt(m_pageStack->currentIndex()) : nullptr;
    if (!view || !m_zoomComboBox)
        return;
    const int zoom = (m_zoomComboBox->currentIndex() + 1) * 25;
    if (zoom > 0 && zoom <= 200)
        view->setZoom(zoom);
}

void Tavrin::zoomIn()
{
    TVR_TRACE();
    (traceLog << "Zoom-in").endLine();
    if (!m_pageStack || !m_pageStack->viewAt(m_pageStack->currentIndex()) || !m_zoomComboBox)
        return;
    // Selecting the next entry runs changeSize through the box's change signal.
    const int next = m_zoomComboBox->currentIndex() + 1;
    if (next < m_zoomComboBox->count())
        m_zoomComboBox->setCurrentIndex(next);
}

void Tavrin::zoomOut()
{
    TVR_TRACE();
    if (!m_pageStack || !m_pageStack->viewAt(m_pageStack->currentIndex()) || !m_zoomComboBox)
        return;
    const int index = m_zoomComboBox->currentIndex();
    if (index > 0)
        m_zoomComboBox->setCurrentIndex(index - 1);
}

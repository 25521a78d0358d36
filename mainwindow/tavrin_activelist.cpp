// The main window's command that shows or hides the active-tags list.
#include "tavrin.h"

#include "annotations/activeelementslist.h"
#include "core/logger.h"

void Tavrin::showActiveElementsList(bool show)
{
    TVR_TRACE();
    if (m_activeElementsList)
        m_activeElementsList->setVisible(show);
}

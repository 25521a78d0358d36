// The main window's About box.
#include "tavrin.h"

#include "aboutdialog.h"
#include "core/logger.h"

void Tavrin::showAboutBox()
{
    TVR_TRACE();
    // Made at the first use and kept for the next ones.
    if (!m_aboutDialog) {
        m_aboutDialog = new AboutDialog(this);
        m_aboutDialog->setWindowFlags(Qt::Drawer);
    }
    m_aboutDialog->exec();
}

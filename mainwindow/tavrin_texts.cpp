// The texts that the main window sets itself, and its shortcuts.
#include "tavrin.h"

#include "logger.h"

void Tavrin::retranslate()
{
    TVR_TRACE();
    retranslateUi(this);
    setWindowTitle(m_baseTitle);
}

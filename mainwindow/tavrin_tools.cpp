// The tool table and tool selection of the main window.
#include "tavrin.h"

#include "logger.h"
#include "tool.h"

void Tavrin::createTools()
{
    TVR_STARTUP_TRACE();
}

void Tavrin::restorePreviousTool()
{
    TVR_TRACE();
    if (m_previousToolAction)
        m_previousToolAction->trigger();
}

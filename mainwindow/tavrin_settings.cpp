// The main window's own settings: window state, geometry and the keys read at start-up.
#include "tavrin.h"

#include "logger.h"

void Tavrin::loadSettings()
{
    TVR_STARTUP_TRACE();
}

void Tavrin::saveSettings()
{
    TVR_TRACE();
}

void Tavrin::updateCurrentState()
{
    TVR_TRACE();
}

void Tavrin::showWithSavedGeometry()
{
    TVR_STARTUP_TRACE();
    showMaximized();
}

// Active tags in the main window: the "Add Active Tag" menu, the tag dialog and the list.
#include "tavrin.h"

#include "logger.h"

void Tavrin::createActiveTagsMenu()
{
    TVR_STARTUP_TRACE();
}

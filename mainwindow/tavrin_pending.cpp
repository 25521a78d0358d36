// Commands whose features are not in the program yet. Each is a real slot that its action
// reaches: it writes its trace line, so that a dump shows what was asked for, and changes
// nothing. A feature that arrives replaces its function here.
#include "tavrin.h"

#include "logger.h"

#include <QAction>

namespace {
void notYet(const char* what)
{
    (traceLog << what << " (not available yet)").endLine();
}
} // namespace

void Tavrin::changeSize()
{
    TVR_TRACE();
    notYet("Change page size");
}

void Tavrin::zoomIn()
{
    TVR_TRACE();
    notYet("Zoom-in");
}

void Tavrin::zoomOut()
{
    TVR_TRACE();
    notYet("Zoom-out");
}

void Tavrin::showConfigDialog(int page)
{
    TVR_TRACE();
    (traceLog << "Show config dialog, page: " << double(page)).endLine();
    notYet("Settings dialog");
}

void Tavrin::switchLanguage(QAction* action)
{
    TVR_TRACE();
    (traceLog << "Switch language: " << (action ? action->data().toString().toLatin1() : QByteArray())).endLine();
    notYet("Language switch");
}

void Tavrin::showUserGuide()
{
    TVR_TRACE();
    notYet("Online user guide");
}

void Tavrin::gotoHomePage()
{
    TVR_TRACE();
    notYet("Home page");
}

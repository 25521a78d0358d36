// Commands whose features are not in the program yet. Each is a real slot that its action
// reaches: it writes its trace line, so that a dump shows what was asked for, and changes
// nothing. A feature that arrives replaces its function here.
#include "tavrin.h"

#include "core/logger.h"

namespace {
void notYet(const char* what)
{
    (traceLog << what << " (not available yet)").endLine();
}
} // namespace

void Tavrin::showConfigDialog(int page)
{
    TVR_TRACE();
    (traceLog << "Show config dialog, page: " << double(page)).endLine();
    notYet("Settings dialog");
}

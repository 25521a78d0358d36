// Active tags in the main window: the "Add Active Tag" menu, the tag dialog and the list.
#include "tavrin.h"

#include "activeelement.h"
#include "activeelementdialog.h"
#include "logger.h"

void Tavrin::createActiveTagsMenu()
{
    TVR_STARTUP_TRACE();
    // The dialog for new tags, kept for the window's life and filled again for every tag.
    activeTagDialog = new ActiveElementDialog(this);
    activeTagDialog->setWindowFlags(Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    // A Ctrl+click or double-click on a tag edits it in a dialog of its own.
    ActiveElement::setEditDialogRunner(
        [](ActiveElement* tag, Qt::WindowFlags flags) { ActiveElementDialog::editElement(tag, flags); });
}

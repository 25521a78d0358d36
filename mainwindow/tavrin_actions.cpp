// Action wiring, view modes and full-screen mode of the main window.
#include "tavrin.h"

#include "logger.h"

void Tavrin::initActions()
{
    TVR_STARTUP_TRACE();
    connect(actionExit, &QAction::triggered, this, &Tavrin::exitProgram);

    // Shortcuts come last, once every action is connected.
    initShortcuts();
}

void Tavrin::toggleFullScreenMode()
{
    TVR_TRACE();
}

void Tavrin::setStandardView(bool checkAction)
{
    TVR_TRACE();
    (void)checkAction;
}

void Tavrin::exitProgram()
{
    TVR_TRACE();
    close();
}

void Tavrin::sendFileViaEmail(const QString& attachment)
{
    TVR_TRACE();
    (void)attachment;
}

QString Tavrin::detectEmailClient()
{
    TVR_TRACE();
    return QString();
}

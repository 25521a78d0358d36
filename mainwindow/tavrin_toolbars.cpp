// Tool bars, the tool-bar manager and the status bar of the main window.
#include "tavrin.h"

#include "logger.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

void Tavrin::createToolBars()
{
    TVR_STARTUP_TRACE();
}

void Tavrin::createToolBarManager()
{
    TVR_STARTUP_TRACE();
}

void Tavrin::createStatusBar()
{
    TVR_STARTUP_TRACE();
    m_statusLabel = new QLabel(this);
    statusBar()->addWidget(m_statusLabel, 1);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setVisible(false);
    statusBar()->addPermanentWidget(m_progressBar);
}

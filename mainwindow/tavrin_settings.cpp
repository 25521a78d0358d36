// The main window's own settings: window state, geometry and the keys read at start-up.
#include "tavrin.h"

#include "fullscreendialog.h"
#include "logger.h"
#include "qtcolorpicker.h"
#include "qttoolbarmanager.h"
#include "tool.h"

#include <QSettings>
#include <QToolBar>

void Tavrin::loadSettings()
{
    TVR_STARTUP_TRACE();
    QSettings settings;

    // The layout of a first start: the search bar stands at the bottom. The saved window state
    // and tool-bar state are restored after this (here, once they are stored), so that they
    // decide over it.
    if (QToolBar* bar = findChild<QToolBar*>(QStringLiteral("TvrSearchToolBar")))
        bar->show();

    // The customised tool bars (after the window's own state, which they refine). A missing or
    // unreadable state leaves the bars as they were built.
    if (m_toolBarManager)
        m_toolBarManager->restoreState(settings.value(QStringLiteral("General/ToolBarsState")).toByteArray(), 0);

    // The line colour reaches the current tool (the user's pen) through the picker's change.
    if (m_lineColorPicker)
        m_lineColorPicker->setCurrentColor(
            QColor(settings.value(QStringLiteral("General/PenColor"), QStringLiteral("#0a0aa2")).toString()));
    // Without a stored fill colour the picker keeps its own (an invalid colour changes nothing).
    if (m_fillColorPicker)
        m_fillColorPicker->setCurrentColor(QColor(settings.value(QStringLiteral("General/BrushColor")).toString()));

    // Full screen at start: the window is marked now and opens full screen when it is shown.
    // Without it nothing is left, so the bars keep the state restored above.
    fullScreenMode(settings.value(QStringLiteral("Other/FullscreenAtStart"), false).toBool());
}

void Tavrin::saveSettings()
{
    TVR_TRACE();
    QSettings settings;
    if (m_toolBarManager)
        settings.setValue(QStringLiteral("General/ToolBarsState"), m_toolBarManager->saveState(0));
}

void Tavrin::updateCurrentState()
{
    TVR_TRACE();
    (traceLog << "Updating current state").endLine();
    if (m_currentTool)
        m_currentTool->updateSettings();
    updateCursor();
}

void Tavrin::showWithSavedGeometry()
{
    TVR_STARTUP_TRACE();
    QSettings settings;
    const bool maximized = settings.value(QStringLiteral("General/WindowMaximized"), true).toBool();
    if (!maximized) {
        resize(settings.value(QStringLiteral("General/WindowSize"), QSize(1000, 800)).toSize());
        move(settings.value(QStringLiteral("General/WindowPosition"), QPoint(50, 50)).toPoint());
    }
    if (m_fullScreen) {
        // Started full screen: leaving gives the saved geometry back.
        m_stateBeforeFullScreen = maximized ? Qt::WindowMaximized : Qt::WindowNoState;
        showFullScreen();
        if (m_fullscreenDialog)
            m_fullscreenDialog->show();
    } else if (maximized) {
        showMaximized();
    } else {
        show();
    }
}

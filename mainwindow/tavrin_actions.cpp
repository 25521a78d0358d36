// Action wiring, view modes and full-screen mode of the main window.
#include "tavrin.h"

#include "fullscreendialog.h"
#include "core/logger.h"
#include "viewmodedialog.h"

#include <QSignalMapper>
#include <QToolBar>
#include <QUndoGroup>

namespace {
// The bars of tools and commands, by their fixed object names (the saved window state refers
// to them), and the search bar.
const char* const commandToolBarNames[] = {
    "TvrFileToolBar", "TvrEditToolBar", "TvrViewToolBar", "TvrHelpToolBar", "TvrModeToolBar",
    "TvrNormToolsToolBar", "TvrShapesToolBar", "TvrLinesToolBar", "TvrBracketsToolBar", "TvrStdToolsToolBar",
};
const char* const searchToolBarName = "TvrSearchToolBar";

// The bars that the compact view keeps: the modes, the basic tools and the pens and markers.
bool shownInCompactView(const QToolBar* bar)
{
    const QString name = bar->objectName();
    return name == QLatin1String("TvrModeToolBar") || name == QLatin1String("TvrNormToolsToolBar")
        || name == QLatin1String("TvrStdToolsToolBar");
}

// Sends each action's signal through the mapper, which hands the slot the action's id.
// Direct connections keep the order of the signals: in an exclusive group the action that
// loses its check signals before the one that gains it.
template <typename Signal>
void mapActions(QSignalMapper* mapper, const QList<QAction*>& actions, Signal signal)
{
    for (int id = 0; id < actions.size(); ++id) {
        QObject::connect(actions.at(id), signal, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(actions.at(id), id);
    }
}
} // namespace

void Tavrin::initActions()
{
    TVR_STARTUP_TRACE();
    m_lineSignalMapper = new QSignalMapper(this);
    m_bracketSignalMapper = new QSignalMapper(this);
    m_shapeSignalMapper = new QSignalMapper(this);
    m_viewSignalMapper = new QSignalMapper(this);
    m_configSignalMapper = new QSignalMapper(this);
    m_predefinedToolSignalMapper = new QSignalMapper(this);

    connect(menuFile, &QMenu::aboutToShow, this, &Tavrin::updateMenus);
    connect(actionNewProject, &QAction::triggered, this, &Tavrin::newProject);
    connect(actionOpen, &QAction::triggered, this, &Tavrin::openFile);
    connect(actionSave, &QAction::triggered, this, &Tavrin::saveFile);
    connect(actionSaveAs, &QAction::triggered, this, &Tavrin::saveAsFile);
    connect(actionCloseFile, &QAction::triggered, this, &Tavrin::closeFile);
    connect(actionExportToPdf, &QAction::triggered, this, &Tavrin::exportToPdf);
    connect(actionPrintPreview, &QAction::triggered, this, &Tavrin::printPreview);
    connect(actionPrint, &QAction::triggered, this, &Tavrin::printFile);
    connect(actionSendEmail, &QAction::triggered, this, &Tavrin::sendEmail);
    connect(actionExit, &QAction::triggered, this, &Tavrin::exitProgram);

    connect(menuEdit, &QMenu::aboutToShow, this, &Tavrin::updateMenus);
    connect(actionUndo, &QAction::triggered, m_undoGroup, &QUndoGroup::undo);
    connect(actionRedo, &QAction::triggered, m_undoGroup, &QUndoGroup::redo);
    connect(actionCut, &QAction::triggered, this, &Tavrin::cut);
    connect(actionCopy, &QAction::triggered, this, &Tavrin::copy);
    connect(actionPaste, &QAction::triggered, this, &Tavrin::paste);
    connect(actionRemove, &QAction::triggered, this, &Tavrin::remove);
    connect(actionSearch, &QAction::triggered, this, &Tavrin::showSearchToolBar);
    connect(actionRemoveAllAnnotations, &QAction::triggered, this, &Tavrin::removeAllAnnotations);

    connect(menuTool, &QMenu::aboutToShow, this, &Tavrin::updateMenus);
    connect(actionToolPen, &QAction::toggled, this, &Tavrin::usePen);
    connect(actionToolMarker, &QAction::toggled, this, &Tavrin::useMarker);
    mapActions(m_lineSignalMapper,
               { actionSimpleLine, actionEmptyCirclesLine, actionFilledCirclesLine, actionFilledEmptyCirclesLine,
                 actionArrow, actionTwoArrows, actionEmptyCircleArrow, actionFilledCircleArrow },
               &QAction::toggled);
    connect(m_lineSignalMapper, &QSignalMapper::mappedInt, this, &Tavrin::useLine);
    connect(actionTextBox, &QAction::toggled, this, &Tavrin::useTextBox);
    mapActions(m_bracketSignalMapper, { actionCurlyBracket, actionRectBracket }, &QAction::toggled);
    connect(m_bracketSignalMapper, &QSignalMapper::mappedInt, this, &Tavrin::useBracket);
    mapActions(m_shapeSignalMapper, { actionToolRectangle, actionToolRoundedRectangle, actionToolEllipse },
               &QAction::toggled);
    connect(m_shapeSignalMapper, &QSignalMapper::mappedInt, this, &Tavrin::useShape);
    connect(actionToolEraser, &QAction::toggled, this, &Tavrin::useEraser);
    connect(actionToolTextMode, &QAction::toggled, this, &Tavrin::setTextMode);
    connect(actionTransformationMode, &QAction::toggled, this, &Tavrin::setTransformMode);

    connect(menuView, &QMenu::aboutToShow, this, &Tavrin::updateMenus);
    connect(actionZoomIn, &QAction::triggered, this, &Tavrin::zoomIn);
    connect(actionZoomOut, &QAction::triggered, this, &Tavrin::zoomOut);
    connect(actionFullScreen, &QAction::toggled, this, &Tavrin::fullScreenMode);
    connect(actionHideAnnotations, &QAction::toggled, this, &Tavrin::hideAnnotations);
    mapActions(m_viewSignalMapper, { actionFullView, actionCompactView, actionMinimalView }, &QAction::toggled);
    connect(m_viewSignalMapper, &QSignalMapper::mappedInt, this, &Tavrin::switchView);
    connect(menuShowToolBars, &QMenu::aboutToShow, this, &Tavrin::updateMenuToolBars);
    connect(actionShowActiveElementsList, &QAction::toggled, this, &Tavrin::showActiveElementsList);
    connect(actionCustomizeToolBars, &QAction::triggered, this, &Tavrin::customizeToolBars);
    connect(actionTakeScreenShot, &QAction::toggled, this, &Tavrin::useScreenShot);
    connect(actionShowStatistics, &QAction::triggered, this, &Tavrin::showStatistics);

    connect(menuSettings, &QMenu::aboutToShow, this, &Tavrin::updateMenus);
    // Page ids of the settings dialog, from the pen's page (0) to the e-mail page (10).
    mapActions(m_configSignalMapper,
               { actionPenSettings, actionMarkerSettings, actionTextBoxSettings, actionLineAndBracketSettings,
                 actionShapeSettings, actionScreenshotSettings, actionPageViewSettings, actionSyntaxSettings,
                 actionPrintSettings, actionMainSettings, actionEmailSettings },
               &QAction::triggered);
    connect(m_configSignalMapper, &QSignalMapper::mappedInt, this, &Tavrin::showConfigDialog);
    connect(languageActionGroup, &QActionGroup::triggered, this, &Tavrin::switchLanguage);

    connect(menuBonus, &QMenu::aboutToShow, this, &Tavrin::updateMenus);
    connect(menuHelp, &QMenu::aboutToShow, this, &Tavrin::updateMenus);
    connect(actionUserGuide, &QAction::triggered, this, &Tavrin::showUserGuide);
    connect(actionGotoHomePage, &QAction::triggered, this, &Tavrin::gotoHomePage);
    connect(actionAbout, &QAction::triggered, this, &Tavrin::showAboutBox);

    // The predefined pens and markers run on every choice, also of the one already checked.
    mapActions(m_predefinedToolSignalMapper,
               { actionThinBlackPen, actionThinRedPen, actionThinGreenPen, actionThinBluePen, actionMediumBlackPen,
                 actionMediumRedPen, actionMediumGreenPen, actionMediumBluePen, actionRedMarker, actionGreenMarker,
                 actionBlueMarker, actionYellowMarker },
               &QAction::triggered);
    connect(m_predefinedToolSignalMapper, &QSignalMapper::mappedInt, this, &Tavrin::usePredefinedTool);

    // The window itself carries the full-screen action, so that F10 still works once full
    // screen has hidden the menu bar and the tool bars.
    addAction(actionFullScreen);

    // Shortcuts come last, once every action is connected.
    initShortcuts();
}

// ---- View modes -------------------------------------------------------------------------

QList<QToolBar*> Tavrin::commandToolBars() const
{
    QList<QToolBar*> bars;
    for (const char* name : commandToolBarNames) {
        if (QToolBar* bar = findChild<QToolBar*>(QLatin1String(name)))
            bars.append(bar);
    }
    return bars;
}

QToolBar* Tavrin::searchToolBarByName() const
{
    return findChild<QToolBar*>(QLatin1String(searchToolBarName));
}

// The page context menu: Cut, Copy, Paste, a separator and Full Screen Mode; where the menu
// bar is hidden (minimal view, full screen) a separator and the Tool menu follow, once.
void Tavrin::rebuildPopupMenu(bool withToolMenu)
{
    if (!m_popupMenu)
        return;
    m_popupMenu->clear();
    m_popupMenu->addAction(actionCut);
    m_popupMenu->addAction(actionCopy);
    m_popupMenu->addAction(actionPaste);
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(actionFullScreen);
    if (withToolMenu) {
        m_popupMenu->addSeparator();
        m_popupMenu->addMenu(menuTool);
    }
}

// A view mode keeps a maximized window maximized; any other window is shown normal.
void Tavrin::applyWindowState()
{
    if (windowState() == Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
}

// A view mode chosen while full screen first leaves full-screen mode, so that the window, the
// full-screen flag, its action and its window agree once the mode is applied.
void Tavrin::leaveFullScreenForViewChange()
{
    if (m_fullScreen)
        fullScreenMode(false);
}

void Tavrin::switchView(int mode)
{
    TVR_TRACE();
    switch (mode) {
    case Standard:
        setStandardView(false);
        m_viewMode = Standard;
        break;
    case Compact:
        setCompactView(false);
        m_viewMode = Compact;
        break;
    case Minimal:
        setMinimalView(false);
        m_viewMode = Minimal;
        break;
    default:
        break;
    }
}

void Tavrin::setStandardView(bool checkAction)
{
    TVR_TRACE();
    if (checkAction) {
        actionFullView->setChecked(true);
        actionCompactView->setChecked(false);
        actionMinimalView->setChecked(false);
    }
    leaveFullScreenForViewChange();
    rebuildPopupMenu(false);
    menuTool->setTearOffEnabled(true);
    for (QToolBar* bar : commandToolBars())
        bar->show();
    if (QToolBar* bar = searchToolBarByName())
        bar->show();
    menuBar()->show();
    statusBar()->show();
    applyWindowState();
    if (m_viewModeDialog)
        m_viewModeDialog->hide();
}

void Tavrin::setCompactView(bool checkAction)
{
    TVR_TRACE();
    if (checkAction) {
        actionCompactView->setChecked(true);
        actionFullView->setChecked(false);
        actionMinimalView->setChecked(false);
    }
    leaveFullScreenForViewChange();
    rebuildPopupMenu(false);
    menuTool->setTearOffEnabled(true);
    for (QToolBar* bar : commandToolBars())
        bar->setVisible(shownInCompactView(bar));
    if (QToolBar* bar = searchToolBarByName())
        bar->hide();
    menuBar()->show();
    statusBar()->hide();
    applyWindowState();
    if (m_viewModeDialog)
        m_viewModeDialog->hide();
}

void Tavrin::setMinimalView(bool checkAction)
{
    TVR_TRACE();
    if (checkAction) {
        actionMinimalView->setChecked(true);
        actionFullView->setChecked(false);
        actionCompactView->setChecked(false);
    }
    leaveFullScreenForViewChange();
    if (m_viewModeDialog)
        m_viewModeDialog->show();
    menuBar()->hide();
    statusBar()->hide();
    for (QToolBar* bar : commandToolBars())
        bar->hide();
    if (QToolBar* bar = searchToolBarByName())
        bar->hide();
    // With the menu bar gone the Tool menu is offered in the page context menu; a torn-off
    // copy would outlive the view.
    menuTool->setTearOffEnabled(false);
    rebuildPopupMenu(true);
    applyWindowState();
}

// ---- Full-screen mode -------------------------------------------------------------------

void Tavrin::fullScreenMode(bool on)
{
    TVR_TRACE();
    // Entering while full screen, or leaving while not, changes nothing but the action's check
    // state: in particular unchecking the action below does not run the leave steps again.
    if (on == m_fullScreen) {
        QSignalBlocker blocker(actionFullScreen);
        actionFullScreen->setChecked(on);
        if (!on && m_fullscreenDialog)
            m_fullscreenDialog->hide();
        return;
    }

    if (on) {
        (traceLog << "Enter full-screen mode").endLine();
        // Remember what is hidden here, so that leaving shows exactly that again: bars that
        // the user or the view mode had hidden stay hidden.
        m_hiddenForFullScreen.clear();
        QList<QWidget*> bars = { menuBar(), statusBar() };
        for (QToolBar* bar : commandToolBars())
            bars.append(bar);
        if (QToolBar* bar = searchToolBarByName())
            bars.append(bar);
        for (QWidget* bar : bars) {
            if (!bar->isHidden()) {
                m_hiddenForFullScreen.append(bar);
                bar->hide();
            }
        }
        m_stateBeforeFullScreen = windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized);
        // A window that is not on screen yet (the start-up) is only marked; it opens full
        // screen when it is first shown.
        if (isVisible())
            showFullScreen();
        else
            setWindowState(windowState() | Qt::WindowFullScreen);
        m_fullScreen = true;
        menuTool->setTearOffEnabled(false);
        rebuildPopupMenu(true);
        {
            QSignalBlocker blocker(actionFullScreen);
            actionFullScreen->setChecked(true);
        }
        if (m_fullscreenDialog && isVisible())
            m_fullscreenDialog->show();
        return;
    }

    (traceLog << "Leave full-screen mode").endLine();
    rebuildPopupMenu(m_viewMode == Minimal);
    menuTool->setTearOffEnabled(m_viewMode != Minimal);
    for (const QPointer<QWidget>& bar : qAsConst(m_hiddenForFullScreen)) {
        if (bar)
            bar->show();
    }
    m_hiddenForFullScreen.clear();
    if (!isVisible())
        setWindowState(m_stateBeforeFullScreen);
    else if (m_stateBeforeFullScreen & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    m_fullScreen = false;
    {
        QSignalBlocker blocker(actionFullScreen);
        actionFullScreen->setChecked(false);
    }
    if (m_fullscreenDialog)
        m_fullscreenDialog->hide();
}

void Tavrin::toggleFullScreenMode()
{
    TVR_TRACE();
    fullScreenMode(!m_fullScreen);
}

// The Toolbars sub-menu holds the customisation entry alone; there is nothing to refresh.
void Tavrin::updateMenuToolBars()
{
    TVR_TRACE();
}

// The tool bars follow their actions by themselves; there is nothing to refresh.
void Tavrin::updateToolBars()
{
    TVR_TRACE();
}

void Tavrin::exitProgram()
{
    TVR_TRACE();
    (traceLog << "Exiting program").endLine();
    close();
}


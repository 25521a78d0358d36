/*
 * Builds the fixed parts of the main window: its actions, their exclusive groups, the menu bar
 * with its menus, the central widget and the status bar. setupUi() runs the steps in the order
 * they depend on each other: actions first, then the groups and menus that refer to them, and the
 * texts last. The members are plain pointers to objects that Qt's parent tree owns through the
 * window. Nothing is connected to a slot here, and visible texts are set only in retranslateUi(),
 * so that they can be set again without rebuilding anything.
 */
#include "mainwindowform.h"

#include <QCoreApplication>
#include <QIcon>

namespace {
// An action of the window with its object name, its icon (a compiled-in resource, or none)
// and whether it can be checked.
QAction* makeAction(QMainWindow* window, const char* name, const char* iconPath = nullptr, bool checkable = false)
{
    // The window is the parent, so it deletes the action; no menu or group that later refers to
    // the action owns it. The action has no text until retranslateUi() runs.
    QAction* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (iconPath)
        action->setIcon(QIcon(QString::fromLatin1(iconPath)));
    // This has to be right before the action joins a group, since an exclusive group works through
    // the checked state of its members.
    action->setCheckable(checkable);
    return action;
}

// Spares the callers the null icon argument they would otherwise have to write out to reach the
// last parameter, as for actionFullView, which is checkable but has no picture.
QAction* makeCheckableAction(QMainWindow* window, const char* name, const char* iconPath = nullptr)
{
    return makeAction(window, name, iconPath, true);
}

// The parent only settles ownership and does not make the menu appear anywhere. createMenus() must
// also add the menu's menuAction() to the bar or to the menu above it, or the user cannot reach
// it.
QMenu* makeMenu(QWidget* parent, const char* name)
{
    QMenu* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}
} // namespace

// To be called once for a window: a second call would build a second set of objects and point the
// members at it, while the first set stayed alive as children of the window. After it returns,
// every action and menu has its text, and pen, standard view and default language are the checked
// choices.
void Ui_MainWindow::setupUi(QMainWindow* MainWindow)
{
    // A name given by the caller beforehand is kept, so lookups and style sheets that use it go on
    // working.
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    // Only a starting size; whoever shows the window may still give it another geometry.
    MainWindow->resize(800, 617);
    MainWindow->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Lets docked panels be split in both directions within one dock area instead of standing in a
    // single row or column.
    MainWindow->setDockNestingEnabled(true);
    MainWindow->setAutoFillBackground(false);

    // The groups and the menus both dereference the action pointers, so the actions must exist
    // before either step.
    createActions(MainWindow);
    createActionGroups(MainWindow);

    centralwidget = new QWidget(MainWindow);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    // The window takes ownership of the central widget and would delete it if another one were set
    // later, leaving this member dangling.
    MainWindow->setCentralWidget(centralwidget);

    createMenus(MainWindow);

    statusbar = new QStatusBar(MainWindow);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    MainWindow->setStatusBar(statusbar);

    // Last because it writes to every action and every menu; called any earlier, it would follow
    // menu pointers that are not set yet.
    retranslateUi(MainWindow);
}

// Creates the actions without placing them: their position in a menu is decided in createMenus(),
// and which of them exclude each other in createActionGroups(). A new action therefore needs an
// entry here, a text in retranslateUi(), and a place in a menu or tool bar. If it is a tool, it
// must also join the tool group, or it could stay checked beside another tool.
void Ui_MainWindow::createActions(QMainWindow* window)
{
    // The ":/" prefix names a resource compiled into the program. A path that matches no resource
    // gives no error, only an action without a visible picture, so a misspelt one is easily
    // overlooked.
    actionNewProject = makeAction(window, "actionNewProject", ":/main_window/new.png");
    actionOpen = makeAction(window, "actionOpen", ":/main_window/open.png");
    actionSave = makeAction(window, "actionSave", ":/main_window/save.png");
    actionSaveAs = makeAction(window, "actionSaveAs");
    actionCloseFile = makeAction(window, "actionCloseFile", ":/main_window/close.png");
    actionExportToPdf = makeAction(window, "actionExportToPdf", ":/main_window/topdf.png");
    actionPrintPreview = makeAction(window, "actionPrintPreview");
    actionPrint = makeAction(window, "actionPrint", ":/main_window/printer.png");
    // The e-mail entry has no picture of its own; it shows its text alone.
    actionSendEmail = makeAction(window, "actionSendEmail");
    actionExit = makeAction(window, "actionExit");

    // The editing actions start enabled, as QAction does by default; nothing here ties them to
    // whether there is something to undo, copy or paste.
    actionUndo = makeAction(window, "actionUndo", ":/main_window/undo.png");
    actionRedo = makeAction(window, "actionRedo", ":/main_window/redo.png");
    actionCut = makeAction(window, "actionCut", ":/main_window/cut.png");
    actionCopy = makeAction(window, "actionCopy", ":/main_window/copy.png");
    actionPaste = makeAction(window, "actionPaste", ":/main_window/paste.png");
    actionRemove = makeAction(window, "actionRemove", ":/main_window/delete.png");
    actionSearch = makeAction(window, "actionSearch", ":/main_window/find.png");
    actionRemoveAllAnnotations = makeAction(window, "actionRemoveAllAnnotations");

    // From here to the yellow marker every action is checkable, because each one is a tool that
    // can be the current one. All of them go into toolActionGroup, together with the snapshot
    // action created further down.
    actionToolPen = makeCheckableAction(window, "actionToolPen", ":/config_icons/pen.png");
    // The pen is the tool checked at the start. The group picks this up when the action is added,
    // so no other member of the tool group may be checked here as well.
    actionToolPen->setChecked(true);
    actionToolMarker = makeCheckableAction(window, "actionToolMarker", ":/config_icons/marker.png");
    actionTextBox = makeCheckableAction(window, "actionTextBox", ":/tool_icons/textbox2.png");
    actionToolEraser = makeCheckableAction(window, "actionToolEraser", ":/tool_icons/eraser.png");
    actionToolTextMode = makeCheckableAction(window, "actionToolTextMode", ":/tool_icons/text_mode.png");
    actionTransformationMode = makeCheckableAction(window, "actionTransformationMode", ":/tool_icons/move.png");

    // The eight line styles are tools in their own right and not options of one line tool:
    // choosing the arrow unchecks the simple line, and equally the pen or the eraser.
    actionSimpleLine = makeCheckableAction(window, "actionSimpleLine", ":/tool_icons/line4.png");
    actionEmptyCirclesLine = makeCheckableAction(window, "actionEmptyCirclesLine", ":/tool_icons/line1.png");
    actionFilledCirclesLine = makeCheckableAction(window, "actionFilledCirclesLine", ":/tool_icons/line3.png");
    actionFilledEmptyCirclesLine = makeCheckableAction(window, "actionFilledEmptyCirclesLine", ":/tool_icons/line2.png");
    actionArrow = makeCheckableAction(window, "actionArrow", ":/tool_icons/arrow1.png");
    actionTwoArrows = makeCheckableAction(window, "actionTwoArrows", ":/tool_icons/arrow4.png");
    actionEmptyCircleArrow = makeCheckableAction(window, "actionEmptyCircleArrow", ":/tool_icons/arrow2.png");
    actionFilledCircleArrow = makeCheckableAction(window, "actionFilledCircleArrow", ":/tool_icons/arrow3.png");

    actionToolRectangle = makeCheckableAction(window, "actionToolRectangle", ":/tool_icons/rectangle.png");
    actionToolRoundedRectangle = makeCheckableAction(window, "actionToolRoundedRectangle", ":/tool_icons/round_rect.png");
    actionToolEllipse = makeCheckableAction(window, "actionToolEllipse", ":/tool_icons/ellipse.png");
    actionCurlyBracket = makeCheckableAction(window, "actionCurlyBracket", ":/tool_icons/curly_bracket.png");
    actionRectBracket = makeCheckableAction(window, "actionRectBracket", ":/tool_icons/rect_bracket.png");

    // Ready-made pens and markers are members of the same group as the general pen and marker.
    // While the thin red pen is checked, actionToolPen is therefore unchecked, so code asking
    // whether a pen is active cannot look at actionToolPen alone.
    actionThinBlackPen = makeCheckableAction(window, "actionThinBlackPen", ":/tool_icons/black_pen.png");
    actionThinRedPen = makeCheckableAction(window, "actionThinRedPen", ":/tool_icons/red_pen.png");
    actionThinGreenPen = makeCheckableAction(window, "actionThinGreenPen", ":/tool_icons/green_pen.png");
    actionThinBluePen = makeCheckableAction(window, "actionThinBluePen", ":/tool_icons/blue_pen.png");
    actionMediumBlackPen = makeCheckableAction(window, "actionMediumBlackPen", ":/tool_icons/medium_black_pen.png");
    actionMediumRedPen = makeCheckableAction(window, "actionMediumRedPen", ":/tool_icons/medium_red_pen.png");
    actionMediumGreenPen = makeCheckableAction(window, "actionMediumGreenPen", ":/tool_icons/medium_green_pen.png");
    actionMediumBluePen = makeCheckableAction(window, "actionMediumBluePen", ":/tool_icons/medium_blue_pen.png");
    actionRedMarker = makeCheckableAction(window, "actionRedMarker", ":/tool_icons/red_marker.png");
    actionGreenMarker = makeCheckableAction(window, "actionGreenMarker", ":/tool_icons/green_marker.png");
    actionBlueMarker = makeCheckableAction(window, "actionBlueMarker", ":/tool_icons/blue_marker.png");
    actionYellowMarker = makeCheckableAction(window, "actionYellowMarker", ":/tool_icons/yellow_marker.png");

    // The settings entries are plain commands and hold no state. Several share a picture with the
    // tool they belong to, such as the pen, the simple line and the rounded rectangle, so changing
    // one of those image files alters both places.
    actionPenSettings = makeAction(window, "actionPenSettings", ":/config_icons/pen.png");
    actionMarkerSettings = makeAction(window, "actionMarkerSettings", ":/config_icons/marker.png");
    actionTextBoxSettings = makeAction(window, "actionTextBoxSettings", ":/config_icons/textbox.png");
    actionLineAndBracketSettings = makeAction(window, "actionLineAndBracketSettings", ":/tool_icons/line4.png");
    actionShapeSettings = makeAction(window, "actionShapeSettings", ":/tool_icons/round_rect.png");
    actionScreenshotSettings = makeAction(window, "actionScreenshotSettings", ":/tool_icons/screenshot.png");
    actionPageViewSettings = makeAction(window, "actionPageViewSettings");
    actionSyntaxSettings = makeAction(window, "actionSyntaxSettings");
    actionPrintSettings = makeAction(window, "actionPrintSettings", ":/config_icons/printer.png");
    actionEmailSettings = makeAction(window, "actionEmailSettings", ":/config_icons/mail.png");
    actionMainSettings = makeAction(window, "actionMainSettings", ":/config_icons/other.png");
    actionDefaultLanguage = makeCheckableAction(window, "actionDefaultLanguage");
    // Stands for the state before any stored choice is applied; like the pen, it has to be the one
    // checked member of its group.
    actionDefaultLanguage->setChecked(true);
    actionEnglish = makeCheckableAction(window, "actionEnglish");
    actionPolski = makeCheckableAction(window, "actionPolski");
    actionFrancais = makeCheckableAction(window, "actionFrancais");

    actionZoomIn = makeAction(window, "actionZoomIn", ":/main_window/zoom_in.png");
    actionZoomOut = makeAction(window, "actionZoomOut", ":/main_window/zoom_out.png");
    // Full screen is checkable but belongs to no group, so it switches on and off by itself,
    // whatever view is chosen below. Hiding the annotations works the same way.
    actionFullScreen = makeCheckableAction(window, "actionFullScreen", ":/main_window/fullscreen.png");
    actionFullView = makeCheckableAction(window, "actionFullView");
    // The start value of the three views that viewActionGroup makes exclusive.
    actionFullView->setChecked(true);
    actionCompactView = makeCheckableAction(window, "actionCompactView");
    actionMinimalView = makeCheckableAction(window, "actionMinimalView");
    actionHideAnnotations = makeCheckableAction(window, "actionHideAnnotations");
    actionCustomizeToolBars = makeAction(window, "actionCustomizeToolBars");

    // Checkable because it is a tool: it sits in the tool group although its menu entry is under
    // the extras and not among the other tools.
    actionTakeScreenShot = makeCheckableAction(window, "actionTakeScreenShot", ":/tool_icons/screenshot.png");
    actionUserGuide = makeAction(window, "actionUserGuide", ":/main_window/book.png");
    actionGotoHomePage = makeAction(window, "actionGotoHomePage", ":/main_window/website.png");
    actionAbout = makeAction(window, "actionAbout");

    // createMenus() gives neither of these two a place in a menu; they still receive their texts
    // in retranslateUi(). The first keeps a checked state of its own, outside the groups.
    actionShowActiveElementsList = makeCheckableAction(window, "actionShowActiveElementsList");
    actionShowStatistics = makeAction(window, "actionShowStatistics");
}

// Must run after createActions(), whose checked defaults the groups adopt. Grouping changes
// neither the owner of an action nor its place in a menu; it only links the checked states, so
// members may be spread over several menus, as the tools are.
void Ui_MainWindow::createActionGroups(QMainWindow* window)
{
    // One tool (or mode) at a time: choosing one unchecks the one before.
    toolActionGroup = new QActionGroup(window);
    toolActionGroup->setObjectName(QStringLiteral("toolActionGroup"));
    // In an exclusive group the user cannot uncheck the current member by clicking it again; it
    // gives way only when another member is chosen. With the pen checked from the start, there is
    // thus a current tool from the beginning.
    toolActionGroup->setExclusive(true);
    // The tools of every menu meet in this one list. An action left out would still look like a
    // tool in its menu, but choosing it would leave the previous tool checked.
    for (QAction* action : { actionToolTextMode, actionTransformationMode, actionToolPen, actionToolMarker,
                             actionTextBox, actionToolEraser, actionToolRectangle, actionToolRoundedRectangle,
                             actionToolEllipse, actionCurlyBracket, actionRectBracket, actionSimpleLine,
                             actionEmptyCirclesLine, actionFilledCirclesLine, actionFilledEmptyCirclesLine,
                             actionArrow, actionTwoArrows, actionEmptyCircleArrow, actionFilledCircleArrow,
                             actionThinBlackPen, actionThinRedPen, actionThinGreenPen, actionThinBluePen,
                             actionMediumBlackPen, actionMediumRedPen, actionMediumGreenPen, actionMediumBluePen,
                             actionRedMarker, actionGreenMarker, actionBlueMarker, actionYellowMarker,
                             actionTakeScreenShot })
        toolActionGroup->addAction(action);

    viewActionGroup = new QActionGroup(window);
    viewActionGroup->setObjectName(QStringLiteral("viewActionGroup"));
    // Separate from the tool group, so changing the view leaves the current tool alone.
    viewActionGroup->setExclusive(true);
    for (QAction* action : { actionFullView, actionCompactView, actionMinimalView })
        viewActionGroup->addAction(action);

    // Each language action carries the code that the language switch loads.
    languageActionGroup = new QActionGroup(window);
    languageActionGroup->setObjectName(QStringLiteral("languageActionGroup"));
    languageActionGroup->setExclusive(true);
    // The code travels with the action, so a handler can read data() from whichever action was
    // triggered and needs no comparison of pointers or of visible texts, which change with the
    // language. "default" is not a language code and needs its own treatment there.
    actionDefaultLanguage->setData(QStringLiteral("default"));
    actionEnglish->setData(QStringLiteral("en"));
    actionPolski->setData(QStringLiteral("pl"));
    actionFrancais->setData(QStringLiteral("fr"));
    for (QAction* action : { actionDefaultLanguage, actionEnglish, actionPolski, actionFrancais })
        languageActionGroup->addAction(action);
}

// Menus are created from the bar downwards, because each needs its parent to exist, and are then
// filled. The order of the addAction() calls is the order on screen, so moving a line moves the
// entry. The actions must have been created already, but they need no texts yet.
void Ui_MainWindow::createMenus(QMainWindow* window)
{
    mainMenuBar = new QMenuBar(window);
    mainMenuBar->setObjectName(QStringLiteral("mainMenuBar"));
    // A nominal size for the bar; the main window's layout gives it its real width and height.
    mainMenuBar->setGeometry(QRect(0, 0, 800, 21));

    menuFile = makeMenu(mainMenuBar, "menuFile");
    // A child of the File menu in ownership as well as on screen; it is still empty when this
    // method ends.
    recentFilesMenu = makeMenu(menuFile, "recentFilesMenu");
    menuEdit = makeMenu(mainMenuBar, "menuEdit");
    menuTool = makeMenu(mainMenuBar, "menuTool");
    menuLines = makeMenu(menuTool, "menuLines");
    menuShape = makeMenu(menuTool, "menuShape");
    menuBrackets = makeMenu(menuTool, "menuBrackets");
    menuPredefinedPens = makeMenu(menuTool, "menuPredefinedPens");
    menuPredefinedMarkers = makeMenu(menuTool, "menuPredefinedMarkers");
    menuSettings = makeMenu(mainMenuBar, "menuSettings");
    menuToolsSettings = makeMenu(menuSettings, "menuToolsSettings");
    // The tools' settings sub-menu has no picture of its own; it shows its title alone.
    menuChangeLanguage = makeMenu(menuSettings, "menuChangeLanguage");
    menuView = makeMenu(mainMenuBar, "menuView");
    menuShowToolBars = makeMenu(menuView, "menuShowToolBars");
    menuBonus = makeMenu(mainMenuBar, "menuBonus");
    menuHelp = makeMenu(mainMenuBar, "menuHelp");
    // The window takes the bar over, and with it the menus that are its children.
    window->setMenuBar(mainMenuBar);

    // Left to right order of the menu bar. Only the seven top-level menus belong here; the others
    // are reached through the menu that contains them.
    for (QMenu* menu : { menuFile, menuEdit, menuTool, menuSettings, menuView, menuBonus, menuHelp })
        mainMenuBar->addAction(menu->menuAction());

    // The recent-file actions are added to their sub-menu by the window.
    menuFile->addAction(actionNewProject);
    menuFile->addAction(actionOpen);
    // A sub-menu is entered through its menuAction(), which takes a position among the ordinary
    // entries: here the third, directly after Open.
    menuFile->addAction(recentFilesMenu->menuAction());
    menuFile->addSeparator();
    menuFile->addAction(actionSave);
    menuFile->addAction(actionSaveAs);
    menuFile->addAction(actionCloseFile);
    menuFile->addSeparator();
    menuFile->addAction(actionExportToPdf);
    menuFile->addSeparator();
    menuFile->addAction(actionPrintPreview);
    menuFile->addAction(actionPrint);
    menuFile->addAction(actionSendEmail);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);

    menuEdit->addAction(actionUndo);
    menuEdit->addAction(actionRedo);
    menuEdit->addSeparator();
    menuEdit->addAction(actionCut);
    menuEdit->addAction(actionCopy);
    menuEdit->addAction(actionPaste);
    menuEdit->addAction(actionRemove);
    menuEdit->addSeparator();
    menuEdit->addAction(actionSearch);
    menuEdit->addSeparator();
    menuEdit->addAction(actionRemoveAllAnnotations);

    menuTool->addAction(actionToolPen);
    menuTool->addAction(actionToolMarker);
    menuTool->addAction(actionTextBox);
    // The three sub-menus hold further tools of the same exclusive group, so a choice inside one
    // of them also clears the check mark of an entry at this level.
    menuTool->addAction(menuLines->menuAction());
    menuTool->addAction(menuShape->menuAction());
    menuTool->addAction(menuBrackets->menuAction());
    menuTool->addSeparator();
    menuTool->addAction(actionToolEraser);
    menuTool->addSeparator();
    menuTool->addAction(menuPredefinedPens->menuAction());
    menuTool->addAction(menuPredefinedMarkers->menuAction());
    menuTool->addSeparator();
    // Text mode and transformation mode stand apart from the drawing tools but share their group,
    // so entering a mode leaves the current tool.
    menuTool->addAction(actionToolTextMode);
    menuTool->addAction(actionTransformationMode);

    // Line entries in the order of their end styles.
    menuLines->addAction(actionSimpleLine);
    menuLines->addAction(actionEmptyCirclesLine);
    menuLines->addAction(actionFilledCirclesLine);
    menuLines->addAction(actionFilledEmptyCirclesLine);
    menuLines->addSeparator();
    menuLines->addAction(actionArrow);
    menuLines->addAction(actionTwoArrows);
    menuLines->addAction(actionEmptyCircleArrow);
    menuLines->addAction(actionFilledCircleArrow);

    menuShape->addAction(actionToolRectangle);
    menuShape->addAction(actionToolRoundedRectangle);
    menuShape->addAction(actionToolEllipse);

    menuBrackets->addAction(actionCurlyBracket);
    menuBrackets->addAction(actionRectBracket);

    menuPredefinedPens->addAction(actionThinBlackPen);
    menuPredefinedPens->addAction(actionThinRedPen);
    menuPredefinedPens->addAction(actionThinGreenPen);
    menuPredefinedPens->addAction(actionThinBluePen);
    // This line is what tells the two halves apart in the menu: the thin and the medium pens carry
    // the same four colour names as texts.
    menuPredefinedPens->addSeparator();
    menuPredefinedPens->addAction(actionMediumBlackPen);
    menuPredefinedPens->addAction(actionMediumRedPen);
    menuPredefinedPens->addAction(actionMediumGreenPen);
    menuPredefinedPens->addAction(actionMediumBluePen);

    menuPredefinedMarkers->addAction(actionRedMarker);
    menuPredefinedMarkers->addAction(actionGreenMarker);
    menuPredefinedMarkers->addAction(actionBlueMarker);
    menuPredefinedMarkers->addAction(actionYellowMarker);

    // The tools' settings have a sub-menu of their own, while the page view, syntax, printing and
    // e-mail entries open directly from this level.
    menuSettings->addAction(menuToolsSettings->menuAction());
    menuSettings->addAction(actionPageViewSettings);
    menuSettings->addAction(actionSyntaxSettings);
    menuSettings->addAction(actionPrintSettings);
    menuSettings->addAction(actionEmailSettings);
    menuSettings->addSeparator();
    menuSettings->addAction(actionMainSettings);
    menuSettings->addSeparator();
    menuSettings->addAction(menuChangeLanguage->menuAction());

    menuToolsSettings->addAction(actionPenSettings);
    menuToolsSettings->addAction(actionMarkerSettings);
    menuToolsSettings->addAction(actionTextBoxSettings);
    menuToolsSettings->addAction(actionLineAndBracketSettings);
    menuToolsSettings->addAction(actionShapeSettings);
    menuToolsSettings->addSeparator();
    menuToolsSettings->addAction(actionScreenshotSettings);

    menuChangeLanguage->addAction(actionDefaultLanguage);
    // Sets the system default apart from the named languages, though all four exclude each other.
    menuChangeLanguage->addSeparator();
    menuChangeLanguage->addAction(actionEnglish);
    menuChangeLanguage->addAction(actionPolski);
    menuChangeLanguage->addAction(actionFrancais);

    menuView->addAction(actionZoomIn);
    menuView->addAction(actionZoomOut);
    menuView->addAction(actionFullScreen);
    menuView->addSeparator();
    // The three exclusive views are framed by separators, which shows that they form one choice;
    // the full screen entry above and the annotations entry below toggle independently.
    menuView->addAction(actionFullView);
    menuView->addAction(actionCompactView);
    menuView->addAction(actionMinimalView);
    menuView->addSeparator();
    menuView->addAction(actionHideAnnotations);
    menuView->addSeparator();
    menuView->addAction(menuShowToolBars->menuAction());

    // The only entry this method puts in the tool bar menu.
    menuShowToolBars->addAction(actionCustomizeToolBars);

    menuBonus->addAction(actionTakeScreenShot);

    menuHelp->addAction(actionUserGuide);
    menuHelp->addAction(actionGotoHomePage);
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout);
}

// Only sets texts and creates nothing, so it can be called again after another translator has been
// installed; translate() then looks each text up anew. A text that other code has given one of
// these actions or menus is overwritten by such a call. It needs all actions and menus to exist.
void Ui_MainWindow::retranslateUi(QMainWindow* MainWindow)
{
    (void)MainWindow;  // the window title is the window's own (it names the current document)

    // The context "MainWindow" and the English text together are the key into the translation
    // files. Changing either one loses the existing translation, and the English text is then
    // shown until the files follow.
    actionNewProject->setText(QCoreApplication::translate("MainWindow", "New Text File"));
    actionOpen->setText(QCoreApplication::translate("MainWindow", "Open..."));
    actionSave->setText(QCoreApplication::translate("MainWindow", "Save..."));
    actionSaveAs->setText(QCoreApplication::translate("MainWindow", "Save As..."));
    actionCloseFile->setText(QCoreApplication::translate("MainWindow", "Close"));
    actionExportToPdf->setText(QCoreApplication::translate("MainWindow", "Export to PDF..."));
    actionPrintPreview->setText(QCoreApplication::translate("MainWindow", "Print Preview..."));
    actionPrint->setText(QCoreApplication::translate("MainWindow", "Print..."));
    actionSendEmail->setText(QCoreApplication::translate("MainWindow", "Send E-mail..."));
    actionExit->setText(QCoreApplication::translate("MainWindow", "Exit"));

    actionUndo->setText(QCoreApplication::translate("MainWindow", "Undo"));
    actionRedo->setText(QCoreApplication::translate("MainWindow", "Redo"));
    actionCut->setText(QCoreApplication::translate("MainWindow", "Cut"));
    actionCopy->setText(QCoreApplication::translate("MainWindow", "Copy"));
    actionPaste->setText(QCoreApplication::translate("MainWindow", "Paste"));
    actionRemove->setText(QCoreApplication::translate("MainWindow", "Delete"));
    actionSearch->setText(QCoreApplication::translate("MainWindow", "Find..."));
    actionRemoveAllAnnotations->setText(QCoreApplication::translate("MainWindow", "Delete All Annotations..."));

    actionToolPen->setText(QCoreApplication::translate("MainWindow", "Pen"));
    actionToolMarker->setText(QCoreApplication::translate("MainWindow", "Marker"));
    actionTextBox->setText(QCoreApplication::translate("MainWindow", "Text Box"));
    actionToolEraser->setText(QCoreApplication::translate("MainWindow", "Eraser"));
    actionToolTextMode->setText(QCoreApplication::translate("MainWindow", "Text Mode"));
    actionTransformationMode->setText(QCoreApplication::translate("MainWindow", "Transformation Mode"));

    // The blank at the end is part of the lookup key, so a translation filed under "Simple"
    // without it would not be found.
    actionSimpleLine->setText(QCoreApplication::translate("MainWindow", "Simple "));
    // Without a tool tip of its own an action shows one derived from its text. That would be
    // "Simple" here, which says little on a tool button, away from the Line menu.
    actionSimpleLine->setToolTip(QCoreApplication::translate("MainWindow", "Simple Line"));
    actionEmptyCirclesLine->setText(QCoreApplication::translate("MainWindow", "Empty Circles"));
    actionFilledCirclesLine->setText(QCoreApplication::translate("MainWindow", "Filled Circles"));
    actionFilledEmptyCirclesLine->setText(QCoreApplication::translate("MainWindow", "Empty / Filled Circle"));
    // From here on the line actions have no tool tip of their own, so the tip follows the
    // translated text by itself.
    actionArrow->setText(QCoreApplication::translate("MainWindow", "Arrow"));
    actionTwoArrows->setText(QCoreApplication::translate("MainWindow", "Double Arrow"));
    actionEmptyCircleArrow->setText(QCoreApplication::translate("MainWindow", "Empty Circle / Arrow"));
    actionFilledCircleArrow->setText(QCoreApplication::translate("MainWindow", "Filled Circle / Arrow"));

    actionToolRectangle->setText(QCoreApplication::translate("MainWindow", "Rectangle"));
    actionToolRoundedRectangle->setText(QCoreApplication::translate("MainWindow", "Rounded Rectangle"));
    actionToolEllipse->setText(QCoreApplication::translate("MainWindow", "Ellipse"));
    actionCurlyBracket->setText(QCoreApplication::translate("MainWindow", "Curly"));
    actionRectBracket->setText(QCoreApplication::translate("MainWindow", "Square"));

    // The colour alone is enough beneath the title of the pens' menu. Once a tool tip is set
    // explicitly it no longer follows the text, so both have to be translated on each call, or the
    // tip would stay in the old language.
    actionThinBlackPen->setText(QCoreApplication::translate("MainWindow", "Black"));
    actionThinBlackPen->setToolTip(QCoreApplication::translate("MainWindow", "Black"));
    actionThinRedPen->setText(QCoreApplication::translate("MainWindow", "Red"));
    actionThinRedPen->setToolTip(QCoreApplication::translate("MainWindow", "Red"));
    actionThinGreenPen->setText(QCoreApplication::translate("MainWindow", "Green"));
    actionThinGreenPen->setToolTip(QCoreApplication::translate("MainWindow", "Green"));
    actionThinBluePen->setText(QCoreApplication::translate("MainWindow", "Blue"));
    actionThinBluePen->setToolTip(QCoreApplication::translate("MainWindow", "Blue"));
    // The same key as for the thin black pen, so both always get the same translation. A text that
    // names the thickness would need a key of its own.
    actionMediumBlackPen->setText(QCoreApplication::translate("MainWindow", "Black"));
    actionMediumBlackPen->setToolTip(QCoreApplication::translate("MainWindow", "Black"));
    actionMediumRedPen->setText(QCoreApplication::translate("MainWindow", "Red"));
    actionMediumRedPen->setToolTip(QCoreApplication::translate("MainWindow", "Red"));
    actionMediumGreenPen->setText(QCoreApplication::translate("MainWindow", "Green"));
    actionMediumGreenPen->setToolTip(QCoreApplication::translate("MainWindow", "Green"));
    actionMediumBluePen->setText(QCoreApplication::translate("MainWindow", "Blue"));
    actionMediumBluePen->setToolTip(QCoreApplication::translate("MainWindow", "Blue"));
    actionRedMarker->setText(QCoreApplication::translate("MainWindow", "Red"));
    actionRedMarker->setToolTip(QCoreApplication::translate("MainWindow", "Red"));
    actionGreenMarker->setText(QCoreApplication::translate("MainWindow", "Green"));
    actionGreenMarker->setToolTip(QCoreApplication::translate("MainWindow", "Green"));
    actionBlueMarker->setText(QCoreApplication::translate("MainWindow", "Blue"));
    actionBlueMarker->setToolTip(QCoreApplication::translate("MainWindow", "Blue"));
    actionYellowMarker->setText(QCoreApplication::translate("MainWindow", "Yellow"));
    actionYellowMarker->setToolTip(QCoreApplication::translate("MainWindow", "Yellow"));

    // The dots make "Pen..." a different key from the tool's "Pen", so the settings entry needs
    // its own translation.
    actionPenSettings->setText(QCoreApplication::translate("MainWindow", "Pen..."));
    actionMarkerSettings->setText(QCoreApplication::translate("MainWindow", "Marker..."));
    actionTextBoxSettings->setText(QCoreApplication::translate("MainWindow", "Text Box..."));
    actionLineAndBracketSettings->setText(QCoreApplication::translate("MainWindow", "Line..."));
    actionShapeSettings->setText(QCoreApplication::translate("MainWindow", "Shape..."));
    actionScreenshotSettings->setText(QCoreApplication::translate("MainWindow", "Snapshot..."));
    actionPageViewSettings->setText(QCoreApplication::translate("MainWindow", "Page View..."));
    actionSyntaxSettings->setText(QCoreApplication::translate("MainWindow", "Syntax Highlighting..."));
    actionPrintSettings->setText(QCoreApplication::translate("MainWindow", "Printout..."));
    actionEmailSettings->setText(QCoreApplication::translate("MainWindow", "E-mail..."));
    actionMainSettings->setText(QCoreApplication::translate("MainWindow", "General..."));
    actionDefaultLanguage->setText(QCoreApplication::translate("MainWindow", "System Default"));
    // The languages are listed by their own names, so a user can find theirs while the program
    // shows another language; a translation file that changes these names would undo that.
    actionEnglish->setText(QCoreApplication::translate("MainWindow", "English"));
    actionPolski->setText(QCoreApplication::translate("MainWindow", "Polski"));
    actionFrancais->setText(QCoreApplication::translate("MainWindow", "Francais"));

    actionZoomIn->setText(QCoreApplication::translate("MainWindow", "Zoom In"));
    actionZoomOut->setText(QCoreApplication::translate("MainWindow", "Zoom Out"));
    actionFullScreen->setText(QCoreApplication::translate("MainWindow", "Full Screen Mode"));
    // The visible name differs from the member name: this is the view called full in the code, not
    // the full screen mode above.
    actionFullView->setText(QCoreApplication::translate("MainWindow", "Standard"));
    actionCompactView->setText(QCoreApplication::translate("MainWindow", "Compact"));
    actionMinimalView->setText(QCoreApplication::translate("MainWindow", "Minimal"));
    actionHideAnnotations->setText(QCoreApplication::translate("MainWindow", "Hide Annotations"));
    actionCustomizeToolBars->setText(QCoreApplication::translate("MainWindow", "Customize..."));

    actionTakeScreenShot->setText(QCoreApplication::translate("MainWindow", "Snapshot Tool"));
    // The ampersand marks the letter after it as the keyboard mnemonic and is not shown as a
    // character; a translation has to place its own.
    actionUserGuide->setText(QCoreApplication::translate("MainWindow", "&Online Support..."));
    actionGotoHomePage->setText(QCoreApplication::translate("MainWindow", "Quibbet 7 Website..."));
    actionAbout->setText(QCoreApplication::translate("MainWindow", "About..."));

    actionShowActiveElementsList->setText(QCoreApplication::translate("MainWindow", "List of Active Tags"));
    actionShowStatistics->setText(QCoreApplication::translate("MainWindow", "Show Statistics..."));

    // Setting a menu's title also changes the text of its menuAction(), so the entry in the bar or
    // in the menu above follows without further work.
    menuFile->setTitle(QCoreApplication::translate("MainWindow", "File"));
    recentFilesMenu->setTitle(QCoreApplication::translate("MainWindow", "Recent Files"));
    menuEdit->setTitle(QCoreApplication::translate("MainWindow", "Edit"));
    menuTool->setTitle(QCoreApplication::translate("MainWindow", "Tool"));
    menuLines->setTitle(QCoreApplication::translate("MainWindow", "Line"));
    menuShape->setTitle(QCoreApplication::translate("MainWindow", "Shape"));
    menuBrackets->setTitle(QCoreApplication::translate("MainWindow", "Bracket"));
    menuPredefinedPens->setTitle(QCoreApplication::translate("MainWindow", "Predefined Pens"));
    menuPredefinedMarkers->setTitle(QCoreApplication::translate("MainWindow", "Predefined Markers"));
    menuSettings->setTitle(QCoreApplication::translate("MainWindow", "Settings"));
    // Shown inside the Settings menu; the key is "Tools", distinct from the "Tool" of the drawing
    // menu in the bar, so the two can be translated differently.
    menuToolsSettings->setTitle(QCoreApplication::translate("MainWindow", "Tools"));
    menuChangeLanguage->setTitle(QCoreApplication::translate("MainWindow", "Change Language"));
    menuView->setTitle(QCoreApplication::translate("MainWindow", "View"));
    menuShowToolBars->setTitle(QCoreApplication::translate("MainWindow", "Toolbars"));
    menuBonus->setTitle(QCoreApplication::translate("MainWindow", "Extras"));
    menuHelp->setTitle(QCoreApplication::translate("MainWindow", "Help"));
}

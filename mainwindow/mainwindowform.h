#ifndef QUIBBET_MAINWINDOWFORM_H
#define QUIBBET_MAINWINDOWFORM_H

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

// The main window's form: its actions, the menu bar with its menus and sub-menus, a plain
// central widget and the status bar. Object names equal the member names and are stable:
// the saved window state and the translations refer to them. Texts are translated in the
// context "MainWindow".
class Ui_MainWindow
{
public:
    // File menu.
    QAction* actionNewProject = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionCloseFile = nullptr;
    QAction* actionExportToPdf = nullptr;
    QAction* actionPrintPreview = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionSendEmail = nullptr;
    QAction* actionExit = nullptr;

    // Edit menu.
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionRemove = nullptr;
    QAction* actionSearch = nullptr;
    QAction* actionRemoveAllAnnotations = nullptr;

    // Tool menu and its sub-menus (every one checkable).
    QAction* actionToolPen = nullptr;
    QAction* actionToolMarker = nullptr;
    QAction* actionTextBox = nullptr;
    QAction* actionToolEraser = nullptr;
    QAction* actionToolTextMode = nullptr;
    QAction* actionTransformationMode = nullptr;
    QAction* actionSimpleLine = nullptr;
    QAction* actionEmptyCirclesLine = nullptr;
    QAction* actionFilledCirclesLine = nullptr;
    QAction* actionFilledEmptyCirclesLine = nullptr;
    QAction* actionArrow = nullptr;
    QAction* actionTwoArrows = nullptr;
    QAction* actionEmptyCircleArrow = nullptr;
    QAction* actionFilledCircleArrow = nullptr;
    QAction* actionToolRectangle = nullptr;
    QAction* actionToolRoundedRectangle = nullptr;
    QAction* actionToolEllipse = nullptr;
    QAction* actionCurlyBracket = nullptr;
    QAction* actionRectBracket = nullptr;
    QAction* actionThinBlackPen = nullptr;
    QAction* actionThinRedPen = nullptr;
    QAction* actionThinGreenPen = nullptr;
    QAction* actionThinBluePen = nullptr;
    QAction* actionMediumBlackPen = nullptr;
    QAction* actionMediumRedPen = nullptr;
    QAction* actionMediumGreenPen = nullptr;
    QAction* actionMediumBluePen = nullptr;
    QAction* actionRedMarker = nullptr;
    QAction* actionGreenMarker = nullptr;
    QAction* actionBlueMarker = nullptr;
    QAction* actionYellowMarker = nullptr;

    // Settings menu and its sub-menus.
    QAction* actionPenSettings = nullptr;
    QAction* actionMarkerSettings = nullptr;
    QAction* actionTextBoxSettings = nullptr;
    QAction* actionLineAndBracketSettings = nullptr;
    QAction* actionShapeSettings = nullptr;
    QAction* actionScreenshotSettings = nullptr;
    QAction* actionPageViewSettings = nullptr;
    QAction* actionSyntaxSettings = nullptr;
    QAction* actionPrintSettings = nullptr;
    QAction* actionEmailSettings = nullptr;
    QAction* actionMainSettings = nullptr;
    QAction* actionDefaultLanguage = nullptr;
    QAction* actionEnglish = nullptr;
    QAction* actionPolski = nullptr;
    QAction* actionFrancais = nullptr;

    // View menu and its Toolbars sub-menu.
    QAction* actionZoomIn = nullptr;
    QAction* actionZoomOut = nullptr;
    QAction* actionFullScreen = nullptr;
    QAction* actionFullView = nullptr;
    QAction* actionCompactView = nullptr;
    QAction* actionMinimalView = nullptr;
    QAction* actionHideAnnotations = nullptr;
    QAction* actionCustomizeToolBars = nullptr;

    // Extras and Help menus.
    QAction* actionTakeScreenShot = nullptr;
    QAction* actionUserGuide = nullptr;
    QAction* actionGotoHomePage = nullptr;
    QAction* actionAbout = nullptr;

    // In no menu: the window offers them where it chooses.
    QAction* actionShowActiveElementsList = nullptr;
    QAction* actionShowStatistics = nullptr;

    // Exclusive groups: the 30 tool actions with the two mode actions, the three view modes,
    // the four languages.
    QActionGroup* toolActionGroup = nullptr;
    QActionGroup* viewActionGroup = nullptr;
    QActionGroup* languageActionGroup = nullptr;

    QWidget* centralwidget = nullptr;
    QMenuBar* mainMenuBar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* recentFilesMenu = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuTool = nullptr;
    QMenu* menuLines = nullptr;
    QMenu* menuShape = nullptr;
    QMenu* menuBrackets = nullptr;
    QMenu* menuPredefinedPens = nullptr;
    QMenu* menuPredefinedMarkers = nullptr;
    QMenu* menuSettings = nullptr;
    QMenu* menuToolsSettings = nullptr;
    QMenu* menuChangeLanguage = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuShowToolBars = nullptr;
    QMenu* menuBonus = nullptr;
    QMenu* menuHelp = nullptr;
    QStatusBar* statusbar = nullptr;

    // Builds every object above on the window and ends with retranslateUi().
    void setupUi(QMainWindow* MainWindow);
    // Sets the texts of every form object, translated with the context "MainWindow".
    void retranslateUi(QMainWindow* MainWindow);

private:
    void createActions(QMainWindow* window);
    void createActionGroups(QMainWindow* window);
    void createMenus(QMainWindow* window);
};

namespace Ui {
class MainWindow : public Ui_MainWindow
{
};
} // namespace Ui

#endif

#include "mainwindowform.h"

QAction* Ui_MainWindow::makeAction(QMainWindow* window, const char* name, bool checkable)
{
    QAction* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

void Ui_MainWindow::setupUi(QMainWindow* MainWindow)
{
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->resize(1024, 768);

    actionExit = makeAction(MainWindow, "actionExit");
    actionUndo = makeAction(MainWindow, "actionUndo");
    actionRedo = makeAction(MainWindow, "actionRedo");
    actionCut = makeAction(MainWindow, "actionCut");
    actionCopy = makeAction(MainWindow, "actionCopy");
    actionPaste = makeAction(MainWindow, "actionPaste");
    actionFullScreen = makeAction(MainWindow, "actionFullScreen", true);
    actionToolTextMode = makeAction(MainWindow, "actionToolTextMode", true);
    actionToolPen = makeAction(MainWindow, "actionToolPen", true);
    actionThinBluePen = makeAction(MainWindow, "actionThinBluePen", true);
    actionRedMarker = makeAction(MainWindow, "actionRedMarker", true);

    menubar = new QMenuBar(MainWindow);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuFile = new QMenu(menubar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuEdit = new QMenu(menubar);
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuTool = new QMenu(menubar);
    menuTool->setObjectName(QStringLiteral("menuTool"));
    menuView = new QMenu(menubar);
    menuView->setObjectName(QStringLiteral("menuView"));
    menuHelp = new QMenu(menubar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    MainWindow->setMenuBar(menubar);

    statusbar = new QStatusBar(MainWindow);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    MainWindow->setStatusBar(statusbar);

    menubar->addAction(menuFile->menuAction());
    menubar->addAction(menuEdit->menuAction());
    menubar->addAction(menuTool->menuAction());
    menubar->addAction(menuView->menuAction());
    menubar->addAction(menuHelp->menuAction());
    menuFile->addAction(actionExit);
    menuEdit->addAction(actionUndo);
    menuEdit->addAction(actionRedo);
    menuEdit->addSeparator();
    menuEdit->addAction(actionCut);
    menuEdit->addAction(actionCopy);
    menuEdit->addAction(actionPaste);
    menuTool->addAction(actionToolTextMode);
    menuTool->addAction(actionToolPen);
    menuTool->addAction(actionThinBluePen);
    menuTool->addAction(actionRedMarker);
    menuView->addAction(actionFullScreen);

    retranslateUi(MainWindow);
}

void Ui_MainWindow::retranslateUi(QMainWindow* MainWindow)
{
    MainWindow->setWindowTitle(QApplication::translate("MainWindow", "Quibbet 7"));
    actionExit->setText(QApplication::translate("MainWindow", "E&xit"));
    actionUndo->setText(QApplication::translate("MainWindow", "&Undo"));
    actionRedo->setText(QApplication::translate("MainWindow", "&Redo"));
    actionCut->setText(QApplication::translate("MainWindow", "Cu&t"));
    actionCopy->setText(QApplication::translate("MainWindow", "&Copy"));
    actionPaste->setText(QApplication::translate("MainWindow", "&Paste"));
    actionFullScreen->setText(QApplication::translate("MainWindow", "&Full Screen"));
    actionToolTextMode->setText(QApplication::translate("MainWindow", "Text Mode"));
    actionToolPen->setText(QApplication::translate("MainWindow", "Pen"));
    actionThinBluePen->setText(QApplication::translate("MainWindow", "Thin Blue Pen"));
    actionRedMarker->setText(QApplication::translate("MainWindow", "Red Marker"));
    menuFile->setTitle(QApplication::translate("MainWindow", "&File"));
    menuEdit->setTitle(QApplication::translate("MainWindow", "&Edit"));
    menuTool->setTitle(QApplication::translate("MainWindow", "&Tool"));
    menuView->setTitle(QApplication::translate("MainWindow", "&View"));
    menuHelp->setTitle(QApplication::translate("MainWindow", "&Help"));
}

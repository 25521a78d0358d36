#ifndef QUIBBET_MAINWINDOWFORM_H
#define QUIBBET_MAINWINDOWFORM_H

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

// The main window's form: its menus and actions. Object names are stable: saved window state
// and translations refer to them.
class Ui_MainWindow
{
public:
    QAction* actionExit = nullptr;
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionFullScreen = nullptr;
    QAction* actionToolTextMode = nullptr;
    QAction* actionToolPen = nullptr;
    QAction* actionThinBluePen = nullptr;
    QAction* actionRedMarker = nullptr;

    QMenuBar* menubar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuTool = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuHelp = nullptr;
    QStatusBar* statusbar = nullptr;

    void setupUi(QMainWindow* MainWindow);
    void retranslateUi(QMainWindow* MainWindow);

private:
    static QAction* makeAction(QMainWindow* window, const char* name, bool checkable = false);
};

namespace Ui {
class MainWindow : public Ui_MainWindow
{
};
} // namespace Ui

#endif

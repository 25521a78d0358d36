// The three view modes and full-screen mode: what each shows, the page context menu, the
// floating windows, and the ways into and out of full screen.
#include "fullscreendialog.h"
#include "mainwindowtestutil.h"
#include "tavrin.h"
#include "testsupport.h"
#include "viewmodedialog.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

// One expected state of the window, filled by position in braces. The order of the fields is
// therefore the order of the columns in modeTable, and a new field has to go into the same place
// in each list, because a value left out at the end silently becomes false.
struct Shown
{
    bool menuBar;
    bool statusBar;
    bool commandBars;  // File, Edit, View, Help
    bool compactBars;  // Mode, Basic Tools, Pens and Markers
    bool drawingBars;  // Shapes, Lines, Brackets
    bool searchBar;
    bool viewModeWindow;
    bool fullscreenWindow;
    // When set, checkShown expects two more context menu entries after the base ones, a separator
    // and the Tool menu, which makes seven instead of five.
    bool toolMenuInContextMenu;
    bool toolMenuTearOff;
};

// The five entries expected in each mode, with null for the separator. contextMenuEntries uses the
// same coding, so the two lists can be compared directly, by action pointer and in order.
QList<QAction*> baseContextMenu(Tavrin* window)
{
    return { window->actionCut, window->actionCopy, window->actionPaste, nullptr, window->actionFullScreen };
}

// The context menu's entries, a separator as null.
QList<QAction*> contextMenuEntries(Tavrin* window)
{
    QList<QAction*> entries;
    for (QAction* action : window->popupMenu()->actions())
        entries.append(action->isSeparator() ? nullptr : action);
    return entries;
}

// Asks for isHidden, not for the opposite of isVisible. In Qt a child of a window that is not on
// screen is not visible even if nobody hid it, while isHidden tells of the widget's own state.
bool shown(QWidget* widget)
{
    return !widget->isHidden();
}

} // namespace

class ViewModesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsInTheStandardView();
    void modeTable_data();
    void modeTable();
    void minimalToCompactRestoresTheBaseMenu();
    void leavingFullScreen_data();
    void leavingFullScreen();
    void leavingKeepsWhatWasHiddenAndTheWindowState();
    void fullScreenFromTheMinimalView();
    void viewChosenWhileFullScreenLeavesIt();
    void maximizedWindowStaysMaximized();
    void fullScreenAtStart();
    void normalStartLeavesTheBarsAlone();

private:
    void checkShown(const Shown& expected);
    // Looks in the fixture's window. A test that makes a second window has to call toolBar with
    // that one, as normalStartLeavesTheBarsAlone does.
    QToolBar* bar(const char* name) { return toolBar(window.get(), QString::fromLatin1(name)); }

    // Declared before the window, so that it is destroyed after it even without cleanup.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
};

// Gives each test and each data row a new window in a new environment, so hidden bars, modes and
// window states do not carry over from one row to the next.
void ViewModesTest::init()
{
    env = std::make_unique<TestEnvironment>();
    window = env->makeMainWindow();
    window->newProject();  // full screen and the tools act on a document
    ensureToolBars(window.get());
    window->show();
    // The tests read window states and send clicks and keys, which need a window that is really on
    // screen; show alone does not wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// The window goes first, while the environment it was made in still exists.
void ViewModesTest::cleanup()
{
    window.reset();
    env.reset();
}

// Compares the whole window with one expected state. A failed check leaves this function but not
// the calling test, which goes on with its next line; the failure is recorded all the same.
void ViewModesTest::checkShown(const Shown& expected)
{
    QCOMPARE(shown(window->menuBar()), expected.menuBar);
    QCOMPARE(shown(window->statusBar()), expected.statusBar);
    // The bars are checked in the groups that are shown and hidden together. The name is passed as
    // the message, so a failure tells which bar of the group was wrong.
    for (const char* name : { "TvrFileToolBar", "TvrEditToolBar", "TvrViewToolBar", "TvrHelpToolBar" })
        QVERIFY2(shown(bar(name)) == expected.commandBars, name);
    for (const char* name : { "TvrModeToolBar", "TvrNormToolsToolBar", "TvrStdToolsToolBar" })
        QVERIFY2(shown(bar(name)) == expected.compactBars, name);
    for (const char* name : { "TvrShapesToolBar", "TvrLinesToolBar", "TvrBracketsToolBar" })
        QVERIFY2(shown(bar(name)) == expected.drawingBars, name);
    QCOMPARE(shown(bar("TvrSearchToolBar")), expected.searchBar);
    QCOMPARE(window->viewModeDialog()->isVisible(), expected.viewModeWindow);
    QCOMPARE(window->fullscreenDialog()->isVisible(), expected.fullscreenWindow);
    // Builds the expected menu in the order it must have: the five base entries, then a separator
    // and the Tool menu if asked for. Comparing whole lists also catches a Tool menu that was
    // added twice or left behind.
    QList<QAction*> menu = baseContextMenu(window.get());
    if (expected.toolMenuInContextMenu)
        menu << nullptr << window->menuTool->menuAction();
    QCOMPARE(contextMenuEntries(window.get()), menu);
    QCOMPARE(window->menuTool->isTearOffEnabled(), expected.toolMenuTearOff);
}

void ViewModesTest::startsInTheStandardView()
{
    QCOMPARE(window->viewMode(), int(Standard));
    QVERIFY(window->actionFullView->isChecked());
    QVERIFY(!window->isFullScreenMode());
    QVERIFY(!window->actionFullScreen->isChecked());
    QVERIFY(!window->viewModeDialog()->isVisible());
    QVERIFY(!window->fullscreenDialog()->isVisible());
    // Here the menu is compared by its texts, with a dash for a separator; the other tests compare
    // the action pointers and would not notice a wrong text.
    QStringList texts;
    for (QAction* action : window->popupMenu()->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(texts, QStringList({ "Cut", "Copy", "Paste", "-", "Full Screen Mode" }));
    QVERIFY(window->menuTool->isTearOffEnabled());
}

void ViewModesTest::modeTable_data()
{
    // The actions are stored by object name because this function runs once, before init has made
    // the first window. There are no action pointers to store yet, and each row gets another
    // window.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<bool>("fullScreen");

    // Each mode reached from each other one, and full screen from the standard view.
    const char* actions[] = { "actionFullView", "actionCompactView", "actionMinimalView" };
    // The index is also the expected view mode number, so the names have to stand in the order of
    // the mode values. Adding 6 skips the word "action": from 0 and to 1 give the row "FullView to
    // CompactView" with mode 1 expected. The three pairs of equal indexes are left out, which
    // leaves six rows.
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            if (from != to)
                QTest::addRow("%s to %s", actions[from] + 6, actions[to] + 6) << actions[from] << actions[to] << to << false;
        }
    }
    // Full screen is not a view mode of its own: the mode stays Standard underneath.
    QTest::newRow("full screen") << "actionFullView" << "actionFullScreen" << int(Standard) << true;
}

void ViewModesTest::modeTable()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, viewMode);
    QFETCH(bool, fullScreen);

    // Brings the window into the starting mode. For the rows from the standard view this triggers
    // the mode that is already on.
    window->findChild<QAction*>(from)->trigger();
    window->findChild<QAction*>(to)->trigger();
    QCOMPARE(window->viewMode(), viewMode);
    QCOMPARE(window->isFullScreenMode(), fullScreen);
    QVERIFY(window->findChild<QAction*>(to)->isChecked());

    //                              menu   status commnd compct drawng search vmwin  fswin  toolm  tear
    static const Shown standard = { true,  true,  true,  true,  true,  true,  false, false, false, true };
    static const Shown compact = { true,  false, false, true,  false, false, false, false, false, true };
    static const Shown minimal = { false, false, false, false, false, false, true,  false, true,  false };
    // Differs from the minimal view just in which of the two floating windows is up.
    static const Shown full = { false, false, false, false, false, false, false, true,  true,  false };
    if (fullScreen)
        checkShown(full);
    else
        checkShown(viewMode == Standard ? standard : viewMode == Compact ? compact : minimal);
    if (fullScreen)
        QVERIFY(window->windowState() & Qt::WindowFullScreen);
}

void ViewModesTest::minimalToCompactRestoresTheBaseMenu()
{
    window->actionMinimalView->trigger();
    QVERIFY(window->viewModeDialog()->isVisible());
    // Five base entries, a separator and the Tool menu.
    QCOMPARE(contextMenuEntries(window.get()).size(), 7);
    // Goes straight from one reduced mode to the other, so the two added entries have to be
    // removed without passing through the standard view.
    window->actionCompactView->trigger();
    QCOMPARE(contextMenuEntries(window.get()), baseContextMenu(window.get()));
    QVERIFY(!window->viewModeDialog()->isVisible());
    QVERIFY(window->menuTool->isTearOffEnabled());
    QVERIFY(!window->actionMinimalView->isChecked());
    QCOMPARE(window->viewMode(), int(Compact));
}

void ViewModesTest::leavingFullScreen_data()
{
    // The tag is matched by the chain of comparisons in leavingFullScreen. A tag that matches none
    // of them triggers the action, as "action" does.
    QTest::addColumn<QString>("way");
    QTest::newRow("F10") << "F10";
    QTest::newRow("full-screen window") << "button";
    QTest::newRow("toggle, as the page stack does") << "toggle";
    QTest::newRow("context menu entry") << "action";
}

void ViewModesTest::leavingFullScreen()
{
    QFETCH(QString, way);
    window->actionFullScreen->trigger();
    QVERIFY(window->isFullScreenMode());
    QVERIFY(window->actionFullScreen->isChecked());
    QVERIFY(window->fullscreenDialog()->isVisible());
    // Drops the traces written so far, so the counts below cover just the leaving and the second
    // entering. Without it the first entering would make the last count 2.
    ringBuffer.clear();

    if (way == "F10")
        QTest::keyClick(window.get(), Qt::Key_F10);
    else if (way == "button")
        QTest::mouseClick(window->fullscreenDialog()->standardViewButton(), Qt::LeftButton);
    else if (way == "toggle")
        window->toggleFullScreenMode();
    else
        window->actionFullScreen->trigger();

    // Mode flag, action, floating window and window state are checked one by one, since each way
    // out starts from a different one of them and the others have to follow.
    QVERIFY(!window->isFullScreenMode());
    QVERIFY(!window->actionFullScreen->isChecked());
    QVERIFY(!window->fullscreenDialog()->isVisible());
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    // Left once: unchecking the action does not run the leave steps a second time.
    QCOMPARE(traceCount("Leave full-screen mode"), 1);
    checkShown({ true, true, true, true, true, true, false, false, false, true });

    // And entered again through the toggle, the action follows.
    window->toggleFullScreenMode();
    QVERIFY(window->isFullScreenMode());
    QVERIFY(window->actionFullScreen->isChecked());
    QCOMPARE(traceCount("Enter full-screen mode"), 1);
}

void ViewModesTest::leavingKeepsWhatWasHiddenAndTheWindowState()
{
    window->showMaximized();
    // One bar of the command group, one of the drawing group and the search bar. Full screen hides
    // them along with the rest, so leaving has to know which were hidden before.
    bar("TvrHelpToolBar")->hide();
    bar("TvrLinesToolBar")->hide();
    bar("TvrSearchToolBar")->hide();

    window->toggleFullScreenMode();
    // Entering twice changes nothing more.
    window->fullScreenMode(true);
    // Still seven: the second entering has not appended the Tool menu again. It must not record
    // the bars as hidden either, which the checks after leaving would show.
    QCOMPARE(contextMenuEntries(window.get()).size(), 7);
    window->toggleFullScreenMode();

    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    QVERIFY(bar("TvrHelpToolBar")->isHidden());
    QVERIFY(bar("TvrLinesToolBar")->isHidden());
    QVERIFY(bar("TvrSearchToolBar")->isHidden());
    // The other eight bars come back, so leaving neither shows everything nor leaves everything
    // hidden.
    for (const char* name : { "TvrFileToolBar", "TvrEditToolBar", "TvrViewToolBar", "TvrModeToolBar",
                              "TvrNormToolsToolBar", "TvrShapesToolBar", "TvrBracketsToolBar", "TvrStdToolsToolBar" })
        QVERIFY2(shown(bar(name)), name);
    QVERIFY(shown(window->menuBar()));
    QVERIFY(shown(window->statusBar()));
}

void ViewModesTest::fullScreenFromTheMinimalView()
{
    window->actionMinimalView->trigger();
    window->actionFullScreen->trigger();
    QVERIFY(window->isFullScreenMode());
    // The view-mode window stays; the context menu offers the Tool menu once.
    checkShown({ false, false, false, false, false, false, true, true, true, false });

    window->toggleFullScreenMode();
    // The view mode was kept during full screen, so leaving returns to it and not to the standard
    // view. The Tool menu stays in the context menu, because the minimal view needs it too.
    QCOMPARE(window->viewMode(), int(Minimal));
    QVERIFY(window->actionMinimalView->isChecked());
    checkShown({ false, false, false, false, false, false, true, false, true, false });
}

void ViewModesTest::viewChosenWhileFullScreenLeavesIt()
{
    window->actionMinimalView->trigger();
    window->actionFullScreen->trigger();
    // One click has to do two things, leave full screen and change the view. The window to click
    // is there because the minimal view's window stays up in full screen.
    QTest::mouseClick(window->viewModeDialog()->standardViewButton(), Qt::LeftButton);

    QVERIFY(!window->isFullScreenMode());
    QVERIFY(!window->actionFullScreen->isChecked());
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    QCOMPARE(window->viewMode(), int(Standard));
    QVERIFY(window->actionFullView->isChecked());
    checkShown({ true, true, true, true, true, true, false, false, false, true });
}

void ViewModesTest::maximizedWindowStaysMaximized()
{
    window->showMaximized();
    // The fixture starts in the standard view, so this order passes through the other two and
    // comes back.
    for (QAction* action : { window->actionCompactView, window->actionMinimalView, window->actionFullView }) {
        action->trigger();
        // Compares the whole set of flags, so an additional state fails as well as a lost one.
        QCOMPARE(window->windowState(), Qt::WindowStates(Qt::WindowMaximized));
    }
}

void ViewModesTest::fullScreenAtStart()
{
    // Has to be stored before the window is made, as the mode is already set when construction
    // ends. The fixture's own window was made earlier and is not affected.
    QSettings().setValue("Other/FullscreenAtStart", true);
    auto started = env->makeMainWindow();
    // Marked during construction, shown full screen by the first show.
    QVERIFY(started->isFullScreenMode());
    QVERIFY(started->actionFullScreen->isChecked());
    QVERIFY(!started->isVisible());
    QVERIFY(started->menuBar()->isHidden());
    QVERIFY(started->statusBar()->isHidden());

    started->showWithSavedGeometry();
    QVERIFY(QTest::qWaitForWindowExposed(started.get()));
    QVERIFY(started->windowState() & Qt::WindowFullScreen);
    QVERIFY(started->fullscreenDialog()->isVisible());
    // The Tool menu is appended behind the base entries, so it is the last one.
    QCOMPARE(contextMenuEntries(started.get()).last(), started->menuTool->menuAction());

    // Leaving gives the saved geometry back: maximized by default.
    QTest::mouseClick(started->fullscreenDialog()->standardViewButton(), Qt::LeftButton);
    QVERIFY(!started->isFullScreenMode());
    QVERIFY(!started->actionFullScreen->isChecked());
    QVERIFY(started->windowState() & Qt::WindowMaximized);
    QVERIFY(shown(started->menuBar()));
    QVERIFY(shown(started->statusBar()));
    QVERIFY(!started->fullscreenDialog()->isVisible());
}

void ViewModesTest::normalStartLeavesTheBarsAlone()
{
    // The start-up's "not full screen" is no leaving: the window is not shown during
    // construction and bars that are hidden stay so.
    QSettings().setValue("Other/FullscreenAtStart", false);
    // Only what the second window's construction writes is to be counted below.
    ringBuffer.clear();
    auto started = env->makeMainWindow();
    QVERIFY(!started->isVisible());
    QVERIFY(!started->isFullScreenMode());
    QCOMPARE(traceCount("Leave full-screen mode"), 0);
    QToolBar* help = toolBar(started.get(), "TvrHelpToolBar");
    help->hide();
    // Leaving while not in full screen must do nothing. If it ran the leave steps, it could show
    // the bar hidden just above or the window itself.
    started->fullScreenMode(false);
    QVERIFY(help->isHidden());
    QVERIFY(!started->isVisible());
    QVERIFY(!started->fullscreenDialog()->isVisible());
}

QUIBBET_TEST_MAIN(ViewModesTest)
#include "tst_viewmodes.moc"

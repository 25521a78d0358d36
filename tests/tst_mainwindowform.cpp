// The main window's form: menus, actions, texts, icons, shortcuts, check states and groups,
// and the re-translation of every text.
#include "tavrin.h"
#include "testsupport.h"

#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>

namespace {
// The entries of a menu by object name, a separator as "-".
QStringList entriesOf(const QMenu* menu)
{
    // A sub-menu is listed by the object name of its QMenu, since that is what the form names, not
    // the action that opens it. An action without a name yields an empty string and still counts
    // as an entry; the Recent Files row of menuEntries_data relies on that.
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << action->menu()->objectName();
        else
            entries << action->objectName();
    }
    return entries;
}

// The form's own actions: direct children of the window named like form objects.
QList<QAction*> formActions(QMainWindow* window)
{
    // Two filters work together: direct children leave out actions owned by menus or groups, and
    // the prefix leaves out other actions that hang on the window. A form action added under
    // another parent or with another kind of name drops out of every test that calls this.
    QList<QAction*> actions;
    for (QAction* action : window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->objectName().startsWith(QLatin1String("action")))
            actions << action;
    }
    return actions;
}
} // namespace

// Tests other than formSettings ask TestEnvironment for a whole main window and read its form
// members; formSettings and formTextsBeforeTheClassTexts set up Ui::MainWindow on a plain
// QMainWindow to see what the form gives by itself. The expected wording stands here as literals,
// so a changed text, entry or shortcut has to be changed here too.
class MainWindowFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and, in data-driven tests,
    // around each row, so every row gets an environment of its own.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void formSettings();
    void menuTitlesInOrder();
    void menuEntries_data();
    void menuEntries();
    void actionTexts_data();
    void actionTexts();
    void shortcutsAreExactlyTheListed();
    void iconsWhereGiven_data();
    void iconsWhereGiven();
    void entriesWithoutIcons();
    void checkStatesAndGroups();
    void toolGroupIsExclusive();
    void formTextsBeforeTheClassTexts();
    void retranslateTranslatesEveryText();
    void retranslateRestoresTexts();

private:
    std::unique_ptr<TestEnvironment> env;
};

void MainWindowFormTest::formSettings()
{
    // A bare QMainWindow carries the form here, so the checks see the form's own doing and nothing
    // that the main window class adds at start-up.
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    QCOMPARE(window.objectName(), QString("MainWindow"));
    QCOMPARE(window.size(), QSize(800, 617));
    QCOMPARE(window.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(window.isDockNestingEnabled());
    QVERIFY(!window.autoFillBackground());
    QVERIFY(window.windowIcon().isNull());
    QCOMPARE(window.centralWidget()->objectName(), QString("centralwidget"));
    // QMainWindow::menuBar() and statusBar() create an empty bar when there is none, so a non-null
    // result would prove nothing. Comparing with the form's pointers shows that the form installed
    // its own bars.
    QCOMPARE(window.menuBar(), form.mainMenuBar);
    QCOMPARE(form.mainMenuBar->objectName(), QString("mainMenuBar"));
    QCOMPARE(window.statusBar(), form.statusbar);
    QCOMPARE(form.statusbar->objectName(), QString("statusbar"));

    // Every action belongs to the window; sub-menus to the menu that holds them.
    QCOMPARE(formActions(&window).size(), 78);
    for (QAction* action : formActions(&window))
        QCOMPARE(action->parent(), &window);
    QCOMPARE(form.menuFile->parent(), form.mainMenuBar);
    QCOMPARE(form.recentFilesMenu->parent(), form.menuFile);
    QCOMPARE(form.menuLines->parent(), form.menuTool);
    QCOMPARE(form.menuChangeLanguage->parent(), form.menuSettings);
    QCOMPARE(form.menuShowToolBars->parent(), form.menuView);
    // The search goes through all levels. Seven menus on the bar and nine sub-menus make 16, the
    // same 16 that have a row in menuEntries_data.
    QCOMPARE(window.findChildren<QMenu*>().size(), 16);

    // Two actions stand in no menu.
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        // In a full main window both do stand in Extras, as that row of menuEntries_data expects,
        // so they get there after setupUi().
        QVERIFY(!menu->actions().contains(form.actionShowActiveElementsList));
        QVERIFY(!menu->actions().contains(form.actionShowStatistics));
    }
}

void MainWindowFormTest::menuTitlesInOrder()
{
    auto window = env->makeMainWindow();
    QStringList titles;
    QStringList names;
    // Titles and names are gathered in one pass so that equal positions in the two lists belong to
    // the same menu. Title and name need not resemble each other: Extras is menuBonus. Each entry
    // on the bar must have a menu, or action->menu() is null here.
    for (QAction* action : window->menuBar()->actions()) {
        titles << action->text();
        names << action->menu()->objectName();
    }
    QCOMPARE(titles, QStringList({ "File", "Edit", "Tool", "Settings", "View", "Extras", "Help" }));
    QCOMPARE(names, QStringList({ "menuFile", "menuEdit", "menuTool", "menuSettings", "menuView", "menuBonus", "menuHelp" }));
}

void MainWindowFormTest::menuEntries_data()
{
    // Each row gives one menu, its title and its full list of entries in the form that entriesOf()
    // returns. Adding, removing or moving an entry, separators included, means editing the row of
    // its menu.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("File") << "menuFile" << "File"
                          << QStringList{ "actionNewProject", "actionOpen", "recentFilesMenu", "-", "actionSave",
                                          "actionSaveAs", "actionCloseFile", "-", "actionExportToPdf", "-",
                                          "actionPrintPreview", "actionPrint", "actionSendEmail", "-", "actionExit" };
    // One hidden, unnamed entry per recent file the menu can show (five by default).
    QTest::newRow("Recent Files") << "recentFilesMenu" << "Recent Files" << QStringList(5, QString());
    QTest::newRow("Edit") << "menuEdit" << "Edit"
                          << QStringList{ "actionUndo", "actionRedo", "-", "actionCut", "actionCopy", "actionPaste",
                                          "actionRemove", "-", "actionSearch", "-", "actionRemoveAllAnnotations" };
    // This is menuTool, titled Tool. The menu titled Tools is menuToolsSettings, a sub-menu of
    // Settings with a row further down.
    QTest::newRow("Tool") << "menuTool" << "Tool"
                          << QStringList{ "actionToolPen", "actionToolMarker", "actionTextBox", "menuLines",
                                          "menuShape", "menuBrackets", "-", "actionToolEraser", "-",
                                          "menuPredefinedPens", "menuPredefinedMarkers", "-", "actionToolTextMode",
                                          "actionTransformationMode" };
    QTest::newRow("Line") << "menuLines" << "Line"
                          << QStringList{ "actionSimpleLine", "actionEmptyCirclesLine", "actionFilledCirclesLine",
                                          "actionFilledEmptyCirclesLine", "-", "actionArrow", "actionTwoArrows",
                                          "actionEmptyCircleArrow", "actionFilledCircleArrow" };
    QTest::newRow("Shape") << "menuShape" << "Shape"
                           << QStringList{ "actionToolRectangle", "actionToolRoundedRectangle", "actionToolEllipse" };
    QTest::newRow("Bracket") << "menuBrackets" << "Bracket" << QStringList{ "actionCurlyBracket", "actionRectBracket" };
    QTest::newRow("Predefined Pens")
        << "menuPredefinedPens" << "Predefined Pens"
        << QStringList{ "actionThinBlackPen", "actionThinRedPen", "actionThinGreenPen", "actionThinBluePen", "-",
                        "actionMediumBlackPen", "actionMediumRedPen", "actionMediumGreenPen", "actionMediumBluePen" };
    QTest::newRow("Predefined Markers")
        << "menuPredefinedMarkers" << "Predefined Markers"
        << QStringList{ "actionRedMarker", "actionGreenMarker", "actionBlueMarker", "actionYellowMarker" };
    QTest::newRow("Settings") << "menuSettings" << "Settings"
                              << QStringList{ "menuToolsSettings", "actionPageViewSettings", "actionSyntaxSettings",
                                              "actionPrintSettings", "actionEmailSettings", "-", "actionMainSettings",
                                              "-", "menuChangeLanguage" };
    QTest::newRow("Tools") << "menuToolsSettings" << "Tools"
                           << QStringList{ "actionPenSettings", "actionMarkerSettings", "actionTextBoxSettings",
                                           "actionLineAndBracketSettings", "actionShapeSettings", "-",
                                           "actionScreenshotSettings" };
    QTest::newRow("Change Language")
        << "menuChangeLanguage" << "Change Language..."
        << QStringList{ "actionDefaultLanguage", "-", "actionEnglish", "actionPolski", "actionFrancais" };
    QTest::newRow("View") << "menuView" << "View"
                          << QStringList{ "actionZoomIn", "actionZoomOut", "actionFullScreen", "-", "actionFullView",
                                          "actionCompactView", "actionMinimalView", "-", "actionHideAnnotations", "-",
                                          "menuShowToolBars" };
    QTest::newRow("Toolbars") << "menuShowToolBars" << "Toolbars" << QStringList{ "actionCustomizeToolBars" };
    QTest::newRow("Extras") << "menuBonus" << "Extras" << QStringList{ "actionTakeScreenShot", "-", "menuAddActiveTag",
                                                                           "actionShowActiveElementsList",
                                                                           "actionShowStatistics" };
    QTest::newRow("Help") << "menuHelp" << "Help"
                          << QStringList{ "actionUserGuide", "actionGotoHomePage", "-", "actionAbout" };
}

void MainWindowFormTest::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    auto window = env->makeMainWindow();
    // With findChild() a second menu of the same name would go unnoticed. QCOMPARE leaves the
    // function when the count is not 1, so first() is not reached with an empty list.
    const QList<QMenu*> found = window->findChildren<QMenu*>(menu);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->title(), title);
    QCOMPARE(entriesOf(found.first()), entries);
}

void MainWindowFormTest::actionTexts_data()
{
    // The table is a selection: copy and paste, for instance, have no row here, and their
    // shortcuts are checked in shortcutsAreExactlyTheListed.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");  // empty: none of its own, Qt derives it from the text
    QTest::addColumn<QKeySequence>("shortcut");

    // A QKeySequence::StandardKey is resolved for the platform the test runs on, so the expected
    // key follows the platform. An empty QKeySequence() states that the action must have no
    // shortcut.
    QTest::newRow("new") << "actionNewProject" << "New Text File" << "" << QKeySequence(QKeySequence::New);
    QTest::newRow("open") << "actionOpen" << "Open..." << "" << QKeySequence(QKeySequence::Open);
    QTest::newRow("save") << "actionSave" << "Save..." << "" << QKeySequence(QKeySequence::Save);
    QTest::newRow("save as") << "actionSaveAs" << "Save As..." << "" << QKeySequence();
    QTest::newRow("close") << "actionCloseFile" << "Close" << "" << QKeySequence(QKeySequence::Close);
    QTest::newRow("print") << "actionPrint" << "Print..." << "" << QKeySequence(QKeySequence::Print);
    QTest::newRow("exit") << "actionExit" << "Exit" << "" << QKeySequence();
    QTest::newRow("undo") << "actionUndo" << "Undo" << "" << QKeySequence(QKeySequence::Undo);
    QTest::newRow("redo") << "actionRedo" << "Redo" << "" << QKeySequence(QKeySequence::Redo);
    QTest::newRow("cut") << "actionCut" << "Cut" << "" << QKeySequence(QKeySequence::Cut);
    QTest::newRow("delete") << "actionRemove" << "Delete" << "" << QKeySequence(QKeySequence::Delete);
    QTest::newRow("find") << "actionSearch" << "Find..." << "" << QKeySequence(QKeySequence::Find);
    QTest::newRow("pen") << "actionToolPen" << "Pen" << "" << QKeySequence("Alt+P");
    QTest::newRow("marker") << "actionToolMarker" << "Marker" << "" << QKeySequence("Alt+M");
    QTest::newRow("text box") << "actionTextBox" << "Text Box" << "" << QKeySequence();
    QTest::newRow("eraser") << "actionToolEraser" << "Eraser" << "" << QKeySequence("Alt+E");
    QTest::newRow("text mode") << "actionToolTextMode" << "Text Mode" << "" << QKeySequence("Alt+T");
    QTest::newRow("transform") << "actionTransformationMode" << "Transformation Mode" << ""
                               << QKeySequence("Alt+S");
    // Some entries have a short text that makes sense under its menu title, such as Simple under
    // Line. The tool tip stands alone and has to say Simple Line, so these rows give one;
    // brackets, pens and markers below do the same.
    QTest::newRow("simple line") << "actionSimpleLine" << "Simple" << "Simple Line" << QKeySequence();
    QTest::newRow("empty/filled") << "actionFilledEmptyCirclesLine" << "Empty / Filled Circle" << "" << QKeySequence();
    QTest::newRow("double arrow") << "actionTwoArrows" << "Double Arrow" << "" << QKeySequence();
    QTest::newRow("rectangle") << "actionToolRectangle" << "Rectangle" << "" << QKeySequence("Alt+R");
    QTest::newRow("rounded") << "actionToolRoundedRectangle" << "Rounded Rectangle" << ""
                             << QKeySequence();
    QTest::newRow("ellipse") << "actionToolEllipse" << "Ellipse" << "" << QKeySequence("Alt+L");
    QTest::newRow("curly") << "actionCurlyBracket" << "Curly" << "Curly Bracket" << QKeySequence();
    QTest::newRow("square") << "actionRectBracket" << "Square" << "Square Bracket" << QKeySequence();
    QTest::newRow("thin black") << "actionThinBlackPen" << "Black" << "Thin Black Pen" << QKeySequence();
    QTest::newRow("thin blue") << "actionThinBluePen" << "Blue" << "Thin Blue Pen" << QKeySequence();
    QTest::newRow("medium red") << "actionMediumRedPen" << "Red" << "Medium Red Pen" << QKeySequence();
    QTest::newRow("red marker") << "actionRedMarker" << "Red" << "Red Marker" << QKeySequence();
    QTest::newRow("yellow marker") << "actionYellowMarker" << "Yellow" << "Yellow Marker" << QKeySequence();
    QTest::newRow("line settings") << "actionLineAndBracketSettings" << "Line..." << "" << QKeySequence();
    QTest::newRow("general") << "actionMainSettings" << "General..." << "" << QKeySequence();
    QTest::newRow("default lang") << "actionDefaultLanguage" << "System Default" << "" << QKeySequence();
    QTest::newRow("francais") << "actionFrancais" << "Francais" << "" << QKeySequence();
    QTest::newRow("zoom in") << "actionZoomIn" << "Zoom In" << "" << QKeySequence(QKeySequence::ZoomIn);
    QTest::newRow("zoom out") << "actionZoomOut" << "Zoom Out" << "" << QKeySequence(QKeySequence::ZoomOut);
    // A fixed key, the same on each platform, unlike QKeySequence::FullScreen, whose binding
    // differs between platforms.
    QTest::newRow("full screen") << "actionFullScreen" << "Full Screen Mode" << ""
                                 << QKeySequence(Qt::Key_F10);
    QTest::newRow("customize") << "actionCustomizeToolBars" << "Customize Toolbars..." << ""
                               << QKeySequence();
    QTest::newRow("snapshot") << "actionTakeScreenShot" << "Snapshot Tool" << "" << QKeySequence();
    QTest::newRow("user guide") << "actionUserGuide" << "Online Support..." << ""
                                << QKeySequence(QKeySequence::HelpContents);
    QTest::newRow("home page") << "actionGotoHomePage" << "Quibbet 7 Website..." << ""
                               << QKeySequence();
    QTest::newRow("tags list") << "actionShowActiveElementsList" << "List of Active Tags" << ""
                               << QKeySequence();
    QTest::newRow("statistics") << "actionShowStatistics" << "Show Statistics..." << ""
                                << QKeySequence();
}

void MainWindowFormTest::actionTexts()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QKeySequence, shortcut);
    auto window = env->makeMainWindow();
    // Looks among direct children, where formActions() expects the form's actions too. A mistyped
    // name gives null, which the next line turns into a failure before the pointer is used.
    QAction* found = window->findChild<QAction*>(action, Qt::FindDirectChildrenOnly);
    QVERIFY(found);
    QCOMPARE(found->text(), text);
    // Without a tip of its own, QAction::toolTip() returns the text stripped of & marks and dots:
    // Open... becomes Open. Removing the dots is enough here because no text in the table contains
    // an & sign.
    if (toolTip.isEmpty())
        QCOMPARE(found->toolTip(), QString(text).remove(QLatin1String("...")));
    else
        QCOMPARE(found->toolTip(), toolTip);
    QCOMPARE(found->shortcut(), shortcut);
}

void MainWindowFormTest::shortcutsAreExactlyTheListed()
{
    // Complements actionTexts: that test notices when a listed action loses its shortcut, this one
    // also finds an action that gained one.
    auto window = env->makeMainWindow();
    QStringList withShortcut;
    for (QAction* action : formActions(window.get())) {
        // A standard key that has no binding on the running platform leaves shortcut() empty, so
        // the list below holds where each standard key used has at least one.
        if (!action->shortcut().isEmpty())
            withShortcut << action->objectName();
    }
    // The actions come in child order, while the list below is grouped by hand; sorting both makes
    // the order irrelevant.
    withShortcut.sort();
    QStringList expected{ "actionNewProject", "actionOpen", "actionSave", "actionCloseFile", "actionPrint",
                          "actionUndo", "actionRedo", "actionCut", "actionCopy", "actionPaste", "actionRemove",
                          "actionSearch", "actionToolPen", "actionToolMarker", "actionToolEraser",
                          "actionToolTextMode", "actionTransformationMode", "actionToolRectangle",
                          "actionToolEllipse", "actionZoomIn", "actionZoomOut", "actionFullScreen", "actionUserGuide" };
    expected.sort();
    QCOMPARE(expected.size(), 23);
    QCOMPARE(withShortcut, expected);
    // Standard keys carry every binding the platform gives them.
    QCOMPARE(window->actionRedo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    // shortcut() returns just the first binding, so an action given one sequence instead of the
    // standard key would pass the comparisons above. Comparing the whole lists catches the loss of
    // second keys, such as Shift+Insert for paste where the platform binds it.
    QCOMPARE(window->actionPaste->shortcuts(), QKeySequence::keyBindings(QKeySequence::Paste));
}

void MainWindowFormTest::iconsWhereGiven_data()
{
    // One row per action, with its name doubling as the label in the test output. A new action
    // with an icon needs its name added here, otherwise iconsWhereGiven does not look at its
    // picture.
    QTest::addColumn<QString>("action");
    for (const char* name :
         { "actionNewProject", "actionOpen", "actionSave", "actionCloseFile", "actionExportToPdf", "actionPrint",
           "actionUndo", "actionRedo", "actionCut", "actionCopy", "actionPaste", "actionRemove", "actionSearch",
           "actionToolPen", "actionToolMarker", "actionTextBox", "actionToolEraser", "actionToolTextMode",
           "actionTransformationMode", "actionSimpleLine", "actionEmptyCirclesLine", "actionFilledCirclesLine",
           "actionFilledEmptyCirclesLine", "actionArrow", "actionTwoArrows", "actionEmptyCircleArrow",
           "actionFilledCircleArrow", "actionToolRectangle", "actionToolRoundedRectangle", "actionToolEllipse",
           "actionCurlyBracket", "actionRectBracket", "actionThinBlackPen", "actionThinRedPen", "actionThinGreenPen",
           "actionThinBluePen", "actionMediumBlackPen", "actionMediumRedPen", "actionMediumGreenPen",
           "actionMediumBluePen", "actionRedMarker", "actionGreenMarker", "actionBlueMarker", "actionYellowMarker",
           "actionPenSettings", "actionMarkerSettings", "actionTextBoxSettings", "actionLineAndBracketSettings",
           "actionShapeSettings", "actionScreenshotSettings", "actionPrintSettings", "actionEmailSettings",
           "actionMainSettings", "actionZoomIn", "actionZoomOut", "actionFullScreen", "actionTakeScreenShot",
           "actionUserGuide", "actionGotoHomePage" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void MainWindowFormTest::iconsWhereGiven()
{
    QFETCH(QString, action);
    auto window = env->makeMainWindow();
    QAction* found = window->findChild<QAction*>(action, Qt::FindDirectChildrenOnly);
    QVERIFY(found);
    // This tells an icon that was never set from one that cannot be drawn. It is not enough alone:
    // an icon built from a file name is not null even if the file cannot be read.
    QVERIFY(!found->icon().isNull());
    // The picture must really be there and draw something, at menu and tool-bar sizes.
    for (int size : { 16, 32 }) {
        const QImage image = found->icon().pixmap(size, size).toImage();
        // QIcon does not enlarge small pictures, so pixmap() may return less than was asked for,
        // and a null pixmap has width 0. Both fail here.
        QCOMPARE(image.width(), size);
        // One pixel that is not fully transparent is enough. The flag stands in both loop
        // conditions, so the scan stops at the first such pixel; an empty 16 by 16 picture is
        // walked through to its last of 256 pixels and then fails.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(drawn, qPrintable(action));
    }
}

void MainWindowFormTest::entriesWithoutIcons()
{
    auto window = env->makeMainWindow();
    // The counterpart of iconsWhereGiven_data: none of these names occurs there, and giving one of
    // them an icon means moving it to that list.
    for (QAction* action : { window->actionSendEmail, window->actionSaveAs, window->actionPrintPreview,
                             window->actionExit, window->actionRemoveAllAnnotations, window->actionPageViewSettings,
                             window->actionSyntaxSettings, window->actionDefaultLanguage, window->actionFullView,
                             window->actionHideAnnotations, window->actionCustomizeToolBars, window->actionAbout })
        QVERIFY2(action->icon().isNull(), qPrintable(action->objectName()));
    QVERIFY(window->menuToolsSettings->icon().isNull());
    QVERIFY(window->menuToolsSettings->menuAction()->icon().isNull());
}

void MainWindowFormTest::checkStatesAndGroups()
{
    auto window = env->makeMainWindow();
    QStringList checkable;
    QStringList checked;
    for (QAction* action : formActions(window.get())) {
        if (action->isCheckable())
            checkable << action->objectName();
        if (action->isChecked())
            checked << action->objectName();
    }
    // 30 tools and 2 modes, 4 views and full screen, 4 languages, annotations hidden, tag list.
    QCOMPARE(checkable.size(), 32 + 4 + 4 + 1 + 1);
    // The sum above is 42: 32 actions in toolActionGroup, three views plus full screen, four
    // languages, and one each for hidden annotations and the tag list. A right total could still
    // hide a swap, so a few names of different kinds are looked up as well.
    for (const char* name : { "actionFullScreen", "actionHideAnnotations", "actionShowActiveElementsList",
                              "actionTakeScreenShot", "actionEnglish" })
        QVERIFY2(checkable.contains(QLatin1String(name)), name);
    // By the rows of menuEntries_data the plain entries are 6 in Tool, 8 lines, 3 shapes, 2
    // brackets, 8 pens and 4 markers, 31 together. With actionTakeScreenShot from Extras that
    // makes the 32 members of toolActionGroup. Entries that open a sub-menu are skipped; the outer
    // loop visits those menus in their turn.
    for (QMenu* menu : { window->menuTool, window->menuLines, window->menuShape, window->menuBrackets,
                         window->menuPredefinedPens, window->menuPredefinedMarkers }) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                QVERIFY2(action->isCheckable(), qPrintable(action->objectName()));
        }
    }
    // One checked action for each exclusive group: language, view and tool. The toggles outside
    // the groups must be off at start-up.
    checked.sort();
    QCOMPARE(checked, QStringList({ "actionDefaultLanguage", "actionFullView", "actionToolPen" }));

    QCOMPARE(window->toolActionGroup->actions().size(), 32);
    QVERIFY(window->toolActionGroup->isExclusive());
    // A group lists its actions in the order they were added, which is not the order of the Tool
    // menu: text mode is first here and the pen third, at index 2. A tool added at the front or
    // the end of the group breaks these checks.
    QCOMPARE(window->toolActionGroup->actions().first(), window->actionToolTextMode);
    QCOMPARE(window->toolActionGroup->actions().at(2), window->actionToolPen);
    QCOMPARE(window->toolActionGroup->actions().last(), window->actionTakeScreenShot);
    QCOMPARE(window->toolActionGroup->checkedAction(), window->actionToolPen);
    QCOMPARE(window->viewActionGroup->actions(),
             QList<QAction*>({ window->actionFullView, window->actionCompactView, window->actionMinimalView }));
    QCOMPARE(window->viewActionGroup->checkedAction(), window->actionFullView);
    QCOMPARE(window->languageActionGroup->actions(),
             QList<QAction*>({ window->actionDefaultLanguage, window->actionEnglish, window->actionPolski,
                               window->actionFrancais }));
    // Collected in group order, so each code lines up with its action in the list above:
    // actionPolski is third and must carry pl.
    QStringList codes;
    for (QAction* action : window->languageActionGroup->actions())
        codes << action->data().toString();
    QCOMPARE(codes, QStringList({ "default", "en", "pl", "fr" }));
    // Full screen and hidden annotations are toggles of their own.
    QVERIFY(!window->actionFullScreen->actionGroup());
    QVERIFY(!window->actionHideAnnotations->actionGroup());
}

void MainWindowFormTest::toolGroupIsExclusive()
{
    // The tool actions work on a document: without one they are disabled.
    env->writeFile("page.txt", "text\n");
    // trigger() does nothing on a disabled action, so in a window made without the file the first
    // isChecked() below would fail.
    auto window = env->makeMainWindow({ env->path("page.txt") });
    // The actions come from different menus, Extras among them, to show that one group spans them.
    // The pen is checked at start-up, so each step is a real change, and it stands last here
    // because it is triggered once more after the loop.
    for (QAction* action : { window->actionThinRedPen, window->actionToolTextMode, window->actionFilledCircleArrow,
                             window->actionTakeScreenShot, window->actionToolPen }) {
        action->trigger();
        QVERIFY(action->isChecked());
        // Counted over the whole group because checkedAction() names one action and would not show
        // a second one that stayed checked.
        int checkedCount = 0;
        for (QAction* tool : window->toolActionGroup->actions())
            checkedCount += tool->isChecked() ? 1 : 0;
        QCOMPARE(checkedCount, 1);
    }
    // Choosing the checked one again keeps it checked.
    window->actionToolPen->trigger();
    QVERIFY(window->actionToolPen->isChecked());
    // The view and language groups get one step each: both start with the very action that must
    // lose its check mark, as checkStatesAndGroups shows.
    window->actionMinimalView->trigger();
    QVERIFY(!window->actionFullView->isChecked());
    window->actionPolski->trigger();
    QVERIFY(!window->actionDefaultLanguage->isChecked());
}

void MainWindowFormTest::formTextsBeforeTheClassTexts()
{
    // The form alone has its own wording; the window's texts replace it at start-up.
    QMainWindow plain;
    // In each of these six texts the form and the window class differ, if only by an & sign or a
    // trailing space. Were the two wordings equal, the pair would no longer show which of them was
    // applied last.
    Ui::MainWindow form;
    form.setupUi(&plain);
    QCOMPARE(form.actionUserGuide->text(), QString("&Online Support..."));
    QCOMPARE(form.actionSimpleLine->text(), QString("Simple "));
    QCOMPARE(form.actionCustomizeToolBars->text(), QString("Customize..."));
    QCOMPARE(form.menuChangeLanguage->title(), QString("Change Language"));
    QCOMPARE(form.actionCurlyBracket->toolTip(), QString("Curly"));
    QCOMPARE(form.actionThinRedPen->toolTip(), QString("Red"));

    // The same six in a real window. The class has to set its texts after setupUi(), which itself
    // writes the form's wording.
    auto window = env->makeMainWindow();
    QCOMPARE(window->actionUserGuide->text(), QString("Online Support..."));
    QCOMPARE(window->actionSimpleLine->text(), QString("Simple"));
    QCOMPARE(window->actionCustomizeToolBars->text(), QString("Customize Toolbars..."));
    QCOMPARE(window->menuChangeLanguage->title(), QString("Change Language..."));
    QCOMPARE(window->actionCurlyBracket->toolTip(), QString("Curly Bracket"));
    QCOMPARE(window->actionThinRedPen->toolTip(), QString("Thin Red Pen"));
}

void MainWindowFormTest::retranslateTranslatesEveryText()
{
    auto window = env->makeMainWindow();
    // With a current file set, the title is taken before the translator goes in, for the
    // comparison at the end.
    window->setCurrentFile(env->path("notes.txt"));
    const QString title = window->windowTitle();

    // MarkingTranslator turns a text into its context, a bar and the source text, as in
    // Tavrin|File, and keeps the requests in asked. The mark shows both that a text went through
    // translation and which context it was requested under.
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    window->retranslate();
    // Texts already set are plain strings and keep their marks when the translator goes, so it can
    // be removed before the checks. A check that fails returns at once and then leaves no
    // translator installed.
    QCoreApplication::removeTranslator(&translator);

    // The class's own texts under its own context; they win where the form differs.
    QCOMPARE(window->actionUserGuide->text(), QString("Tavrin|Online Support..."));
    QCOMPARE(window->actionThinRedPen->toolTip(), QString("Tavrin|Thin Red Pen"));
    QCOMPARE(window->menuFile->title(), QString("Tavrin|File"));
    QCOMPARE(window->recentFilesMenu->title(), QString("Tavrin|Recent Files"));
    QCOMPARE(window->actionShowActiveElementsList->text(), QString("Tavrin|List of Active Tags"));
    // Texts only the form sets follow the language too, under the form's context.
    QCOMPARE(window->actionEnglish->text(), QString("MainWindow|English"));
    QCOMPARE(window->actionDefaultLanguage->text(), QString("MainWindow|System Default"));
    QCOMPARE(window->actionShowStatistics->text(), QString("MainWindow|Show Statistics..."));
    // Looks at the request, not at the action: the form's own wording must be translated too,
    // whatever text actionOpen shows in the end.
    QVERIFY(translator.asked.contains("MainWindow|Open..."));

    // No text of the form stays in the language it was built with.
    for (QAction* action : formActions(window.get())) {
        // Either context will do for an action, so the bar is looked for and not a prefix. A tool
        // tip that Qt derives from the text carries the bar as well.
        QVERIFY2(action->text().contains(QLatin1Char('|')), qPrintable(action->objectName()));
        QVERIFY2(action->toolTip().contains(QLatin1Char('|')), qPrintable(action->objectName()));
    }
    // Menus, unlike actions, are held to the class's context. The search starts at the menu bar
    // and reaches the sub-menus through their parents, the chain that formSettings samples.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        QVERIFY2(menu->title().startsWith(QLatin1String("Tavrin|")), qPrintable(menu->objectName()));

    // The title names the open document; a language switch leaves it.
    QCOMPARE(window->windowTitle(), title);
}

void MainWindowFormTest::retranslateRestoresTexts()
{
    auto window = env->makeMainWindow();
    // Spoils one of each kind: an action's text, a tool tip, a language name and a menu title.
    // With no translator installed, retranslate() must bring back the source texts whatever stood
    // there before.
    window->actionOpen->setText("changed");
    window->actionSimpleLine->setToolTip("changed");
    window->actionFrancais->setText("changed");
    window->menuHelp->setTitle("changed");
    window->retranslate();
    QCOMPARE(window->actionOpen->text(), QString("Open..."));
    QCOMPARE(window->actionSimpleLine->toolTip(), QString("Simple Line"));
    QCOMPARE(window->actionFrancais->text(), QString("Francais"));
    QCOMPARE(window->menuHelp->title(), QString("Help"));
    // This text was not changed above. The form writes it with a trailing space, so Simple without
    // one shows that retranslate() applies the class's texts after the form's.
    QCOMPARE(window->actionSimpleLine->text(), QString("Simple"));
}

// The moc output is included below because the Q_OBJECT class is defined in a source file and not
// in a header. Without it the meta-object, from which Qt Test learns the slots to run, would not
// be linked.
QUIBBET_TEST_MAIN(MainWindowFormTest)
#include "tst_mainwindowform.moc"

// The main window's eleven tool bars with their contents, the zoom box, the search bar, the
// status bar, the tool-bar manager with its saved state, and the customise dialog.
#include "mainwindowtestutil.h"
#include "pages/page.h"
#include "qtcolorpicker.h"
#include "qttoolbardialog.h"
#include "qttoolbarmanager.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidgetAction>

namespace {

// A bar's contents as names: an action's object name, "|" for a separator, and for a widget
// its object name (the colour pickers as "lineColorPicker" and "fillColorPicker").
QStringList contents(Tavrin* window, QToolBar* bar)
{
    // The names come out in the bar's own order. A widget put on a tool bar is wrapped in a
    // QWidgetAction, so that case is tested before the plain action, whose object name would
    // otherwise stand for the widget.
    QStringList names;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            names << "|";
        } else if (auto* widgetAction = qobject_cast<QWidgetAction*>(action)) {
            QWidget* widget = widgetAction->defaultWidget();
            if (widget == window->lineColorPicker())
                names << "lineColorPicker";
            else if (widget == window->fillColorPicker())
                names << "fillColorPicker";
            else
                names << widget->objectName();
        } else {
            names << action->objectName();
        }
    }
    return names;
}

// The trace lines that a call writes, from an empty ring buffer.
template <typename Call>
QStringList traceOf(Call call)
{
    // The ring buffer is shared by the whole program, so it is emptied first, or lines from
    // earlier steps would count as the call's own. This also loses those earlier lines: a test
    // that still needs them must fetch them before its first traceOf().
    ringBuffer.clear();
    call();
    return traceLines();
}

// A translator with its strings in memory, so that a language switch can be tested without a
// catalogue file. It knows only some of the window's texts, which also shows what becomes of a
// text without a translation.
class BarTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string tells Qt that this translator has no answer, and the source text is then
        // used. Texts of other contexts therefore stay as they are.
        if (QByteArray(context) != "Tavrin")
            return QString();
        static const QHash<QByteArray, QString> french = {
            { "Lines", "Lignes" },          { "StdTools", "Stylos" },          { "Find", "Rechercher" },     { "Previous", "Précédent" },
            { "Next", "Suivant" },          { "Case Sensitive", "Casse" }, { "Whole Words", "Mots entiers" },
            { "Actual Page Size", "Taille" }, { "Highlight Syntax", "Coloration" },
            { "Unlock Document", "Déverrouiller" },
        };
        // A text that is not in the table gives a null string too: "Lines" becomes "Lignes", while
        // "Shapes" and "Brackets" stay English in the category list.
        return french.value(QByteArray(sourceText));
    }
    // The base class calls itself empty while no catalogue is loaded, and installTranslator()
    // would then return false and send no language change event.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// case has a window of its own. A slot ending in _data fills the table for the slot with the same
// name before it.
class ToolBarsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void barsByNameWithTheirContents_data();
    void barsByNameWithTheirContents();
    void defaultPlacesOfTheBars();
    void openButtonDropsDownTheRecentFiles();
    void zoomBoxStartsAtHundredWithoutZooming();
    void searchBar();
    void searchBarButtonsAndEnter();
    void pickersStandInTheBasicToolsBar();
    void pickerFromTheBarChangesTheColour();
    void statusBarWidgets();
    void statusBarButtons();
    void textsFollowALanguageSwitch();
    void managerHoldsFourCategories();
    void stateRoundTrip();
    void barHiddenByAModeIsSavedVisible();
    void badStatesAreRefused_data();
    void badStatesAreRefused();
    void stateSkipsWhatIsNotThere();
    void stateSurvivesARestart();
    void dialogChangesReachTheBars();
    void dialogCancelChangesNothing();
    void customizeRunsTheDialogModally();

private:
    // Looks in the current window on each call, so it stays right after a test has replaced the
    // window, while a pointer kept from before does not. An unknown name gives null, which the
    // callers here do not expect.
    QToolBar* bar(const char* name) const { return window->findChild<QToolBar*>(QLatin1String(name)); }
    template <typename T>
    T* child(const char* name) const
    {
        // The type is part of the search: a widget with this name but of another class is not
        // found, so a lookup also checks what kind of widget stands behind the name.
        return window->findChild<T*>(QLatin1String(name));
    }
    // Each registered bar's contents and visibility, to see that a refused state changed nothing.
    QList<QPair<QStringList, bool>> managedBars() const;

    // Declared before the window and so destroyed after it, in the same order that cleanup()
    // follows by hand.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
};

void ToolBarsTest::init()
{
    // The environment must stand before the window, since it is the one that makes it.
    env = std::make_unique<TestEnvironment>();
    window = env->makeMainWindow();
}

void ToolBarsTest::cleanup()
{
    // The window goes first, while the environment that made it still exists.
    window.reset();
    env.reset();
}

QList<QPair<QStringList, bool>> ToolBarsTest::managedBars() const
{
    QList<QPair<QStringList, bool>> bars;
    // Covers the manager's bars only, not the file or search bar. The flag is true for a hidden
    // bar; isHidden() gives the bar's own state even while the window is not shown, when
    // isVisible() would be false for all of them.
    for (QToolBar* toolBar : window->toolBarManager()->toolBars())
        bars.append({ contents(window.get(), toolBar), toolBar->isHidden() });
    return bars;
}

void ToolBarsTest::barsByNameWithTheirContents_data()
{
    // The column names and types must agree with the QFETCH lines of the test. The expected names
    // are compared as an ordered list, so moving an action or a separator within a bar needs a
    // change here as well.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("file") << "TvrFileToolBar" << "File"
                          << QStringList{ "actionNewProject", "openToolButton", "actionSave", "|", "actionExportToPdf" };
    QTest::newRow("edit") << "TvrEditToolBar" << "Edit"
                          << QStringList{ "actionCut",  "actionCopy", "actionPaste", "actionRemove",
                                          "|",          "actionUndo", "actionRedo" };
    QTest::newRow("view") << "TvrViewToolBar" << "View"
                          << QStringList{ "actionZoomOut", "actionZoomIn", "zoomComboBox", "|", "actionFullScreen" };
    QTest::newRow("mode") << "TvrModeToolBar" << "Mode"
                          << QStringList{ "actionToolTextMode", "actionTransformationMode" };
    QTest::newRow("basic tools") << "TvrNormToolsToolBar" << "Basic Tools"
                                 << QStringList{ "actionToolPen",    "actionToolMarker", "actionTextBox",
                                                 "|",                "actionToolEraser", "|",
                                                 "lineColorPicker", "fillColorPicker" };
    QTest::newRow("shapes") << "TvrShapesToolBar" << "Shapes"
                            << QStringList{ "actionToolRectangle", "actionToolRoundedRectangle", "actionToolEllipse" };
    QTest::newRow("lines") << "TvrLinesToolBar" << "Lines"
                           << QStringList{ "actionSimpleLine", "actionEmptyCirclesLine", "actionFilledCirclesLine",
                                           "actionFilledEmptyCirclesLine", "|", "actionArrow", "actionTwoArrows",
                                           "actionEmptyCircleArrow", "actionFilledCircleArrow" };
    QTest::newRow("brackets") << "TvrBracketsToolBar" << "Brackets"
                              << QStringList{ "actionCurlyBracket", "actionRectBracket" };
    // The title here is the bar's window title. The manager files the same bar under the category
    // "StdTools", so the two texts must not be mixed up.
    QTest::newRow("pens and markers")
        << "TvrStdToolsToolBar" << "Pens and Markers"
        << QStringList{ "actionThinBlackPen",  "actionThinRedPen",    "actionThinGreenPen", "actionThinBluePen",
                        "|",                   "actionMediumBlackPen", "actionMediumRedPen", "actionMediumGreenPen",
                        "actionMediumBluePen", "|",                   "actionRedMarker",    "actionGreenMarker",
                        "actionBlueMarker",    "actionYellowMarker" };
    QTest::newRow("help") << "TvrHelpToolBar" << "Help" << QStringList{ "actionUserGuide" };
    QTest::newRow("find") << "TvrSearchToolBar" << "Find"
                          << QStringList{ "searchCloseButton",  "searchComboBox",        "searchPreviousButton",
                                          "searchNextButton",   "caseSensitiveCheckBox", "wholeWordsCheckBox" };
}

void ToolBarsTest::barsByNameWithTheirContents()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);

    // Exactly one bar of each name: the view modes and the saved states find them by it.
    const QList<QToolBar*> found = window->findChildren<QToolBar*>(name);
    // A mismatch ends the test function here, so first() below has an entry to return.
    QCOMPARE(found.size(), 1);
    QToolBar* toolBar = found.first();
    QCOMPARE(toolBar->windowTitle(), title);
    QCOMPARE(toolBar->parentWidget(), window.get());
    QCOMPARE(contents(window.get(), toolBar), expected);
    QCOMPARE(window->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(toolBarNames().contains(name));
}

void ToolBarsTest::defaultPlacesOfTheBars()
{
    // The count is of all tool bars below the window: seven in the top row, three in the left
    // column and the search bar at the bottom make eleven. A new bar needs a place in one of the
    // lists below too.
    QCOMPARE(window->findChildren<QToolBar*>().size(), 11);
    window->resize(1800, 1000);
    window->show();
    // Positions mean something only once the window has been laid out, so nothing reads x() or y()
    // before it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The top row from left to right and the left column from top to bottom, all in one line.
    const QStringList top = { "TvrFileToolBar",   "TvrEditToolBar",     "TvrViewToolBar", "TvrShapesToolBar",
                              "TvrLinesToolBar", "TvrBracketsToolBar", "TvrHelpToolBar" };
    const QStringList left = { "TvrModeToolBar", "TvrNormToolsToolBar", "TvrStdToolsToolBar" };
    for (int i = 0; i < top.size(); ++i) {
        QToolBar* toolBar = window->findChild<QToolBar*>(top.at(i));
        QCOMPARE(window->toolBarArea(toolBar), Qt::TopToolBarArea);
        QCOMPARE(toolBar->orientation(), Qt::Horizontal);
        // A break in front of a bar would start a second line in the same area.
        QVERIFY(!window->toolBarBreak(toolBar));
        if (i > 0) {
            QToolBar* before = window->findChild<QToolBar*>(top.at(i - 1));
            // Each bar is compared with its neighbour only, which is enough to fix the order of
            // the whole row: the same height, and further right than the one before.
            QCOMPARE(toolBar->y(), before->y());
            QVERIFY2(toolBar->x() > before->x(), qPrintable(top.at(i)));
        }
    }
    for (int i = 0; i < left.size(); ++i) {
        QToolBar* toolBar = window->findChild<QToolBar*>(left.at(i));
        QCOMPARE(window->toolBarArea(toolBar), Qt::LeftToolBarArea);
        QCOMPARE(toolBar->orientation(), Qt::Vertical);
        QVERIFY(!window->toolBarBreak(toolBar));
        if (i > 0)
            QVERIFY(toolBar->y() > window->findChild<QToolBar*>(left.at(i - 1))->y());
    }
    QCOMPARE(window->toolBarArea(bar("TvrSearchToolBar")), Qt::BottomToolBarArea);
}

void ToolBarsTest::openButtonDropsDownTheRecentFiles()
{
    auto* button = child<QToolButton>("openToolButton");
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), window->actionOpen);
    QCOMPARE(button->menu(), window->recentFilesMenu);
    // In this mode a press on the button's main part triggers the default action, open, and only
    // the arrow beside it drops the menu down.
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button->parentWidget(), bar("TvrFileToolBar"));
    QVERIFY(window->isAncestorOf(button));
}

void ToolBarsTest::zoomBoxStartsAtHundredWithoutZooming()
{
    // The construction's trace, before anything else runs.
    const QStringList constructionTrace = traceLines();

    auto* zoom = child<QComboBox>("zoomComboBox");
    QVERIFY(zoom);
    QVERIFY(!zoom->isEditable());
    QCOMPARE(zoom->toolTip(), QString("Actual Page Size"));
    QStringList steps;
    for (int i = 0; i < zoom->count(); ++i)
        steps << zoom->itemText(i);
    QCOMPARE(steps, QStringList({ "25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%" }));
    // Counted from zero, so index 3 is the fourth step, "100%".
    QCOMPARE(zoom->currentIndex(), 3);

    // Choosing a step runs the zoom slot; building the box did not.
    const QStringList slotTrace = traceOf([&] { window->changeSize(); });
    // An empty trace would make the comparison below prove nothing and leave first() without an
    // entry.
    QVERIFY(!slotTrace.isEmpty());
    // Index 5 is "150%". It has to differ from the current index 3, because a combo box reports a
    // change only when the index really changes.
    QCOMPARE(traceOf([&] { zoom->setCurrentIndex(5); }), slotTrace);
    QVERIFY(!constructionTrace.contains(slotTrace.first()));
}

void ToolBarsTest::searchBar()
{
    QToolBar* search = bar("TvrSearchToolBar");
    // The bar may stand at the bottom only, and the two checks below keep the user from dragging
    // it loose or along the edge.
    QCOMPARE(search->allowedAreas(), Qt::BottomToolBarArea);
    QVERIFY(!search->isFloatable());
    QVERIFY(!search->isMovable());
    // A normal start leaves it standing at the bottom.
    QVERIFY(!search->isHidden());

    auto* field = child<QComboBox>("searchComboBox");
    QVERIFY(field->isEditable());
    QCOMPARE(field->minimumWidth(), 200);
    QCOMPARE(child<QToolButton>("searchPreviousButton")->text(), QString("Previous"));
    QCOMPARE(child<QToolButton>("searchNextButton")->text(), QString("Next"));
    QCOMPARE(child<QCheckBox>("caseSensitiveCheckBox")->text(), QString("Case Sensitive"));
    QCOMPARE(child<QCheckBox>("wholeWordsCheckBox")->text(), QString("Whole Words"));
    QVERIFY(!child<QCheckBox>("caseSensitiveCheckBox")->isChecked());
    for (const char* name : { "searchCloseButton", "searchPreviousButton", "searchNextButton" })
        QVERIFY2(!child<QToolButton>(name)->icon().pixmap(16, 16).isNull(), name);

    // The close button hides the bar, and nothing else.
    window->show();
    // The simulated click goes to the middle of the button, so the bar must be on screen and laid
    // out before it.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(search->isVisible());
    QTest::mouseClick(child<QToolButton>("searchCloseButton"), Qt::LeftButton);
    // isHidden() is true only for a bar that was itself hidden, so this tells the close button's
    // work from a window that is merely not showing.
    QVERIFY(search->isHidden());
    QVERIFY(!window->statusBar()->isHidden());
    QVERIFY(!bar("TvrFileToolBar")->isHidden());
}

void ToolBarsTest::searchBarButtonsAndEnter()
{
    // The search commands act on a text page; the end of each search is answered here.
    PromptRecorder prompts(QMessageBox::Ok);
    auto* page = new Page(window.get());
    page->setTextContents(QStringLiteral("notes.txt"), QStringLiteral("int main() { return main(); }"), QString());
    // Like every page of the program it lives on after its window.
    window->addPage(page);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The slots are called directly first, and their traces are the measure for the buttons and
    // the Enter key below: the same trace means that the same command ran.
    const QStringList next = traceOf([&] { window->searchNext(); });
    const QStringList previous = traceOf([&] { window->searchPrev(); });
    QVERIFY(!next.isEmpty());
    // If both directions wrote the same lines, buttons connected the wrong way round would pass
    // unnoticed.
    QVERIFY(next != previous);

    QCOMPARE(traceOf([&] { QTest::mouseClick(child<QToolButton>("searchNextButton"), Qt::LeftButton); }), next);
    QCOMPARE(traceOf([&] { QTest::mouseClick(child<QToolButton>("searchPreviousButton"), Qt::LeftButton); }),
             previous);
    // Enter in the field searches forwards, like Next.
    auto* field = child<QComboBox>("searchComboBox");
    // The reference trace was taken before this text was set, so the comparison after Enter counts
    // on the trace not depending on the text searched for.
    field->lineEdit()->setText("main");
    // Typed keys reach the field through the combo box, which holds the focus.
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    // The line edit was clicked but the combo box has the focus, so the key press below must be
    // sent to the combo box.
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(traceOf([&] { QTest::keyClick(field, Qt::Key_Return); }), next);
    // The options are read by the search; ticking them runs nothing.
    QVERIFY(traceOf([&] { QTest::mouseClick(child<QCheckBox>("wholeWordsCheckBox"), Qt::LeftButton); }).isEmpty());
}

void ToolBarsTest::pickersStandInTheBasicToolsBar()
{
    QToolBar* basic = bar("TvrNormToolsToolBar");
    // Adding a widget to a tool bar makes the bar its parent, so this also shows that the pickers
    // were not left on the window itself.
    for (QtColorPicker* picker : { window->lineColorPicker(), window->fillColorPicker() })
        QCOMPARE(picker->parentWidget(), basic);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (QtColorPicker* picker : { window->lineColorPicker(), window->fillColorPicker() }) {
        QVERIFY(picker->isVisible());
        // The picker's geometry is in the bar's coordinates and the bar's in the window's, so the
        // picker's centre is mapped to the window before the two are compared. A picker pushed out
        // of a bar that is too short would fail here.
        QVERIFY(basic->geometry().contains(basic->mapTo(window.get(), picker->geometry().center())));
    }
    // The compact view keeps the basic tools; the minimal view hides them; back in the standard
    // view the pickers stand there again.
    window->actionCompactView->trigger();
    QVERIFY(window->lineColorPicker()->isVisible());
    window->actionMinimalView->trigger();
    // isVisible() needs every parent to be visible as well, so hiding the bar is enough to make
    // this false; the picker itself is not hidden by hand.
    QVERIFY(!window->lineColorPicker()->isVisible());
    window->actionFullView->trigger();
    QVERIFY(window->lineColorPicker()->isVisible());
    QVERIFY(window->fillColorPicker()->isVisible());
}

void ToolBarsTest::pickerFromTheBarChangesTheColour()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QtColorPicker* picker = window->lineColorPicker();
    QTest::mouseClick(picker, Qt::LeftButton);
    ColorPickerPopup* popup = picker->popup();
    QVERIFY(popup->isVisible());
    // Stays null when the popup offers no pure red, and the check after the loop then ends the
    // test before anything is clicked.
    ColorPickerItem* red = nullptr;
    for (ColorPickerItem* item : popup->items()) {
        if (item->color() == QColor(Qt::red))
            red = item;
    }
    QVERIFY(red);
    QTest::mouseClick(red, Qt::LeftButton);
    // Polls with the event loop running, as the popup need not be gone the moment the click
    // returns.
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(picker->currentColor(), QColor(Qt::red));
}

void ToolBarsTest::statusBarWidgets()
{
    QLabel* message = window->statusLabel();
    // The window's accessor and the lookup by name must lead to the same label, and likewise for
    // the progress bar below.
    QCOMPARE(message, child<QLabel>("messageLabel"));
    QCOMPARE(message->text(), QString(8, QLatin1Char(' ')));
    QCOMPARE(child<QLabel>("modifiedLabel")->text(), QString("MOD"));

    QProgressBar* progress = window->progressBar();
    QCOMPARE(progress, child<QProgressBar>("loadProgressBar"));
    QVERIFY(progress->isTextVisible());
    QCOMPARE(progress->maximumHeight(), 10);
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);

    // The message at the left, then the permanent widgets from left to right.
    window->resize(1200, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The order on screen, from left to right. Each widget must have the status bar as its direct
    // parent and stand further right than the one before, so five widgets give four comparisons.
    const QList<QWidget*> order = { message, child<QLabel>("modifiedLabel"), child<QToolButton>("lockButton"),
                                    child<QToolButton>("highlightSyntaxButton"), progress };
    for (int i = 0; i < order.size(); ++i) {
        QCOMPARE(order.at(i)->parentWidget(), window->statusBar());
        QVERIFY(order.at(i)->isVisible());
        if (i > 0)
            QVERIFY2(order.at(i)->x() > order.at(i - 1)->x(), qPrintable(order.at(i)->objectName()));
    }
    // The progress bar takes the room that the message leaves, the buttons stay small.
    QVERIFY(progress->width() > 4 * child<QToolButton>("lockButton")->width());
}

void ToolBarsTest::statusBarButtons()
{
    auto* lock = child<QToolButton>("lockButton");
    auto* highlight = child<QToolButton>("highlightSyntaxButton");
    for (QToolButton* button : { lock, highlight }) {
        QVERIFY(button->isCheckable());
        // Both start switched on, so the first click on either one switches it off.
        QVERIFY(button->isChecked());
        QVERIFY(button->autoRaise());
        QVERIFY(!button->icon().pixmap(16, 16).isNull());
    }
    QCOMPARE(lock->toolTip(), QString("Unlock Document"));
    QCOMPARE(highlight->toolTip(), QString("Highlight Syntax"));

    // The lock changes nothing but itself.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(traceOf([&] { QTest::mouseClick(lock, Qt::LeftButton); }).isEmpty());
    QVERIFY(!lock->isChecked());

    // The highlight switch becomes the default for pages opened later.
    const QStringList trace = traceOf([&] { QTest::mouseClick(highlight, Qt::LeftButton); });
    QVERIFY(trace.contains("Highlighting syntax"));
    // A missing key would read as false too, so it is the click back to true below that shows the
    // setting is really written.
    QCOMPARE(QSettings().value("Syntax/HighlightByDefault").toBool(), false);
    highlight->click();
    QCOMPARE(QSettings().value("Syntax/HighlightByDefault").toBool(), true);
}

void ToolBarsTest::textsFollowALanguageSwitch()
{
    BarTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Texts already set on the bars do not change by themselves when a translator is installed;
    // they have to be fetched and set again.
    window->retranslate();
    QCOMPARE(bar("TvrLinesToolBar")->windowTitle(), QString("Lignes"));
    // The category names are translated along with the bar titles and keep their order. "Shapes"
    // and "Brackets" are not in the translator's table and so fall back to the source text.
    QCOMPARE(window->toolBarManager()->categories(), QStringList({ "Shapes", "Lignes", "Brackets", "Stylos" }));
    QCOMPARE(bar("TvrSearchToolBar")->windowTitle(), QString("Rechercher"));
    QCOMPARE(child<QToolButton>("searchPreviousButton")->text(), QString("Précédent"));
    QCOMPARE(child<QToolButton>("searchNextButton")->text(), QString("Suivant"));
    QCOMPARE(child<QCheckBox>("caseSensitiveCheckBox")->text(), QString("Casse"));
    QCOMPARE(child<QCheckBox>("wholeWordsCheckBox")->text(), QString("Mots entiers"));
    QCOMPARE(child<QComboBox>("zoomComboBox")->toolTip(), QString("Taille"));
    QCOMPARE(child<QToolButton>("highlightSyntaxButton")->toolTip(), QString("Coloration"));
    QCOMPARE(child<QToolButton>("lockButton")->toolTip(), QString("Déverrouiller"));
    // The translator must be gone before the second retranslate(), or the French texts would
    // simply be fetched again.
    QCoreApplication::removeTranslator(&translator);
    window->retranslate();
    QCOMPARE(bar("TvrLinesToolBar")->windowTitle(), QString("Lines"));
    QCOMPARE(child<QToolButton>("searchNextButton")->text(), QString("Next"));
    QCOMPARE(window->toolBarManager()->categories(), QStringList({ "Shapes", "Lines", "Brackets", "StdTools" }));
}

void ToolBarsTest::managerHoldsFourCategories()
{
    QtToolBarManager* manager = window->toolBarManager();
    QVERIFY(manager);
    QCOMPARE(manager->parent(), window.get());
    QCOMPARE(manager->mainWindow(), window.get());
    QCOMPARE(manager->categories(), QStringList({ "Shapes", "Lines", "Brackets", "StdTools" }));
    QCOMPARE(manager->toolBars("Shapes"), QList<QToolBar*>{ bar("TvrShapesToolBar") });
    QCOMPARE(manager->toolBars("Lines"), QList<QToolBar*>{ bar("TvrLinesToolBar") });
    QCOMPARE(manager->toolBars("Brackets"), QList<QToolBar*>{ bar("TvrBracketsToolBar") });
    QCOMPARE(manager->toolBars("StdTools"), QList<QToolBar*>{ bar("TvrStdToolsToolBar") });
    QCOMPARE(manager->toolBars().size(), 4);
    // A bar that the manager does not look after has no category, which is reported as an empty
    // string and not as an error.
    QCOMPARE(manager->category(bar("TvrFileToolBar")), QString());
    // The defaults are the contents the bars were built with, a separator as null.
    const QList<QAction*> lines = manager->defaultToolBarActions(bar("TvrLinesToolBar"));
    // Eight actions and one separator. The separator stands after the first four lines, at index
    // 4, where the list holds a null pointer.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.at(0), window->actionSimpleLine);
    QCOMPARE(lines.at(4), nullptr);
    // Shapes, lines, brackets, and pens with markers, in that order. Separators are not counted:
    // the pens bar has 14 entries, two of them separators, which leaves 12.
    QCOMPARE(manager->availableActions().size(), 3 + 8 + 2 + 12);
}

void ToolBarsTest::stateRoundTrip()
{
    QtToolBarManager* manager = window->toolBarManager();
    QToolBar* lines = bar("TvrLinesToolBar");
    QToolBar* shapes = bar("TvrShapesToolBar");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Arrows first, without the circle lines, plus the ellipse borrowed from the shapes; the
    // user hides the shapes bar through its own toggle.
    manager->setToolBarActions(lines, { window->actionArrow, window->actionTwoArrows, nullptr,
                                        window->actionSimpleLine, window->actionToolEllipse, window->actionArrow });
    shapes->toggleViewAction()->trigger();
    QVERIFY(shapes->isHidden());
    // The arrow was given twice, first and last. Only its first place counts, so six entries make
    // a bar of five.
    const QStringList linesContents = contents(window.get(), lines);
    QCOMPARE(linesContents,
             QStringList({ "actionArrow", "actionTwoArrows", "|", "actionSimpleLine", "actionToolEllipse" }));
    // The number is the version of the state, and restoreState() must be given the same one. The
    // bytes and the list of names are copies and outlive the window.
    const QByteArray state = manager->saveState(0);

    // A second window, as after a restart.
    window.reset();
    // The old window had to be destroyed first, since an assignment alone would build the new one
    // while the old still lived. The manager and bar pointers fetched above belong to the old
    // window and must not be used from here on.
    window = env->makeMainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A new window starts with the bar showing, so finding it hidden after the restore is the work
    // of the saved state.
    QVERIFY(!bar("TvrShapesToolBar")->isHidden());
    QVERIFY(window->toolBarManager()->restoreState(state, 0));
    QCOMPARE(contents(window.get(), bar("TvrLinesToolBar")), linesContents);
    QVERIFY(bar("TvrShapesToolBar")->isHidden());
    QVERIFY(!bar("TvrBracketsToolBar")->isHidden());
    // The ellipse now stands in two bars at once: lending it to the lines bar did not take it out
    // of the shapes bar.
    QCOMPARE(contents(window.get(), bar("TvrShapesToolBar")),
             QStringList({ "actionToolRectangle", "actionToolRoundedRectangle", "actionToolEllipse" }));
    // Saving again gives the same state; resetting gives the defaults back.
    QCOMPARE(window->toolBarManager()->saveState(0), state);
    window->toolBarManager()->resetAllToolBars();
    QCOMPARE(contents(window.get(), bar("TvrLinesToolBar")).size(), 9);
    QCOMPARE(bar("TvrLinesToolBar")->actions().first(), window->actionSimpleLine);
}

void ToolBarsTest::barHiddenByAModeIsSavedVisible()
{
    window->newProject();  // full-screen mode acts on a document
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The user hides the brackets; full-screen mode then hides every bar for a while.
    bar("TvrBracketsToolBar")->toggleViewAction()->trigger();
    window->actionFullScreen->trigger();
    QVERIFY(window->isFullScreenMode());
    QVERIFY(bar("TvrShapesToolBar")->isHidden());
    // At this moment the brackets are hidden by the user and the shapes by the mode. Both look the
    // same to isHidden(), but the saved state has to keep them apart.
    const QByteArray fullScreenState = window->toolBarManager()->saveState(0);

    // The compact view hides the shapes, lines and brackets bars for a while too.
    window.reset();
    window = env->makeMainWindow();
    window->actionCompactView->trigger();
    QVERIFY(bar("TvrLinesToolBar")->isHidden());
    const QByteArray compactState = window->toolBarManager()->saveState(0);

    window.reset();
    window = env->makeMainWindow();
    // Both states are read back in a window in the normal view, where no mode hides a bar, so
    // whatever is hidden now comes from the state.
    QVERIFY(window->toolBarManager()->restoreState(fullScreenState, 0));
    QVERIFY(!bar("TvrShapesToolBar")->isHidden());
    QVERIFY(!bar("TvrLinesToolBar")->isHidden());
    QVERIFY(!bar("TvrStdToolsToolBar")->isHidden());
    QVERIFY(bar("TvrBracketsToolBar")->isHidden());
    // The restored bar counts as hidden by the user and not by a mode, so a later save will keep
    // it hidden.
    QVERIFY(window->toolBarManager()->isHiddenByUser(bar("TvrBracketsToolBar")));
    // The brackets are still hidden from the state before. This one was saved without any bar
    // hidden by the user, so restoring it must also bring bars back.
    QVERIFY(window->toolBarManager()->restoreState(compactState, 0));
    for (QToolBar* toolBar : window->toolBarManager()->toolBars())
        QVERIFY2(!toolBar->isHidden(), qPrintable(toolBar->objectName()));
}

void ToolBarsTest::badStatesAreRefused_data()
{
    // The text is both the name of the row and the key that picks the damage in the test, so the
    // two lists of words must agree.
    QTest::addColumn<QString>("damage");
    for (const char* damage : { "other version", "empty", "garbage", "wrong mark", "cut short", "cut after the header",
                                "trailing bytes", "absurd bar count", "window state" })
        QTest::newRow(damage) << damage;
}

void ToolBarsTest::badStatesAreRefused()
{
    QFETCH(QString, damage);
    QtToolBarManager* manager = window->toolBarManager();

    // A real state of a customised window, to damage; then the bars go back to their defaults.
    manager->setToolBarActions(bar("TvrBracketsToolBar"), { window->actionRectBracket });
    manager->setToolBarVisible(bar("TvrLinesToolBar"), false);
    const QByteArray good = manager->saveState(0);
    // "empty" has no branch of its own and leaves the array as it is here. A misspelt row would
    // silently end up as the same case.
    QByteArray state;
    if (damage == "other version") {
        // The content is in order and only the version differs from the 0 that is asked for below.
        state = manager->saveState(1);
    } else if (damage == "garbage") {
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end. It is made of 2 bytes, 27 of text, 2 bytes and the literal's closing zero:
        // 32.
        state = QByteArray("\x00\x01garbage that is not a state\xff\xfe", 32);
    } else if (damage == "wrong mark") {
        state = good;
        // Flipping bits with a non-zero mask is sure to change the byte, whatever it was. The copy
        // detaches on writing, so the good state stays whole for the last check.
        state[0] = char(state.at(0) ^ 0x55);
    } else if (damage == "cut short") {
        state = good.left(good.size() - 3);
    } else if (damage == "cut after the header") {
        // 16 bytes are four values of 32 bits, the same four that the absurd bar count below
        // writes by hand.
        state = good.left(16);
    } else if (damage == "trailing bytes") {
        // A whole state followed by three more bytes: reading it to its end is not enough, nothing
        // may be left over either.
        state = good + QByteArray("xyz");
    } else if (damage == "absurd bar count") {
        QDataStream out(&state, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        // The last value announces 4,294,967,280 entries, yet the data ends right after it.
        out << quint32(0x51544253) << qint32(0) << quint32(1) << quint32(0xfffffff0);
    } else if (damage == "window state") {
        // A real state, but in the format of the main window itself, which is easily confused with
        // the manager's.
        state = window->saveState(0);
    }
    // The bars must differ from the good state again before the damaged one is tried. Otherwise a
    // state applied in part, or a good state that did nothing, could not be seen below.
    manager->resetAllToolBars();
    manager->setToolBarVisible(bar("TvrLinesToolBar"), true);

    const auto before = managedBars();
    QVERIFY(!manager->restoreState(state, 0));
    // Refusing is all or nothing. The state cut short lacks just its last three bytes, so a
    // restore that changed the bars while still reading would be caught here.
    QCOMPARE(managedBars(), before);
    // The good state still applies.
    QVERIFY(manager->restoreState(good, 0));
    QCOMPARE(contents(window.get(), bar("TvrBracketsToolBar")), QStringList({ "actionRectBracket" }));
}

void ToolBarsTest::stateSkipsWhatIsNotThere()
{
    // A state that names an action and a bar the program no longer has.
    window->actionCurlyBracket->setObjectName("actionGoneBracket");
    window->toolBarManager()->setToolBarActions(bar("TvrBracketsToolBar"),
                                                { window->actionRectBracket, window->actionCurlyBracket });
    // The state now names the bar "TvrBracketsToolBar" with two actions, one of them under a name
    // that no action of the next window has.
    QByteArray state = window->toolBarManager()->saveState(0);

    window.reset();
    window = env->makeMainWindow();
    // Now the bar's name in the state fits no bar. The restore still succeeds, and the renamed bar
    // keeps the contents it was built with.
    bar("TvrBracketsToolBar")->setObjectName("TvrRenamedToolBar");
    QVERIFY(window->toolBarManager()->restoreState(state, 0));
    QCOMPARE(contents(window.get(), bar("TvrRenamedToolBar")), QStringList({ "actionCurlyBracket", "actionRectBracket" }));
    bar("TvrRenamedToolBar")->setObjectName("TvrBracketsToolBar");
    QVERIFY(window->toolBarManager()->restoreState(state, 0));
    // With its old name the bar is found again. Of the two saved actions only the known one is put
    // in, and the unknown one is left out without an error.
    QCOMPARE(contents(window.get(), bar("TvrBracketsToolBar")), QStringList({ "actionRectBracket" }));
}

void ToolBarsTest::stateSurvivesARestart()
{
    window->toolBarManager()->setToolBarVisible(bar("TvrStdToolsToolBar"), false);
    window->toolBarManager()->setToolBarActions(bar("TvrShapesToolBar"), { window->actionToolEllipse });
    window->saveSettings();
    const QByteArray stored = QSettings().value("General/ToolBarsState").toByteArray();
    // The setting holds exactly the manager's bytes for version 0, so a change of the version or
    // the format also touches what is already stored for users.
    QCOMPARE(stored, window->toolBarManager()->saveState(0));

    window.reset();
    // Nothing is restored by hand this time: the new window reads the settings while it is being
    // made.
    window = env->makeMainWindow();
    QVERIFY(bar("TvrStdToolsToolBar")->isHidden());
    QCOMPARE(contents(window.get(), bar("TvrShapesToolBar")), QStringList({ "actionToolEllipse" }));
    QVERIFY(!bar("TvrSearchToolBar")->isHidden());

    // A stored value that is no state leaves the bars as built (the window's own state, which
    // also knows the hidden bar, is left out here).
    QSettings().remove("General/WindowState");
    QSettings().setValue("General/ToolBarsState", QByteArray("not a state"));
    // The test counts on the window's end leaving the settings alone; saving them here would
    // replace the broken value that was just stored.
    window.reset();
    window = env->makeMainWindow();
    QVERIFY(!bar("TvrStdToolsToolBar")->isHidden());
    QCOMPARE(contents(window.get(), bar("TvrShapesToolBar")).size(), 3);
}

void ToolBarsTest::dialogChangesReachTheBars()
{
    QtToolBarDialog dialog(window.get());
    dialog.setToolBarManager(window->toolBarManager());

    // The categories with their bars.
    QTreeWidget* tree = dialog.toolBarTree();
    QCOMPARE(tree->topLevelItemCount(), 4);
    QStringList shown;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* category = tree->topLevelItem(i);
        QCOMPARE(category->childCount(), 1);
        // Category and bar title are shown side by side, which differ for the last bar: "StdTools:
        // Pens and Markers".
        shown << category->text(0) + ": " + category->child(0)->text(0);
    }
    QCOMPARE(shown, QStringList({ "Shapes: Shapes", "Lines: Lines", "Brackets: Brackets", "StdTools: Pens and Markers" }));

    // Leave out the arrow, move the simple line down, hide the bar, apply.
    QToolBar* lines = bar("TvrLinesToolBar");
    dialog.setCurrentToolBar(lines);
    QCOMPARE(dialog.currentToolBar(), lines);
    QListWidget* list = dialog.actionList();
    QCOMPARE(list->count(), 9);
    QCOMPARE(list->item(0)->text(), QString("Simple"));
    QCOMPARE(list->item(4)->text(), QString("Separator"));
    // Row 4 is the separator, so row 5 is the arrow. Unticking a row takes the action off the bar
    // but leaves it in the list.
    list->item(5)->setCheckState(Qt::Unchecked);
    list->setCurrentRow(0);
    dialog.moveDown();
    // The selection moves along with the row, so several calls of moveDown() carry the same entry
    // further.
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->item(1)->text(), QString("Simple"));
    dialog.visibleCheckBox()->setChecked(false);
    // Nothing changes before Apply.
    QCOMPARE(lines->actions().first(), window->actionSimpleLine);
    dialog.apply();
    // Of the nine rows the simple line went from 0 to 1 and the arrow at row 5 fell out, which
    // leaves eight entries with the separator still at index 4.
    QCOMPARE(contents(window.get(), lines),
             QStringList({ "actionEmptyCirclesLine", "actionSimpleLine", "actionFilledCirclesLine",
                           "actionFilledEmptyCirclesLine", "|", "actionTwoArrows", "actionEmptyCircleArrow",
                           "actionFilledCircleArrow" }));
    QVERIFY(lines->isHidden());
    // Hiding through the dialog counts as the user's own choice, so it is kept in a saved state,
    // unlike hiding by a view mode.
    QVERIFY(window->toolBarManager()->isHiddenByUser(lines));

    // The left-out action stays on offer; the defaults come back with OK.
    QCOMPARE(list->count(), 9);
    QCOMPARE(list->item(5)->text(), QString("Arrow"));
    QCOMPARE(list->item(5)->checkState(), Qt::Unchecked);
    // This resets the dialog's own lists and the tick for visibility; accept() then carries them
    // over to the bars.
    dialog.restoreDefaults();
    QVERIFY(dialog.visibleCheckBox()->isChecked());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(contents(window.get(), lines).size(), 9);
    QCOMPARE(lines->actions().at(5), window->actionArrow);
    QVERIFY(!lines->isHidden());
}

void ToolBarsTest::dialogCancelChangesNothing()
{
    // Taken over all managed bars, so a change that reached some other bar than the one edited
    // would be seen as well.
    const auto before = managedBars();
    QtToolBarDialog dialog(window.get());
    dialog.setToolBarManager(window->toolBarManager());
    dialog.setCurrentToolBar(bar("TvrStdToolsToolBar"));
    for (int row = 0; row < dialog.actionList()->count(); ++row)
        dialog.actionList()->item(row)->setCheckState(Qt::Unchecked);
    dialog.visibleCheckBox()->setChecked(false);
    dialog.reject();
    QCOMPARE(managedBars(), before);
}

void ToolBarsTest::customizeRunsTheDialogModally()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Becomes null by itself when the dialog is deleted, which is how the test can tell afterwards
    // that it is gone.
    QPointer<QtToolBarDialog> seen;
    bool hadManager = false;
    // Triggering the action does not return while the dialog is open, so the steps are queued
    // beforehand and run inside the dialog's own event loop. That also keeps the captured locals
    // alive while they are used.
    QTimer::singleShot(0, window.get(), [&] {
        seen = qobject_cast<QtToolBarDialog*>(QApplication::activeModalWidget());
        if (seen) {
            hadManager = seen->toolBarManager() == window->toolBarManager();
            seen->setCurrentToolBar(bar("TvrBracketsToolBar"));
            seen->actionList()->item(0)->setCheckState(Qt::Unchecked);
            // Ends the modal loop. Without it the trigger below would not return and the test
            // would hang.
            seen->accept();
        }
    });
    const QStringList trace = traceOf([&] { window->actionCustomizeToolBars->trigger(); });
    QVERIFY(trace.contains("Customize tool bars"));
    // Stays false when no dialog of this type was open, so a missing dialog is reported here and
    // not by a crash in the queued steps.
    QVERIFY(hadManager);
    // The dialog is gone once it has run; its changes stay.
    QVERIFY(seen.isNull());
    // The dialog must not linger as a child of the window either, or each use of the command would
    // leave one more behind.
    QVERIFY(window->findChildren<QtToolBarDialog*>().isEmpty());
    QCOMPARE(contents(window.get(), bar("TvrBracketsToolBar")), QStringList({ "actionRectBracket" }));
}

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated code
// has to be included below, after the definition.
QUIBBET_TEST_MAIN(ToolBarsTest)
#include "tst_toolbars.moc"

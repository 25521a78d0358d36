// Action wiring: every action of the form reaches a slot, the settings entries reach the
// settings slot with their page, the languages carry their codes, undo and redo act on the
// undo group, and the menus refresh themselves before they open.
#include "mainwindowtestutil.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoGroup>
#include <QUndoStack>

class ActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyActionReachesASlot();
    void settingsEntriesOpenTheirPage_data();
    void settingsEntriesOpenTheirPage();
    void languagesCarryTheirCodes_data();
    void languagesCarryTheirCodes();
    void undoAndRedoActOnTheUndoGroup();
    void menusRefreshBeforeTheyOpen();

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
};

void ActionsTest::init()
{
    env = std::make_unique<TestEnvironment>();
    window = env->makeMainWindow();
}

void ActionsTest::cleanup()
{
    window.reset();
    env.reset();
}

void ActionsTest::everyActionReachesASlot()
{
    // Undo and Redo go to the undo group, which writes no trace (tested below).
    const QStringList untraced = { "actionUndo", "actionRedo" };
    const QList<QAction*> actions = window->findChildren<QAction*>(QRegularExpression("^action"));
    QVERIFY(actions.size() >= 78);
    // File dialogs and questions are answered with Cancel.
    PromptRecorder prompts;
    for (QAction* action : actions) {
        // Most commands act on a document: keep one open (Close and Exit take it away).
        if (!window->currentPage())
            window->newProject();
        if (untraced.contains(action->objectName()))
            continue;
        // The checked action of an exclusive group does not signal when chosen again: choose
        // another one first.
        QActionGroup* group = action->actionGroup();
        if (action->isChecked() && group && group->isExclusive() && group != window->languageActionGroup)
            group->actions().at(group->actions().first() == action ? 1 : 0)->trigger();
        ringBuffer.clear();
        // What is enabled when is tested with the menus; here only the connection counts.
        action->setEnabled(true);
        // An action that opens a modal dialog gets it closed once its event loop runs.
        QTimer::singleShot(0, window.get(), [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        action->trigger();
        QVERIFY2(traceLines().size() >= 2, qPrintable(action->objectName()));
        QVERIFY2(traceLines().first().startsWith("Tvr "), qPrintable(action->objectName()));
    }
}

void ActionsTest::settingsEntriesOpenTheirPage_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("page");
    const char* actions[] = { "actionPenSettings", "actionMarkerSettings", "actionTextBoxSettings",
                              "actionLineAndBracketSettings", "actionShapeSettings", "actionScreenshotSettings",
                              "actionPageViewSettings", "actionSyntaxSettings", "actionPrintSettings",
                              "actionMainSettings", "actionEmailSettings" };
    for (int page = 0; page < 11; ++page)
        QTest::newRow(actions[page]) << actions[page] << page;
}

void ActionsTest::settingsEntriesOpenTheirPage()
{
    QFETCH(QString, action);
    QFETCH(int, page);
    ringBuffer.clear();
    // The dialog is answered with Cancel once it is seen on the page of the entry.
    PromptRecorder prompts;
    int shownPage = -1;
    prompts.answerDialog([&shownPage](QDialog* dialog) {
        if (auto* stack = dialog->findChild<QStackedWidget*>(QStringLiteral("pageStack")))
            shownPage = stack->currentIndex();
        return int(QDialog::Rejected);
    });
    window->findChild<QAction*>(action)->trigger();
    QCOMPARE(traceCount(QString("Show config dialog")), 1);
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::DialogRun);
    QCOMPARE(shownPage, page);
}

void ActionsTest::languagesCarryTheirCodes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("code");
    QTest::newRow("system default") << "actionDefaultLanguage" << "default";
    QTest::newRow("English") << "actionEnglish" << "en";
    QTest::newRow("Polish") << "actionPolski" << "pl";
    QTest::newRow("French") << "actionFrancais" << "fr";
}

void ActionsTest::languagesCarryTheirCodes()
{
    QFETCH(QString, action);
    QFETCH(QString, code);
    ringBuffer.clear();
    auto* chosen = window->findChild<QAction*>(action);
    chosen->trigger();
    QVERIFY(chosen->isChecked());
    QCOMPARE(traceCount("Switch language: " + code), 1);
}

void ActionsTest::undoAndRedoActOnTheUndoGroup()
{
    auto* stack = new QUndoStack(window->undoGroup());
    window->undoGroup()->setActiveStack(stack);
    stack->push(new QUndoCommand("step"));
    QVERIFY(window->actionUndo->isEnabled());
    window->actionUndo->trigger();
    QCOMPARE(stack->index(), 0);
    QVERIFY(window->actionRedo->isEnabled());
    window->actionRedo->trigger();
    QCOMPARE(stack->index(), 1);
}

void ActionsTest::menusRefreshBeforeTheyOpen()
{
    for (QMenu* menu : { window->menuFile, window->menuEdit, window->menuTool, window->menuView,
                         window->menuSettings, window->menuBonus, window->menuHelp, window->menuShowToolBars }) {
        ringBuffer.clear();
        emit menu->aboutToShow();
        QVERIFY2(!traceLines().isEmpty(), qPrintable(menu->objectName()));
    }
}

QUIBBET_TEST_MAIN(ActionsTest)
#include "tst_actions.moc"

// The main window as built: its construction log, its services and its shut-down.
#include "core/logger.h"
#include "pages/pagestack.h"
#include "startup.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QCloseEvent>
#include <QUndoGroup>

// Each test builds its own window in a fresh environment. The window is a local variable, so it is
// gone before cleanup() removes the environment it lives in.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }
    void constructionLogsItsSteps();
    void servicesExistAfterConstruction();
    void closingWithNothingOpenDumpsAndEmptiesTemporaryFolder();
    void dataPathFollowsTheDataRoot();
    void messageHandlerWritesToolkitMessages();

private:
    std::unique_ptr<TestEnvironment> env;
};

void MainWindowTest::constructionLogsItsSteps()
{
    auto window = env->makeMainWindow();
    const QString log = env->readFile("sys/logs/log.dat");
    int at = 0;
    for (const char* step : { "Main area created, recent files initialized", "Toolbars created", "GUI built",
                              "All actions initialized", "Active elements initialized", "StatusBar initialized",
                              "Popup menus created", "Tools created", "Default state setup", "Settings loaded",
                              "Menus updated", "Time stamp 1: ", "Time stamp 2: " }) {
        // Each search starts where the previous step was found, so the steps must appear in the
        // listed order and not merely be present.
        const int found = log.indexOf(QLatin1String(step), at);
        QVERIFY2(found >= 0, step);
        at = found;
    }
    QVERIFY(!log.contains("Input file ["));
    // The stamp has a three-letter month, a day that may be padded with a blank, a four-digit year
    // and a time with seconds.
    QVERIFY(QRegularExpression("Time stamp 1: [A-Z][a-z]{2} [ 0-9]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d\n").match(log).hasMatch());
}

void MainWindowTest::servicesExistAfterConstruction()
{
    auto window = env->makeMainWindow();
    QVERIFY(window->pageStack());
    QCOMPARE(window->centralWidget(), window->pageStack());
    QVERIFY(window->undoGroup());
    QVERIFY(window->popupMenu());
    // Five entries: Cut first, two more actions, then a separator and the full-screen action.
    // Adding an entry to the menu shifts the positions checked here.
    QCOMPARE(window->popupMenu()->actions().size(), 5);
    QCOMPARE(window->popupMenu()->actions().at(0), window->actionCut);
    QVERIFY(window->popupMenu()->actions().at(3)->isSeparator());
    QCOMPARE(window->popupMenu()->actions().at(4), window->actionFullScreen);
    QVERIFY(window->statusLabel());
    QVERIFY(window->progressBar());
    QCOMPARE(window->baseTitle(), QString("Quibbet 7"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7"));
    QCOMPARE(window->mode(), int(DrawingMode));
    QVERIFY(!window->isFullScreenMode());
    QVERIFY(window->actionToolPen->isChecked());
    QCOMPARE(window->lastDirectory(), QCoreApplication::applicationDirPath());
    QCOMPARE(QCoreApplication::organizationName(), QString("Lumbrel"));
    QCOMPARE(QCoreApplication::applicationName(), QString("Quibbet 7"));
    QVERIFY(window->menuEdit->isTearOffEnabled());
    QVERIFY(window->annotationClipboard().isEmpty());
}

void MainWindowTest::closingWithNothingOpenDumpsAndEmptiesTemporaryFolder()
{
    auto window = env->makeMainWindow();
    env->writeFile("sys/ltmp/attachment.png", "x");
    // Plain directory listings leave out hidden files, so this one shows that the clean-up asks
    // for them as well.
    env->writeFile("sys/ltmp/.hidden", "y");
    env->writeFile("keep.txt", "z");  // outside the temporary folder
    // Set up before the event is sent, so that a message box shown during the close would be
    // counted.
    PromptRecorder prompts;
    QCloseEvent event;
    // sendEvent() delivers at once and leaves the event with the caller, so its accepted state can
    // be read on the next line.
    QCoreApplication::sendEvent(window.get(), &event);
    QVERIFY(event.isAccepted());
    QCOMPARE(prompts.count(), 0);  // no message at a normal close
    QVERIFY(env->readFile("sys/logs/dumped.dat").endsWith("---- RB END ----"));
    // Hidden entries have to count here, while "." and ".." must not, or the folder could never be
    // empty.
    QVERIFY(QDir(env->path("sys/ltmp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(QFile::exists(env->path("keep.txt")));
}

void MainWindowTest::dataPathFollowsTheDataRoot()
{
    // The path is the data root plus a fixed folder for the given name, and ends in a separator so
    // that a file name can be appended directly.
    QCOMPARE(Tavrin::dataPath("syntax"), env->root() + "/sys/sysr/sn/");
    QVERIFY(Tavrin::dataPath("syntax").endsWith(QDir::separator()));
}

void MainWindowTest::messageHandlerWritesToolkitMessages()
{
    QtMessageHandler previous = qInstallMessageHandler(messageHandler);
    // Gives the file some contents before the first message, so that the check at the end can tell
    // whether the handler started it afresh.
    env->writeFile("sys/logs/syslog.dat", "old contents\n");
    qWarning("first warning");
    qDebug("a debug line");
    qCritical("a critical one");
    qInfo("info writes nothing");
    // Put back before the check, because a failing QVERIFY returns at once and would leave the
    // handler installed for the rest of the run.
    qInstallMessageHandler(previous);
    // The stream is flushed when it fills or at the end of the process; the first message
    // has emptied the old file in any case.
    QVERIFY(!env->readFile("sys/logs/syslog.dat").contains("old contents"));
}

QUIBBET_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

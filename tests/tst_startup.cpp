// The program as a process: its start-up log, its command line and its crash report.
#include "core/logger.h"
#include "startup.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QProcess>

#include <csignal>

namespace {

// A program folder in which the real program runs: its logs go below the working folder.
class ProgramRun
{
public:
    ProgramRun()
    {
        for (const char* folder : { "sys/sysr/lg", "sys/sysr/sn", "sys/ltmp", "sys/logs" })
            QDir(dir.path()).mkpath(folder);
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        process.setProcessEnvironment(environment);
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Starts the program and waits until it has entered its event loop.
    bool start(const QStringList& arguments)
    {
        process.start(QStringLiteral(QUIBBET_PROGRAM), arguments);
        if (!process.waitForStarted(10000))
            return false;
        return waitFor("sys/logs/log.dat", "Start the main event loop");
    }

    // The system's temporary folder and the user's state folder of the program are its own,
    // below the test's folder.
    void useOwnTemporaryFolder()
    {
        QDir(dir.path()).mkpath("tmp");
        QDir(dir.path()).mkpath("state");
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert("TMPDIR", dir.filePath("tmp"));
        environment.insert("XDG_STATE_HOME", dir.filePath("state"));
        process.setProcessEnvironment(environment);
    }

    bool waitFor(const QString& file, const QString& text, int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (read(file).contains(text))
                return true;
            if (process.state() == QProcess::NotRunning)
                return read(file).contains(text);
            QTest::qWait(50);
        }
        return false;
    }

    QString read(const QString& file) const
    {
        QFile f(dir.filePath(file));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;
    QProcess process;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void inputFilesAreTheFirstTwenty_data();
    void inputFilesAreTheFirstTwenty();
    void startUpLogShowsHowFarTheStartGot();
    void twentyFiveArgumentsLogTwentyInputFiles();
    void crashLeavesDumpAndSystemHandlingGoesOn();
    void missingLogFolderStillStarts();
    void crashWithoutLogFolderLeavesItsDumpElsewhere();
    void crashMessageNamesTheFilesThatExist();
    void dataPathKinds_data();
    void dataPathKinds();
};

void StartupTest::inputFilesAreTheFirstTwenty_data()
{
    QTest::addColumn<int>("arguments");
    QTest::addColumn<int>("files");
    QTest::newRow("program only") << 1 << 0;
    QTest::newRow("one file") << 2 << 1;
    QTest::newRow("twenty") << 21 << 20;
    QTest::newRow("twenty-five") << 26 << 20;
}

void StartupTest::inputFilesAreTheFirstTwenty()
{
    QFETCH(int, arguments);
    QFETCH(int, files);
    QStringList list;
    for (int i = 0; i < arguments; ++i)
        list << QString("arg%1").arg(i);
    const QStringList result = inputFilesFromArguments(list);
    QCOMPARE(result.size(), files);
    if (files > 0) {
        QCOMPARE(result.first(), QString("arg1"));
        QCOMPARE(result.last(), QString("arg%1").arg(files));
    }
}

void StartupTest::startUpLogShowsHowFarTheStartGot()
{
    ProgramRun run;
    QVERIFY(run.start({}));
    const QString log = run.read("sys/logs/log.dat");
    QVERIFY(log.contains("] Quibbet 7 start-up phase\n"));
    QVERIFY(!log.contains("List of the input files processed"));
    const QStringList steps = { "Main window creation", "Main area created, recent files initialized",
                                "Toolbars created", "GUI built", "All actions initialized",
                                "Active elements initialized", "StatusBar initialized", "Popup menus created",
                                "Tools created", "Default state setup", "Settings loaded", "Menus updated",
                                "Time stamp 1: ", "Time stamp 2: ", "Start the main event loop" };
    int at = 0;
    for (const QString& step : steps) {
        const int found = log.indexOf(step, at);
        QVERIFY2(found >= 0, qPrintable("missing or out of order: " + step));
        at = found;
    }
    QVERIFY(!log.contains("Input file ["));
    QVERIFY(log.contains("] Tvr "));
    QVERIFY(log.contains("]  <=> "));
    // The log always ends with the bare prefix of a line that has no text yet.
    QVERIFY(QRegularExpression("\\[L0 \\d\\d:\\d\\d:\\d\\d\\] $").match(log).hasMatch());
}

void StartupTest::twentyFiveArgumentsLogTwentyInputFiles()
{
    ProgramRun run;
    QStringList arguments;
    // Files that exist: a file that does not would stop the start at its message box.
    for (int i = 0; i < 25; ++i) {
        arguments << run.dir.filePath(QString("file-%1-żółw.txt").arg(i));
        QFile file(arguments.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text\n");
    }
    QVERIFY(run.start(arguments));
    const QString log = run.read("sys/logs/log.dat");
    QVERIFY(log.contains("List of the input files processed"));
    QVERIFY(log.contains("Input file [0]: "));
    QVERIFY(log.contains("Input file [19]: "));
    QVERIFY(!log.contains("Input file [20]"));
}

void StartupTest::crashLeavesDumpAndSystemHandlingGoesOn()
{
    ProgramRun run;
    QVERIFY(run.start({}));
    QCOMPARE(run.read("sys/logs/dumped.dat"), QString());
    ::kill(pid_t(run.process.processId()), SIGSEGV);
    // The dump is written first; the crash message may then wait for the user.
    QVERIFY(run.waitFor("sys/logs/dumped.dat", "---- RB END ----"));
    const QString dump = run.read("sys/logs/dumped.dat");
    QVERIFY(dump.endsWith("---- RB END ----"));
    QVERIFY(dump.contains("[R6 "));
    // Whether the message could be shown or not, the process must not go on as if nothing
    // had happened: it either ends by the signal or waits at the crash message.
    if (run.process.waitForFinished(3000))
        QCOMPARE(run.process.exitStatus(), QProcess::CrashExit);
}

void StartupTest::missingLogFolderStillStarts()
{
    ProgramRun run;
    QDir(run.dir.filePath("sys/logs")).removeRecursively();
    run.useOwnTemporaryFolder();
    run.process.start(QStringLiteral(QUIBBET_PROGRAM), {});
    QVERIFY(run.process.waitForStarted(10000));
    QVERIFY(!run.process.waitForFinished(1500));  // runs on, its logs elsewhere
    QVERIFY(!QFile::exists(run.dir.filePath("sys/logs/log.dat")));
}

void StartupTest::crashWithoutLogFolderLeavesItsDumpElsewhere()
{
    // Started from a folder without sys/logs, a crash used to leave no dump anywhere while its
    // message still asked for one.
    ProgramRun run;
    QDir(run.dir.filePath("sys/logs")).removeRecursively();
    run.useOwnTemporaryFolder();
    run.process.start(QStringLiteral(QUIBBET_PROGRAM), {});
    QVERIFY(run.process.waitForStarted(10000));
    const QString folder = QStringLiteral("state/quibbet7/logs");
    QVERIFY(run.waitFor(folder + "/log.dat", "Start the main event loop"));
    ::kill(pid_t(run.process.processId()), SIGSEGV);
    QVERIFY(run.waitFor(folder + "/dumped.dat", "---- RB END ----"));
    QVERIFY(run.read(folder + "/dumped.dat").contains("[R6 "));
    QVERIFY(!QFile::exists(run.dir.filePath("sys/logs")));
}

void StartupTest::crashMessageNamesTheFilesThatExist()
{
    // In a program folder with its logs: the message asks for them as they are named there.
    {
        TestEnvironment env;
        QCOMPARE(crashMessageText(),
                 QStringLiteral("Ooops, Quibbet 7 crashed! Please, send files 'sys\\logs\\dumped.dat' and       "
                                "'sys\\logs\\log.dat' to the Quibbet 7 support team. This will help to find the "
                                "reason of this behavior."));
    }
    // Without sys/logs the files go to a folder of their own, which the message names.
    QTemporaryDir scratch;
    const QString oldWorkingFolder = QDir::currentPath();
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    const QByteArray oldStateHome = qgetenv("XDG_STATE_HOME");
    QDir::setCurrent(scratch.path());
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(scratch.filePath("state")));
    QVERIFY(openLogFilesWherePossible());
    QString folder = logFolder();
    QCOMPARE(folder, scratch.filePath("state/quibbet7/logs"));
    QVERIFY(QFile::exists(folder + "/log.dat"));
    QVERIFY(QFile::exists(folder + "/dumped.dat"));
    QCOMPARE(crashMessageText(), QStringLiteral("Ooops, Quibbet 7 crashed! Please, send files '%1/dumped.dat' and "
                                                "'%1/log.dat' to the Quibbet 7 support team. This will help to find "
                                                "the reason of this behavior.")
                                     .arg(folder));
    // A second start uses the same folder: starts do not leave a folder each behind.
    closeLogFiles();
    QVERIFY(openLogFilesWherePossible());
    QCOMPARE(logFolder(), folder);
    QCOMPARE(QDir(scratch.path()).entryList({ "quibbet7-logs-*" }, QDir::Dirs).size(), 0);
    // Where the user's state folder cannot be made, a private temporary folder takes the logs.
    closeLogFiles();
    QVERIFY(QFile(scratch.filePath("blocked")).open(QIODevice::WriteOnly));
    qputenv("XDG_STATE_HOME", QFile::encodeName(scratch.filePath("blocked")));
    QVERIFY(openLogFilesWherePossible());
    folder = logFolder();
    QVERIFY2(folder.startsWith(scratch.path() + "/quibbet7-logs-"), qPrintable(folder));
    QVERIFY(QFile::exists(folder + "/dumped.dat"));
    // And where nothing could be written, it asks for nothing.
    closeLogFiles();
    QVERIFY(crashMessageText().startsWith("Ooops, Quibbet 7 crashed! No crash report could be written"));
    QDir::setCurrent(oldWorkingFolder);
    qputenv("TMPDIR", oldTemporary);
    if (oldStateHome.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", oldStateHome);
}

void StartupTest::dataPathKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("relative");
    QTest::newRow("translations") << "translations" << "/sys/sysr/lg/";
    QTest::newRow("temporary") << "temporary" << "/sys/ltmp/";
    QTest::newRow("logs") << "logs" << "/sys/logs/";
    QTest::newRow("syntax") << "syntax" << "/sys/sysr/sn/";
    QTest::newRow("resources") << "resources" << "/sys/sysr/";
    QTest::newRow("capital letter") << "Syntax" << QString();
    QTest::newRow("empty") << "" << QString();
}

void StartupTest::dataPathKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, relative);
    const QString path = Tavrin::dataPath(kind);
    if (relative.isEmpty()) {
        QVERIFY(path.isNull());
        return;
    }
    QCOMPARE(path, QCoreApplication::applicationDirPath() + relative);
}

QUIBBET_TEST_MAIN(StartupTest)
#include "tst_startup.moc"

#include "startup.h"

#include "core/logger.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

const char* const HeaderRule = "-----------------------------------------------------------------------";

// Size of the stack the crash handler runs on: a stack overflow leaves nothing of the normal
// one, and the crash message needs room for the toolkit's dialog code.
constexpr size_t CrashStackSize = 1 << 20;

QString& chosenLogFolder()
{
    static QString folder;
    return folder;
}

void crashSignalHandler(int signalNumber)
{
    static volatile sig_atomic_t handling = 0;
    if (!handling) {
        handling = 1;
        // The dump is what must work; the message box is only a try.
        writeDumpFile();
        showCrashMessage();
    }
    // The handler was installed with SA_RESETHAND, so this takes the system's default action.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

void installCrashHandler()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;

    stack_t altStack;
    std::memset(&altStack, 0, sizeof altStack);
    altStack.ss_sp = std::malloc(CrashStackSize);
    altStack.ss_size = CrashStackSize;
    if (altStack.ss_sp)
        sigaltstack(&altStack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = crashSignalHandler;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : { SIGSEGV, SIGBUS, SIGFPE, SIGILL })
        sigaction(signalNumber, &action, nullptr);
}

namespace {

// The user's own folder for the logs of a program started away from its sys/logs: the same one
// at every start (the files are truncated at each start anyway), so starts do not leave a folder
// each behind. It lies below the XDG state folder and only this user may enter it.
QString userLogFolder()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateHome.isEmpty() || QDir::isRelativePath(stateHome))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    const QString programFolder = stateHome + QStringLiteral("/quibbet7");
    const QString folder = programFolder + QStringLiteral("/logs");
    if (!QDir().mkpath(folder))
        return QString();
    QFile::setPermissions(programFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

bool openLogFilesIn(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (openLogFiles((path + "/log.dat").constData(), (path + "/dumped.dat").constData()))
        return true;
    closeLogFiles();
    return false;
}

} // namespace

bool openLogFilesWherePossible()
{
    chosenLogFolder().clear();
    if (openLogFiles("sys/logs/log.dat", "sys/logs/dumped.dat")) {
        chosenLogFolder() = QStringLiteral("sys/logs");
        return true;
    }
    closeLogFiles();
    const QString own = userLogFolder();
    if (!own.isEmpty() && openLogFilesIn(own)) {
        chosenLogFolder() = own;
        return true;
    }
    // Last resort: a folder only this user can write, with a name nobody can guess beforehand.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quibbet7-logs-XXXXXX"));
    if (!folder.isValid() || !openLogFilesIn(folder.path()))
        return false;
    folder.setAutoRemove(false);
    chosenLogFolder() = folder.path();
    return true;
}

QString logFolder()
{
    return chosenLogFolder();
}

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Opening the file may itself produce a toolkit warning, which lands here again.
    static bool inHandler = false;
    if (inHandler)
        return;
    inHandler = true;

    static QFile* file = nullptr;
    static QTextStream* stream = nullptr;
    static bool fileToOpen = true;
    if (!file) {
        const QString folder = logFolder().isEmpty() ? QStringLiteral("sys/logs") : logFolder();
        file = new QFile(folder + QStringLiteral("/syslog.dat"));
    }
    if (fileToOpen) {
        fileToOpen = false;
        file->open(QIODevice::WriteOnly);
    }
    if (!stream)
        stream = new QTextStream(file);

    const char* label = nullptr;
    switch (type) {
    case QtDebugMsg: label = "[Log]: "; break;
    case QtWarningMsg: label = "[Warning]: "; break;
    case QtCriticalMsg: label = "[Critical]: "; break;
    case QtFatalMsg: label = "[Fatal]: "; break;
    default: break;
    }
    if (label && file->isOpen())
        *stream << (QLatin1String(label) + text + QLatin1Char('\n'));

    if (type == QtFatalMsg) {
        stream->flush();
        std::abort();
    }
    inHandler = false;
}

void writeLogHeader()
{
    (startupLog << HeaderRule).endLine();
    (startupLog << "              Generated automatically, do not modify it!               ").endLine();
    (startupLog << HeaderRule).endLine();
    (startupLog << "If you encounter any problem with the Quibbet 7, please send this file ").endLine();
    (startupLog << "to the Quibbet 7 team (the e-mail address can be found using menu Help >>").endLine();
    (startupLog << "About ). This will help to find possible bugs and improve the program. ").endLine();
    (startupLog << HeaderRule).endLine();
    startupLog.endLine();
    // There is no Windows version on this platform; the line keeps its place with 0.
    (startupLog << "Windows version: " << 0.0).endLine();
    (startupLog << "Word size: " << double(QSysInfo::WordSize)).endLine();
    (startupLog << "Byte ordering: " << double(QSysInfo::ByteOrder)).endLine();
}

QStringList inputFilesFromArguments(const QStringList& arguments)
{
    QStringList files;
    for (int i = 1; i < arguments.size() && i <= MaxInputFiles; ++i)
        files.append(arguments.at(i));
    return files;
}

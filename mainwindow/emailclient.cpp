/*
 * Finds the desktop's mailto handler, turns it into a command and starts it with a compose
 * request. detectDefault() chains the lookup: the handler's desktop file id, the path of that
 * file, then its Exec command; a failure at any of these steps ends in noClient(). buildCommand()
 * turns a client string into a program and an argument list, which launch() then takes. The two
 * replaceable functions are process-wide state, and while one is empty the real process is used.
 */
#include "emailclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {
EmailClient::Launcher& launcher()
{
    static EmailClient::Launcher current;
    return current;
}

EmailClient::HandlerQuery& handlerQuery()
{
    static EmailClient::HandlerQuery current;
    return current;
}

QString queryMailtoHandler()
{
    if (handlerQuery())
        return handlerQuery()();
    QProcess process;
    process.start(QStringLiteral("xdg-mime"),
                  { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto") });
    // The caller is blocked meanwhile: up to 3 s for the start, 5 s for the answer and 1 s more
    // after a kill.
    if (!process.waitForStarted(3000))
        return QString();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Where a desktop file id is looked for: the user's data folder first, then the system's.
QString findDesktopFile(const QString& id)
{
    // An id is a plain file name; anything that could climb out of the folders is refused.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.'))
        || !id.endsWith(QLatin1String(".desktop")))
        return QString();
    // The order of this list is the precedence: the first folder holding the file wins, so a
    // user's copy hides the system's.
    QStringList folders;
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    folders << dataHome;
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    folders << dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);

    // "vendor-client.desktop" may also live as "vendor/client.desktop".
    QStringList names { id };
    QString nested = id;
    // Dashes turn into slashes one by one from the left, and each stage is kept: "a-b-c.desktop"
    // adds "a/b-c.desktop" and then "a/b/c.desktop".
    for (int dash = nested.indexOf(QLatin1Char('-')); dash > 0; dash = nested.indexOf(QLatin1Char('-'), dash + 1)) {
        nested[dash] = QLatin1Char('/');
        names << nested;
    }
    for (const QString& folder : folders) {
        for (const QString& name : names) {
            const QString path = folder + QStringLiteral("/applications/") + name;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return QString();
}
} // namespace

QString EmailClient::execCommand(const QString& desktopFilePath)
{
    QFile file(desktopFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    bool inEntry = false;
    QString exec;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header sets the flag anew, so an Exec line of another group is passed
            // over.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        // The whole key is compared, so "TryExec" does not match; the first Exec line ends the
        // search.
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("Exec")) {
            exec = line.mid(equals + 1).trimmed();
            break;
        }
    }
    // Field codes stand for what the launcher would fill in; "%%" is a literal percent sign.
    QString command;
    // "mail %u --new" loses "%u" and, once simplified, becomes "mail --new"; "50%%" becomes "50%".
    // A lone percent sign at the very end is kept.
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec.at(++i);
            if (code == QLatin1Char('%'))
                command += code;
            continue;
        }
        command += c;
    }
    return command.simplified();
}

QString EmailClient::detectDefault()
{
    const QString path = findDesktopFile(queryMailtoHandler());
    if (path.isEmpty())
        return noClient();
    const QString command = execCommand(path);
    return command.isEmpty() ? noClient() : command;
}

QString EmailClient::composeArgument(const QString& attachment)
{
    QString request = QStringLiteral("to=,subject=Annotated file,body=");
    if (attachment.isEmpty())
        return request;
    const QString absolute = QFileInfo(attachment).absoluteFilePath();
    // The slash is exempt so the path keeps its shape: "/tmp/a, b.txt" becomes
    // "/tmp/a%2C%20b.txt". The result is plain ASCII, so fromLatin1 loses nothing.
    const QByteArray encoded = QUrl::toPercentEncoding(absolute, "/");
    request += QStringLiteral(",attachment='file://") + QString::fromLatin1(encoded) + QLatin1Char('\'');
    return request;
}

bool EmailClient::buildCommand(const QString& client, const QString& attachment, QString* program,
                               QStringList* arguments)
{
    // A client chosen as a file (the settings panel's Browse) is that one program, even when
    // its path holds blanks; only a command line of a program with arguments of its own
    // (the desktop's handler, or one typed so) is split.
    QStringList parts;
    if (QFileInfo(client).isFile())
        parts << client;
    else
        parts = QProcess::splitCommand(client);
    // On false neither output is touched. The noClient() text gets no special treatment here, so
    // the caller has to test for it first.
    if (parts.isEmpty() || parts.first().isEmpty())
        return false;
    *program = parts.takeFirst();
    *arguments = parts;
    *arguments << QStringLiteral("-compose") << composeArgument(attachment);
    return true;
}

bool EmailClient::launch(const QString& program, const QStringList& arguments)
{
    if (launcher())
        return launcher()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void EmailClient::setLauncher(Launcher l)
{
    launcher() = std::move(l);
}

void EmailClient::setHandlerQuery(HandlerQuery query)
{
    handlerQuery() = std::move(query);
}

/*
 * Redirects process-wide state for a test and undoes that when the helper dies. runQuibbetTest
 * prepares platform, settings folder and names once per program; within that run a TestEnvironment
 * moves the working folder, data root and logs into a temporary tree, and a TestDesktopData does
 * the like for two environment variables. A PromptRecorder puts itself behind Prompt, notes each
 * request and answers from its queue, then from its default. Prompt has one responder, which both
 * the recorder's and the environment's destructor clear, so a recorder should die before its
 * environment.
 */
#include "testsupport.h"

#include "core/logger.h"
#include "tavrin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

TestEnvironment::TestEnvironment()
{
    QDir root(m_dir.path());
    for (const char* folder : { "sys/sysr/lg", "sys/sysr/sn", "sys/ltmp", "sys/logs" })
        root.mkpath(QString::fromLatin1(folder));
    m_oldWorkingDir = QDir::currentPath();
    // The old folder is saved first, and the tree exists by now, since the log names below are
    // relative to it.
    QDir::setCurrent(m_dir.path());
    Tavrin::setDataRoot(m_dir.path());
    Logger::resetForTests();
    ringBuffer.clear();
    openLogFiles("sys/logs/log.dat", "sys/logs/dumped.dat");
    // Settings written by an earlier test function of the same program would otherwise still be
    // there.
    QSettings().clear();
}

TestEnvironment::~TestEnvironment()
{
    Prompt::clearResponder();
    // The logs are closed and the folder is left before m_dir, destroyed after this body, removes
    // the tree.
    closeLogFiles();
    Tavrin::setDataRoot(QString());
    QDir::setCurrent(m_oldWorkingDir);
}

QString TestEnvironment::readFile(const QString& relative) const
{
    QFile file(path(relative));
    // A missing file gives a null string, which compares equal to an empty file's text.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestEnvironment::writeFile(const QString& relative, const QByteArray& contents) const
{
    QFile file(path(relative));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
}

std::unique_ptr<Tavrin> TestEnvironment::makeMainWindow(const QStringList& files)
{
    return std::make_unique<Tavrin>(files);
}

TestDesktopData::TestDesktopData()
{
    auto set = [this](const char* name, const QByteArray& value) {
        // Keeps the pointer to the name, so only string literals may be passed. The set flag is
        // needed because qgetenv returns an empty value both for an unset variable and for an
        // empty one.
        m_saved.append(Saved{ name, qEnvironmentVariableIsSet(name), qgetenv(name) });
        qputenv(name, value);
    };
    set("XDG_DATA_HOME", m_dir.path().toUtf8());
    set("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("none")).toUtf8());
}

TestDesktopData::~TestDesktopData()
{
    for (const Saved& saved : qAsConst(m_saved)) {
        if (saved.set)
            qputenv(saved.name, saved.value);
        else
            qunsetenv(saved.name);
    }
}

bool TestDesktopData::writeEntry(const QString& id, const QByteArray& exec, const QByteArray& more) const
{
    QDir(m_dir.path()).mkpath(QStringLiteral("applications"));
    QFile file(path(QStringLiteral("applications/") + id));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Test Mail\nExec=" + exec + "\n" + more;
    // Writing is buffered, so a full disk may show only at the flush.
    return file.write(entry) == entry.size() && file.flush();
}

QString MarkingTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                     int n) const
{
    (void)disambiguation;
    (void)n;
    if (!sourceText || !*sourceText)
        return QString();
    const QString marked = QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    asked.insert(marked);
    return marked;
}

PromptRecorder::PromptRecorder(QMessageBox::StandardButton defaultButton)
    : m_default(defaultButton)
{
    Prompt::setResponder([this](const PromptRequest& request) {
        requests.append(request);
        if (!m_queue.isEmpty()) {
            // Taken off the queue before the handler runs, so a prompt raised inside the handler
            // gets the following answer. Entries go by position, not kind: a dialog handler that
            // meets a message box is used up without being called.
            Queued next = m_queue.takeFirst();
            if (next.dialogHandler && request.kind == PromptRequest::DialogRun)
                next.answer.result = next.dialogHandler(request.dialog);
            return next.answer;
        }
        PromptAnswer answer;
        answer.button = m_default;
        return answer;
    });
}

PromptRecorder::~PromptRecorder()
{
    Prompt::clearResponder();
}

void PromptRecorder::answer(QMessageBox::StandardButton button)
{
    PromptAnswer a;
    a.button = button;
    enqueue(a);
}

void PromptRecorder::answerFiles(const QStringList& files, const QString& selectedFilter)
{
    PromptAnswer a;
    a.files = files;
    a.selectedFilter = selectedFilter;
    enqueue(a);
}

void PromptRecorder::answerText(const QString& text)
{
    PromptAnswer a;
    a.accepted = true;
    a.text = text;
    enqueue(a);
}

void PromptRecorder::answerFont(const QFont& font)
{
    PromptAnswer a;
    a.accepted = true;
    a.font = font;
    enqueue(a);
}

void PromptRecorder::answerColor(const QColor& color)
{
    PromptAnswer a;
    // An invalid colour counts as a cancelled dialog.
    a.accepted = color.isValid();
    a.color = color;
    enqueue(a);
}

void PromptRecorder::answerCancel()
{
    enqueue(PromptAnswer());
}

void PromptRecorder::answerDialog(std::function<int(QDialog*)> handler)
{
    m_queue.append(Queued{PromptAnswer(), std::move(handler)});
}

bool PromptRecorder::asked(const QString& title, const QString& text) const
{
    for (const PromptRequest& request : requests) {
        // An empty text matches on the title alone.
        if (request.title == title && (text.isEmpty() || request.text == text))
            return true;
    }
    return false;
}

int runQuibbetTest(int argc, char** argv, QObject* testObject)
{
    // The platform must be set before QApplication is constructed, and the settings folder before
    // the first QSettings. configHome is declared ahead of the application and so outlives it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumbrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Quibbet 7"));
    return QTest::qExec(testObject, argc, argv);
}

#ifndef QUIBBET_TESTSUPPORT_H
#define QUIBBET_TESTSUPPORT_H

#include "core/prompt.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

class Tavrin;

// A throw-away program folder: sys/sysr/lg, sys/sysr/sn, sys/ltmp and sys/logs in a temporary
// folder that becomes the working folder and the root of Tavrin::dataPath. The log files are
// opened in it. Everything goes back when the object dies.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QString readFile(const QString& relative) const;
    void writeFile(const QString& relative, const QByteArray& contents) const;

    // A main window on this tree, without files (or with the given ones).
    std::unique_ptr<Tavrin> makeMainWindow(const QStringList& files = {});

private:
    QTemporaryDir m_dir;
    QString m_oldWorkingDir;
};

// Answers message boxes and file dialogs while it lives, and records what was asked.
// Answers are taken from the queue in order; when the queue is empty the default answer is used.
class PromptRecorder
{
public:
    explicit PromptRecorder(QMessageBox::StandardButton defaultButton = QMessageBox::Cancel);
    ~PromptRecorder();

    void answer(QMessageBox::StandardButton button);
    void answerFiles(const QStringList& files, const QString& selectedFilter = QString());
    // Text input, font and colour dialogs: OK with this value (cancel: answerCancel()).
    void answerText(const QString& text);
    void answerFont(const QFont& font);
    void answerColor(const QColor& color);
    void answerCancel();
    // A run of one of the program's own dialogs: the handler gets the dialog, may fill it in,
    // and returns what exec() would (QDialog::Accepted or QDialog::Rejected).
    void answerDialog(std::function<int(QDialog*)> handler);

    QList<PromptRequest> requests;
    int count() const { return requests.size(); }
    const PromptRequest& last() const { return requests.last(); }
    bool asked(const QString& title, const QString& text = QString()) const;

private:
    struct Queued
    {
        PromptAnswer answer;
        std::function<int(QDialog*)> dialogHandler;
    };
    void enqueue(const PromptAnswer& answer) { m_queue.append(Queued{answer, {}}); }
    QList<Queued> m_queue;
    QMessageBox::StandardButton m_default;
};

// The desktop's data folders of a test's own, where the e-mail client looks for the mailto
// handler's application entry: while it lives, XDG_DATA_HOME is a temporary folder and
// XDG_DATA_DIRS a folder in it that does not exist, so only the entries written here are found.
// Both variables get back what they had (or are unset again) when it dies, however the test ends.
class TestDesktopData
{
public:
    TestDesktopData();
    ~TestDesktopData();
    TestDesktopData(const TestDesktopData&) = delete;
    TestDesktopData& operator=(const TestDesktopData&) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // Writes the application entry applications/<id>, named "Test Mail", that runs exec; more
    // (further groups of the entry) follows as it is. False when it cannot be written whole.
    [[nodiscard]] bool writeEntry(const QString& id, const QByteArray& exec, const QByteArray& more = {}) const;

private:
    struct Saved
    {
        const char* name;
        bool set;
        QByteArray value;
    };
    QTemporaryDir m_dir;
    QList<Saved> m_saved;
};

// Translates every text to "<context>|<text>", so a test sees which texts were translated and
// under which context ("PenTab|Line width:"). Keeps the pairs it was asked for.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    mutable QSet<QString> asked;
};

// Sets up a hermetic run for a test program: offscreen platform unless told otherwise, and a
// settings store in a temporary folder that vanishes with the run.
int runQuibbetTest(int argc, char** argv, QObject* testObject);

#define QUIBBET_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestClass test;                                                                            \
        return runQuibbetTest(argc, argv, &test);                                                  \
    }

#endif

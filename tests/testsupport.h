#ifndef QUIBBET_TESTSUPPORT_H
#define QUIBBET_TESTSUPPORT_H

#include "core/prompt.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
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

// The recent-file list: its order and length in the settings store, the menu entries made from
// it, and opening a file from the menu.
#include "pages/page.h"
#include "pages/pagestack.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QSettings>

namespace {
const QString ListKey = QStringLiteral("General/RecentFileList");

// Reads through a new QSettings object on each call; an absent key gives an empty list.
QStringList stored()
{
    return QSettings().value(ListKey).toStringList();
}

// The texts of the visible recent-file entries, in menu order.
QStringList visibleTexts(const Tavrin& window)
{
    QStringList texts;
    for (QAction* action : window.recentFilesMenu->actions()) {
        // The menu holds one action per possible entry and hides the spare ones. With five actions
        // and three files, two are skipped here.
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}
} // namespace

// The window is made in the tests and not in init(), because several of them must write the list
// or its length to the settings before the window reads them.
class RecentFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        recorder = std::make_unique<PromptRecorder>();
    }
    void cleanup()
    {
        // The window goes while the recorder and the environment it was made from still exist.
        window.reset();
        recorder.reset();
        env.reset();
    }

    void mostRecentFirstAndExact();
    void menuTexts_data();
    void menuTexts();
    void listIsCappedAtTheMenuLength();
    void storedListLongerThanTheMenu();
    void noRecentFiles();
    void menuLengthIsBounded_data();
    void menuLengthIsBounded();
    void openFromTheMenu();

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<Tavrin> window;
};

void RecentFilesTest::mostRecentFirstAndExact()
{
    window = env->makeMainWindow();
    // Five is the length when nothing is set. The actions exist from the start, all hidden while
    // the list is empty.
    QCOMPARE(window->recentFileActions().size(), 5);
    QCOMPARE(visibleTexts(*window), QStringList());

    window->setCurrentFile("/docs/A.txt");
    window->setCurrentFile("/docs/notes.txt");
    window->setCurrentFile("/docs/a.txt");
    // Letter case makes two files of them.
    QCOMPARE(stored(), QStringList({ "/docs/a.txt", "/docs/notes.txt", "/docs/A.txt" }));
    // Recorded again, a file moves to the front instead of appearing twice.
    window->setCurrentFile("/docs/notes.txt");
    QCOMPARE(stored(), QStringList({ "/docs/notes.txt", "/docs/a.txt", "/docs/A.txt" }));
    QCOMPARE(visibleTexts(*window), QStringList({ "&1 notes.txt", "&2 a.txt", "&3 A.txt" }));
    const QVector<QAction*> actions = window->recentFileActions();
    // The full path travels in the action's data; the text shows only the file name.
    QCOMPARE(actions.at(0)->data().toString(), QString("/docs/notes.txt"));
    QCOMPARE(actions.at(2)->data().toString(), QString("/docs/A.txt"));
    QVERIFY(!actions.at(3)->isVisible());
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [/docs/notes.txt]"));

    // An empty path records nothing.
    window->setCurrentFile(QString());
    QCOMPARE(stored().size(), 3);
    // The title keeps the last real file as well.
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [/docs/notes.txt]"));
}

void RecentFilesTest::menuTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "/home/u/notes.txt" << "&1 notes.txt";
    QTest::newRow("blank in the name") << "/home/u/my notes.txt" << "&1 my notes.txt";
    // An ampersand of the name is shown, not taken as a mnemonic.
    QTest::newRow("ampersand") << "/home/u/Tom&Jerry.txt" << "&1 Tom&&Jerry.txt";
    // Placeholders in a name stay as they are.
    QTest::newRow("placeholder") << "/home/u/%2 and %1.txt" << "&1 %2 and %1.txt";
    QTest::newRow("no suffix") << "/home/u/README" << "&1 README";
}

void RecentFilesTest::menuTexts()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    window = env->makeMainWindow();
    window->setCurrentFile(path);
    // Each row records into an empty list, so the entry is number 1.
    QCOMPARE(visibleTexts(*window), QStringList(text));
    // The data holds the path unescaped, even where the text doubles an ampersand.
    QCOMPARE(window->recentFileActions().first()->data().toString(), path);
}

void RecentFilesTest::listIsCappedAtTheMenuLength()
{
    window = env->makeMainWindow();
    for (int i = 1; i <= 7; ++i)
        window->setCurrentFile(QString("/f/%1.txt").arg(i));
    // Seven files go into five places, so the two oldest, 1 and 2, drop out of the stored list and
    // not just out of the menu.
    QCOMPARE(stored(), QStringList({ "/f/7.txt", "/f/6.txt", "/f/5.txt", "/f/4.txt", "/f/3.txt" }));
    QCOMPARE(visibleTexts(*window), QStringList({ "&1 7.txt", "&2 6.txt", "&3 5.txt", "&4 4.txt", "&5 3.txt" }));
}

void RecentFilesTest::storedListLongerThanTheMenu()
{
    // The menu was made shorter since the list was stored.
    QSettings().setValue("Other/MaxRecentFiles", 3);
    QSettings().setValue(ListKey, QStringList({ "/f/a", "/f/b", "/f/c", "/f/d", "/f/e" }));
    window = env->makeMainWindow();
    QCOMPARE(window->recentFileActions().size(), 3);
    QCOMPARE(visibleTexts(*window), QStringList({ "&1 a", "&2 b", "&3 c" }));
    // Making the window shows three entries but does not shorten the stored list; that happens
    // when the next file is recorded.
    QCOMPARE(stored().size(), 5);

    window->setCurrentFile("/f/d");
    // "/f/d" moves to the front, giving d, a, b, c, e, and the cut to three leaves d, a, b.
    QCOMPARE(stored(), QStringList({ "/f/d", "/f/a", "/f/b" }));
}

void RecentFilesTest::noRecentFiles()
{
    QSettings().setValue("Other/MaxRecentFiles", 0);
    QSettings().setValue(ListKey, QStringList({ "/f/a", "/f/b" }));
    window = env->makeMainWindow();
    QVERIFY(window->recentFileActions().isEmpty());
    QVERIFY(window->recentFilesMenu->actions().isEmpty());
    window->setCurrentFile("/f/c");
    // With length zero, recording a file empties the old list, yet the title still follows the
    // file.
    QCOMPARE(stored(), QStringList());
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [/f/c]"));
}

void RecentFilesTest::menuLengthIsBounded_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("actions");
    // An invalid variant stands for a setting that is not written at all.
    QTest::newRow("default") << QVariant() << 5;
    QTest::newRow("99, the largest the settings offer") << QVariant(99) << 99;
    QTest::newRow("negative") << QVariant(-4) << 0;
    // The length is held between 0 and 99, which keeps a damaged setting from creating millions of
    // actions.
    QTest::newRow("absurdly large") << QVariant(50000000) << 99;
}

void RecentFilesTest::menuLengthIsBounded()
{
    QFETCH(QVariant, setting);
    QFETCH(int, actions);
    if (setting.isValid())
        QSettings().setValue("Other/MaxRecentFiles", setting);
    window = env->makeMainWindow();
    QCOMPARE(window->maxRecentFiles(), actions);
    QCOMPARE(window->recentFileActions().size(), actions);
    QCOMPARE(window->recentFilesMenu->actions().size(), actions);
}

void RecentFilesTest::openFromTheMenu()
{
    env->writeFile("a.txt", "alpha\n");
    env->writeFile("b.txt", "beta\n");
    const QString a = env->path("a.txt");
    const QString b = env->path("b.txt");
    const QString gone = env->path("gone.txt");
    // "gone.txt" is listed but never written, so opening it has to fail.
    QSettings().setValue(ListKey, QStringList({ gone, b, a }));
    window = env->makeMainWindow();
    QCOMPARE(visibleTexts(*window), QStringList({ "&1 gone.txt", "&2 b.txt", "&3 a.txt" }));
    // The actions are fixed places in the menu. After each change of the list the same pointer
    // stands for another file, so the indexes below refer to the order at that moment.
    const QVector<QAction*> actions = window->recentFileActions();

    // Third place is a.txt. Opening it moves it to the front: gone, b, a becomes a, gone, b.
    actions.at(2)->trigger();
    QCOMPARE(window->pageStack()->count(), 1);
    QCOMPARE(window->currentPage()->fileName(), a);
    QCOMPARE(stored(), QStringList({ a, gone, b }));
    QCOMPARE(visibleTexts(*window), QStringList({ "&1 a.txt", "&2 gone.txt", "&3 b.txt" }));
    // No busy cursor may be left behind after loading.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);

    // A file that no longer loads: its message, no tab, and the entry stays where it was.
    actions.at(1)->trigger();
    QCOMPARE(recorder->count(), 1);
    QVERIFY(recorder->last().text.contains(gone));
    QCOMPARE(window->pageStack()->count(), 1);
    QCOMPARE(stored(), QStringList({ a, gone, b }));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(a));

    // An entry already open brings its tab forward; the list stays as it is.
    actions.at(2)->trigger();
    QCOMPARE(window->pageStack()->count(), 2);
    QCOMPARE(stored(), QStringList({ b, a, gone }));
    // Second place is now a.txt, which has a tab already: no new tab, and the order is not
    // changed.
    actions.at(1)->trigger();
    QCOMPARE(window->pageStack()->count(), 2);
    QCOMPARE(window->currentPage()->fileName(), a);
    QCOMPARE(stored(), QStringList({ b, a, gone }));

    // Not sent by an action: nothing happens.
    window->openRecentFile();
    QCOMPARE(window->pageStack()->count(), 2);
}

QUIBBET_TEST_MAIN(RecentFilesTest)
#include "tst_recentfiles.moc"

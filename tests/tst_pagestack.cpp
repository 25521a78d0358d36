// The page stack and the page view: opening from the command line, the ordered close
// questions, save and save as, the empty look, the tab menu and the keys of a view.
#include "annotations/rectangleann.h"
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCloseEvent>
#include <QGraphicsTextItem>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// A missing file gives a marker text and not an empty array, so a comparison can tell it from a
// file that exists but is empty.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
// Records the keys that reach a widget.
class KeyWatcher : public QObject
{
public:
    QList<int> keys;
    // Returns false so that the key goes on to the watched widget as if nobody were listening. The
    // cast is valid because the event type has been checked first.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};
} // namespace

// Most tests build a window, open files in tabs through openInTab(), queue the user's answers in a
// PromptRecorder and then call the stack. They check three things against each other: the
// questions asked, the bytes on disk, and the tabs and page state left behind.
class PageStackTest : public QObject
{
    Q_OBJECT

private slots:
    // Only the environment is made here. The window is left to each test, because files given on
    // the command line are opened while it is being made.
    void init() { env = std::make_unique<TestEnvironment>(); }
    // The order is spelled out because the members' own destruction would run the other way and
    // delete the pages first. The views in the window's tabs point to the pages, so the window has
    // to go before them.
    void cleanup()
    {
        window.reset();
        pages.clear();
        env.reset();
    }

    void startsGrey();
    void commandLineOpensEachFileOnce();
    void closeAllAsksTabByTab_data();
    void closeAllAsksTabByTab();
    void closeOtherTabsKeepsTheCurrentOne();
    void newPageSaveAsksForAName();
    void saveAs_data();
    void saveAs();
    void saveAsAsksBeforeReplacingTheSuffixedFile_data();
    void saveAsAsksBeforeReplacingTheSuffixedFile();
    void unsavedAnnotationsAreAskedAboutAgain();
    void readOnlyImageFormatGoesToSaveAs();
    void closingTheLastTabGreysTheStack();
    void tabMenuNeedsATab();
    void indexOfFileIsExact();
    void viewKeys_data();
    void viewKeys();
    void zoomIsAUniformScale();
    void typingAndClickingInAView();

private:
    // Creates the file and returns its full path, ready for openInTab() or for comparison with
    // Page::fileName().
    QString file(const QString& name, const QByteArray& bytes)
    {
        env->writeFile(name, bytes);
        return env->path(name);
    }
    // A text page of the given file in a new last tab, made current.
    Page* openInTab(const QString& path)
    {
        // An empty path stands for a new, unnamed document. The page and its view are linked both
        // ways before the view becomes a tab, so the stack finds a complete page when the tab is
        // made current.
        auto page = std::make_unique<Page>(window.get());
        if (!path.isEmpty())
            page->loadFile(path);
        else
            page->newDocument();
        auto* view = new PageView(page.get());
        page->setView(view);
        const int index = stack()->addTab(view, page->shortFileName());
        stack()->setCurrentIndex(index);
        // The tab is added from outside the stack's own opening code, so the empty look is brought
        // up to date by hand. Tests that go on to check the style sheet depend on it.
        stack()->updateEmptyState();
        pages.push_back(std::move(page));
        // The pointer stays valid when more tabs are opened: a growing vector moves the owning
        // pointers, not the pages they own. It also outlives the tab, until cleanup().
        return pages.back().get();
    }
    // Needs a window, so a test must call makeMainWindow() before this or openInTab().
    PageStack* stack() const { return window->pageStack(); }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::vector<std::unique_ptr<Page>> pages;  // pages outlive their tabs
};

void PageStackTest::startsGrey()
{
    window = env->makeMainWindow();
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(stack()->styleSheet(), QString("background-color: rgb(231, 231, 231);"));
    QCOMPARE(stack()->closeFileAction()->text(), QString("Close File"));
    QCOMPARE(stack()->closeAllFilesAction()->text(), QString("Close All Files"));
    QCOMPARE(stack()->closeOtherFilesAction()->text(), QString("Close Other Files"));
    // Compares the whole list, so the order of the entries counts and a separator or a further
    // action would fail the test.
    QCOMPARE(stack()->tabMenu()->actions(),
             (QList<QAction*> { stack()->closeFileAction(), stack()->closeAllFilesAction(), stack()->closeOtherFilesAction() }));
    QVERIFY(!stack()->currentPage());
    QVERIFY(!window->currentPage());
}

void PageStackTest::commandLineOpensEachFileOnce()
{
    const QString text = file("a.txt", "alpha\nbeta\n");
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    const QString picture = env->path("b.png");
    QVERIFY(image.save(picture));
    const QString missing = env->path("missing.txt");

    // Must exist before the window is made, because the message about the missing file appears
    // during that call.
    PromptRecorder prompts;
    // Four names give two tabs: the repeated text file is opened once and the missing one gets a
    // message but no tab. The picture, opened last, is the current tab.
    window = env->makeMainWindow({ text, text, missing, picture });
    QCOMPARE(prompts.count(), 1);  // the missing file's message
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->tabText(0), QString("a.txt"));
    QCOMPARE(stack()->tabText(1), QString("b.png"));
    QCOMPARE(stack()->currentIndex(), 1);
    QCOMPARE(window->currentPage(), stack()->pageAt(1));
    QCOMPARE(window->currentPage()->documentType(), int(ImageDocument));
    // The file ends with a newline that the document does not show as an empty third line.
    // Dropping it must not count as a change, so the page is still unmodified.
    QCOMPARE(stack()->pageAt(0)->document()->toPlainText(), QString("alpha\nbeta"));
    QVERIFY(!stack()->pageAt(0)->isModified());
    QCOMPARE(stack()->pageAt(0)->view(), stack()->viewAt(0));
    QCOMPARE(stack()->styleSheet(), QString());
}

void PageStackTest::closeAllAsksTabByTab_data()
{
    // The answers are given in the order of the questions. A Cancel ends the run, but tabs already
    // dealt with stay closed: after "discard, save, cancel" the first two are gone, only file 1
    // has been written and one tab is left.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("tabsLeft");
    QTest::addColumn<QString>("saved");  // which of the three files were written ("0", "02", ...)

    const int save = QMessageBox::Save;
    const int discard = QMessageBox::Discard;
    const int cancel = QMessageBox::Cancel;
    QTest::newRow("save, cancel") << QList<int> { save, cancel } << false << 2 << "0";
    QTest::newRow("discard all") << QList<int> { discard, discard, discard } << true << 0 << "";
    QTest::newRow("discard, save, cancel") << QList<int> { discard, save, cancel } << false << 1 << "1";
    QTest::newRow("save all") << QList<int> { save, save, save } << true << 0 << "012";
    QTest::newRow("cancel at once") << QList<int> { cancel } << false << 3 << "";
}

void PageStackTest::closeAllAsksTabByTab()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, result);
    QFETCH(int, tabsLeft);
    QFETCH(QString, saved);

    window = env->makeMainWindow();
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        paths << file(QString("doc%1.txt").arg(i), "old");
        Page* page = openInTab(paths.last());
        // Replacing the text marks the page as modified, which is what makes closing it ask. The
        // file still holds "old", so its bytes later tell whether it was saved.
        page->document()->setPlainText(QString("new %1").arg(i));
    }
    // The last tab is current, yet the questions below must come in the order of the paths.
    // Closing all tabs therefore starts at the first tab and not at the current one.
    QCOMPARE(stack()->currentIndex(), 2);

    PromptRecorder prompts;
    for (int answer : answers)
        prompts.answer(QMessageBox::StandardButton(answer));
    QCOMPARE(stack()->closeAllTabs(), result);
    // As many prompts as answers: nothing is asked after a Cancel, and saving a named text file
    // brings up no further question.
    QCOMPARE(prompts.count(), answers.size());
    for (int i = 0; i < answers.size(); ++i) {
        QCOMPARE(prompts.requests.at(i).title, QString("Quibbet 7"));
        QCOMPARE(prompts.requests.at(i).text,
                 QString("Document [%1] has been modified.\nDo you want to save changes?").arg(paths.at(i)));
        QCOMPARE(prompts.requests.at(i).buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
    // Tabs close from the front, so those left are the last of the three. With two left, the tabs
    // at 0 and 1 are compared with paths 3 - 2 + 0 = 1 and 2.
    QCOMPARE(stack()->count(), tabsLeft);
    for (int i = 0; i < 3; ++i) {
        // For "02", files 0 and 2 must hold their new text and file 1 the old one. Looking for a
        // single digit works because there are fewer than ten files.
        const QByteArray expected = saved.contains(QString::number(i)) ? QString("new %1").arg(i).toUtf8() : QByteArray("old");
        QCOMPARE(readBytes(paths.at(i)), expected);
    }
    // The tabs left are the last ones, in order.
    for (int i = 0; i < tabsLeft; ++i)
        QCOMPARE(stack()->pageAt(i)->fileName(), paths.at(3 - tabsLeft + i));
    if (tabsLeft == 0) {
        QCOMPARE(stack()->styleSheet(), QString("background-color: rgb(231, 231, 231);"));
        QCOMPARE(window->windowTitle(), QString("Quibbet 7"));
    }
}

void PageStackTest::closeOtherTabsKeepsTheCurrentOne()
{
    window = env->makeMainWindow();
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths << file(QString("o%1.txt").arg(i), "x");
        openInTab(paths.last());
    }
    stack()->setCurrentIndex(2);
    // Nothing has been modified up to here, so no answer is queued and the three other tabs must
    // close without a question.
    PromptRecorder prompts;
    QVERIFY(stack()->closeOtherTabs());
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->pageAt(0)->fileName(), paths.at(2));

    // A cancelled question stops the run there.
    for (int i = 0; i < 2; ++i)
        openInTab(paths.at(i));
    // The tabs are now o2, o0 and o1, with o0 current. The unmodified o2 closes silently, then o1
    // asks and is kept by the Cancel, so o0 and o1 remain and o1 is at index 1.
    stack()->setCurrentIndex(1);
    stack()->pageAt(2)->setModified(true);
    prompts.answer(QMessageBox::Cancel);
    QVERIFY(!stack()->closeOtherTabs());
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->pageAt(1)->fileName(), paths.at(1));
}

void PageStackTest::newPageSaveAsksForAName()
{
    window = env->makeMainWindow();
    Page* page = openInTab(QString());
    // An unnamed page that has not been touched would give no reason to ask, so it is marked as
    // modified by hand.
    page->setModified(true);
    QCOMPARE(page->fileName(), QString("noname"));

    PromptRecorder prompts;
    // Two prompts follow each other: Save in the close question leads to the file dialog, as the
    // page has no real name yet. Cancelling the dialog must also cancel the close, otherwise the
    // contents would be lost.
    prompts.answer(QMessageBox::Save);
    prompts.answerFiles({});  // the Save As dialog is cancelled
    QVERIFY(!stack()->closeCurrentTab());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(prompts.count(), 2);
    // A reference into the recorder's list. It holds because no further prompt is made while it is
    // in use.
    const PromptRequest& dialog = prompts.requests.at(1);
    QCOMPARE(dialog.kind, PromptRequest::SaveFileName);
    QCOMPARE(dialog.parent, window.get());
    QCOMPARE(dialog.title, QString("Save As File"));
    QCOMPARE(dialog.directory, window->lastDirectory());
    QVERIFY(dialog.filter.startsWith("Quibbet7 Files (*.znl);;Image Files (*."));
    QVERIFY(dialog.filter.endsWith(");;All Files (*);;"));
    QVERIFY(dialog.filter.contains(" *.png"));
    // Formats Qt can read but not write must not be offered for saving. The name is looked for
    // with the space or bracket that follows it, so "*.svg" is not mistaken for the beginning of
    // "*.svgz".
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (!QImageWriter::supportedImageFormats().contains(format))
            QVERIFY2(!dialog.filter.contains("*." + format + " ") && !dialog.filter.contains("*." + format + ")"),
                     format.constData());
    }
}

void PageStackTest::saveAs_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");  // empty: nothing written
    QTest::addColumn<bool>("result");
    QTest::newRow("no suffix becomes a ZNL name") << "report" << "report.znl" << true;
    QTest::newRow("image") << "report.png" << "report.png" << true;
    QTest::newRow("text") << "report.txt" << "report.txt" << true;
}

void PageStackTest::saveAs()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(bool, result);

    window = env->makeMainWindow();
    Page* page = openInTab(file("source.txt", "page text"));
    PromptRecorder prompts;
    prompts.answerFiles({ env->path(answer) });
    // The index -1 stands for no particular tab; with a single tab open it must reach that page.
    QCOMPARE(stack()->savePageAs(-1), result);
    if (result) {
        // The page takes over the name that was really written, suffix included: after the answer
        // "report" it is called "report.znl", and the window title shows the same name.
        QCOMPARE(page->fileName(), env->path(written));
        QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(env->path(written)));
        QVERIFY(!page->isModified());
    } else {
        QVERIFY(prompts.asked("I/O Warning", "Can't save file " + env->path("report.znl")));
        QCOMPARE(page->fileName(), env->path("source.txt"));
    }
    if (written.endsWith(".png")) {
        const QImage image(env->path(written));
        // The picture is as wide as the scene with fractions cut off, so the page is saved at one
        // pixel per unit.
        QCOMPARE(image.width(), int(page->sceneRect().width()));
    } else if (written.endsWith(".znl")) {
        QVERIFY(readBytes(env->path(written)).contains("<![CDATA[page text]]>"));
    } else if (!written.isEmpty()) {
        QCOMPARE(readBytes(env->path(written)), QByteArray("page text"));
    }
}

void PageStackTest::saveAsAsksBeforeReplacingTheSuffixedFile_data()
{
    QTest::addColumn<QString>("answer");    // the name the dialog gives
    QTest::addColumn<int>("replace");       // the answer to the replace question (NoButton: not asked)
    QTest::addColumn<bool>("result");
    QTest::newRow("No keeps the other document") << "report" << int(QMessageBox::No) << false;
    QTest::newRow("Yes replaces it") << "report" << int(QMessageBox::Yes) << true;
    // The dialog itself has asked about a name with its own suffix.
    QTest::newRow("a name with its suffix is not asked again") << "report.znl" << int(QMessageBox::NoButton) << true;
}

void PageStackTest::saveAsAsksBeforeReplacingTheSuffixedFile()
{
    QFETCH(QString, answer);
    QFETCH(int, replace);
    QFETCH(bool, result);

    window = env->makeMainWindow();
    const QByteArray other = "<?xml version=\"1.0\"?><an annotated document with forty annotations/>";
    const QString otherPath = file("report.znl", other);
    Page* page = openInTab(file("source.txt", "page text"));
    // Marked as modified so that the flag can show the outcome: a successful save clears it, a
    // refused one has to leave it set.
    page->setModified(true);
    PromptRecorder prompts;
    prompts.answerFiles({ env->path(answer) });
    // An answer is queued only where a question is expected, so that none is left over in the row
    // that must not ask.
    if (replace != QMessageBox::NoButton)
        prompts.answer(QMessageBox::StandardButton(replace));
    QCOMPARE(stack()->savePageAs(-1), result);

    if (replace == QMessageBox::NoButton) {
        // The one prompt is the file dialog itself. In the other rows the added suffix leads to a
        // name the dialog has not seen, and the replace question comes second.
        QCOMPARE(prompts.count(), 1);
    } else {
        QCOMPARE(prompts.count(), 2);
        const PromptRequest question = prompts.last();
        QCOMPARE(question.kind, PromptRequest::Warning);
        QCOMPARE(question.parent, window.get());
        QCOMPARE(question.title, QString("Save As File"));
        QCOMPARE(question.text, QString("report.znl already exists.\nDo you want to replace it?"));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        // With No as the default, pressing Enter without reading keeps the existing file.
        QCOMPARE(question.defaultButton, QMessageBox::No);
    }
    if (result) {
        QVERIFY(readBytes(otherPath).contains("<![CDATA[page text]]>"));
        QCOMPARE(page->fileName(), otherPath);
        QVERIFY(!page->isModified());
    } else {
        // After No nothing may have moved: the other file is the same byte for byte, and the page
        // keeps its old name and its unsaved state.
        QCOMPARE(readBytes(otherPath), other);
        QCOMPARE(page->fileName(), env->path("source.txt"));
        QVERIFY(page->isModified());
    }
}

void PageStackTest::unsavedAnnotationsAreAskedAboutAgain()
{
    window = env->makeMainWindow();
    const QString path = file("notes.txt", "old");
    Page* page = openInTab(path);
    // Both the text and the annotations are now unsaved. They are stored separately: the plain
    // text goes into notes.txt and the annotations can only be kept in a file beside it,
    // notes.znl.
    page->document()->setPlainText(QStringLiteral("new text"));
    auto* box = new RectangleAnn;
    box->setRect(QRectF(10, 10, 40, 30));
    page->addAnnotation(box);

    // Save, and No to storing the annotations: the text is written, the annotations are not.
    PromptRecorder prompts;
    prompts.answer(QMessageBox::No);
    QVERIFY(stack()->savePage(-1));
    QCOMPARE(readBytes(path), QByteArray("new text"));
    QVERIFY(!QFile::exists(env->path("notes.znl")));
    // Saving succeeded for the text, but the page stays modified because the box exists nowhere on
    // disk. Clearing the flag here would let the tab close without a word and lose the annotation.
    QVERIFY(page->isModified());
    QVERIFY(window->windowTitle().endsWith("*"));
    QVERIFY(window->actionSave->isEnabled());

    // Closing the tab asks; Cancel keeps it.
    prompts.answer(QMessageBox::Cancel);
    QVERIFY(!stack()->closeCurrentTab());
    QCOMPARE(prompts.count(), 2);
    QCOMPARE(prompts.last().text, QString("Document [%1] has been modified.\nDo you want to save changes?").arg(path));
    QCOMPARE(stack()->count(), 1);

    // Quitting asks too, and stays open on Cancel.
    prompts.answer(QMessageBox::Cancel);
    // A close event starts out accepted, so finding it not accepted shows that the window refused
    // it. It is sent directly, which means the handler has finished when the next line runs.
    QCloseEvent close;
    QCoreApplication::sendEvent(window.get(), &close);
    QVERIFY(!close.isAccepted());
    QCOMPARE(prompts.count(), 3);
    QCOMPARE(prompts.last().text, QString("Document [%1] has been modified.\nDo you want to save changes?").arg(path));

    // Save from the close question asks about the annotations again; Yes stores them.
    prompts.answer(QMessageBox::Save);
    prompts.answer(QMessageBox::Yes);
    QVERIFY(stack()->closeCurrentTab());
    QCOMPARE(prompts.count(), 5);
    QVERIFY(prompts.last().text.contains("contains annotations"));
    QVERIFY(readBytes(env->path("notes.znl")).contains("<![CDATA[new text]]>"));
    // The tab is gone, but the page is still owned by the test and can be asked.
    QVERIFY(!page->isModified());
}

void PageStackTest::readOnlyImageFormatGoesToSaveAs()
{
    // Which formats can only be read depends on the image plugins installed, so one is searched
    // for at run time. The test is skipped where there is none.
    QByteArray readOnly;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (!QImageWriter::supportedImageFormats().contains(format)) {
            readOnly = format;
            break;
        }
    }
    if (readOnly.isEmpty())
        QSKIP("every readable image format can be written here");
    window = env->makeMainWindow();
    Page* page = openInTab(QString());
    // Only the name is set and no such file is written: the suffix alone has to send the save to
    // the dialog.
    page->setFileName(env->path("anim." + QString::fromLatin1(readOnly)));
    PromptRecorder prompts;
    prompts.answerFiles({});
    QVERIFY(!stack()->savePage(-1));
    // The dialog is the single prompt, so no failed attempt to write and no warning came before
    // it. Cancelling it makes the save report failure.
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::SaveFileName);
}

void PageStackTest::closingTheLastTabGreysTheStack()
{
    window = env->makeMainWindow();
    openInTab(file("one.txt", "1"));
    QCOMPARE(stack()->styleSheet(), QString());
    // A title of its own makes the reset visible; otherwise the plain title after closing might
    // simply have been there before.
    window->setWindowTitle("something");
    QVERIFY(stack()->closeCurrentTab());
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(stack()->styleSheet(), QString("background-color: rgb(231, 231, 231);"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7"));
    // The page lives on after its tab is gone.
    QCOMPARE(pages.back()->fileName(), env->path("one.txt"));
}

void PageStackTest::tabMenuNeedsATab()
{
    window = env->makeMainWindow();
    window->show();
    // Sent while the stack has no tabs. The menu acts on tabs, so it must stay closed here, and
    // the same click must open it once a tab exists.
    QContextMenuEvent empty(QContextMenuEvent::Mouse, QPoint(5, 5), stack()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(stack(), &empty);
    QVERIFY(!stack()->tabMenu()->isVisible());
    openInTab(file("m.txt", "m"));
    QContextMenuEvent withTab(QContextMenuEvent::Mouse, QPoint(5, 5), stack()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(stack(), &withTab);
    // The test gets here with the menu still open, so the menu is shown without waiting for a
    // choice. It is hidden again so that no popup outlasts the test.
    QVERIFY(stack()->tabMenu()->isVisible());
    stack()->tabMenu()->hide();
}

void PageStackTest::indexOfFileIsExact()
{
    window = env->makeMainWindow();
    const QString path = file("Case.txt", "c");
    openInTab(path);
    openInTab(file("other.txt", "o"));
    // Names are compared letter by letter: "case.txt" does not find "Case.txt", whatever the file
    // system thinks of the two. A file that is not open gives -1, and an index past the last tab
    // gives no page.
    QCOMPARE(stack()->indexOfFile(path), 0);
    QCOMPARE(stack()->indexOfFile(env->path("case.txt")), -1);
    QCOMPARE(stack()->indexOfFile(env->path("other.txt")), 1);
    QCOMPARE(stack()->pageAt(5), nullptr);
}

void PageStackTest::viewKeys_data()
{
    QTest::addColumn<bool>("imagePage");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("reachesStack");  // 1 yes, 0 no, -1 either
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("text");  // the document afterwards

    // The text item is not editable in this test, so the letter leaves "abc" as it is, yet the
    // page counts as modified. The tab key differs: it puts its character into the text itself and
    // must not travel on to the stack.
    QTest::newRow("letter marks modified") << false << int(Qt::Key_A) << "a" << -1 << true << "abc";
    QTest::newRow("arrow does not") << false << int(Qt::Key_Left) << "" << -1 << false << "abc";
    QTest::newRow("tab inserts a tab") << false << int(Qt::Key_Tab) << "\t" << 0 << true << "\tabc";
    QTest::newRow("tab on an image") << true << int(Qt::Key_Tab) << "\t" << 0 << true << "";
    QTest::newRow("F10 goes on to the stack") << false << int(Qt::Key_F10) << "" << 1 << false << "abc";
}

void PageStackTest::viewKeys()
{
    QFETCH(bool, imagePage);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, reachesStack);
    QFETCH(bool, modified);
    QFETCH(QString, text);

    window = env->makeMainWindow();
    window->setMode(DrawingMode);
    QString path = file("k.txt", "abc");
    if (imagePage) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        path = env->path("k.png");
        QVERIFY(image.save(path));
    }
    Page* page = openInTab(path);
    PageView* view = page->view();
    // The cursor goes to the start so that an inserted tab lands before the text and gives
    // "\tabc".
    page->documentItem()->setCursorPosition(0);
    page->documentItem()->setEditable(false);  // as after a press in drawing mode

    KeyWatcher watcher;
    // Qt offers a key the view does not accept to its parent widgets, one after the other. The
    // watcher on the stack therefore sees just the keys that the view has passed on.
    stack()->installEventFilter(&watcher);
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, keyText);
    QCoreApplication::sendEvent(view, &event);
    // With -1 the row leaves open whether the key gets through, and nothing is compared.
    if (reachesStack >= 0)
        QCOMPARE(watcher.keys.contains(key), reachesStack == 1);
    QCOMPARE(page->isModified(), modified);
    QCOMPARE(page->document()->toPlainText(), text);
}

void PageStackTest::zoomIsAUniformScale()
{
    window = env->makeMainWindow();
    Page* page = openInTab(file("z.txt", "z"));
    PageView* view = page->view();
    QCOMPARE(view->zoom(), 100);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Mouse tracking lets the view receive mouse moves while no button is held down.
    QVERIFY(view->hasMouseTracking());
    view->setZoom(25);
    QCOMPARE(view->zoom(), 25);
    QCOMPARE(view->transform(), QTransform::fromScale(0.25, 0.25));
    // Set after 25 percent to show that a zoom replaces the earlier one. Multiplying the two would
    // give a scale of 0.375 and not 1.5.
    view->setZoom(150);
    QCOMPARE(view->transform(), QTransform::fromScale(1.5, 1.5));
}

void PageStackTest::typingAndClickingInAView()
{
    window = env->makeMainWindow();
    window->setMode(TextMode);
    Page* page = openInTab(file("type.txt", "first\nsecond\nthird"));
    window->show();
    // Key presses and the later click need a window that is really on the screen, with its layout
    // done; otherwise focus and mapped positions could not be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PageView* view = page->view();
    view->setFocus();
    page->focusDocument();

    // The cursor starts at the top, so "ab" and Return put a new line before "first". Down then
    // moves from "first" to "second", End goes to its last letter, and the "!" is added there.
    QTest::keyClicks(view->viewport(), "ab");
    QTest::keyClick(view->viewport(), Qt::Key_Return);
    QTest::keyClick(view->viewport(), Qt::Key_Down);
    QTest::keyClick(view->viewport(), Qt::Key_End);
    QTest::keyClicks(view->viewport(), "!");
    QCOMPARE(page->document()->toPlainText(), QString("ab\nfirst\nsecond!\nthird"));
    // The number column has followed the added line, from three numbers to four. Each number ends
    // with a newline, the last one too.
    QCOMPARE(page->documentItem()->lineNumbersDocument()->toPlainText(), QString("1\n2\n3\n4\n"));
    QVERIFY(page->isModified());

    // A click on the fourth line puts the cursor there.
    QGraphicsTextItem* text = page->documentItem()->textItem();
    // Blocks are counted from 0, so number 3 is the fourth line, "third".
    const QTextBlock fourth = page->document()->findBlockByNumber(3);
    const QRectF line = page->document()->documentLayout()->blockBoundingRect(fourth);
    // The rectangle is in document coordinates, which the text item maps to the scene and the view
    // then maps to its viewport. One unit in from the left and halfway down the line keeps the
    // click clear of the neighbouring lines.
    const QPointF inScene = text->mapToScene(line.left() + 1, line.center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(inScene));
    QCOMPARE(text->textCursor().block().blockNumber(), 3);
}

QUIBBET_TEST_MAIN(PageStackTest)
#include "tst_pagestack.moc"

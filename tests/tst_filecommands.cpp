// The main window's document commands: the open dialog with its filters, loading into tabs,
// New, the window title, saving a tab that is not in front, Remove All Annotations, the edit
// commands' conditions, hiding annotations, bringing an annotation into view and the enabled
// state of the actions.
#include "dontdialog.h"
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "pagetestitems.h"
#include "pages/pageview.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImageReader>
#include <QImageWriter>
#include <QScrollBar>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include <functional>

namespace {

// Third in the natural list, yet the first open dialog of a program run offers it on top, because
// text is the filter in force until another one is chosen.
const QString TextFilter = QStringLiteral("Text Files (*.txt)");
const QString CppFilter = QStringLiteral("C/C++ Files (*.c *.c++ *.cc *.cpp *.h)");

// Builds the expected image entry at run time, since the writable formats depend on the Qt image
// plugins installed. With only bmp and png writable it would give "Image Files (*.bmp *.png)".
QString imageFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Image Files (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The twelve filters of the open dialog in their natural order.
QStringList naturalFilters()
{
    // The order is part of the contract: the tests compare whole lists, so an entry added to or
    // moved in Tavrin::fileFilters() has to change here at the same position.
    return { QStringLiteral("Quibbet 7 Files (*.znl)"),
             imageFilter(),
             TextFilter,
             CppFilter,
             QStringLiteral("C# Files (*.cs)"),
             QStringLiteral("Fortran Files (*.f)"),
             QStringLiteral("Java Files (*.java)"),
             QStringLiteral("Perl Files (*.pl)"),
             QStringLiteral("PHP Files (*.php *.phps)"),
             QStringLiteral("Python Files (*.py)"),
             QStringLiteral("Ruby Files (*.rb)"),
             QStringLiteral("All Files (*)") };
}

QStringList recentList()
{
    return QSettings().value(QStringLiteral("General/RecentFileList")).toStringList();
}

// What the never-show-again question looked like, and how it was answered.
struct Question
{
    // Stays false when the call returns without a DontDialog, which is how a remembered answer is
    // recognised.
    bool shown = false;
    QString title;
    QString text;
    // Set when ten seconds pass before the call returns. Tests check it before the other fields,
    // which may then be incomplete.
    bool timedOut = false;
};

// Runs the call; when a DontDialog comes up, records it and presses Yes or No.
Question answeringDontDialog(bool yes, const std::function<void()>& call)
{
    // The call blocks inside the dialog's own event loop, so the dialog can only be handled by
    // timers that fire in that loop. Both lambdas capture locals by reference, which holds because
    // the timers are locals too and end with this function.
    Question question;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // With no modal widget, or one of another class, the cast gives null and the next poll
        // tries again. The test for question.shown keeps a later poll from pressing a button
        // twice.
        auto* dialog = qobject_cast<DontDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || question.shown)
            return;
        // Set before the click, so that a poll firing while the click is being processed returns
        // early. Title and text are also read first, while the dialog is certainly still open.
        question.shown = true;
        question.title = dialog->windowTitle();
        question.text = dialog->mainTextEdit->toPlainText();
        QTest::mouseClick(yes ? dialog->yesButton : dialog->noButton, Qt::LeftButton);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(10000);
    // Rejects any modal QDialog, not just a DontDialog, so that an unexpected one cannot block
    // call() for ever. The test then fails on timedOut instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        question.timedOut = true;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    // Both timers must run before call(), because control does not come back here until the dialog
    // has closed.
    poll.start();
    watchdog.start();
    // The real dialog is driven here, not the prompt recorder.
    Prompt::Responder recorder = Prompt::takeResponder();
    call();
    // Puts the recorder back, so that prompts raised later in the same test are answered and
    // counted again.
    Prompt::setResponder(recorder);
    return question;
}

// Counts what is in the scene at the moment. Annotations nested in others count too, since items()
// lists children as well; a mark taken out by undo does not, and neither do items such as the
// document's text, for which fromItem() gives null.
int annotationCount(Page* page)
{
    int count = 0;
    for (QGraphicsItem* item : page->items())
        count += Annotation::fromItem(item) ? 1 : 0;
    return count;
}

} // namespace

// Drives a real main window with its prompts answered from a recorder. Qt Test runs the private
// slots in the order they are declared and takes the rows for a test from the slot of the same
// name ending in _data. Each test, and each row of a data-driven one, starts with a new
// environment, recorder and window, but state held by the program itself, such as the last filter
// or the system clipboard, carries over from one to the next.
class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The environment has to come first, because it makes the window. The recorder is in place
        // before the window exists, so no prompt can come up unanswered.
        env = std::make_unique<TestEnvironment>();
        recorder = std::make_unique<PromptRecorder>();
        window = env->makeMainWindow();
    }
    void cleanup()
    {
        // Taken down in reverse order, so the window can still use the recorder and the
        // environment while it is being destroyed. Qt Test calls this after a failed test as well.
        window.reset();
        recorder.reset();
        env.reset();
    }

    // Runs first: the filter chosen last is remembered for the whole program run.
    void openDialogRemembersFolderAndFilter();
    void fileFilterOrder_data();
    void fileFilterOrder();
    void imageFilterListsWritableFormatsOnly();
    void openThreeFilesSecondUnreadable_data();
    void openThreeFilesSecondUnreadable();
    void openingAnOpenFileBringsItsTabForward();
    void newDocumentIsNoname();
    void titleFollowsTheCurrentTab();
    void savingATabBehindRenamesThatTab();
    void closeAllSavesTabsBehindUnderTheirOwnNames();
    void commandsWithoutADocumentDoNothing();
    void closingTheLastTabLeavesNothingToUndo();
    void removeAllAnsweredNo();
    void removeAllAnsweredYes();
    void removeAllRemembered_data();
    void removeAllRemembered();
    void canPaste_data();
    void canPaste();
    void hasSelection();
    void editCommandsReachThePage();
    void hideAnnotationsAndItsCheck();
    void showAnnotation();
    void updateDocFont();
    void enableTable();
    void zoomBoxFollowsTheView();

private:
    // Writes the file under the environment's root and returns its full path, ready for a file
    // dialog answer. The default content is two short lines, for tests to which the text does not
    // matter.
    QString file(const QString& name, const QByteArray& bytes = "line 1\nline 2\n")
    {
        env->writeFile(name, bytes);
        return env->path(name);
    }
    // Opens the files through the open dialog.
    void open(const QStringList& files, const QString& filter = QString())
    {
        // The answer has to be queued before openFile(), which shows its dialog and uses the
        // answer within the call.
        recorder->answerFiles(files, filter);
        window->openFile();
    }
    // Goes through addAnnotation(), so each mark also leaves one command on the page's undo stack:
    // two calls give a count of 2. It returns the page, not the mark; a test that needs the mark
    // itself looks it up in the scene or creates its own.
    Page* addTestMark(Page* page, const QPointF& at = QPointF(100, 100))
    {
        auto* mark = new TestMark(at);
        page->addAnnotation(mark);
        return page;
    }
    PageStack* stack() const { return window->pageStack(); }

    // Declared in the order of creation, so that destruction of the test object would also take
    // the window first and the environment last, as cleanup() does.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<Tavrin> window;
};

void FileCommandsTest::openDialogRemembersFolderAndFilter()
{
    // Taken before any dialog is shown; it is compared with the folder the dialog offers and again
    // with the one kept after the cancel.
    const QString startFolder = window->lastDirectory();

    // Cancelled: nothing changes.
    recorder->answerFiles({});
    window->openFile();
    QCOMPARE(recorder->count(), 1);
    // A copy of the request, so it stays valid when further prompts are recorded. The later dialog
    // is assigned to it anew.
    PromptRequest dialog = recorder->last();
    QCOMPARE(dialog.kind, PromptRequest::OpenFileNames);
    QCOMPARE(dialog.parent, window.get());
    QCOMPARE(dialog.title, QString("Open File"));
    QCOMPARE(dialog.directory, startFolder);
    // Holds only while no filter has been chosen in this program run, which is why the test
    // depends on running before the others.
    QCOMPARE(dialog.selectedFilter, TextFilter);
    QCOMPARE(dialog.filter.split(";;").first(), TextFilter);
    QCOMPARE(window->lastDirectory(), startFolder);
    QCOMPARE(stack()->count(), 0);

    // A C++ file from another folder: that folder and that filter come first next time.
    QDir(env->root()).mkpath("src/deep");
    const QString source = file("src/deep/main.cpp", "int main() {}\n");
    open({ source }, CppFilter);
    QCOMPARE(stack()->count(), 1);
    // The window stores the canonical folder, with links resolved. Comparing with the plain path
    // would fail wherever the temporary folder is reached through a link.
    QCOMPARE(window->lastDirectory(), QFileInfo(source).canonicalPath());

    recorder->answerFiles({});
    window->openFile();
    dialog = recorder->last();
    QCOMPARE(dialog.directory, QFileInfo(source).canonicalPath());
    QCOMPARE(dialog.selectedFilter, CppFilter);
    // Choosing C/C++ moves that entry from position 3 to the front and leaves the others in
    // natural order: C/C++, Quibbet 7, images, text, C# and so on. Text, which was on top in the
    // first dialog, falls back into its usual place.
    QStringList expected = naturalFilters();
    expected.removeAll(CppFilter);
    expected.prepend(CppFilter);
    QCOMPARE(dialog.filter.split(";;"), expected);

    // A cancelled dialog keeps the filter.
    recorder->answerFiles({}, TextFilter);
    window->openFile();
    // The previous dialog was cancelled with the text filter selected. This one is opened just to
    // read what it offers: had the cancelled choice been kept, it would show here.
    recorder->answerFiles({});
    window->openFile();
    QCOMPARE(recorder->last().selectedFilter, CppFilter);
}

void FileCommandsTest::fileFilterOrder_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("expected");

    const QStringList natural = naturalFilters();
    // Works out the expected order independently of fileFilters(): remove the entry wherever it
    // is, then put it in front. For the C/C++ filter the positions 0, 1, 2, 3, 4 become 3, 0, 1,
    // 2, 4.
    auto movedFirst = [&natural](const QString& filter) {
        QStringList list = natural;
        list.removeAll(filter);
        list.prepend(filter);
        return list;
    };
    QTest::newRow("text (first use)") << TextFilter << movedFirst(TextFilter);
    // The boundary case in which the remembered filter is on top already, so the list must come
    // back unchanged and without a second copy of it.
    QTest::newRow("first of the list") << natural.first() << natural;
    QTest::newRow("C/C++") << CppFilter << movedFirst(CppFilter);
    QTest::newRow("last of the list") << natural.last() << movedFirst(natural.last());
    QTest::newRow("images") << imageFilter() << movedFirst(imageFilter());
    // A filter the list does not know is offered in front of all twelve.
    QTest::newRow("unknown") << "Notes (*.notes)" << (QStringList("Notes (*.notes)") + natural);
}

void FileCommandsTest::fileFilterOrder()
{
    QFETCH(QString, last);
    QFETCH(QStringList, expected);
    // A static function that gets the last filter as its argument, so the rows do not depend on
    // what earlier tests chose in a dialog.
    const QString filters = Tavrin::fileFilters(last);
    // The dialog separates filters with ";;"; one left at the end would add an empty entry.
    QVERIFY(!filters.endsWith(";;"));
    QCOMPARE(filters.split(";;"), expected);
    // "*.*" would hide files without a dot on this platform.
    QVERIFY(!filters.contains("*.*"));
}

void FileCommandsTest::imageFilterListsWritableFormatsOnly()
{
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    // With the text filter moved to the front the order is text, Quibbet 7, images, which puts the
    // image entry at index 2 instead of its natural 1.
    const QString images = Tavrin::fileFilters(TextFilter).split(";;").at(2);
    QVERIFY(images.startsWith("Image Files (*."));
    // One pattern for each writable format, so neither a missing nor a repeated one gets past the
    // count.
    QCOMPARE(images.count("*."), writable.size());
    // Formats Qt can read but not write must not be offered. Three checks cover a pattern in the
    // middle, at the start and at the end of the brackets; the character after the name is part of
    // the comparison, so that svg, for example, is not found inside *.svgz.
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (!writable.contains(format))
            QVERIFY2(!images.contains(" *." + format + " ") && !images.contains("(*." + format + " ")
                         && !images.endsWith("*." + format + ")"),
                     format.constData());
    }
}

// Two ways for the second file to fail: nothing exists at its path, or a folder does, which exists
// but cannot be read as a document.
void FileCommandsTest::openThreeFilesSecondUnreadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
}

void FileCommandsTest::openThreeFilesSecondUnreadable()
{
    QFETCH(QString, kind);
    const QString first = file("first.txt");
    // Only the path is formed here. In the "missing" row nothing is ever created there.
    const QString second = env->path("second.txt");
    if (kind == "folder")
        QVERIFY(QDir().mkpath(second));
    const QString third = file("third.txt", "three\n");
    // A baseline, so the check at the end counts only the stacks this opening added and does not
    // assume that the group starts out empty.
    const int stacksBefore = window->undoGroup()->stacks().size();

    open({ first, second, third });
    // The open dialog, then the unreadable file's message.
    QCOMPARE(recorder->count(), 2);
    QCOMPARE(recorder->requests.at(1).kind, PromptRequest::Warning);
    QVERIFY(recorder->requests.at(1).text.contains(second));

    // The failure in the middle does not end the batch: the third file still opens and takes index
    // 1, directly after the first.
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->tabText(0), QString("first.txt"));
    QCOMPARE(stack()->tabText(1), QString("third.txt"));
    QCOMPARE(stack()->currentIndex(), 1);
    QCOMPARE(window->currentPage()->fileName(), third);
    // The file holds "three" and a line end; the final line end does not appear as an empty last
    // line in the document.
    QCOMPARE(window->currentPage()->document()->toPlainText(), QString("three"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(third));
    QVERIFY(!window->currentPage()->isModified());
    QCOMPARE(window->currentPage()->view(), stack()->viewAt(1));
    // Newest first, and the file that could not be read is not recorded.
    QCOMPARE(recentList(), QStringList({ third, first }));
    // The page that failed is gone without a trace: its undo stack left the group with it.
    QCOMPARE(window->undoGroup()->stacks().size(), stacksBefore + 2);
    QCOMPARE(window->undoGroup()->activeStack(), window->currentPage()->undoStack());
}

void FileCommandsTest::openingAnOpenFileBringsItsTabForward()
{
    const QString a = file("a.txt");
    const QString b = file("b.txt");
    open({ a, b });
    QCOMPARE(stack()->currentIndex(), 1);
    QCOMPARE(recentList(), QStringList({ b, a }));

    // The file is already in tab 0 while tab 1 is in front, so the count stays at 2 and only the
    // current index changes.
    open({ a });
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->currentIndex(), 0);
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(a));
    // Bringing a tab forward is no new opening.
    QCOMPARE(recentList(), QStringList({ b, a }));

    // The comparison is exact: the same file under another spelling opens again.
    open({ env->root() + "/./a.txt" });
    QCOMPARE(stack()->count(), 3);
}

void FileCommandsTest::newDocumentIsNoname()
{
    // Starts with one known entry. Against an empty list the check further down could not tell
    // "left alone" from "cleared".
    QSettings().setValue("General/RecentFileList", QStringList({ "/x/kept.txt" }));
    window->newProject();
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->tabText(0), QString("noname"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [noname]"));
    Page* page = window->currentPage();
    QVERIFY(page);
    QCOMPARE(page->documentType(), int(TextDocument));
    QCOMPARE(page->view(), stack()->viewAt(0));
    QCOMPARE(window->mode(), int(TextMode));
    // Read from the viewport, since that is the widget inside the view that the mouse is over.
    QCOMPARE(stack()->viewAt(0)->viewport()->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(!page->isModified());
    QCOMPARE(recentList(), QStringList({ "/x/kept.txt" }));

    // Modified, the title says so once it is set again.
    page->setModified(true);
    // Called directly to have the title rebuilt; the test does not claim that setModified() alone
    // updates it.
    window->tabChanged();
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [noname]*"));
}

void FileCommandsTest::titleFollowsTheCurrentTab()
{
    const QString a = file("a.txt");
    const QString b = file("b.txt");
    open({ a, b });
    // Tab 1 is in front at this point, so the mark of modification must show up in the title only
    // when tab 0 comes forward.
    stack()->pageAt(0)->setModified(true);
    stack()->setCurrentIndex(0);
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]*").arg(a));
    stack()->setCurrentIndex(1);
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(b));

    // Each page's undo stack becomes the active one with its tab.
    QCOMPARE(window->undoGroup()->activeStack(), stack()->pageAt(1)->undoStack());
    stack()->setCurrentIndex(0);
    QCOMPARE(window->undoGroup()->activeStack(), stack()->pageAt(0)->undoStack());

    // The drawing tool's cursor in drawing mode, the I-beam in text mode.
    TestDrawingTool tool;
    window->setCurrentTool(&tool);
    // The cursor is checked after the change of tab that follows, so what is tested is that a page
    // coming to the front gets the cursor of the current mode.
    window->setMode(DrawingMode);
    stack()->setCurrentIndex(1);
    QCOMPARE(stack()->viewAt(1)->viewport()->cursor().shape(), Qt::CrossCursor);
    window->setMode(TextMode);
    stack()->setCurrentIndex(0);
    QCOMPARE(stack()->viewAt(0)->viewport()->cursor().shape(), Qt::IBeamCursor);
    // The tool is a local variable, so the window has to let go of it before this function ends
    // and destroys it.
    window->setCurrentTool(nullptr);

    // Closing the last tab leaves the base title.
    stack()->pageAt(0)->setModified(false);
    // The first call closes tab 0, which is in front, and the second the one left over. Neither
    // page is modified, so no question about saving comes up that would need an answer.
    window->closeFile();
    window->closeFile();
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(window->windowTitle(), QString("Quibbet 7"));
}

void FileCommandsTest::savingATabBehindRenamesThatTab()
{
    // A new document in the first tab, a file in the second, which is in front.
    window->newProject();
    const QString b = file("b.txt");
    open({ b });
    QCOMPARE(stack()->currentIndex(), 1);
    stack()->pageAt(0)->setModified(true);

    const QString target = env->path("first.txt");
    // A new document has no file name, so saving it asks for one; the answer has to be waiting
    // before savePage().
    recorder->answerFiles({ target });
    QVERIFY(stack()->savePage(0));
    QCOMPARE(stack()->pageAt(0)->fileName(), target);
    QCOMPARE(stack()->tabText(0), QString("first.txt"));
    QCOMPARE(stack()->tabText(1), QString("b.txt"));
    // The title still names the page in front. Taking the name of the page just saved would show
    // first.txt here.
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(b));
    // Recorded as recent all the same.
    QCOMPARE(recentList().first(), target);

    // Saving the tab in front still names it and the window.
    stack()->pageAt(1)->setModified(true);
    // No answer is queued this time, because b.txt has a name already and is saved without a
    // dialog.
    QVERIFY(stack()->savePage(1));
    QCOMPARE(stack()->tabText(1), QString("b.txt"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(b));
    // The list was { target, b } after the first save. Saving b.txt moves its entry to the front
    // and does not add a second one.
    QCOMPARE(recentList(), QStringList({ b, target }));
}

void FileCommandsTest::closeAllSavesTabsBehindUnderTheirOwnNames()
{
    window->newProject();
    const QString b = file("b.txt");
    open({ b });
    stack()->pageAt(0)->setModified(true);
    stack()->pageAt(1)->setModified(true);

    const QString target = env->path("saved.txt");
    // The answers follow the order of the prompts: tab 0 asks whether to save and then for a name,
    // and tab 1 asks whether to save and is cancelled.
    recorder->answer(QMessageBox::Save);  // the new document
    recorder->answerFiles({ target });    // its name
    recorder->answer(QMessageBox::Cancel);
    // Cancel stops the run and gives false, but what was done before it stands: the first document
    // is saved and its tab closed, so b.txt, still modified, is now at index 0.
    QVERIFY(!stack()->closeAllTabs());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->pageAt(0)->fileName(), b);
    QCOMPARE(stack()->tabText(0), QString("b.txt"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]*").arg(b));
    QCOMPARE(QFileInfo(target).exists(), true);
}

void FileCommandsTest::commandsWithoutADocumentDoNothing()
{
    // Save As is always enabled; with no document it does nothing.
    QVERIFY(window->actionSaveAs->isEnabled());
    // Both save commands report failure when there is nothing to save, so a caller cannot take the
    // result for a finished save.
    QVERIFY(!window->saveAsFile());
    QVERIFY(!window->saveFile());
    window->closeFile();
    window->cut();
    window->copy();
    window->paste();
    window->remove();
    window->removeAllAnnotations();
    window->hideAnnotations(true);
    window->updateDocFont("Courier", 20);
    window->tabChanged();
    // None of the calls may ask anything either, not even the ones that would show a dialog or a
    // warning if a document were open.
    QCOMPARE(recorder->count(), 0);
    QCOMPARE(window->windowTitle(), QString("Quibbet 7"));
}

void FileCommandsTest::closingTheLastTabLeavesNothingToUndo()
{
    open({ file("notes.txt") });
    Page* page = window->currentPage();
    addTestMark(page);
    addTestMark(page, QPointF(200, 50));
    // Leaves one command to undo and one to redo: index 1 of 2, with one mark in the scene. Both
    // actions can thus be enabled at the same time.
    page->undoStack()->undo();
    // Remove depends on the selection, and in this mode selected annotations count. Together with
    // the undo above, all three actions are enabled before the tab is closed, so finding them
    // disabled afterwards means something.
    window->setMode(TransformMode);
    for (QGraphicsItem* item : page->items()) {
        if (Annotation::fromItem(item))
            item->setSelected(true);
    }
    window->updateMenus();
    QVERIFY(window->actionUndo->isEnabled() && window->actionRedo->isEnabled() && window->actionRemove->isEnabled());

    // Adding marks modified the page; without this reset, closing the tab would ask about saving.
    page->setModified(false);
    QVERIFY(stack()->closeCurrentTab());
    QVERIFY(!window->currentPage());
    // The page lives on behind the closed tab; nothing reaches it any more.
    for (QAction* action : { window->actionUndo, window->actionRedo, window->actionRemove })
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    window->actionUndo->trigger();
    window->actionRedo->trigger();
    window->actionRemove->trigger();
    // The same state as before the tab was closed: one mark in the scene, and the undo stack at
    // index 1 of 2.
    QCOMPARE(annotationCount(page), 1);
    QCOMPARE(page->undoStack()->index(), 1);
    QCOMPARE(page->undoStack()->count(), 2);
    QVERIFY(!page->isModified());

    // A tab opened again gets its own page's undo.
    open({ file("other.txt") });
    // The undo that follows must take this mark away and leave the one on the closed page, which
    // shows that the actions are tied to the new page's stack.
    addTestMark(window->currentPage());
    window->updateMenus();
    QVERIFY(window->actionUndo->isEnabled());
    window->actionUndo->trigger();
    QCOMPARE(annotationCount(window->currentPage()), 0);
    QCOMPARE(annotationCount(page), 1);
}

void FileCommandsTest::removeAllAnsweredNo()
{
    open({ file("notes.txt") });
    Page* page = window->currentPage();
    addTestMark(page);
    addTestMark(page, QPointF(200, 50));
    // Reset after the marks were added, so that a modified page at the end could only be the work
    // of the command under test.
    page->setModified(false);

    const Question question = answeringDontDialog(false, [&] { window->removeAllAnnotations(); });
    QVERIFY(!question.timedOut);
    QVERIFY(question.shown);
    QCOMPARE(question.title, QString("Warning"));
    QCOMPARE(question.text, QString("All annotations will be removed! There is no way to revert the operation. \n"
                                    "Do you want to continue?"));
    // Answering No leaves everything as it was: both marks, the unmodified state and the two undo
    // commands.
    QCOMPARE(annotationCount(page), 2);
    QVERIFY(!page->isModified());
    QCOMPARE(page->undoStack()->count(), 2);
}

void FileCommandsTest::removeAllAnsweredYes()
{
    open({ file("notes.txt", "keep me\n") });
    Page* page = window->currentPage();
    addTestMark(page);
    addTestMark(page, QPointF(200, 50));
    // One more, drawn and undone: out of the scene, held by its command only.
    addTestMark(page, QPointF(300, 50));
    page->undoStack()->undo();
    // A child inside an annotation goes with its parent.
    auto* parent = new TestMark(QPointF(10, 300));
    auto* child = new TestMark(QPointF(5, 5));
    // Attached before the parent is added, so the child enters the scene with it and needs no
    // addAnnotation() call or undo command of its own.
    child->setParentItem(parent);
    page->addAnnotation(parent);
    // A copy on the clipboard, which is in no scene, stays usable.
    window->addToClipboard(new TestMark(QPointF(1, 1)));
    page->setModified(false);
    // Two marks, the parent and its child. The mark that was undone is not in the scene and does
    // not count.
    QCOMPARE(annotationCount(page), 4);

    const Question question = answeringDontDialog(true, [&] { window->removeAllAnnotations(); });
    QVERIFY(!question.timedOut);
    QVERIFY(question.shown);
    QCOMPARE(annotationCount(page), 0);
    QCOMPARE(page->document()->toPlainText(), QString("keep me"));
    // The document's text is an item in the same scene, so it has to be left out when the
    // annotations are removed.
    QVERIFY(page->documentItem()->textItem()->scene() == page);
    QVERIFY(page->isModified());
    // The removal cannot be undone, so it clears the page's history; a command left there could
    // act on annotations that are gone.
    QCOMPARE(page->undoStack()->count(), 0);
    QVERIFY(!window->undoGroup()->canUndo());
    QVERIFY(!window->undoGroup()->canRedo());
    QCOMPARE(window->annotationClipboard().size(), 1);
    QVERIFY(!window->actionRemoveAllAnnotations->isEnabled());
    // Undo and redo have nothing left to reach.
    window->undoGroup()->undo();
    window->undoGroup()->redo();
    QCOMPARE(annotationCount(page), 0);
}

void FileCommandsTest::removeAllRemembered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("remembered Yes") << "true" << 0;
    QTest::newRow("remembered No") << "false" << 1;
}

void FileCommandsTest::removeAllRemembered()
{
    QFETCH(QString, answer);
    QFETCH(int, left);
    // False means the question is not to be shown again; the answer to use in its place is stored
    // under the second key, here as the text "true" or "false".
    QSettings().setValue("General/WarnRemoveAllAnnotations", false);
    QSettings().setValue("General/WarnRemoveAllAnnotationsAnswerIsYes", answer);
    open({ file("notes.txt") });
    Page* page = window->currentPage();
    addTestMark(page);
    page->setModified(false);

    // No dialog is expected. The helper is used so that one appearing by mistake would be recorded
    // and closed. It would press Yes, which in the "remembered No" row would also give the wrong
    // count.
    const Question question = answeringDontDialog(true, [&] { window->removeAllAnnotations(); });
    QVERIFY(!question.shown);
    QCOMPARE(annotationCount(page), left);
    // The page counts as modified only if something was removed; a remembered No leaves it
    // unmodified.
    QCOMPARE(page->isModified(), left == 0);
}

// Text mode looks at the system clipboard, and the transform and drawing modes at the window's own
// annotation clipboard. The rows fill the one that does not count as well, to show that it is
// ignored. In the last row both are filled, but mode 7 is not a known mode, so the result is still
// false.
void FileCommandsTest::canPaste_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<bool>("annotationsCopied");
    QTest::addColumn<bool>("expected");
    QTest::newRow("text mode, text") << int(TextMode) << "hello" << false << true;
    QTest::newRow("text mode, no text, annotations") << int(TextMode) << "" << true << false;
    QTest::newRow("transform, annotations") << int(TransformMode) << "" << true << true;
    QTest::newRow("transform, text only") << int(TransformMode) << "hello" << false << false;
    QTest::newRow("drawing, annotations") << int(DrawingMode) << "" << true << true;
    QTest::newRow("drawing, nothing") << int(DrawingMode) << "hello" << false << false;
    QTest::newRow("unknown mode") << 7 << "hello" << true << false;
}

void FileCommandsTest::canPaste()
{
    QFETCH(int, mode);
    QFETCH(QString, systemText);
    QFETCH(bool, annotationsCopied);
    QFETCH(bool, expected);
    // The system clipboard outlives the window, so each row sets it, even to an empty text, to
    // keep the previous row's text from deciding the result.
    QApplication::clipboard()->setText(systemText);
    window->clearClipboard();
    if (annotationsCopied)
        window->addToClipboard(new TestMark);
    window->setMode(mode);
    QCOMPARE(window->canPaste(), expected);
    window->updateMenus();
    // The action takes its state from the same condition, but only when the menus are refreshed,
    // hence the call before it.
    QCOMPARE(window->actionPaste->isEnabled(), expected);
}

void FileCommandsTest::hasSelection()
{
    window->setMode(TextMode);
    // No document is open yet; the question must be answered with false and not reach for a page.
    QVERIFY(!window->hasSelection());
    open({ file("words.txt", "alpha beta\n") });
    Page* page = window->currentPage();
    addTestMark(page);
    QGraphicsItem* mark = nullptr;
    for (QGraphicsItem* item : page->items()) {
        if (Annotation::fromItem(item))
            mark = item;
    }
    QVERIFY(mark);

    QVERIFY(!window->hasSelection());
    QTextCursor cursor(page->document());
    // Moving to 0 and then to 5 with the anchor kept selects "alpha". The cursor is a separate
    // object, so the selection reaches the page only through setTextCursor().
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    page->documentItem()->textItem()->setTextCursor(cursor);
    QVERIFY(window->hasSelection());
    window->updateMenus();
    QVERIFY(window->actionCut->isEnabled());
    QVERIFY(window->actionCopy->isEnabled());
    QVERIFY(window->actionRemove->isEnabled());

    // In the annotation modes only selected items count.
    for (int mode : { int(TransformMode), int(DrawingMode) }) {
        // "alpha" is still selected in the text during this loop, so the first check also shows
        // that a text selection does not count in these modes.
        window->setMode(mode);
        mark->setSelected(false);
        QVERIFY(!window->hasSelection());
        mark->setSelected(true);
        QVERIFY(window->hasSelection());
    }
    // Text and mark are both selected here, and still an unknown mode has no selection.
    window->setMode(9);
    QVERIFY(!window->hasSelection());
    window->setMode(TransformMode);
    mark->setSelected(false);
    window->updateMenus();
    QVERIFY(!window->actionCut->isEnabled());
    QVERIFY(!window->actionRemove->isEnabled());
}

void FileCommandsTest::editCommandsReachThePage()
{
    // Looked up by name at run time, so the test builds with or without the slot. A negative index
    // means the page does not have it, and QSKIP then leaves the function.
    if (Page::staticMetaObject.indexOfSlot("copyCommand()") < 0)
        QSKIP("the page's copy, cut, paste and remove commands are not in the program yet");
    open({ file("words.txt", "alpha beta\n") });
    Page* page = window->currentPage();
    window->setMode(TextMode);
    QTextCursor cursor(page->document());
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    page->documentItem()->textItem()->setTextCursor(cursor);
    QApplication::clipboard()->clear();
    // Disabled by hand so that the check after copy() proves something: copying has to enable
    // Paste itself, as the test does not refresh the menus.
    window->actionPaste->setEnabled(false);

    window->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("alpha"));
    QVERIFY(window->actionPaste->isEnabled());
    // The selection made above is still there after copying. Cutting "alpha" from "alpha beta"
    // leaves " beta" with its leading space and the cursor at the start, so the paste that follows
    // restores the original text.
    window->cut();
    QCOMPARE(page->document()->toPlainText(), QString(" beta"));
    QVERIFY(page->isModified());
    window->paste();
    QCOMPARE(page->document()->toPlainText(), QString("alpha beta"));
}

void FileCommandsTest::hideAnnotationsAndItsCheck()
{
    const QString a = file("a.txt");
    const QString b = file("b.txt");
    open({ a, b });
    Page* first = stack()->pageAt(0);
    Page* second = stack()->pageAt(1);
    addTestMark(first);
    addTestMark(second);

    // Acts on the page in front only, which is the second one as the file opened last. Visibility
    // is kept by each page, so the first is unaffected.
    window->hideAnnotations(true);
    QVERIFY(!second->annotationsVisible());
    QVERIFY(first->annotationsVisible());
    for (QGraphicsItem* item : second->items()) {
        if (Annotation::fromItem(item))
            QVERIFY(!item->isVisible());
    }

    // The check follows the page in front.
    stack()->setCurrentIndex(0);
    QVERIFY(!window->actionHideAnnotations->isChecked());
    stack()->setCurrentIndex(1);
    QVERIFY(window->actionHideAnnotations->isChecked());
    window->hideAnnotations(false);
    QVERIFY(second->annotationsVisible());
}

void FileCommandsTest::showAnnotation()
{
    // Four hundred lines make the page much taller than the view, so there is something to scroll.
    const QString a = file("a.txt", QByteArray("x\n").repeated(400));
    const QString b = file("b.txt");
    open({ a, b });
    Page* first = stack()->pageAt(0);
    auto* far = new TestMark(QPointF(100, 4000));
    first->addAnnotation(far);

    QCOMPARE(stack()->viewAt(0)->verticalScrollBar()->value(), 0);
    // Page one is behind b.txt at this point. The call has to bring its tab forward and then
    // scroll down to the mark at y = 4000.
    window->showAnnotation(far, first);
    QCOMPARE(stack()->currentIndex(), 0);
    QVERIFY(stack()->viewAt(0)->verticalScrollBar()->value() > 0);

    // An item that is not on the page, or a missing argument, changes nothing.
    stack()->setCurrentIndex(1);
    // Never added to a page, so it belongs to no scene. Being a local variable, it must not be
    // handed over to one either.
    TestMark stray;
    window->showAnnotation(&stray, first);
    window->showAnnotation(nullptr, first);
    window->showAnnotation(far, nullptr);
    QCOMPARE(stack()->currentIndex(), 1);

    // A page whose tab was closed: its view is in no tab, so nothing visible happens.
    stack()->setCurrentIndex(0);
    first->setModified(false);
    QVERIFY(stack()->closeCurrentTab());
    QCOMPARE(stack()->count(), 1);
    // Both pointers are still valid, because closing a tab does not delete its page. The call must
    // neither open the tab again nor switch to another page.
    window->showAnnotation(far, first);
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(window->currentPage()->fileName(), b);
}

void FileCommandsTest::updateDocFont()
{
    open({ file("a.txt") });
    window->updateDocFont("Courier", 17);
    QCOMPARE(window->currentPage()->documentFont().family(), QString("Courier"));
    QCOMPARE(window->currentPage()->documentFont().pointSize(), 17);
}

void FileCommandsTest::enableTable()
{
    // Actions that need no document. Save As belongs here as well: it stays enabled and does
    // nothing when no page is open.
    const QList<QAction*> always = { window->actionNewProject, window->actionOpen, window->actionSaveAs,
                                     window->actionSendEmail, window->actionExit, window->actionPrintSettings,
                                     window->actionSyntaxSettings, window->actionPageViewSettings,
                                     window->actionMainSettings, window->actionEmailSettings,
                                     window->actionUserGuide, window->actionGotoHomePage, window->actionAbout,
                                     window->menuShowToolBars->menuAction() };
    // Actions that follow one condition, whether a page is open. Save, Undo, Redo and Remove All
    // Annotations also depend on the page's state and are checked one by one below.
    const QList<QAction*> withPage = {
        window->actionCloseFile, window->actionExportToPdf, window->actionPrintPreview, window->actionPrint,
        window->actionSearch, window->actionToolPen, window->actionToolMarker, window->actionTextBox,
        window->actionSimpleLine, window->actionEmptyCirclesLine, window->actionFilledCirclesLine,
        window->actionFilledEmptyCirclesLine, window->actionArrow, window->actionTwoArrows,
        window->actionEmptyCircleArrow, window->actionFilledCircleArrow, window->actionToolRectangle,
        window->actionToolRoundedRectangle, window->actionToolEllipse, window->actionCurlyBracket,
        window->actionRectBracket, window->actionToolEraser, window->actionThinBlackPen, window->actionThinRedPen,
        window->actionThinGreenPen, window->actionThinBluePen, window->actionMediumBlackPen,
        window->actionMediumRedPen, window->actionMediumGreenPen, window->actionMediumBluePen,
        window->actionRedMarker, window->actionGreenMarker, window->actionBlueMarker, window->actionYellowMarker,
        window->actionToolTextMode, window->actionTransformationMode, window->menuLines->menuAction(),
        window->menuShape->menuAction(), window->menuBrackets->menuAction(),
        window->menuPredefinedPens->menuAction(), window->menuPredefinedMarkers->menuAction(),
        window->actionZoomIn, window->actionZoomOut, window->actionFullScreen, window->actionHideAnnotations,
        window->actionShowActiveElementsList, window->actionTakeScreenShot
    };
    // The menus' own actions may have no object name, so the message adds the text. QVERIFY2
    // returns from the lambda only: a failure is recorded, and the test goes on after the call.
    auto check = [&](bool pageOpen) {
        for (QAction* action : always)
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName() + action->text()));
        for (QAction* action : withPage)
            QVERIFY2(action->isEnabled() == pageOpen, qPrintable(action->objectName() + action->text()));
    };

    window->setMode(DrawingMode);
    window->updateMenus();
    check(false);
    QVERIFY(!window->actionSave->isEnabled());
    QVERIFY(!window->actionRemoveAllAnnotations->isEnabled());
    QVERIFY(!window->actionUndo->isEnabled());
    QVERIFY(!window->actionRedo->isEnabled());

    open({ file("a.txt") });
    // There is no updateMenus() before this, so opening a file has to refresh the actions itself.
    check(true);
    Page* page = window->currentPage();
    // A file just loaded is unmodified and has no annotations, so there is nothing to save and
    // nothing to remove.
    QVERIFY(!window->actionSave->isEnabled());
    QVERIFY(!window->actionRemoveAllAnnotations->isEnabled());

    addTestMark(page);
    window->updateMenus();
    QVERIFY(window->actionSave->isEnabled());
    QVERIFY(window->actionRemoveAllAnnotations->isEnabled());
    QVERIFY(window->actionUndo->isEnabled());
    QVERIFY(!window->actionRedo->isEnabled());
    window->undoGroup()->undo();
    window->updateMenus();
    QVERIFY(!window->actionUndo->isEnabled());
    QVERIFY(window->actionRedo->isEnabled());
    // The undone mark is out of the scene. The action goes by the annotations on the page, not by
    // what redo could bring back.
    QVERIFY(!window->actionRemoveAllAnnotations->isEnabled());

    // Every page gone: the page actions go with it at the next refresh.
    page->setModified(false);
    window->closeFile();
    window->updateMenus();
    check(false);
}

void FileCommandsTest::zoomBoxFollowsTheView()
{
    auto* zoomBox = window->findChild<QComboBox*>("zoomComboBox");
    if (!zoomBox) {
        // The status bar's zoom box; a stand-in with the same name and entries when the status
        // bar does not have it yet.
        zoomBox = new QComboBox(window.get());
        // The box is found by this name, so it has to match the one in the lookup above. The
        // window is its parent and deletes it.
        zoomBox->setObjectName("zoomComboBox");
        // Sixteen entries, from 25% to 400% in steps of 25. In the pattern "%1%" only %1 is
        // replaced, and the last sign stays: 25 gives "25%".
        for (int percent = 25; percent <= 400; percent += 25)
            zoomBox->addItem(QString("%1%").arg(percent));
    }
    const QString a = file("a.txt");
    const QString b = file("b.txt");
    open({ a, b });
    // Each view keeps its own zoom. The two values differ, so the box has to change whenever the
    // tab does.
    stack()->viewAt(0)->setZoom(25);
    stack()->viewAt(1)->setZoom(150);
    stack()->setCurrentIndex(0);
    QCOMPARE(zoomBox->currentText(), QString("25%"));
    stack()->setCurrentIndex(1);
    QCOMPARE(zoomBox->currentText(), QString("150%"));
    // A zoom below the first entry leaves the box as it is.
    stack()->viewAt(1)->setZoom(10);
    // Refreshed explicitly, since no tab change follows. There is no entry for 10%, so the box
    // goes on showing 150%.
    window->updateMenus();
    QCOMPARE(zoomBox->currentText(), QString("150%"));
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
QUIBBET_TEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"

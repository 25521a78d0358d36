// The main window's search bar commands and its statistics window, end to end: the bar is
// shown, Previous and Next search the current text page with the bar's options, and the
// statistics window is made once and lists the open documents.
#include "pages/documentitem.h"
#include "mainwindowtestutil.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "statisticsdialog.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

namespace {
// Compared with the recorded prompt in nextAndPreviousWalkTheMatches(), so the wording has to
// match the window's message exactly.
const QString Finished = QStringLiteral("Document searching finished.");
} // namespace

// Each test drives a fresh main window through its real commands. The results are read from the
// text cursor of the page, from the recorded prompts and from the trace lines.
class SearchCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // The environment comes first because it makes the window. The widgets are looked up by object
    // name. If one is missing the check fails here, and Qt Test then skips the test function
    // instead of letting it use a null pointer.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = env->makeMainWindow();
        prompts = std::make_unique<PromptRecorder>(QMessageBox::Ok);
        bar = window->findChild<QToolBar*>("TvrSearchToolBar");
        field = window->findChild<QComboBox*>("searchComboBox");
        caseBox = window->findChild<QCheckBox*>("caseSensitiveCheckBox");
        wordsBox = window->findChild<QCheckBox*>("wholeWordsCheckBox");
        QVERIFY(bar && field && caseBox && wordsBox);
    }
    // Runs against the order of init(), so the environment outlives the window made from it. The
    // widget pointers are stale from here until the next init().
    void cleanup()
    {
        prompts.reset();
        window.reset();
        env.reset();
    }

    void findShowsTheBarWhileATabIsOpen();
    void nextAndPreviousWalkTheMatches();
    void matchIsScrolledIntoView();
    void newTextStartsFromTheBeginning();
    void optionsComeFromTheBar();
    void eachPageKeepsItsOwnPosition();
    void imagePagesAreNotSearched();
    void searchSlotLeavesTheLastTextAlone();
    void statisticsWindowIsMadeOnceAndListsTheTabs();

private:
    // The text is handed over directly and no file is written; the name just gives the page a path
    // inside the test environment.
    Page* addTextPage(const QString& name, const QString& text)
    {
        // Like every page of the program it lives on after its window.
        auto* page = new Page(window.get());
        page->setTextContents(env->path(name), text, QString());
        window->addPage(page);
        return page;
    }
    // Unlike addTextPage() this needs a real file, because setImageContents() is given a path and
    // no pixels.
    Page* addImagePage()
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = env->path("picture.png");
        image.save(path);
        auto* page = new Page(window.get());
        page->setImageContents(path, QString());
        window->addPage(page);
        return page;
    }
    // Character offset of the selected match, counted from 0 over the whole text with a line break
    // as one character. Without a selection Qt returns the plain cursor position here.
    static int shownStart(Page* page) { return page->documentItem()->textItem()->textCursor().selectionStart(); }
    // Types into the field first, since the search command takes its text from the bar, then calls
    // the slot directly instead of clicking the button.
    void next(const QString& text)
    {
        field->setEditText(text);
        window->searchNext();
    }
    void previous(const QString& text)
    {
        field->setEditText(text);
        window->searchPrev();
    }

    // Members are destroyed in reverse order of declaration, so this order also keeps the
    // environment alive longest if cleanup() has not run.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<PromptRecorder> prompts;
    // Borrowed from the window, which owns these widgets; usable between init() and cleanup().
    QToolBar* bar = nullptr;
    QComboBox* field = nullptr;
    QCheckBox* caseBox = nullptr;
    QCheckBox* wordsBox = nullptr;
};

void SearchCommandsTest::findShowsTheBarWhileATabIsOpen()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Starts from a hidden bar, so that a visible one later can be credited to the command.
    bar->hide();
    // With no tab open the command must do nothing at all, so even the number of trace lines has
    // to stay the same.
    const int before = traceLines().size();
    window->actionSearch->trigger();
    QVERIFY(bar->isHidden());
    QCOMPARE(traceLines().size(), before);

    // An image page is enough: the bar depends on an open tab, not on searchable text.
    addImagePage();
    window->actionSearch->trigger();
    QVERIFY(!bar->isHidden());
    // Focus can arrive a little later through the event loop, so it is polled instead of checked
    // once.
    QTRY_VERIFY(field->hasFocus());
    // Shown already: it stays.
    window->showSearchToolBar();
    QVERIFY(!bar->isHidden());
}

void SearchCommandsTest::nextAndPreviousWalkTheMatches()
{
    // The matches start at 0, 8 and 12; the line break at 11 counts as a character.
    Page* page = addTextPage("a.txt", "cat and cat\ncat");
    next("cat");
    QCOMPARE(shownStart(page), 0);
    next("cat");
    QCOMPARE(shownStart(page), 8);
    next("cat");
    QCOMPARE(shownStart(page), 12);
    previous("cat");
    QCOMPARE(shownStart(page), 8);
    QCOMPARE(prompts->count(), 0);
    // From 8 the first call reaches 12 and the second finds nothing more, which raises the one
    // prompt.
    next("cat");
    next("cat");
    QCOMPARE(prompts->count(), 1);
    QVERIFY(prompts->asked("Search Text", Finished));
    next("cat");
    // After the prompt the same text starts over from the top instead of prompting again.
    QCOMPARE(shownStart(page), 0);
    // The buttons run the same commands.
    QTest::mouseClick(window->findChild<QWidget*>("searchNextButton"), Qt::LeftButton);
    QCOMPARE(shownStart(page), 8);
    QTest::mouseClick(window->findChild<QWidget*>("searchPreviousButton"), Qt::LeftButton);
    QCOMPARE(shownStart(page), 0);
}

void SearchCommandsTest::matchIsScrolledIntoView()
{
    QString text;
    // The lines are numbered from 0 like text blocks, so the target line is block 2500, far below
    // the first screenful.
    for (int n = 0; n < 3000; ++n)
        text += n == 2500 ? QStringLiteral("the target line\n") : QStringLiteral("filler %1\n").arg(n);
    Page* page = addTextPage("long.txt", text);
    window->resize(900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PageView* view = page->view();
    QVERIFY(view);
    QCOMPARE(view->verticalScrollBar()->value(), 0);

    next("target");
    QTextCursor cursor = page->documentItem()->textItem()->textCursor();
    QCOMPARE(cursor.selectedText(), QString("target"));
    QCOMPARE(cursor.blockNumber(), 2500);
    // The line of the match lies inside the visible part of the view.
    const QRectF lineRect = page->documentItem()->textItem()->mapRectToScene(
        page->document()->documentLayout()->blockBoundingRect(cursor.block()));
    // Both rectangles are in scene coordinates, the line mapped from its text item and the
    // viewport mapped through the view; otherwise they could not be compared.
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    QVERIFY(view->verticalScrollBar()->value() > 0);
    QVERIFY2(visible.contains(lineRect.center()), qPrintable(QStringLiteral("%1 not in %2..%3")
                                                              .arg(lineRect.center().y()).arg(visible.top()).arg(visible.bottom())));
}

void SearchCommandsTest::newTextStartsFromTheBeginning()
{
    // "ab" occurs at 0, 3 and 6, and "abc" at 6 alone.
    Page* page = addTextPage("a.txt", "ab ab abc");
    next("ab");
    next("ab");
    QCOMPARE(shownStart(page), 3);
    next("abc");
    QCOMPARE(shownStart(page), 6);
    // Back to the first text: again from the beginning.
    next("ab");
    QCOMPARE(shownStart(page), 0);
    // Previous with a new text starts at the beginning too, where nothing lies before.
    previous("b");
    // "b" does occur at 1, but a backward search from position 0 has nothing before it, hence the
    // prompt.
    QCOMPARE(prompts->count(), 1);
}

void SearchCommandsTest::optionsComeFromTheBar()
{
    // With case respected "word" skips the capitalised one at 0 and lands on 21. With whole words
    // on, "cat" skips the one inside "concatenate" at 8 and lands on 17, after which none is left.
    Page* page = addTextPage("a.txt", "Word concatenate cat word");
    caseBox->setChecked(true);
    next("word");
    QCOMPARE(shownStart(page), 21);
    caseBox->setChecked(false);
    wordsBox->setChecked(true);
    next("cat");
    QCOMPARE(shownStart(page), 17);
    next("cat");
    QCOMPARE(prompts->count(), 1);
}

void SearchCommandsTest::eachPageKeepsItsOwnPosition()
{
    Page* first = addTextPage("a.txt", "x1 x2 x3");
    Page* second = addTextPage("b.txt", "x4 x5");
    // Selects the page explicitly, so the test does not depend on which tab is current after
    // adding two.
    window->pageStack()->setCurrentIndex(0);
    next("x");
    next("x");
    QCOMPARE(shownStart(first), 3);
    // The same text on the other page goes on from that page's own start.
    window->pageStack()->setCurrentIndex(1);
    next("x");
    QCOMPARE(shownStart(second), 0);
    window->pageStack()->setCurrentIndex(0);
    next("x");
    // The first page stood at 3 and moves on to 6, although the other page was searched in
    // between.
    QCOMPARE(shownStart(first), 6);
}

void SearchCommandsTest::imagePagesAreNotSearched()
{
    addImagePage();
    const int before = traceLines().size();
    next("anything");
    previous("anything");
    QCOMPARE(prompts->count(), 0);
    QCOMPARE(traceLines().size(), before);
    // Nor is anything searched without a page.
    window->pageStack()->removeTab(0);
    next("anything");
    QCOMPARE(prompts->count(), 0);
}

void SearchCommandsTest::searchSlotLeavesTheLastTextAlone()
{
    Page* page = addTextPage("a.txt", "ab ab ab");
    next("ab");
    next("ab");
    QCOMPARE(shownStart(page), 3);
    window->search("ab");
    QCOMPARE(shownStart(page), 6);
    // Next with the same text goes on: the last text did not change.
    field->setEditText("ab");
    window->searchNext();
    // The match at 6 was the last one. Had search() changed the remembered text, this call would
    // have started over at 0 without a prompt.
    QCOMPARE(prompts->count(), 1);
}

void SearchCommandsTest::statisticsWindowIsMadeOnceAndListsTheTabs()
{
    addTextPage("a.cpp", "// c\nint a;\n");
    addTextPage("b.cpp", "x");
    QVERIFY(!window->statisticsDialog());

    // Starts at -1, so a window that was not reached cannot be mistaken for one with no rows.
    int rows = -1;
    QWidget* shown = nullptr;
    // Queues a zero timer that fires once events are processed, which is while the modal window is
    // open. It reads the row count and accepts the dialog, so control returns to the test.
    auto closeWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<StatisticsDialog*>(shown)) {
                rows = dialog->model()->rowCount();
                dialog->accept();
            }
        });
    };
    // Has to be armed before the trigger, because nothing after the trigger runs until the modal
    // window closes.
    closeWhenShown();
    window->actionShowStatistics->trigger();
    StatisticsDialog* dialog = window->statisticsDialog();
    QVERIFY(dialog);
    QCOMPARE(shown, dialog);
    QCOMPARE(dialog->parentWidget(), window.get());
    QCOMPARE(rows, 2);
    const Qt::WindowFlags flags = dialog->windowFlags();
    for (Qt::WindowType flag : { Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::CustomizeWindowHint })
        QVERIFY(flags.testFlag(flag));
    // Qt::Drawer is made of several bits, so the whole value is compared; one shared bit would not
    // be enough.
    QVERIFY((flags & Qt::Drawer) == Qt::Drawer);
    QVERIFY(traceLines().contains("Show text statistics"));

    // The next time the same window comes back, filled again.
    addTextPage("c.cpp", "y");
    // The timer fires once per call, so it is armed again for the second showing.
    closeWhenShown();
    window->showStatistics();
    QCOMPARE(window->statisticsDialog(), dialog);
    // Three rows on the same dialog show that the list is rebuilt: two from before and the new
    // tab, not five from appending.
    QCOMPARE(rows, 3);
}

QUIBBET_TEST_MAIN(SearchCommandsTest)
#include "tst_searchcommands.moc"

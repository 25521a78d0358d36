// Searching a page's text (direction, options, the end of the document, image pages) and
// counting its lines.
#include "pages/documentitem.h"
#include "pages/page.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QGraphicsTextItem>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QString Finished = QStringLiteral("Document searching finished.");
const QString Title = QStringLiteral("Search Text");
} // namespace

// Drives Page::search() and Page::lineStatistics() on a page that has no tab. init() gives every
// test a new page and a new PromptRecorder, so the message counts start from zero and no search
// position carries over from the test before.
class PageSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = env->makeMainWindow();
        page = std::make_unique<Page>(window.get());
        prompts = std::make_unique<PromptRecorder>(QMessageBox::Ok);
    }
    void cleanup()
    {
        // Torn down in the reverse order of init(): the page was built with a pointer to the
        // window, and the window came from the environment, so each goes before what it was made
        // from.
        prompts.reset();
        page.reset();
        window.reset();
        env.reset();
    }

    void forwardFindsEachMatchThenStartsOver();
    void backwardGoesBackAndStopsAtTheStart();
    void options_data();
    void options();
    void emptyTextIsNeverFound();
    void resetStartsFromTheBeginning();
    void searchFollowsEditedText();
    void imagePageHasNothingToFind();
    void statistics_data();
    void statistics();
    void isCommentLine_data();
    void isCommentLine();
    void imagePageCountsOneEmptyLine();

private:
    void setText(const QString& text) { page->setTextContents(env->path("t.txt"), text, QString()); }
    // The selection the text item shows: start and end.
    QPair<int, int> shown() const
    {
        // Positions count characters from the start of the document, a line break as one, and the
        // end lies just past the last selected character. The text item's own cursor is read, not
        // searchCursor(), so the tests check the selection on display.
        const QTextCursor cursor = page->documentItem()->textItem()->textCursor();
        return { cursor.selectionStart(), cursor.selectionEnd() };
    }
    void makeImagePage()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = env->path("picture.png");
        QVERIFY(image.save(path));
        QVERIFY(page->setImageContents(path, QString()));
        QCOMPARE(page->documentType(), int(ImageDocument));
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<Page> page;
    std::unique_ptr<PromptRecorder> prompts;
};

void PageSearchTest::forwardFindsEachMatchThenStartsOver()
{
    // "one " takes positions 0 to 3, so the first match is 4 to 8; the line break is at 8, "two "
    // takes 9 to 12, and the second match is 13 to 17.
    setText("one word\ntwo word\nthree");
    QVERIFY(page->search("word", false, false, true));
    QCOMPARE(shown(), qMakePair(4, 8));
    QVERIFY(page->search("word", false, false, true));
    QCOMPARE(shown(), qMakePair(13, 17));
    QCOMPARE(prompts->count(), 0);

    // With no match after position 17 the search returns false and shows one message. The miss
    // also rewinds the search, which the last search of this test depends on.
    QVERIFY(!page->search("word", false, false, true));
    QCOMPARE(prompts->count(), 1);
    QCOMPARE(prompts->last().kind, PromptRequest::Information);
    QCOMPARE(prompts->last().title, Title);
    QCOMPARE(prompts->last().text, Finished);
    QCOMPARE(prompts->last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(prompts->last().parent == nullptr);

    // The search starts again at the beginning.
    QVERIFY(page->search("word", false, false, true));
    QCOMPARE(shown(), qMakePair(4, 8));
}

void PageSearchTest::backwardGoesBackAndStopsAtTheStart()
{
    setText("ab ab ab");
    // A new page is searched from its start, so backwards has nothing to find and the first
    // message appears. The three forward searches then select 0 to 2, 3 to 5 and 6 to 8.
    QVERIFY(!page->search("ab", false, false, false));
    QVERIFY(prompts->asked(Title, Finished));

    QVERIFY(page->search("ab", false, false, true));
    QVERIFY(page->search("ab", false, false, true));
    QVERIFY(page->search("ab", false, false, true));
    QCOMPARE(shown(), qMakePair(6, 8));
    // Backwards from the last match: the ones before it, then the end of the search.
    QVERIFY(page->search("ab", false, false, false));
    QCOMPARE(shown(), qMakePair(3, 5));
    QVERIFY(page->search("ab", false, false, false));
    QCOMPARE(shown(), qMakePair(0, 2));
    QCOMPARE(prompts->count(), 1);
    // The match at 0 to 2 is the first one, so going back again is a miss: the search does not
    // wrap round to the last match, and the message count goes from 1 to 2.
    QVERIFY(!page->search("ab", false, false, false));
    QCOMPARE(prompts->count(), 2);
}

void PageSearchTest::options_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<int>("start"); // -1: not found

    QTest::newRow("any case") << "Hello hello" << "HELLO" << false << false << 0;
    QTest::newRow("case sensitive") << "Hello hello" << "hello" << true << false << 6;
    QTest::newRow("case sensitive, missing") << "Hello" << "HELLO" << true << false << -1;
    QTest::newRow("inside a word") << "concatenate" << "cat" << false << false << 3;
    // "concatenate" has 11 letters and a space follows, so the free-standing "cat" starts at 12;
    // the one inside the word, at 3, is passed over.
    QTest::newRow("whole words skips inside") << "concatenate cat" << "cat" << false << true << 12;
    QTest::newRow("whole words, only inside") << "concatenate" << "cat" << false << true << -1;
    QTest::newRow("both") << "Cat cat" << "cat" << true << true << 4;
    QTest::newRow("across lines is not a match") << "ab\ncd" << "b c" << false << false << -1;
}

void PageSearchTest::options()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWords);
    QFETCH(int, start);
    setText(text);
    const bool found = page->search(needle, caseSensitive, wholeWords, true);
    QCOMPARE(found, start >= 0);
    QCOMPARE(prompts->count(), found ? 0 : 1);
    if (found)
        QCOMPARE(shown(), qMakePair(start, start + int(needle.size())));
}

void PageSearchTest::emptyTextIsNeverFound()
{
    setText("some text");
    // An empty needle counts as a miss, forwards and backwards, and is reported like one.
    QVERIFY(!page->search(QString(), false, false, true));
    QVERIFY(!page->search(QString(), true, true, false));
    QCOMPARE(prompts->count(), 2);
    QVERIFY(prompts->asked(Title, Finished));

    setText(QString());
    QVERIFY(!page->search("x", false, false, true));
    QCOMPARE(prompts->count(), 3);
}

void PageSearchTest::resetStartsFromTheBeginning()
{
    setText("x x x");
    QVERIFY(page->search("x", false, false, true));
    QVERIFY(page->search("x", false, false, true));
    QCOMPARE(shown(), qMakePair(2, 3));
    page->resetSearch();
    // The matches are 0 to 1, 2 to 3 and 4 to 5. Without the reset the next search would give the
    // third; with it the first comes again.
    QCOMPARE(page->searchCursor().position(), 0);
    QVERIFY(!page->searchCursor().hasSelection());
    QVERIFY(page->search("x", false, false, true));
    QCOMPARE(shown(), qMakePair(0, 1));
}

void PageSearchTest::searchFollowsEditedText()
{
    setText("aa key\nkey");
    QVERIFY(page->search("key", false, false, true));
    QCOMPARE(shown(), qMakePair(3, 6));
    // Text typed before the match moves the search position with it.
    QTextCursor edit(page->document());
    // A new cursor stands at position 0, so the five characters push the found match to 8 to 11
    // and the second one from 7 to 12. A search position left at 6 would find the first match
    // again.
    edit.insertText("12345");
    QVERIFY(page->search("key", false, false, true));
    QCOMPARE(shown(), qMakePair(12, 15));
    // Text cut away under the search position leaves a valid one.
    QTextCursor all(page->document());
    all.select(QTextCursor::Document);
    // Replaces the whole text, the found match included. The first search after it misses and
    // rewinds, and the second finds the new "key" at 0 to 3.
    all.insertText("key");
    QVERIFY(!page->search("key", false, false, true));
    QVERIFY(page->search("key", false, false, true));
    QCOMPARE(shown(), qMakePair(0, 3));
}

void PageSearchTest::imagePageHasNothingToFind()
{
    makeImagePage();
    QVERIFY(!page->search("a", false, false, true));
    QVERIFY(!page->search("a", false, false, false));
    QCOMPARE(prompts->count(), 2);
    QVERIFY(prompts->asked(Title, Finished));
}

void PageSearchTest::statistics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("comments");
    QTest::addColumn<int>("empty");

    // A text has one line more than it has line feeds, so even the empty text has one line, an
    // empty one.
    QTest::newRow("empty document") << "" << 1 << 0 << 0 << 1;
    QTest::newRow("one line, no line feed") << "int a;" << 1 << 1 << 0 << 0;
    QTest::newRow("ends with a line feed") << "int a;\n" << 2 << 1 << 0 << 1;
    QTest::newRow("only line feeds") << "\n\n" << 3 << 0 << 0 << 3;
    QTest::newRow("indented comment is code") << "   // note" << 1 << 1 << 0 << 0;
    QTest::newRow("bare comment mark") << "//" << 1 << 0 << 1 << 0;
    QTest::newRow("single slash") << "/ x" << 1 << 1 << 0 << 0;
    QTest::newRow("blank line is code") << " " << 1 << 1 << 0 << 0;
    // The six lines are "// head", "int a;", an empty one, "//c", "  x" and the empty one after
    // the last line feed: two of each kind.
    QTest::newRow("mixed") << "// head\nint a;\n\n//c\n  x\n" << 6 << 2 << 2 << 2;
}

void PageSearchTest::statistics()
{
    QFETCH(QString, text);
    QFETCH(int, total);
    QFETCH(int, code);
    QFETCH(int, comments);
    QFETCH(int, empty);
    setText(text);
    // Starting at -1 makes a counter that lineStatistics() leaves unset fail, which a 0 would hide
    // in the rows that expect 0.
    int t = -1, c = -1, m = -1, e = -1;
    page->lineStatistics(t, c, m, e);
    QCOMPARE(t, total);
    QCOMPARE(c, code);
    QCOMPARE(m, comments);
    QCOMPARE(e, empty);
    QCOMPARE(c + m + e, t);
}

void PageSearchTest::isCommentLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("comment");
    QTest::newRow("comment") << "// x" << true;
    QTest::newRow("bare") << "//" << true;
    QTest::newRow("three slashes") << "///" << true;
    QTest::newRow("indented") << "  // x" << false;
    QTest::newRow("tab first") << "\t// x" << false;
    QTest::newRow("block comment") << "/* x */" << false;
    QTest::newRow("empty") << "" << false;
}

void PageSearchTest::isCommentLine()
{
    QFETCH(QString, line);
    QFETCH(bool, comment);
    // The two slashes have to be the first characters, with no trimming, which is why
    // statistics_data() counts "   // note" as code.
    QCOMPARE(Page::isCommentLine(line), comment);
}

void PageSearchTest::imagePageCountsOneEmptyLine()
{
    makeImagePage();
    int t = -1, c = -1, m = -1, e = -1;
    page->lineStatistics(t, c, m, e);
    QCOMPARE(t, 1);
    QCOMPARE(c, 0);
    QCOMPARE(m, 0);
    QCOMPARE(e, 1);
}

QUIBBET_TEST_MAIN(PageSearchTest)
#include "tst_pagesearch.moc"

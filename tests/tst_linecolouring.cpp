// Colouring a page's lines as they are shown: the colours of every shown line equal those of
// the toolkit's whole-document highlighting with the same rules, also inside block comments
// that begin far above the shown lines and after edits that open or close one there; lines
// that were never shown carry no colours; search, save and print still see the whole text.
#include "pages/documentitem.h"
#include "pages/linecolouring.h"
#include "pages/page.h"
#include "pages/plaintextlayout.h"
#include "pagetestitems.h"
#include "syntax/syntaxhighlight.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <poppler-qt6.h>

#include <memory>

namespace {

const QByteArray Definition =
    "<?xml version=\"1.0\"?>\n<syntax>\n"
    "<element name=\"Keywords\" color=\"#ff0000\" weight=\"Bold\"><pattern>\\bint\\b</pattern></element>\n"
    "<element name=\"Comments\" color=\"#808080\"><pattern>//.*</pattern>"
    "<pattern>MULTI_START=/\\*</pattern><pattern>MULTI_END=\\*/</pattern></element>\n"
    "<element name=\"Quotation\" color=\"#008000\"><pattern>\"[^\"]*\"</pattern></element>\n"
    "</syntax>\n";

// 3,000 lines: a block comment opens on line 100 and closes on line 2,600 (numbers from 0),
// with keywords, strings and line comments everywhere and short block comments above it.
QString sampleText()
{
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        if (i == 100)
            lines << QStringLiteral("int opener; /* the long comment starts here");
        else if (i == 2600)
            lines << QStringLiteral("still inside */ int after = 1; // done");
        else if (i % 7 == 3 && i < 100)
            lines << QStringLiteral("int a%1 = 2; /* short */ char* s = \"/* not */\";").arg(i);
        else if (i % 7 == 3)
            lines << QStringLiteral("int b%1 = \"no delimiter\"; int").arg(i);
        else
            lines << QStringLiteral("    int value%1 = compute(\"text\"); // line %1").arg(i);
    }
    return lines.join(QLatin1Char('\n'));
}

// The colours the toolkit's own highlighting gives every line of the text.
QList<QList<QTextLayout::FormatRange>> referenceColours(const QString& text)
{
    QTextDocument document;
    // The toolkit's own layout would lay the whole text out again for every coloured line.
    document.setDocumentLayout(new PlainTextLayout(&document));
    document.setPlainText(text);
    SyntaxHighlight highlighter(nullptr);
    highlighter.loadRules(QStringLiteral("cpp.xml"));
    highlighter.setDocument(&document);
    highlighter.rehighlight();
    QList<QList<QTextLayout::FormatRange>> colours;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        colours << block.layout()->formats();
    highlighter.setDocument(nullptr);
    return colours;
}

bool hasColours(const QTextBlock& block)
{
    return !block.layout()->formats().isEmpty();
}

} // namespace

class LineColouringTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->writeFile(QStringLiteral("sys/sysr/sn/cpp.xml"), Definition);
        window = env->makeMainWindow();
        page = std::make_unique<Page>(window.get());
        page->setTextContents(env->path(QStringLiteral("sample.cpp")), sampleText(), QString());
        QVERIFY(page->syntaxHighlighter());
    }
    void cleanup()
    {
        page.reset();
        window.reset();
        env.reset();
    }

    void shownLinesGetTheWholeDocumentsColours();
    void onlyShownLinesAreColoured();
    void editsFarAboveTheShownLines_data();
    void editsFarAboveTheShownLines();
    void statesAreWorkedOutWhileIdle();
    void colouringAgainTakesTheNewRules();
    void switchingOffTakesEveryColourAway();
    void wholeTextStaysReachable();

private:
    // Compares the colours of the page's lines first to last with the reference.
    void compareLines(int first, int last)
    {
        const auto expected = referenceColours(page->document()->toPlainText());
        QTextBlock block = page->document()->findBlockByNumber(first);
        for (int number = first; number <= last; ++number, block = block.next()) {
            QVERIFY(block.isValid());
            QVERIFY2(block.layout()->formats() == expected.at(number),
                     qPrintable(QStringLiteral("line %1 of %2 to %3: \"%4\"").arg(number).arg(first).arg(last).arg(block.text())));
        }
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<Page> page;
};

void LineColouringTest::shownLinesGetTheWholeDocumentsColours()
{
    // Inside the long comment, two thousand lines below its start, then across its end.
    paintLines(*page, 2000, 2040);
    compareLines(2000, 2040);
    QVERIFY(!page->document()->findBlockByNumber(2020).layout()->formats().isEmpty());
    paintLines(*page, 2590, 2620);
    compareLines(2590, 2620);
    // And at the top, around its start.
    paintLines(*page, 90, 110);
    compareLines(90, 110);
    // Colouring is no edit: the page stays unmodified and nothing can be undone.
    QVERIFY(!page->isModified());
    QVERIFY(!page->document()->isUndoAvailable());
}

void LineColouringTest::onlyShownLinesAreColoured()
{
    paintLines(*page, 0, 40);
    QVERIFY(hasColours(page->document()->findBlockByNumber(10)));
    for (int number : { 45, 500, 2000, 2990 }) {
        const QTextBlock block = page->document()->findBlockByNumber(number);
        QVERIFY2(!hasColours(block), qPrintable(QString::number(number)));
        QVERIFY2(block.layout()->lineCount() == 0, qPrintable(QString::number(number)));
    }
    // Printing a slice shows its lines too.
    paintLines(*page, 2990, 2999);
    QVERIFY(hasColours(page->document()->findBlockByNumber(2999)));
    QVERIFY(!hasColours(page->document()->findBlockByNumber(2500)));
}

void LineColouringTest::editsFarAboveTheShownLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("close the comment earlier") << 501 << 0 << 0 << QString("*/");
    QTest::newRow("remove its opener") << 100 << 12 << 2 << QString();
    QTest::newRow("open a second one above") << 20 << 4 << 0 << QString("/*");
    QTest::newRow("open one after its end") << 2700 << 0 << 0 << QString("/* up to the end");
    QTest::newRow("join the opener's line") << 99 << 0 << 0 << QString();
    QTest::newRow("split inside the comment") << 1500 << 5 << 0 << QString("\n*/\n/*\n");
    QTest::newRow("delete many lines") << 50 << 0 << 20000 << QString();
}

void LineColouringTest::editsFarAboveTheShownLines()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    // The states of the whole text are known; the lines around the edit, at 2,000 and at the
    // end are coloured.
    page->documentItem()->textLayout()->colouring()->ensureStates(page->document()->blockCount());
    paintLines(*page, qMax(0, line - 5), line + 5);
    paintLines(*page, 2000, 2030);
    paintLines(*page, 2960, 2999);

    QTextDocument* document = page->document();
    QList<QList<int>> changes;
    connect(document, &QTextDocument::contentsChange, this,
            [&](int from, int charsRemoved, int charsAdded) { changes << QList<int>{ from, charsRemoved, charsAdded }; });
    QTextCursor cursor(document);
    const int at = document->findBlockByNumber(line).position() + column;
    cursor.setPosition(at);
    if (removed > 0)
        cursor.setPosition(qMin(at + removed, document->characterCount() - 1), QTextCursor::KeepAnchor);
    else if (inserted.isEmpty())
        cursor.setPosition(at - 1, QTextCursor::KeepAnchor); // the line end before the line
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    cursor.insertText(inserted);
    // The edit is reported where it was made, not widened to the coloured lines below it.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0), qMin(at, cursor.position() - int(inserted.size())));
    QCOMPARE(changes.first().at(2), int(inserted.size()));
    QCOMPARE(changes.first().at(1), selected);

    const int count = document->blockCount();
    paintLines(*page, 1990, 2030);
    compareLines(1990, 2030);
    paintLines(*page, count - 40, count - 1);
    compareLines(count - 40, count - 1);
    paintLines(*page, qMax(0, line - 5), qMin(count - 1, line + 5));
    compareLines(qMax(0, line - 5), qMin(count - 1, line + 5));

    // Undone, the lines are as before.
    document->undo();
    paintLines(*page, 1990, 2030);
    compareLines(1990, 2030);
    paintLines(*page, 2960, 2999);
    compareLines(2960, 2999);
}

void LineColouringTest::statesAreWorkedOutWhileIdle()
{
    // Opened, the page knows every line's state from the text it was given.
    LineColouring* colouring = page->documentItem()->textLayout()->colouring();
    QVERIFY(colouring);
    QCOMPARE(colouring->knownStates(), page->document()->blockCount());

    // Switched on later, it reads its lines back while idle, and as far as a shown line needs.
    page->highlightSyntax(false);
    page->highlightSyntax(true);
    colouring = page->documentItem()->textLayout()->colouring();
    QVERIFY(colouring);
    QCOMPARE(colouring->knownStates(), 0);
    paintLines(*page, 2000, 2030);
    QVERIFY(colouring->knownStates() >= 2031);
    QVERIFY(colouring->knownStates() < page->document()->blockCount());
    compareLines(2000, 2030);
    QTRY_COMPARE(colouring->knownStates(), page->document()->blockCount());

    // An edit far up makes the states below uncertain only until one comes out as before.
    QTextCursor cursor(page->document()->findBlockByNumber(1000));
    cursor.insertText(QStringLiteral("x"));
    QVERIFY(colouring->knownStates() <= 1000);
    colouring->ensureStates(1002);
    QCOMPARE(colouring->knownStates(), page->document()->blockCount());
}

void LineColouringTest::colouringAgainTakesTheNewRules()
{
    paintLines(*page, 2000, 2030);
    LineColouring* colouring = page->documentItem()->textLayout()->colouring();
    const int lines = page->document()->blockCount();

    // Other colours, the same block comments: the states stay, the shown lines change colour.
    QByteArray blue = Definition;
    blue.replace("color=\"#808080\"", "color=\"#0000ff\"");
    env->writeFile(QStringLiteral("sys/sysr/sn/cpp.xml"), blue);
    page->highlightSyntax(true);
    QCOMPARE(page->documentItem()->textLayout()->colouring(), colouring);
    QCOMPARE(colouring->knownStates(), lines);
    paintLines(*page, 2000, 2030);
    compareLines(2000, 2030);
    QCOMPARE(page->document()->findBlockByNumber(2010).layout()->formats().first().format.foreground().color(),
             QColor("#0000ff"));

    // Other block comments: the states are worked out anew.
    QByteArray pascal = Definition;
    pascal.replace("MULTI_START=/\\*", "MULTI_START=\\(\\*").replace("MULTI_END=\\*/", "MULTI_END=\\*\\)");
    env->writeFile(QStringLiteral("sys/sysr/sn/cpp.xml"), pascal);
    page->highlightSyntax(true);
    QVERIFY(colouring->knownStates() < lines);
    paintLines(*page, 2000, 2030);
    compareLines(2000, 2030);
    paintLines(*page, 90, 110);
    compareLines(90, 110);
}

void LineColouringTest::switchingOffTakesEveryColourAway()
{
    paintLines(*page, 0, 40);
    paintLines(*page, 2000, 2040);
    page->highlightSyntax(false);
    QVERIFY(!page->syntaxHighlighter());
    for (int number : { 5, 20, 2000, 2030 })
        QVERIFY(!hasColours(page->document()->findBlockByNumber(number)));
    paintLines(*page, 2000, 2040);
    QVERIFY(!hasColours(page->document()->findBlockByNumber(2010)));
    // On again, the shown lines are coloured anew.
    page->highlightSyntax(true);
    paintLines(*page, 2000, 2040);
    compareLines(2000, 2040);
}

void LineColouringTest::wholeTextStaysReachable()
{
    paintLines(*page, 0, 40);
    const QString text = sampleText();
    QCOMPARE(page->document()->toPlainText(), text);

    // Search finds what no line on the screen shows.
    PromptRecorder prompts;
    QVERIFY(page->search(QStringLiteral("b2999"), true, false, true));
    QCOMPARE(page->searchCursor().block().blockNumber(), 2999);

    // Saving writes every line.
    const QString saved = env->path(QStringLiteral("saved.cpp"));
    QVERIFY(page->save(saved, true));
    QCOMPARE(env->readFile(QStringLiteral("saved.cpp")), text);

    // Printing prints every line, the last one on the last sheet.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setOutputFileName(env->path(QStringLiteral("sample.pdf")));
    QVERIFY(page->print(&printer));
    std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(env->path(QStringLiteral("sample.pdf")));
    QVERIFY(pdf);
    QVERIFY(pdf->numPages() > 10);
    QVERIFY(pdf->page(pdf->numPages() - 1)->text(QRectF()).contains(QStringLiteral("b2999")));
    QVERIFY(pdf->page(0)->text(QRectF()).contains(QStringLiteral("value0")));
    // The printed lines were coloured like the shown ones.
    QVERIFY(hasColours(page->document()->findBlockByNumber(2999)));
}

QUIBBET_TEST_MAIN(LineColouringTest)
#include "tst_linecolouring.moc"

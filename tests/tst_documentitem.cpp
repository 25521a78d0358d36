// The document item: line numbers that follow every edit, annotations that move with the text,
// the layout of the two columns, and the text layout underneath.
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "pagetestitems.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// Each number is followed by a line feed, the last one too, so numbered(3) is "1\n2\n3\n" and
// numbered(0) is empty. The tests compare this string with the plain text of the number column, so
// the trailing feed matters.
QString numbered(int count)
{
    QString text;
    for (int n = 1; n <= count; ++n)
        text += QString::number(n) + QLatin1Char('\n');
    return text;
}

QString linesText(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("line %1").arg(n);
    return lines.join(QLatin1Char('\n'));
}

// Lines count from 1 and columns from 0, while Qt numbers blocks from 0, hence the line - 1. The
// line must exist, and the column is added without a check against the length of the line.
int positionOf(QTextDocument* document, int line, int column)
{
    return document->findBlockByNumber(line - 1).position() + column;
}

// Replaces the text between two (line, column) places, as an edit of the user would.
void edit(QTextDocument* document, int startLine, int startColumn, int endLine, int endColumn, const QString& text)
{
    // Both places are worked out before anything changes, so they refer to the text as it was.
    // Equal places give a plain insertion, an empty text gives a plain deletion, and a line feed
    // in the text starts a new block.
    QTextCursor cursor(document);
    cursor.setPosition(positionOf(document, startLine, startColumn));
    cursor.setPosition(positionOf(document, endLine, endColumn), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

// The scene y of the top of a line (1 is the first line).
qreal lineTopInScene(DocumentItem* item, int line)
{
    // The layout answers in document coordinates; mapping through the text item adds the place of
    // that item on the page.
    const QTextBlock block = item->document()->findBlockByNumber(line - 1);
    return item->textItem()->mapToScene(item->document()->documentLayout()->blockBoundingRect(block).topLeft()).y();
}
// Counts the hover events that reach the items it watches.
class HoverCounter : public QGraphicsRectItem
{
public:
    // Enter, move and leave events are added up together, since the test that uses this expects
    // none of them.
    int hovers = 0;

protected:
    // Called for items on which this one was installed as a filter; the scene requires the filter
    // and the watched items to be in the same scene.
    bool sceneEventFilter(QGraphicsItem*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        hovers += type == QEvent::GraphicsSceneHoverEnter || type == QEvent::GraphicsSceneHoverMove
            || type == QEvent::GraphicsSceneHoverLeave;
        // False lets the event go on to the watched item, so counting does not change how that
        // item behaves.
        return false;
    }
};

// A move of the pointer, no button held.
void movePointer(QWidget* viewport, const QPoint& at)
{
    // The event needs both the viewport position and the global one. It is sent, not posted, so it
    // has been handled when the call returns.
    QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}
} // namespace

// Runs every test on a page made afresh, so text, marks and the modified flag do not carry over
// from one data row to the next. Functions ending in _data fill the table for the test of the same
// name, which QtTest then runs once per row.
class DocumentItemTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { page = std::make_unique<Page>(nullptr); }
    void cleanup() { page.reset(); }

    void lineNumbersFollowEdits_data();
    void lineNumbersFollowEdits();
    void lineNumbersFollowASequenceOfKeystrokes();
    void lineNumbersFollowLongColumns();
    void emptyTextStillShowsLineOne();
    void lineNumbersFollowTheTextWhateverTheReaderPassed();
    void clearGivesOneBlankLine();
    void annotationsMoveWithTheText_data();
    void annotationsMoveWithTheText();
    void columnLayoutFollowsTheWidestNumber();
    void tabsAndLongLines();
    void layoutHitsAndMovesTheCursorByLine();
    void textIsPainted();
    void pointerOverTheTextReadsNoBlocks();
    void anyTextChangeMarksModified();
    void selectedTextUsesLineFeeds();
    void pixmapSetsTheSceneRectangle();

private:
    // Asked of the page at each use and not kept, because the page is replaced for every test. It
    // can be used only between init() and cleanup().
    DocumentItem* item() const { return page->documentItem(); }
    std::unique_ptr<Page> page;
};

void DocumentItemTest::lineNumbersFollowEdits_data()
{
    QTest::addColumn<int>("startLine");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("endLine");
    QTest::addColumn<int>("endColumn");
    QTest::addColumn<QString>("inserted");
    // The expected number of blocks after the edit: 20, less the line breaks removed, plus those
    // inserted.
    QTest::addColumn<int>("lines");

    // On a text of 20 lines "line 1" ... "line 20".
    QTest::newRow("split line 10 in the middle") << 10 << 3 << 10 << 3 << "\n" << 21;
    QTest::newRow("enter after the last line") << 20 << 7 << 20 << 7 << "\n" << 21;
    QTest::newRow("join lines 3 and 4") << 3 << 6 << 4 << 0 << "" << 19;
    QTest::newRow("delete three whole lines at once") << 5 << 0 << 8 << 0 << "" << 17;
    QTest::newRow("paste three lines") << 2 << 0 << 2 << 0 << "a\nb\nc\n" << 23;
    QTest::newRow("replace two lines by three") << 4 << 0 << 6 << 0 << "x\ny\nz\n" << 21;
    QTest::newRow("replace a line break by two") << 7 << 6 << 8 << 0 << "\n\n" << 21;
    QTest::newRow("typing within a line") << 12 << 2 << 12 << 2 << "abc" << 20;
    // A document without any text still has one block, so the count stops at 1.
    QTest::newRow("delete everything") << 1 << 0 << 20 << 7 << "" << 1;
}

void DocumentItemTest::lineNumbersFollowEdits()
{
    QFETCH(int, startLine);
    QFETCH(int, startColumn);
    QFETCH(int, endLine);
    QFETCH(int, endColumn);
    QFETCH(QString, inserted);
    QFETCH(int, lines);

    item()->setText(linesText(20), numbered(20));
    edit(item()->document(), startLine, startColumn, endLine, endColumn, inserted);
    // The block count is compared first: it proves the row itself, before the item is held to the
    // same number.
    QCOMPARE(item()->document()->blockCount(), lines);
    QCOMPARE(item()->lineCount(), lines);
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(lines));
}

void DocumentItemTest::lineNumbersFollowASequenceOfKeystrokes()
{
    item()->setText(linesText(5), numbered(5));
    QTextCursor cursor(item()->document());
    cursor.setPosition(positionOf(item()->document(), 2, 3));
    for (int i = 0; i < 4; ++i)
        cursor.insertText(QStringLiteral("\n"));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(9));
    for (int i = 0; i < 3; ++i)
        cursor.deletePreviousChar();
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(6));
    cursor.movePosition(QTextCursor::End);
    // The two feeds after "tail" add two lines to the six.
    cursor.insertText(QStringLiteral("tail\n\n"));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(8));
    QCOMPARE(item()->lineCount(), 8);
}

void DocumentItemTest::lineNumbersFollowLongColumns()
{
    // The column is kept in blocks of some hundred numbers: edits that cross their borders.
    item()->setText(linesText(1500), numbered(1500));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(1500));
    QTextDocument* document = item()->document();
    // Steps run one after another on the same document, with both places at column 0. A step
    // removes endLine - startLine breaks and adds those in the inserted text: the first gives 1500
    // - 999 = 501, the second 501 + 600 = 1101.
    const struct
    {
        int startLine, endLine;
        QString inserted;
    } steps[] = {
        { 1, 1000, "" },                         // 1500 -> 501
        { 3, 3, QString(600, QLatin1Char('\n')) }, // 501 -> 1101
        { 2, 1101, "" },                         // -> 2
        { 1, 1, QString(1023, QLatin1Char('\n')) }, // -> 1025
        { 1, 2, "" },                            // -> 1024
        { 1, 1, "\n" },                          // -> 1025
    };
    for (const auto& step : steps) {
        edit(document, step.startLine, 0, step.endLine, 0, step.inserted);
        QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(document->blockCount()));
        QCOMPARE(item()->lineCount(), document->blockCount());
    }
    // The loop compares with the document's own block count; this fixed number proves that the
    // steps went through the sizes noted beside them.
    QCOMPARE(item()->lineCount(), 1025);
}

void DocumentItemTest::emptyTextStillShowsLineOne()
{
    // What the text loader hands over for an empty file.
    item()->setText(QString(), QString());
    // An empty document has one block, so the column shows a 1 although no numbers were passed.
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), QString("1\n"));
    QTextCursor cursor(item()->document());
    cursor.insertText(QStringLiteral("\n"));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), QString("1\n2\n"));
}

void DocumentItemTest::lineNumbersFollowTheTextWhateverTheReaderPassed()
{
    // Two numbers for three lines: the column must come from the text, not from the string handed
    // over.
    item()->setText(QStringLiteral("a\nb\nc"), QStringLiteral("1\n2\n"));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(3));
    // A shorter text after a longer one, so the 3 of the previous text has to disappear.
    item()->setText(QStringLiteral("a\nb"), QStringLiteral("1\n2\n"));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(2));
    // Setting a text is loading, not editing, even when the numbers passed did not fit.
    QVERIFY(!item()->isModified());
}

void DocumentItemTest::clearGivesOneBlankLine()
{
    item()->clear();
    // The blank line is made of 60 spaces, so the document is not empty although it shows nothing.
    QCOMPARE(item()->document()->toPlainText(), QString(60, QLatin1Char(' ')));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), QString("1\n"));
    QCOMPARE(item()->lineCount(), 1);
    QCOMPARE(item()->textItem()->scene(), page.get());
    QCOMPARE(item()->lineNumbersItem()->scene(), page.get());
    const QSizeF size = item()->document()->size();
    // The scene must leave at least 100 units beyond the text in width and 120 in height.
    QVERIFY(page->sceneRect().width() >= size.width() + 100);
    QVERIFY(page->sceneRect().height() >= size.height() + 120);
    QVERIFY(!item()->isModified());
}

void DocumentItemTest::annotationsMoveWithTheText_data()
{
    QTest::addColumn<bool>("synchronise");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("startLine");
    QTest::addColumn<int>("endLine");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("shift");  // in lines, for the mark on line 15

    QTest::newRow("enter in line 10") << true << false << 10 << 10 << "\n" << 1;
    QTest::newRow("paste two lines at line 10") << true << false << 10 << 10 << "x\ny\n" << 2;
    QTest::newRow("delete lines 10 to 12") << true << false << 10 << 13 << "" << -3;
    QTest::newRow("hidden marks move too") << true << true << 10 << 10 << "\n" << 1;
    // With the setting off the text still moves down a line, but the mark stays where it was.
    QTest::newRow("switched off") << false << false << 10 << 10 << "\n" << 0;
}

void DocumentItemTest::annotationsMoveWithTheText()
{
    QFETCH(bool, synchronise);
    QFETCH(bool, hidden);
    QFETCH(int, startLine);
    QFETCH(int, endLine);
    QFETCH(QString, inserted);
    QFETCH(int, shift);

    // The setting is in place before the text is set and edited, so it holds for the whole row.
    QSettings().setValue("Other/SynchAnnotations", synchronise);
    item()->setText(linesText(20), numbered(20));
    const qreal height = item()->lineHeight();
    QVERIFY(height > 0);
    // Neighbouring lines are exactly one line height apart, which lets the expected move be
    // written as shift * height further down.
    QCOMPARE(lineTopInScene(item(), 2) - lineTopInScene(item(), 1), height);

    // Two units below the top of the line puts the mark inside that line and clear of its edge.
    // The page takes ownership of the marks when they are added.
    auto* above = new TestMark(QPointF(40, lineTopInScene(item(), 5) + 2));
    auto* below = new TestMark(QPointF(40, lineTopInScene(item(), 15) + 2));
    auto* onTop = new TestMark(QPointF(40, lineTopInScene(item(), 10)));  // exactly at the edited line's top
    for (TestMark* mark : { above, below, onTop }) {
        page->addItem(mark);
        mark->setVisible(!hidden);
    }
    const QPointF abovePos = above->pos();
    const QPointF belowPos = below->pos();
    const QPointF onTopPos = onTop->pos();

    edit(item()->document(), startLine, 0, endLine, 0, inserted);

    QCOMPARE(above->pos(), abovePos);
    QCOMPARE(onTop->pos(), onTopPos);  // only marks strictly below the line's top move
    QCOMPARE(below->pos(), belowPos + QPointF(0, shift * height));
    QSettings().remove("Other/SynchAnnotations");
}

void DocumentItemTest::columnLayoutFollowsTheWidestNumber()
{
    QFont font("Courier", 10);
    item()->setFont(font);
    item()->setText(linesText(1000), numbered(1000));
    // The last number is the widest here. It is measured in the column's own font, so the check
    // holds whichever font the system puts in place of Courier.
    const qreal widest = QFontMetricsF(item()->lineNumbersItem()->font()).horizontalAdvance(QStringLiteral("1000"));
    QCOMPARE(item()->lineNumbersItem()->pos(), QPointF(5, 5));
    // The text begins after the left margin of 5, the widest number and a gap of 10.
    QCOMPARE(item()->textItem()->pos(), QPointF(5 + widest + 10, 5));
    // Below the default z value of 0, so annotations with that value are drawn over the text and
    // the numbers.
    QCOMPARE(item()->textItem()->zValue(), -1.0);
    QCOMPARE(item()->lineNumbersItem()->zValue(), -1.0);
    QCOMPARE(item()->lineNumbersItem()->defaultTextColor(), QColor(Qt::gray));
}

void DocumentItemTest::tabsAndLongLines()
{
    const QTextOption option = item()->document()->defaultTextOption();
    QCOMPARE(option.wrapMode(), QTextOption::NoWrap);
    QCOMPARE(option.tabStopDistance(), 16.0);

    item()->setText(QStringLiteral("\tX\n") + QString(3000, QLatin1Char('w')), QString());
    QAbstractTextDocumentLayout* layout = item()->document()->documentLayout();
    const QTextBlock first = item()->document()->firstBlock();
    // Called for its effect, not its result: the block has to be laid out before its first line
    // can be read.
    layout->blockBoundingRect(first);
    // Position 1 is just after the tab, so the X starts at the first tab stop.
    QCOMPARE(first.layout()->lineAt(0).cursorToX(1), 16.0);

    const QTextBlock longLine = first.next();
    const QRectF rect = layout->blockBoundingRect(longLine);
    // 3000 characters stay on a single line of normal height, and the document grows in width
    // instead.
    QCOMPARE(rect.height(), item()->lineHeight());
    QCOMPARE(longLine.layout()->lineCount(), 1);
    QVERIFY(item()->document()->size().width() >= longLine.layout()->lineAt(0).naturalTextWidth());
}

void DocumentItemTest::layoutHitsAndMovesTheCursorByLine()
{
    item()->setText(linesText(200), numbered(200));
    QTextDocument* document = item()->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();

    const QRectF line120 = layout->blockBoundingRect(document->findBlockByNumber(119));
    // Half a unit inside the left edge must give the place before the first character.
    QCOMPARE(layout->hitTest(QPointF(line120.left() + 0.5, line120.top() + 1), Qt::FuzzyHit),
             positionOf(document, 120, 0));
    QCOMPARE(layout->hitTest(QPointF(1e6, line120.center().y()), Qt::FuzzyHit), positionOf(document, 120, 8));
    // Below the end: the last line.
    QCOMPARE(document->findBlock(layout->hitTest(QPointF(10, 1e9), Qt::FuzzyHit)).blockNumber(), 199);
    // An exact hit does not fall back to the nearest line: above the text it finds nothing.
    QCOMPARE(layout->hitTest(QPointF(10, -50), Qt::ExactHit), -1);

    // The cursor keys move through the lines as in any editor.
    QTextCursor cursor(document);
    cursor.setPosition(positionOf(document, 3, 4));
    // The column is kept on the way: from 3,4 down to 4,4, then two lines up to 2,4.
    QVERIFY(cursor.movePosition(QTextCursor::Down));
    QCOMPARE(cursor.position(), positionOf(document, 4, 4));
    QVERIFY(cursor.movePosition(QTextCursor::Up, QTextCursor::MoveAnchor, 2));
    QCOMPARE(cursor.position(), positionOf(document, 2, 4));
    QVERIFY(cursor.movePosition(QTextCursor::EndOfLine));
    QCOMPARE(cursor.position(), positionOf(document, 2, 6));

    // The margin counts twice, above the first line and below the last.
    QCOMPARE(document->size().height(), 200 * item()->lineHeight() + 2 * document->documentMargin());
}

void DocumentItemTest::textIsPainted()
{
    item()->setText(linesText(3000), QString());
    // Paint only the area of line 2500: it must hold dark text pixels.
    const qreal top = lineTopInScene(item(), 2500);
    const QRectF source(0, top, 200, item()->lineHeight());
    // The cast cuts off the fraction of the line height; the extra row makes up for it.
    QImage image(200, int(item()->lineHeight()) + 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The qualified name calls the scene's own render, whatever Page may declare under that name.
    page->QGraphicsScene::render(&painter, QRectF(image.rect()), source);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // More than a handful of pixels is asked for, so a stray dot does not pass for text.
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));

    // The number column paints "2500" on the same line, in grey.
    QImage column(60, int(item()->lineHeight()) + 1, QImage::Format_ARGB32);
    column.fill(Qt::white);
    QPainter columnPainter(&column);
    page->QGraphicsScene::render(&columnPainter, QRectF(column.rect()), QRectF(0, top, 60, item()->lineHeight()));
    columnPainter.end();
    int grey = 0;
    for (int y = 0; y < column.height(); ++y)
        for (int x = 0; x < column.width(); ++x)
            grey += qGray(column.pixel(x, y)) < 220;
    // The limit is 220 here and not 128, because the numbers are drawn in Qt::gray, whose grey
    // value of about 160 would not count as dark.
    QVERIFY2(grey > 20, qPrintable(QString::number(grey)));
}

// A hover move over a text item makes its text control read every block of the document (it
// looks for a list marker under the pointer), and the view replays the last mouse event as one
// at every scroll once the text is clicked. Neither text item takes hover events; a click still
// puts the text cursor where it points.
void DocumentItemTest::pointerOverTheTextReadsNoBlocks()
{
    item()->setText(linesText(2000), numbered(2000));
    PageView view(page.get());
    view.resize(600, 400);
    view.show();
    // The window must really be shown before pointer positions are mapped and mouse events sent.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.verticalScrollBar()->setValue(0);
    HoverCounter counter;
    // The counter has to be in the scene of the items it watches before it can be installed as
    // their filter.
    page->addItem(&counter);
    item()->textItem()->installSceneEventFilter(&counter);
    item()->lineNumbersItem()->installSceneEventFilter(&counter);

    QWidget* viewport = view.viewport();
    // Some units into an item, on a line (1 is the first).
    const auto pointAt = [&](QGraphicsItem* column, qreal x, int line) {
        // Three units below the top of the line keeps the point inside it after rounding to whole
        // pixels.
        return view.mapFromScene(QPointF(column->x() + x, lineTopInScene(item(), line) + 3));
    };
    // The path enters the number column, crosses to the text and moves within it, which would give
    // enter, move and leave events if either item took them.
    movePointer(viewport, pointAt(item()->lineNumbersItem(), 8, 3));
    movePointer(viewport, pointAt(item()->textItem(), 40, 3));
    movePointer(viewport, pointAt(item()->textItem(), 40, 4));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointAt(item()->textItem(), 40, 4));
    // Blocks count from 0, so 3 is the fourth line, where the click was.
    QCOMPARE(item()->textItem()->textCursor().blockNumber(), 3);
    for (int i = 1; i <= 3; ++i) {
        view.verticalScrollBar()->setValue(i * view.verticalScrollBar()->pageStep());
        QCoreApplication::processEvents();
    }
    QCOMPARE(counter.hovers, 0);
    // The counter is a local object, so it is taken out of the scene, which would otherwise own
    // it, before it goes out of scope.
    page->removeItem(&counter);
}

void DocumentItemTest::anyTextChangeMarksModified()
{
    item()->setText(linesText(3), numbered(3));
    QVERIFY(!item()->isModified());
    // A change made without the keyboard, like dragging a word with the mouse.
    edit(item()->document(), 1, 0, 1, 4, QStringLiteral("LINE"));
    QVERIFY(item()->isModified());
    item()->setModified(false);
    QVERIFY(!item()->isModified());
    item()->setModified(true);
    QVERIFY(item()->isModified());
}

void DocumentItemTest::selectedTextUsesLineFeeds()
{
    item()->setText(linesText(3), numbered(3));
    QTextCursor cursor(item()->document());
    cursor.setPosition(positionOf(item()->document(), 1, 5));
    cursor.setPosition(positionOf(item()->document(), 2, 6), QTextCursor::KeepAnchor);
    // The selection is read from the text item's own cursor; the local one has no effect until it
    // is set there.
    item()->textItem()->setTextCursor(cursor);
    // QTextCursor itself separates paragraphs with U+2029, so the item has to turn that into a
    // line feed.
    QCOMPARE(item()->selectedText(), QString("1\nline 2"));
    QCOMPARE(item()->cutSelectedText(), QString("1\nline 2"));
    QCOMPARE(item()->document()->toPlainText(), QString("line \nline 3"));
    QCOMPARE(item()->lineNumbersDocument()->toPlainText(), numbered(2));
}

void DocumentItemTest::pixmapSetsTheSceneRectangle()
{
    QPixmap pixmap(120, 80);
    pixmap.fill(Qt::green);
    item()->setPixmap(pixmap);
    QCOMPARE(item()->pixmapItem()->scene(), page.get());
    // A picture takes the place of the text: the text item leaves the scene.
    QCOMPARE(item()->textItem()->scene(), nullptr);
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 120, 80));
    // A font change on an image page keeps the picture's scene rectangle.
    item()->setFont(QFont("Courier", 20));
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 120, 80));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// the end of it.
QUIBBET_TEST_MAIN(DocumentItemTest)
#include "tst_documentitem.moc"

// The page's copy, cut, remove and paste: on the document text and the system clipboard in text
// mode, on the selected annotations and the main window's annotation clipboard in the other
// modes; and the undo stack that follows the tab in front.
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "pagetestitems.h"
#include "pages/pageview.h"
#include "annotations/penline.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QUndoGroup>
#include <QUndoStack>

namespace {
// The stroke belongs to the caller until addItem() gives it to a page. It must be selectable, as
// setSelected() has no effect on other items. Adding it with addItem() leaves the undo stack and
// the modified state alone, so tests can count what the commands do.
PenLine* makeStroke(const QPointF& position)
{
    auto* line = new PenLine;
    line->setPos(position);
    line->setPen(QPen(QColor(10, 10, 162, 102), 2));
    line->setPolygon(QPolygonF({ QPointF(0, 0), QPointF(30, 5), QPointF(60, 0) }));
    line->setAntialiasing(true);
    line->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    return line;
}

// A mark whose copies count themselves, to see when the clipboard frees them.
class CountedMark : public TestMark
{
public:
    // The base position has a default, and the count goes up for originals and clones alike, since
    // clone() below uses this constructor too.
    explicit CountedMark(const QPointF& position = QPointF())
        : TestMark(position)
    {
        ++alive;
    }
    ~CountedMark() override { --alive; }
    // Overridden so that copies are counted as well; the inherited clone would not have to be a
    // CountedMark. The step is (20, 20), the same distance a stroke's copies move.
    Annotation* clone() override { return new CountedMark(pos() + QPointF(20, 20)); }
    static int alive;
};
// Shared by the whole program run, so a test that uses it sets it to zero first.
int CountedMark::alive = 0;

// The page's annotations, bottom of the stacking order first.
QList<QGraphicsItem*> annotationsOf(Page& page)
{
    QList<QGraphicsItem*> found;
    for (QGraphicsItem* item : page.items(Qt::AscendingOrder)) {
        if (Annotation::fromItem(item))
            found.append(item);
    }
    return found;
}

// Positions count characters, with a line break as one, and equal positions leave nothing
// selected. textCursor() returns a copy, so the changed cursor has to be set again.
void selectText(Page& page, int from, int to)
{
    QGraphicsTextItem* text = page.documentItem()->textItem();
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
}
} // namespace

class ClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The page is made with a pointer to the window and stays outside its tabs, so the tests
        // call the page's commands directly.
        env = std::make_unique<TestEnvironment>();
        window = env->makeMainWindow();
        page = std::make_unique<Page>(window.get());
        page->newDocument();
    }
    void cleanup()
    {
        // Reverse order of init(): the page goes while the window it was given still exists.
        page.reset();
        window.reset();
        env.reset();
    }

    void annotationModes_data();
    void copyPasteTwiceUndoOnce_data() { annotationModes_data(); }
    void copyPasteTwiceUndoOnce();
    void copyOnOnePagePasteOnAnother();
    void cutUndoAndPasteAgain();
    void pasteWithEmptyClipboardChangesNothing_data() { annotationModes_data(); }
    void pasteWithEmptyClipboardChangesNothing();
    void selectionWithoutAnnotationsLeavesTheClipboard();
    void removeIsCut();
    void clipboardFreesTheCopiesItDrops();
    void textModeUsesTheSystemClipboard();
    void textModePasteOnAnImagePageChangesNothing();
    void unknownModeDoesNothing();
    void undoStackFollowsTheCurrentTab();

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<Page> page;
};

// The two modes that work on annotations; the tests using these rows expect the same result in
// both. Text mode has its own tests because it uses the system clipboard.
void ClipboardTest::annotationModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("transformation") << int(TransformMode);
    QTest::newRow("drawing") << int(DrawingMode);
}

void ClipboardTest::copyPasteTwiceUndoOnce()
{
    QFETCH(int, mode);
    window->setMode(mode);
    PenLine* lower = makeStroke(QPointF(10, 10));
    PenLine* upper = makeStroke(QPointF(100, 50));
    page->addItem(lower);
    page->addItem(upper);
    lower->setSelected(true);
    upper->setSelected(true);

    page->copyCommand();
    QCOMPARE(window->annotationClipboard().size(), 2);
    // The copies wait outside any scene, so they are neither drawn nor found by annotationsOf().
    for (Annotation* copy : window->annotationClipboard())
        QCOMPARE(copy->graphicsItem()->scene(), nullptr);
    QVERIFY(!page->isModified());
    QCOMPARE(page->undoStack()->count(), 0);

    page->pasteCommand();
    QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 4);
    QVERIFY(page->isModified());
    // Both strokes come in with one undo step, so a single undo takes the whole set away.
    QCOMPARE(page->undoStack()->count(), 1);
    // The clipboard holds clones, one clone step from the originals; a paste clones them once
    // more: two steps from the originals, in their stacking order, as new items of their own.
    QCOMPARE(window->annotationClipboard().at(0)->graphicsItem()->pos(), QPointF(30, 30));
    // Index 0 and 1 are the originals, bottom first, so the pasted pair starts at 2.
    auto* firstLower = static_cast<PenLine*>(items.at(2));
    auto* firstUpper = static_cast<PenLine*>(items.at(3));
    QCOMPARE(firstLower->pos(), QPointF(50, 50));
    // From (100, 50) through the clipboard's (120, 70) to (140, 90).
    QCOMPARE(firstUpper->pos(), QPointF(140, 90));
    QCOMPARE(firstLower->polygon(), lower->polygon());
    QCOMPARE(firstLower->pen(), lower->pen());
    QVERIFY(!window->annotationClipboard().contains(firstLower));
    QVERIFY(!firstLower->isSelected());

    // Every further paste lands at the same places: the clipboard's copies do not move.
    page->pasteCommand();
    page->pasteCommand();
    items = annotationsOf(*page);
    QCOMPARE(items.size(), 8);
    // Set n sits at indexes 2n and 2n + 1 behind the two originals, so the third set is at 6 and
    // 7.
    for (int set = 1; set <= 3; ++set) {
        QCOMPARE(items.at(2 * set)->pos(), QPointF(50, 50));
        QCOMPARE(items.at(2 * set + 1)->pos(), QPointF(140, 90));
    }
    QCOMPARE(window->annotationClipboard().at(0)->graphicsItem()->pos(), QPointF(30, 30));
    QCOMPARE(page->undoStack()->count(), 3);

    // Undo takes the last set away, redo puts the same items back; the earlier sets stay.
    QGraphicsItem* lastLower = items.at(6);
    // Three pastes made three steps. Two undos leave the originals and the first set, and two
    // redos bring the count back to 8.
    page->undoStack()->undo();
    page->undoStack()->undo();
    QCOMPARE(annotationsOf(*page), (QList<QGraphicsItem*>{ lower, upper, firstLower, firstUpper }));
    page->undoStack()->redo();
    page->undoStack()->redo();
    QCOMPARE(annotationsOf(*page).size(), 8);
    // Compares pointers: redo must put back the item it removed, not a new clone.
    QCOMPARE(annotationsOf(*page).at(6), lastLower);
    QCOMPARE(lastLower->pos(), QPointF(50, 50));
    QCOMPARE(window->annotationClipboard().size(), 2);
}

void ClipboardTest::copyOnOnePagePasteOnAnother()
{
    window->setMode(TransformMode);
    PenLine* original = makeStroke(QPointF(40, 40));
    page->addItem(original);
    original->setSelected(true);
    page->copyCommand();

    // A local page, destroyed at the end of this function and so before cleanup() resets the
    // window. The annotation clipboard belongs to the window, which is why both pages reach it.
    Page other(window.get());
    other.newDocument();
    other.pasteCommand();
    const QList<QGraphicsItem*> pasted = annotationsOf(other);
    QCOMPARE(pasted.size(), 1);
    QVERIFY(pasted.first() != original);
    // Two clone steps from (40, 40), just as on the page it was copied from.
    QCOMPARE(pasted.first()->pos(), QPointF(80, 80));
    QCOMPARE(annotationsOf(*page), QList<QGraphicsItem*>{ original });
    QCOMPARE(page->undoStack()->count(), 0);
    QVERIFY(other.isModified());
}

void ClipboardTest::cutUndoAndPasteAgain()
{
    window->setMode(DrawingMode);
    PenLine* stroke = makeStroke(QPointF(15, 25));
    PenLine* other = makeStroke(QPointF(200, 200));
    page->addItem(stroke);
    page->addItem(other);
    stroke->setSelected(true);

    page->cutCommand();
    QCOMPARE(annotationsOf(*page), QList<QGraphicsItem*>{ other });
    // Out of the scene but not deleted, since the undo below returns this same object.
    QCOMPARE(stroke->scene(), nullptr);
    QCOMPARE(window->annotationClipboard().size(), 1);
    QVERIFY(page->isModified());
    QCOMPARE(page->undoStack()->count(), 1);

    page->undoStack()->undo();
    QCOMPARE(stroke->scene(), page.get());
    QCOMPARE(stroke->pos(), QPointF(15, 25));

    // The clipboard still holds the copy of what was cut; each paste lands at the same place.
    page->pasteCommand();
    page->pasteCommand();
    const QList<QGraphicsItem*> items = annotationsOf(*page);
    QCOMPARE(items.size(), 4);
    // (15, 25) plus two steps of (20, 20). The undo of the cut changed neither the clipboard nor
    // the place where a paste lands.
    QCOMPARE(items.at(2)->pos(), QPointF(55, 65));
    QCOMPARE(items.at(3)->pos(), QPointF(55, 65));
    QVERIFY(items.at(2) != items.at(3));
    QCOMPARE(static_cast<PenLine*>(items.last())->polygon(), stroke->polygon());

    // Cut and paste without the undo: the copies come two clone steps from where the cut
    // annotation was.
    page->clearSelection();
    other->setSelected(true);
    page->cutCommand();
    QCOMPARE(other->scene(), nullptr);
    page->pasteCommand();
    // Four items less the one cut plus the one pasted. The second cut replaced the clipboard's
    // content, so the stroke from the first cut is not pasted again.
    QCOMPARE(annotationsOf(*page).size(), 4);
    QCOMPARE(annotationsOf(*page).last()->pos(), QPointF(240, 240));
}

void ClipboardTest::pasteWithEmptyClipboardChangesNothing()
{
    QFETCH(int, mode);
    window->setMode(mode);
    // Makes the starting point explicit. Without copies a paste must not even push an empty undo
    // step.
    window->clearClipboard();
    page->pasteCommand();
    QCOMPARE(page->undoStack()->count(), 0);
    QVERIFY(!page->isModified());
    QVERIFY(!page->hasAnnotations());
}

void ClipboardTest::selectionWithoutAnnotationsLeavesTheClipboard()
{
    window->setMode(DrawingMode);
    PenLine* stroke = makeStroke(QPointF(10, 10));
    page->addItem(stroke);
    stroke->setSelected(true);
    page->copyCommand();
    // value(0) gives null on an empty list instead of failing, so the check below can report a
    // missing copy.
    Annotation* held = window->annotationClipboard().value(0);
    QVERIFY(held);

    // Only the document's own text is selected.
    stroke->setSelected(false);
    QGraphicsTextItem* text = page->documentItem()->textItem();
    // The text item has to be made selectable first. The selection is then not empty but holds no
    // annotation, which is the case tested here.
    text->setFlag(QGraphicsItem::ItemIsSelectable, true);
    text->setSelected(true);
    QVERIFY(text->isSelected());

    page->cutCommand();
    QCOMPARE(page->undoStack()->count(), 0);
    QVERIFY(!page->isModified());
    QCOMPARE(stroke->scene(), page.get());
    page->copyCommand();
    // Compares the pointer, not just the count: clearing the clipboard and filling it with a fresh
    // copy would be noticed too.
    QCOMPARE(window->annotationClipboard(), QList<Annotation*>{ held });
}

// Remove also fills the annotation clipboard, so whatever was copied earlier is replaced by it.
void ClipboardTest::removeIsCut()
{
    window->setMode(TransformMode);
    PenLine* stroke = makeStroke(QPointF(10, 10));
    page->addItem(stroke);
    stroke->setSelected(true);
    page->removeCommand();
    QCOMPARE(stroke->scene(), nullptr);
    QCOMPARE(window->annotationClipboard().size(), 1);
    // One clone step from (10, 10); the second step is added when pasting.
    QCOMPARE(window->annotationClipboard().first()->graphicsItem()->pos(), QPointF(30, 30));
    page->undoStack()->undo();
    QCOMPARE(stroke->scene(), page.get());
}

void ClipboardTest::clipboardFreesTheCopiesItDrops()
{
    window->setMode(TransformMode);
    CountedMark::alive = 0;
    auto* mark = new CountedMark(QPointF(5, 5));
    page->addItem(mark);
    mark->setSelected(true);
    page->copyCommand();
    // The original and the clipboard's copy.
    QCOMPARE(CountedMark::alive, 2);
    // A new copy replaces the clipboard: the copies it held go.
    page->copyCommand();
    // The second copy makes a new clone and frees the old one: 2 + 1 - 1. A clipboard that only
    // dropped its pointers would leave 3 here.
    QCOMPARE(CountedMark::alive, 2);
    page->pasteCommand();
    // The paste makes a clone of its own and leaves the clipboard's copy where it is, so clearing
    // the clipboard later cannot take the pasted mark away.
    QCOMPARE(CountedMark::alive, 3);
    window->clearClipboard();
    QVERIFY(window->annotationClipboard().isEmpty());
    QCOMPARE(CountedMark::alive, 2); // the original and the pasted copy stay
}

void ClipboardTest::textModeUsesTheSystemClipboard()
{
    window->setMode(TextMode);
    page->setTextContents("notes.txt", "hello world\nsecond line", "1\n2\n");
    page->setModified(false);
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText("earlier");
    // Equal positions select nothing. Copying then empties the system clipboard, so "earlier" is
    // gone.
    selectText(*page, 0, 0);
    page->copyCommand();
    QCOMPARE(clipboard->text(), QString());
    QVERIFY(!page->isModified());

    selectText(*page, 6, 17); // "world\nsecon"
    page->copyCommand();
    // The selection spans two lines and must arrive with an ordinary "\n". QTextCursor's own
    // selectedText() has a paragraph separator character in that place.
    QCOMPARE(clipboard->text(), QString("world\nsecon"));
    QVERIFY(!page->isModified());

    page->cutCommand();
    // Taking characters 6 to 16 out joins the lines: "hello " from the first and "d line" from the
    // second.
    QCOMPARE(page->document()->toPlainText(), QString("hello d line"));
    QCOMPARE(clipboard->text(), QString("world\nsecon"));
    QVERIFY(page->isModified());

    // Cutting nothing changes nothing, so the page stays as it was.
    page->setModified(false);
    // The first cut left no selection behind, so this one has nothing to take.
    page->cutCommand();
    QVERIFY(!page->isModified());

    clipboard->setText("X\nY");
    selectText(*page, 0, 5); // replaces "hello"
    page->pasteCommand();
    QCOMPARE(page->document()->toPlainText(), QString("X\nY d line"));
    QVERIFY(page->isModified());
    // The pasted break splits the text into "X" and "Y d line", and the document item's line count
    // has to follow.
    QCOMPARE(page->documentItem()->lineCount(), 2);

    // An empty system clipboard pastes nothing and keeps the selection's text.
    page->setModified(false);
    clipboard->clear();
    selectText(*page, 0, 1);
    page->pasteCommand();
    QCOMPARE(page->document()->toPlainText(), QString("X\nY d line"));
    QVERIFY(!page->isModified());
    // None of the text edits above went onto the page's undo stack; it holds steps for
    // annotations.
    QCOMPARE(page->undoStack()->count(), 0);
}

void ClipboardTest::textModePasteOnAnImagePageChangesNothing()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = env->path("pic.png");
    QVERIFY(image.save(path));
    Page picture(window.get());
    QVERIFY(picture.loadFile(path));
    // Cleared after loading, so a change seen below must come from the paste or the cut.
    picture.setModified(false);
    window->setMode(TextMode);
    QGuiApplication::clipboard()->setText("text");
    picture.pasteCommand();
    picture.cutCommand();
    QVERIFY(!picture.isModified());
    QVERIFY(picture.document()->toPlainText().trimmed().isEmpty());
    // The cut must leave the clipboard alone on an image page, unlike a copy with nothing selected
    // on a text page, which empties it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("text"));
}

void ClipboardTest::unknownModeDoesNothing()
{
    window->setMode(TransformMode);
    PenLine* stroke = makeStroke(QPointF(10, 10));
    page->addItem(stroke);
    stroke->setSelected(true);
    // Fills the clipboard while the mode still works, so that the paste below would have something
    // to insert if it ran.
    page->copyCommand();
    window->setMode(7);
    page->cutCommand();
    page->pasteCommand();
    page->clearUndoStack();
    // Emptied so that the copy after it would show up if it did anything in this mode.
    window->clearClipboard();
    page->copyCommand();
    QCOMPARE(stroke->scene(), page.get());
    QVERIFY(window->annotationClipboard().isEmpty());
    QCOMPARE(annotationsOf(*page).size(), 1);
    QVERIFY(!page->isModified());
}

void ClipboardTest::undoStackFollowsTheCurrentTab()
{
    auto* first = new Page(window.get());
    auto* second = new Page(window.get());
    // These owners are locals, so the pages live until the function returns, after the window has
    // been reset on the last line.
    std::unique_ptr<Page> firstOwner(first), secondOwner(second);
    PageStack* stack = window->pageStack();
    for (Page* each : { first, second }) {
        each->newDocument();
        auto* view = new PageView(each);
        // Each page gets its view before the tab is added, so the tab shows a page that already
        // knows its view.
        each->setView(view);
        stack->addTab(view, "page");
    }
    // addAnnotation() goes through the undo stack, unlike addItem() in the other tests, so the
    // first page now has a step to undo and the second has none.
    first->addAnnotation(new TestMark(QPointF(1, 1)));

    stack->setCurrentIndex(1);
    QCOMPARE(window->undoGroup()->activeStack(), second->undoStack());
    // Also shows that the action follows the active stack: it is disabled although the first page
    // has something to undo.
    QVERIFY(!window->actionUndo->isEnabled());
    stack->setCurrentIndex(0);
    QCOMPARE(window->undoGroup()->activeStack(), first->undoStack());
    QVERIFY(window->actionUndo->isEnabled());

    // The second page is not in front now, so its newer step must be left alone by the undo that
    // follows.
    second->addAnnotation(new TestMark(QPointF(2, 2)));
    // Undo acts on the page in front only.
    window->undoGroup()->undo();
    QVERIFY(!first->hasAnnotations());
    QVERIFY(second->hasAnnotations());
    stack->setCurrentIndex(1);
    QVERIFY(window->actionUndo->isEnabled());
    window->undoGroup()->undo();
    QVERIFY(!second->hasAnnotations());
    // Redo follows the front tab in the same way, so the first page's undone mark stays away.
    window->undoGroup()->redo();
    QVERIFY(second->hasAnnotations());
    QVERIFY(!first->hasAnnotations());

    // The views go with the window, the pages after it.
    window.reset();
}

QUIBBET_TEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"

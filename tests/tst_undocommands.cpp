// The undo commands of annotation edits: they put items into a page and take them out again,
// in list order, and never delete an item, whatever becomes of the command.
#include "pages/page.h"
#include "pagetestitems.h"
#include "testsupport.h"
#include "annotations/undocommands.h"

#include <QUndoStack>

namespace {
// A mark that counts how many of its kind are alive, to see that nothing is deleted.
class CountedMark : public TestMark
{
public:
    explicit CountedMark(const QPointF& position = QPointF())
        : TestMark(position)
    {
        ++alive;
    }
    ~CountedMark() override { --alive; }
    static int alive;
};
int CountedMark::alive = 0;

QList<QGraphicsItem*> annotationsOf(Page& page)
{
    QList<QGraphicsItem*> found;
    for (QGraphicsItem* item : page.items(Qt::AscendingOrder)) {
        if (Annotation::fromItem(item))
            found.append(item);
    }
    return found;
}
} // namespace

class UndoCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void addPutsTheItemInAndTakesItOut();
    void cutTakesItemsOutAndPutsThemBackInOrder();
    void pastePutsAnnotationsInAndTakesThemOut();
    void droppedCommandsLeaveTheirItemsAlone();
    void itemsAlreadyInPlaceAreLeftAsTheyAre();

private:
    std::unique_ptr<TestEnvironment> env;
};

void UndoCommandsTest::addPutsTheItemInAndTakesItOut()
{
    Page page(nullptr);
    auto* mark = new CountedMark;
    page.undoStack()->push(new AddAnnotationCommand(&page, mark));
    QCOMPARE(mark->scene(), &page);
    page.undoStack()->undo();
    QCOMPARE(mark->scene(), nullptr);
    page.undoStack()->redo();
    QCOMPARE(mark->scene(), &page);
    QVERIFY(page.undoStack()->command(0)->text().isEmpty());
}

void UndoCommandsTest::cutTakesItemsOutAndPutsThemBackInOrder()
{
    Page page(nullptr);
    auto* first = new TestMark(QPointF(10, 10));
    auto* second = new TestMark(QPointF(12, 12));
    auto* untouched = new TestMark(QPointF(50, 50));
    page.addItem(untouched);
    page.addItem(first);
    page.addItem(second);

    page.undoStack()->push(new CutCommand(&page, { first, second }));
    QCOMPARE(annotationsOf(page), QList<QGraphicsItem*>{ untouched });
    page.undoStack()->undo();
    // Put back in list order: the second still lies over the first.
    QCOMPARE(annotationsOf(page), (QList<QGraphicsItem*>{ untouched, first, second }));
    QCOMPARE(first->pos(), QPointF(10, 10));
    page.undoStack()->redo();
    QCOMPARE(annotationsOf(page), QList<QGraphicsItem*>{ untouched });
    page.undoStack()->undo();
}

void UndoCommandsTest::pastePutsAnnotationsInAndTakesThemOut()
{
    Page page(nullptr);
    auto* a = new TestMark;
    auto* b = new TestMark(QPointF(5, 5));
    page.undoStack()->push(new PasteCommand(&page, { a, b }));
    QCOMPARE(annotationsOf(page), (QList<QGraphicsItem*>{ a, b }));
    page.undoStack()->undo();
    QVERIFY(annotationsOf(page).isEmpty());
    page.undoStack()->redo();
    QCOMPARE(annotationsOf(page).size(), 2);
}

void UndoCommandsTest::droppedCommandsLeaveTheirItemsAlone()
{
    CountedMark::alive = 0;
    {
        Page page(nullptr);
        auto* added = new CountedMark;
        auto* cut = new CountedMark;
        page.addItem(cut);
        page.undoStack()->push(new AddAnnotationCommand(&page, added));
        page.undoStack()->push(new CutCommand(&page, { cut }));
        page.undoStack()->undo();
        page.undoStack()->undo();
        QCOMPARE(CountedMark::alive, 2);
        // A new command drops the redo history, clearing drops the rest: the items stay where
        // they were, alive.
        auto* other = new CountedMark;
        page.undoStack()->push(new AddAnnotationCommand(&page, other));
        page.clearUndoStack();
        QCOMPARE(page.undoStack()->count(), 0);
        QCOMPARE(CountedMark::alive, 3);
        QCOMPARE(added->scene(), nullptr);
        QCOMPARE(cut->scene(), &page);
        QCOMPARE(other->scene(), &page);
        delete added; // out of every scene: nothing else would free it
    }
    // The page's scene takes the items it holds with it.
    QCOMPARE(CountedMark::alive, 0);
}

void UndoCommandsTest::itemsAlreadyInPlaceAreLeftAsTheyAre()
{
    Page page(nullptr);
    Page other(nullptr);
    auto* mark = new TestMark;
    page.addItem(mark);
    AddAnnotationCommand add(&page, mark);
    add.redo();
    QCOMPARE(annotationsOf(page).size(), 1);
    // An item that is not in the page is not taken out of another one by a cut.
    auto* elsewhere = new TestMark;
    other.addItem(elsewhere);
    CutCommand cut(&page, { elsewhere });
    cut.redo();
    QCOMPARE(elsewhere->scene(), &other);
    // Commands without a page or item do nothing.
    AddAnnotationCommand empty(nullptr, nullptr);
    empty.redo();
    empty.undo();
}

QUIBBET_TEST_MAIN(UndoCommandsTest)
#include "tst_undocommands.moc"

// The active-tags list and the main window's part in tags: rows and their filters, bringing a
// tag into view, the "Add Active Tag" menu, rows that stay while their tag lives (cut, delete,
// erase, undo, closing the tab) and rows that go with a deleted tag (Remove All, a failed load).
#include "annotations/activeelement.h"
#include "annotations/activeelementdialog.h"
#include "annotations/activeelementslist.h"
#include "dontdialog.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QUndoStack>

#include <functional>

namespace {

// The new tag has no scene yet and is owned by nobody until a test hands it to a page. Category,
// icon, text and flags are set by hand because no dialog runs here; the flags are the ones
// menuPlacesEachCategory() expects on a tag made through the menu.
ActiveElement* makeTag(int category, const QString& text)
{
    auto* tag = new ActiveElement;
    tag->setCategory(category);
    tag->setIcon(QPixmap(activeTagIconPath(category)));
    tag->setPlainText(text);
    tag->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
    return tag;
}

// Reads the rows as the widget shows them, after the filters. entries() on the list is the
// unfiltered record, so a test that compares both can tell a hidden row from a missing entry.
QStringList rowTexts(const ActiveElementsList* list)
{
    QStringList texts;
    for (int row = 0; row < list->listWidget()->count(); ++row)
        texts << list->listWidget()->item(row)->text();
    return texts;
}

// Runs a function on the modal dialog of the given class as soon as it is up.
template <class Dialog>
void whenModal(std::function<void(Dialog*)> action)
{
    // Must be armed before the call that opens the dialog, because that call blocks. The zero
    // timer fires in the dialog's own event loop, after whenModal() has returned, which is why the
    // action is captured by value.
    QTimer::singleShot(0, [action] {
        // The cast gives null both when nothing modal is up and when the modal widget is of
        // another class.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("the expected dialog is not up");
            // An unexpected dialog is rejected so that its blocking call returns; the test then
            // fails on its later checks instead of hanging.
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        action(dialog);
    });
}

// Sends the context menu event straight to the page, which is the scene, so no view or shown
// window is needed. sendEvent() returns once the event is handled, and the popup is hidden at once
// so that it cannot get in the way of the dialog a test opens next.
void rightClick(Page* page, const QPointF& scenePos, Tavrin* window)
{
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(scenePos);
    event.setScreenPos(QPoint(10, 10));
    QCoreApplication::sendEvent(page, &event);
    window->popupMenu()->hide();
}

} // namespace

class ActiveElementsListTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLayout();
    void rowText_data();
    void rowText();
    void filterByCategoryAcrossPages();
    void onlyCurrentPage();
    void registeringRebuildsTheRows();
    void choosingARowBringsTheTagIntoView();
    void rebuildingDoesNotJump();
    void menuPlacesEachCategory_data();
    void menuPlacesEachCategory();
    void cancelledTagLeavesNothing();
    void noPageNoTag();
    void tagLeavingItsPageStaysListed_data();
    void tagLeavingItsPageStaysListed();
    void removeAllWithTheListOpen();
    void deletedPageLeavesTheRows();
    void loadedTagsAreListedAndAFailedLoadLeavesNone();
    void showAndHideTheList();
    void menuFollowsTheLanguage();

private:
    Page* newPage();

    // Declared in the order of creation. Members are destroyed in reverse, so even without
    // cleanup() the window would go first and the environment last.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<Tavrin> window;
};

// Runs before each test function and each data row, so no tag, tab or filter setting carries over.
// The environment comes first because it makes the window, and the recorder is in place before the
// window exists.
void ActiveElementsListTest::init()
{
    env = std::make_unique<TestEnvironment>();
    recorder = std::make_unique<PromptRecorder>(QMessageBox::Discard);
    window = env->makeMainWindow();
}

// The window goes while the recorder and the environment still exist, so whatever it asks or
// touches on its way out still finds both.
void ActiveElementsListTest::cleanup()
{
    window.reset();
    recorder.reset();
    env.reset();
}

// Relies on newProject() bringing the new tab to the front. Tests therefore find the page of the
// latest call as the current one, and the first page at tab index 0.
Page* ActiveElementsListTest::newPage()
{
    window->newProject();
    return window->currentPage();
}

void ActiveElementsListTest::windowLayout()
{
    ActiveElementsList* list = window->activeElementsList();
    QVERIFY(list);
    QCOMPARE(list->parent(), window.get());
    QVERIFY(list->windowFlags() & Qt::Tool);
    QCOMPARE(list->windowTitle(), QStringLiteral("Active Elements List"));
    QCOMPARE(list->showLabel()->text(), QStringLiteral("Show: "));
    QCOMPARE(list->currentPageBox()->text(), QStringLiteral("only current page"));
    QVERIFY(!list->currentPageBox()->isChecked());
    QCOMPARE(list->listWidget()->minimumWidth(), 180);
    QStringList filters;
    for (int i = 0; i < list->filterBox()->count(); ++i)
        filters << list->filterBox()->itemText(i);
    // The order matters to the other tests: index 0 is "All" and a category sits at its own number
    // plus one. BugCategory is 4, so "Bugs" is index 5.
    QCOMPARE(filters, QStringList({ "All", "Ideas", "Notes", "Questions", "Important", "Bugs" }));
    QVERIFY(!list->isVisible());
}

// Covers the length limit from both sides and the folding of white space into a single line.
void ActiveElementsListTest::rowText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row");
    const QString forty(40, QLatin1Char('a'));
    QTest::newRow("40 characters") << forty << forty;
    // The limit is 40 characters of text, with the dots on top of it: 41 characters become the
    // first 40 plus "...", 43 in all.
    QTest::newRow("41 characters") << forty + "b" << forty + "...";
    // A run of blanks, tabs and line breaks turns into one space and the ends are trimmed, so "
    // \r\n " between "two" and "three" counts as a single gap.
    QTest::newRow("breaks and tabs") << "  one\n\ttwo \r\n three  " << "one two three";
    QTest::newRow("empty") << "" << "";
}

void ActiveElementsListTest::rowText()
{
    QFETCH(QString, text);
    QFETCH(QString, row);
    // The conversion is checked on its own first and then through a registered tag, so a failure
    // shows whether the text or the list is at fault.
    QCOMPARE(ActiveElementsList::rowText(text), row);
    Page* page = newPage();
    page->addActiveElement(makeTag(IdeaCategory, text));
    // For the empty text this expects one row with an empty string, not an empty list: a tag
    // without a description is still listed.
    QCOMPARE(rowTexts(window->activeElementsList()), QStringList{ row });
    QVERIFY(!window->activeElementsList()->listWidget()->item(0)->icon().isNull());
}

void ActiveElementsListTest::filterByCategoryAcrossPages()
{
    Page* first = newPage();
    first->addActiveElement(makeTag(BugCategory, "bug one"));
    first->addActiveElement(makeTag(IdeaCategory, "idea"));
    Page* second = newPage();
    second->addActiveElement(makeTag(BugCategory, "bug two"));
    second->addActiveElement(makeTag(NoteCategory, "note"));
    // Added to the first page after the second page got its tags. Its place at the end shows that
    // entries follow the order of registration and are not grouped by page.
    first->addActiveElement(makeTag(BugCategory, "bug three"));

    ActiveElementsList* list = window->activeElementsList();
    QCOMPARE(list->entries().size(), 5);
    QCOMPARE(rowTexts(list), QStringList({ "bug one", "idea", "bug two", "note", "bug three" }));
    list->filterBox()->setCurrentIndex(5);
    QCOMPARE(rowTexts(list), QStringList({ "bug one", "bug two", "bug three" }));
    // rowMap() gives the entry index behind each visible row. With the three bugs registered as
    // entries 0, 2 and 4, row 1 stands for entry 2.
    QCOMPARE(list->rowMap(), QList<int>({ 0, 2, 4 }));
    list->filterBox()->setCurrentIndex(1);
    QCOMPARE(rowTexts(list), QStringList{ "idea" });
    // Index 4 is "Important", a category none of the five tags has, so the list must end up empty.
    list->filterBox()->setCurrentIndex(4);
    QCOMPARE(rowTexts(list), QStringList());
}

void ActiveElementsListTest::onlyCurrentPage()
{
    ActiveElementsList* list = window->activeElementsList();
    // Checked before any page exists, so the filter has to cope with having no current page to
    // compare with.
    list->currentPageBox()->setChecked(true);
    QCOMPARE(list->listWidget()->count(), 0); // no document open

    Page* first = newPage();
    first->addActiveElement(makeTag(IdeaCategory, "on first"));
    Page* second = newPage();
    second->addActiveElement(makeTag(IdeaCategory, "on second"));
    // The second page was opened last and is in front, so the first page's tag is hidden although
    // it stays registered.
    QCOMPARE(rowTexts(list), QStringList{ "on second" });
    window->pageStack()->setCurrentIndex(0);
    // The rows are rebuilt by hand after the tab switch, so this test does not depend on the
    // switch doing it. Unchecking the box below needs no such call.
    list->updateListWidget();
    QCOMPARE(rowTexts(list), QStringList{ "on first" });
    list->currentPageBox()->setChecked(false);
    QCOMPARE(rowTexts(list), QStringList({ "on first", "on second" }));
}

void ActiveElementsListTest::registeringRebuildsTheRows()
{
    Page* page = newPage();
    ActiveElementsList* list = window->activeElementsList();
    ActiveElement* first = makeTag(IdeaCategory, "first");
    page->addActiveElement(first);
    // Lets any work still queued by the registration finish first. A rebuild that ran later would
    // pick up the edited text and spoil the next check.
    QCoreApplication::processEvents();

    // Editing a description alone leaves the rows as they are; the next registration rebuilds
    // them.
    first->setPlainText(QStringLiteral("first, edited"));
    QCoreApplication::processEvents();
    QCOMPARE(rowTexts(list), QStringList{ "first" });
    page->addActiveElement(makeTag(NoteCategory, "second"));
    // The edit made earlier shows up now, because registering the second tag rebuilds the first
    // row as well.
    QCOMPARE(rowTexts(list), QStringList({ "first, edited", "second" }));

    // Many registrations at once, as a file load makes them: once they are over the rows are
    // those of a full rebuild.
    QCoreApplication::processEvents();
    first->setPlainText(QStringLiteral("first, again"));
    for (int i = 0; i < 3; ++i) {
        // These tags go in through addItem() and registerActiveElement() separately, instead of
        // the addActiveElement() call used above.
        auto* tag = makeTag(BugCategory, QStringLiteral("loaded %1").arg(i));
        page->addItem(tag);
        page->registerActiveElement(tag);
    }
    // Checked before events run: the map must already cover all five entries, even if the widget's
    // own rows are compared only after processEvents().
    QCOMPARE(list->rowMap(), QList<int>({ 0, 1, 2, 3, 4 }));
    QCoreApplication::processEvents();
    // A copy of the rows from before the forced rebuild. If the rows added in a burst differed
    // from a full rebuild, for instance by keeping the old text of the first tag, the comparison
    // would show it.
    const QStringList rows = rowTexts(list);
    list->updateListWidget();
    QCOMPARE(rows, rowTexts(list));
    QCOMPARE(rows, QStringList({ "first, again", "second", "loaded 0", "loaded 1", "loaded 2" }));
}

void ActiveElementsListTest::choosingARowBringsTheTagIntoView()
{
    // The view needs a real size for the visibility check further down, since its viewport is
    // mapped into the scene.
    window->show();
    // A long document, so that the page reaches far down.
    QByteArray lines;
    for (int i = 0; i < 400; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    env->writeFile("long.txt", lines);
    // The answer has to be waiting before openFile() asks for a file name.
    recorder->answerFiles({ env->path("long.txt") });
    window->openFile();
    Page* first = window->currentPage();
    QVERIFY(first);
    // Makes sure the tag's place at y = 3000 lies inside the scene, with room below it. On a
    // shorter page the view could not scroll as this test expects.
    QVERIFY(first->sceneRect().height() > 3200);
    auto* far = makeTag(QuestionCategory, "far away");
    far->setPos(40, 3000);
    first->addActiveElement(far);
    // Puts another tab in front, so choosing the row has to switch the tab as well as scroll.
    newPage();
    QCOMPARE(window->pageStack()->currentIndex(), 1);

    ActiveElementsList* list = window->activeElementsList();
    list->show();
    // Changing the current row is what triggers the jump; no click or explicit gotoElement() is
    // needed.
    list->listWidget()->setCurrentRow(0);
    QCOMPARE(window->pageStack()->currentIndex(), 0);
    PageView* view = window->pageStack()->viewAt(0);
    // The part of the scene now visible. Touching the tag's rectangle is enough, so the test does
    // not demand that the tag is centred or wholly in view.
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    QVERIFY2(visible.intersects(far->sceneBoundingRect()), "the tag was not scrolled into view");
    // Rows outside the list do nothing.
    list->gotoElement(5);
    list->gotoElement(-1);
}

void ActiveElementsListTest::rebuildingDoesNotJump()
{
    Page* first = newPage();
    first->addActiveElement(makeTag(IdeaCategory, "first"));
    newPage();
    ActiveElementsList* list = window->activeElementsList();
    // Leaves row 0 as the current row and the first tab in front. The tab is then switched back,
    // so any jump caused by the rebuilds below would be seen as a return to index 0.
    list->listWidget()->setCurrentRow(0);
    QCOMPARE(window->pageStack()->currentIndex(), 0);
    window->pageStack()->setCurrentIndex(1);
    list->updateListWidget();
    // "Ideas" keeps the selected tag's row and "All" brings back the full list, so both rebuilds
    // still contain the row chosen before.
    list->filterBox()->setCurrentIndex(1);
    list->filterBox()->setCurrentIndex(0);
    QCOMPARE(window->pageStack()->currentIndex(), 1);
}

// The category number is also the position of its action in the menu, and the test uses it for
// both.
void ActiveElementsListTest::menuPlacesEachCategory_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("pen");
    QTest::newRow("Idea") << 0 << "Idea" << QColor(177, 140, 69);
    QTest::newRow("Note") << 1 << "Note" << QColor(177, 140, 69);
    QTest::newRow("Question") << 2 << "Question" << QColor(177, 140, 69);
    QTest::newRow("Important") << 3 << "Important" << QColor(177, 140, 69);
    QTest::newRow("Bug") << 4 << "Bug" << QColor(180, 4, 2);
}

void ActiveElementsListTest::menuPlacesEachCategory()
{
    QFETCH(int, category);
    QFETCH(QString, text);
    QFETCH(QColor, pen);

    QMenu* menu = window->activeTagMenu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Add Active Tag"));
    QCOMPARE(menu->actions().size(), 5);
    QAction* action = menu->actions().at(category);
    QCOMPARE(action->text(), text);
    QVERIFY(!action->icon().isNull());
    QVERIFY(window->menuBonus->actions().contains(menu->menuAction()));
    QVERIFY(window->menuBonus->actions().contains(window->actionShowActiveElementsList));
    QVERIFY(window->activeElementDialog()->windowFlags() & Qt::WindowTitleHint);

    Page* page = newPage();
    // Cleared so that the modified state checked later can only come from adding the tag.
    page->setModified(false);
    // Tells the window where the next tag belongs. Without a known point the position check below
    // would have nothing to measure from.
    rightClick(page, QPointF(100, 50), window.get());
    // Armed before trigger(), which does not return until the dialog has been closed.
    whenModal<ActiveElementDialog>([](ActiveElementDialog* dialog) {
        dialog->descriptionText->setPlainText(QStringLiteral("Look here"));
        dialog->authorEdit->setText(QStringLiteral("Ola"));
        dialog->okButton->click();
    });
    action->trigger();

    // Placing the tag and filling in its texts make one undo step together.
    QCOMPARE(page->undoStack()->count(), 1);
    QVERIFY(page->isModified());
    const QList<ActiveElementEntry>& entries = window->activeElementsList()->entries();
    QCOMPARE(entries.size(), 1);
    ActiveElement* tag = entries.first().element;
    QVERIFY(tag);
    QCOMPARE(entries.first().page.data(), page);
    QCOMPARE(tag->scene(), page);
    // The tag lands 24 to the right of and 36 below the clicked point: (100 + 24, 50 + 36).
    QCOMPARE(tag->pos(), QPointF(124, 86));
    QCOMPARE(tag->category(), category);
    QVERIFY(!tag->icon().isNull());
    // Compared as images, pixel by pixel, because QPixmap has no comparison of content.
    QCOMPARE(tag->icon().toImage(), QPixmap(activeTagIconPath(category)).toImage());
    QCOMPARE(tag->backgroundColor().alpha(), 120);
    QCOMPARE(tag->text(), QStringLiteral("Look here"));
    QCOMPARE(tag->author(), QStringLiteral("Ola"));
    const auto flags = QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable;
    // Masked, so flags the tag may carry beyond these three do not fail the test.
    QCOMPARE(tag->flags() & flags, flags);
    QCOMPARE(rowTexts(window->activeElementsList()), QStringList{ "Look here" });
    // rgb() reports the colour as opaque, so this compares the hue alone; the alpha of 120 is
    // checked separately above.
    if (category == BugCategory)
        QCOMPARE(tag->backgroundColor().rgb(), QColor(255, 150, 150).rgb());
    (void)pen;
}

void ActiveElementsListTest::cancelledTagLeavesNothing()
{
    Page* page = newPage();
    page->setModified(false);
    // Cancelling must undo whatever was prepared for the new tag: no undo step, no modified page,
    // no entry and no row.
    whenModal<ActiveElementDialog>([](ActiveElementDialog* dialog) { dialog->cancelButton->click(); });
    window->activeTagActions().at(NoteCategory)->trigger();
    QCOMPARE(page->undoStack()->count(), 0);
    QVERIFY(!page->isModified());
    QVERIFY(!page->hasAnnotations());
    QCOMPARE(window->activeElementsList()->entries().size(), 0);
    QCOMPARE(window->activeElementsList()->listWidget()->count(), 0);
    // The dialog kept for new tags lets go of the deleted one.
    QVERIFY(!window->activeElementDialog()->element());
}

void ActiveElementsListTest::noPageNoTag()
{
    QVERIFY(!window->currentPage());
    // No whenModal() is armed here, so a dialog that did open would block the test at this line.
    window->addActiveElement(IdeaCategory); // no dialog may come up
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->activeElementsList()->entries().size(), 0);
}

// The strings pick the branch in the test function. "close" has no comparison of its own there and
// is taken by the final else.
void ActiveElementsListTest::tagLeavingItsPageStaysListed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("undo of the add") << "undo";
    QTest::newRow("cut") << "cut";
    QTest::newRow("delete") << "remove";
    QTest::newRow("eraser") << "erase";
    QTest::newRow("close tab") << "close";
}

void ActiveElementsListTest::tagLeavingItsPageStaysListed()
{
    QFETCH(QString, how);
    Page* page = newPage();
    auto* stays = makeTag(IdeaCategory, "stays");
    // Kept well away from the tag at (200, 100), so the eraser stroke cannot reach this one.
    stays->setPos(0, 400);
    page->addActiveElement(stays);
    ActiveElement* goes = makeTag(BugCategory, "goes");
    goes->setPos(200, 100);
    // Added last on this page, so it is the step that a single undo takes back.
    page->addActiveElement(goes);
    Page* other = newPage();
    other->addActiveElement(makeTag(NoteCategory, "elsewhere"));
    // Undo, cut, remove and close all act on the page in front, so the page with the tag must be
    // there first.
    window->pageStack()->setCurrentIndex(0);

    ActiveElementsList* list = window->activeElementsList();
    window->showActiveElementsList(true);
    QVERIFY(list->isVisible());
    const QStringList all({ "stays", "goes", "elsewhere" });
    QCOMPARE(rowTexts(list), all);

    if (how == "undo") {
        window->actionUndo->trigger();
    } else if (how == "cut" || how == "remove") {
        // In this mode cut() and remove() work on selected annotations. The old selection is
        // cleared first so that exactly one tag is affected.
        window->setTransformMode(true);
        page->clearSelection();
        goes->setSelected(true);
        if (how == "cut")
            window->cut();
        else
            window->remove();
    } else if (how == "erase") {
        window->actionToolEraser->trigger();
        page->clearSelection();
        // On the author line, above the text: the frame is part of the tag too.
        const QPointF at = goes->mapToScene(QPointF(10, -3));
        // The press and the release go straight to the page at the same point, which makes the
        // shortest possible eraser stroke. The release reports no button held, as Qt does for a
        // real one.
        for (QEvent::Type type : { QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease }) {
            QGraphicsSceneMouseEvent event(type);
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
            event.setScenePos(at);
            event.setButtonDownScenePos(Qt::LeftButton, at);
            QCoreApplication::sendEvent(page, &event);
        }
    } else {
        // Closes the front tab, so the other page moves from index 1 to index 0; the tab index
        // chosen further down depends on that.
        window->closeFile();
        QCOMPARE(window->pageStack()->count(), 1);
    }
    // A closed tab leaves the tag in its page's scene, whereas the other four ways take it out of
    // the scene.
    if (how != "close")
        QVERIFY(!goes->scene());
    // The item lives on (held by its command, or by its page behind a closed tab): its row
    // stays, also after the rows are rebuilt and checked again.
    QCOMPARE(rowTexts(list), all);
    // Gives any queued check of the rows a chance to run before the forced rebuild, so both paths
    // are covered.
    QCoreApplication::processEvents();
    list->updateListWidget();
    QCOMPARE(rowTexts(list), all);
    QCOMPARE(list->entries().size(), 3);

    // Its row leads nowhere while it is off its page or its page is in no tab; the others
    // still lead to their own tags.
    window->pageStack()->setCurrentIndex(how == "close" ? 0 : 1);
    // Except after closing, this is the other page, so a wrong jump to the tag's old page would
    // change the current page and be noticed.
    Page* front = window->currentPage();
    list->gotoElement(1);
    QCOMPARE(window->currentPage(), front);
    // From another tab, so that the switch to the tag's tab shows.
    if (how != "close")
        window->pageStack()->setCurrentIndex(0);
    list->gotoElement(2);
    QCOMPARE(window->currentPage(), other);
    // The rest brings the tag back by undo or redo on the page's own tab, which no longer exists
    // in this case.
    if (how == "close")
        return;
    list->gotoElement(0);
    QCOMPARE(window->currentPage(), page);

    // Undo (or redo of the undone add) brings it back to its page, where its row finds it.
    window->pageStack()->setCurrentIndex(0);
    if (how == "undo")
        window->actionRedo->trigger();
    else
        window->actionUndo->trigger();
    // The very same object returns, not a copy, so the list's pointer to it is valid again without
    // a new registration.
    QCOMPARE(goes->scene(), page);
    // Moves away from the tag's tab once more, so that the jump back is visible.
    window->pageStack()->setCurrentIndex(1);
    list->gotoElement(1);
    QCOMPARE(window->currentPage(), page);
    QCOMPARE(rowTexts(list), all);
}

// Follows the entries through two stages: the pointers to the deleted tags turn null at once,
// while the rows go later when the event loop runs.
void ActiveElementsListTest::removeAllWithTheListOpen()
{
    Page* page = newPage();
    page->addActiveElement(makeTag(IdeaCategory, "one"));
    page->addActiveElement(makeTag(BugCategory, "two"));
    Page* other = newPage();
    other->addActiveElement(makeTag(NoteCategory, "elsewhere"));
    window->pageStack()->setCurrentIndex(0);
    ActiveElementsList* list = window->activeElementsList();
    list->show();
    // Makes a tag that is about to be deleted the current row, the harder case for the list while
    // it drops rows.
    list->listWidget()->setCurrentRow(1);

    bool asked = false;
    whenModal<DontDialog>([&asked](DontDialog* dialog) {
        asked = true;
        dialog->yesButton->click();
    });
    // The real question is answered above, not through the prompt recorder.
    Prompt::Responder responder = Prompt::takeResponder();
    window->removeAllAnnotations();
    // Put back right after the call, so later questions reach the recorder again, including those
    // asked while the window closes.
    Prompt::setResponder(responder);
    QVERIFY(asked);
    QVERIFY(!page->hasAnnotations());

    // Entries are not taken out when their tag dies. Their places stay, so the index of
    // "elsewhere" is still 2.
    QCOMPARE(list->entries().size(), 3);
    QVERIFY(!list->entries().at(0).element);
    QVERIFY(!list->entries().at(1).element);
    // Until the rows are rebuilt, choosing a deleted tag's row leads nowhere.
    list->gotoElement(0);
    list->gotoElement(1);
    QCOMPARE(window->currentPage(), page);
    // The rebuild is deferred, so this keeps processing events until the rows match or the wait
    // runs out.
    QTRY_COMPARE(rowTexts(list), QStringList{ "elsewhere" });
    // Nothing left in the list reaches a deleted tag, whatever is chosen or rebuilt.
    list->gotoElement(0);
    // Row 0 now stands for entry 2, so the jump goes to the other page. A row number must go
    // through the row map and not be used as an entry index.
    QCOMPARE(window->currentPage(), other);
    // Counts down from "Bugs" to "All", so the list ends unfiltered for the checks that follow.
    for (int filter = list->filterBox()->count() - 1; filter >= 0; --filter)
        list->filterBox()->setCurrentIndex(filter);
    list->currentPageBox()->setChecked(true);
    QCOMPARE(rowTexts(list), QStringList{ "elsewhere" });
}

void ActiveElementsListTest::deletedPageLeavesTheRows()
{
    Page* page = newPage();
    page->addActiveElement(makeTag(IdeaCategory, "stays"));
    // This page is in no tab, so the test has to delete it itself. Its tags are listed all the
    // same, since registration does not depend on a tab.
    auto* loose = new Page(window.get());
    loose->newDocument();
    loose->addActiveElement(makeTag(BugCategory, "on a page that goes"));
    ActiveElementsList* list = window->activeElementsList();
    QCOMPARE(rowTexts(list), QStringList({ "stays", "on a page that goes" }));

    // Deleting the scene deletes its items too, so both the page and the tag pointer of the entry
    // must be null right afterwards.
    delete loose;
    QVERIFY(!list->entries().at(1).page);
    QVERIFY(!list->entries().at(1).element);
    list->gotoElement(1); // leads nowhere, touches nothing
    QTRY_COMPARE(rowTexts(list), QStringList{ "stays" });
    list->currentPageBox()->setChecked(true);
    QCOMPARE(rowTexts(list), QStringList{ "stays" });
    // The dead entry is still counted although it has no row, which is why code that walks the
    // entries must check their pointers.
    QCOMPARE(list->entries().size(), 2);
}

void ActiveElementsListTest::loadedTagsAreListedAndAFailedLoadLeavesNone()
{
    // A page with two tags and a pen-free body, saved as a ZNL file.
    Page* page = newPage();
    page->addActiveElement(makeTag(IdeaCategory, "saved idea"));
    page->addActiveElement(makeTag(BugCategory, "saved bug"));
    const QString good = env->path("tags.znl");
    QVERIFY(page->save(good, true));
    QFile file(good);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    file.close();
    // The last place where the second tag's text occurs. Cutting there ends the file inside that
    // tag, after the first one, so loading fails with a tag already read.
    const int cut = contents.lastIndexOf("saved bug");
    QVERIFY(cut > 0);
    env->writeFile("broken.znl", contents.left(cut));
    window->closeFile();

    // Reset on its own first: assigning directly would build the new window while the old one
    // still existed.
    window.reset();
    window = env->makeMainWindow();
    ActiveElementsList* list = window->activeElementsList();
    list->show();

    recorder->answerFiles({ env->path("broken.znl") });
    window->openFile();
    QVERIFY(recorder->asked("Quibbet 7 Parse Error"));
    // Stricter than for a deleted page, where an empty entry remains: after a failed load not even
    // entries without a tag may be left.
    QCOMPARE(list->entries().size(), 0);
    QCOMPARE(list->listWidget()->count(), 0);

    recorder->answerFiles({ good });
    window->openFile();
    QCOMPARE(list->entries().size(), 2);
    QCOMPARE(rowTexts(list), QStringList({ "saved idea", "saved bug" }));
    QCOMPARE(list->entries().at(0).page.data(), window->currentPage());
    // A loaded tag is no edit: there is nothing to undo that could take it out again.
    QCOMPARE(window->currentPage()->undoStack()->count(), 0);
}

void ActiveElementsListTest::showAndHideTheList()
{
    newPage();
    ActiveElementsList* list = window->activeElementsList();
    // setChecked() emits toggled() but not triggered(), so this shows that the list follows the
    // action's state. The calls to trigger() below cover the way a user does it.
    window->actionShowActiveElementsList->setChecked(true);
    QVERIFY(list->isVisible());
    // Closed by its own title bar: the action follows.
    list->close();
    QVERIFY(!list->isVisible());
    QVERIFY(!window->actionShowActiveElementsList->isChecked());
    // trigger() flips the check mark. It shows the list only because closing the window had
    // unchecked the action; otherwise this call would hide it.
    window->actionShowActiveElementsList->trigger();
    QVERIFY(list->isVisible());
    window->actionShowActiveElementsList->trigger();
    QVERIFY(!list->isVisible());
}

void ActiveElementsListTest::menuFollowsTheLanguage()
{
    // Overwrites the texts with markers, so the checks pass only if retranslate() really sets them
    // again.
    window->activeTagMenu()->setTitle(QStringLiteral("x"));
    window->activeTagActions().at(BugCategory)->setText(QStringLiteral("y"));
    window->retranslate();
    QCOMPARE(window->activeTagMenu()->title(), QStringLiteral("Add Active Tag"));
    QCOMPARE(window->activeTagActions().at(BugCategory)->text(), QStringLiteral("Bug"));
}

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc file has to be included
// below it.
QUIBBET_TEST_MAIN(ActiveElementsListTest)
#include "tst_activeelementslist.moc"

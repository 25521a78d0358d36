// The page: its save questions, the mouse handed out by interaction mode, annotations through
// the undo stack, and rendering without the tool's overlay.
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pagetestitems.h"
#include "pages/pageview.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QImage>
#include <QMenu>
#include <QUndoGroup>
#include <QUndoStack>

namespace {
// Delivers a scene mouse event straight to the page, without a view. The button is the one that
// changed and buttons are those held afterwards: left and left for a press, none and left for a
// drag, left and none for a release. sendEvent returns after the event is handled, so its effects
// can be checked at once.
void sendMouse(Page* page, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButtonDownScenePos(button, at);
    event.setButton(button);
    event.setButtons(buttons);
    QCoreApplication::sendEvent(page, &event);
}

// The marker keeps a file that cannot be opened apart from an empty one, so a comparison with
// expected contents fails visibly.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

// Each test, and each row of a data-driven one, gets its own environment, window and page from
// init, so files, undo steps and modes do not carry over.
class PageTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = env->makeMainWindow();
        page = std::make_unique<Page>(window.get());
    }
    void cleanup()
    {
        // The page holds a pointer to the window, so it goes first; the environment with the files
        // goes last.
        page.reset();
        window.reset();
        env.reset();
    }

    void newPageIsAnUnmodifiedTextPage();
    void savingAnAnnotatedPageAsks_data();
    void savingAnAnnotatedPageAsks();
    void znlNameOfAnAnnotatedPage_data();
    void znlNameOfAnAnnotatedPage();
    void anotherZnlFileIsNotReplacedUnasked();
    void pageWithoutAnnotationsSavesUnasked();
    void keepStateWritesACopy();
    void drawingModeHandsTheMouseToTheTool();
    void otherModesKeepTheMouseFromTheTool();
    void transformationModeShowsHands();
    void hiddenAnnotationsAndNewOnes();
    void foregroundPaintsTheDrawingInProgress();
    void renderLeavesOutTheToolOverlay();
    void contextMenuOpensThePageMenu();
    void focusDocumentPutsTheCursorAtTheStart();
    void syntaxFilePath_data();
    void syntaxFilePath();
    void lineNumbersOnlyOnTextPages();

private:
    // Writes a file into the test environment and returns its full path, the form that loadFile is
    // given and that the prompts show.
    QString file(const QString& name, const QByteArray& bytes)
    {
        env->writeFile(name, bytes);
        return env->path(name);
    }
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<Page> page;
};

void PageTest::newPageIsAnUnmodifiedTextPage()
{
    // Name, type and membership in the window's undo group are there from construction, before
    // newDocument is called.
    QCOMPARE(page->fileName(), QString("noname"));
    QCOMPARE(page->documentType(), int(TextDocument));
    QVERIFY(window->undoGroup()->stacks().contains(page->undoStack()));
    page->newDocument();
    QVERIFY(!page->isModified());
    // An empty document still has one line, so its numbers are "1" and a line end.
    QCOMPARE(page->documentItem()->lineNumbersDocument()->toPlainText(), QString("1\n"));
    QCOMPARE(page->marginX(), 50.0);
    QCOMPARE(page->marginY(), 5.0);
    // Belonging to the group does not suffice: undo and redo through the group act on its active
    // stack, which this call selects.
    page->activateUndoStack();
    QCOMPARE(window->undoGroup()->activeStack(), page->undoStack());
}

void PageTest::savingAnAnnotatedPageAsks_data()
{
    // The answer travels as an int and is turned back into a button in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("contents");  // of notes.txt afterwards
    QTest::addColumn<bool>("modified");

    QTest::newRow("Cancel writes nothing") << int(QMessageBox::Cancel) << false << "old" << true;
    // The text is written, but the annotations are in no file: the page stays modified.
    QTest::newRow("No writes plain text") << int(QMessageBox::No) << true << "new text" << true;
    // Yes writes notes.znl and leaves notes.txt as it was.
    QTest::newRow("Yes goes to the ZNL file") << int(QMessageBox::Yes) << true << "old" << false;
}

void PageTest::savingAnAnnotatedPageAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(QString, contents);
    QFETCH(bool, modified);

    // The file holds "old" while the document will hold "new text", so the bytes on disk tell
    // afterwards whether the text was written.
    const QString path = file("notes.txt", "old");
    QVERIFY(page->loadFile(path));
    page->document()->setPlainText(QStringLiteral("new text"));
    page->addAnnotation(new TestMark(QPointF(20, 20)));
    QVERIFY(page->isModified());

    // The recorder has to exist before save asks anything. Its answers are used in the order they
    // were given.
    PromptRecorder prompts;
    prompts.answer(QMessageBox::StandardButton(answer));
    // An empty name saves under the page's own name; false means that the page takes on the
    // result, unlike the copy in keepStateWritesACopy.
    QCOMPARE(page->save(QString(), false), result);
    // This refers to an entry of the recorder's list, which may move when another prompt is added,
    // so it should not be used after the second save below.
    const PromptRequest& question = prompts.requests.at(0);
    QCOMPARE(question.kind, PromptRequest::Warning);
    QCOMPARE(question.parent, window.get());
    QCOMPARE(question.title, QString("Quibbet 7"));
    QCOMPARE(question.text,
             QString("Document [%1] contains annotations.\nDo you want to save it as an 'Annotated' ZNL file?").arg(path));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The text file is compared after each answer: Yes leaves "old" there because the page goes to
    // another file.
    QCOMPARE(QString::fromUtf8(readBytes(path)), contents);
    QCOMPARE(page->isModified(), modified);
    if (answer == QMessageBox::No) {
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(page->fileName(), path);
        // The star at the end of the title shows the page as still modified, although the text was
        // just written.
        QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]*").arg(path));
        // Saving again asks again; Yes stores the annotations and the page is saved at last.
        prompts.answer(QMessageBox::Yes);
        QVERIFY(page->save(QString(), false));
        QCOMPARE(prompts.count(), 2);
        QCOMPARE(prompts.last().text, prompts.requests.at(0).text);
        QVERIFY(!page->isModified());
    }
    if (answer == QMessageBox::Yes) {
        // One question is enough because notes.znl does not exist yet; otherwise a second one
        // would ask about replacing it.
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(page->fileName(), env->path("notes.znl"));
        QVERIFY(readBytes(env->path("notes.znl")).contains("folion_type=\"v12042008\""));
    }
    if (answer == QMessageBox::Cancel)
        QCOMPARE(prompts.count(), 1);
}

void PageTest::znlNameOfAnAnnotatedPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::newRow("base name up to the first dot") << "archive.tar.txt" << "archive.znl";
    QTest::newRow("no suffix") << "README" << "README.znl";
    // Cutting at the first dot would leave nothing of this name, so the whole name stays and the
    // suffix is added to it.
    QTest::newRow("leading dot") << ".hidden.txt" << ".hidden.txt.znl";
}

void PageTest::znlNameOfAnAnnotatedPage()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    // An existing file of the target name makes the page say which name it would write.
    const QString path = file(name, "text");
    file(target, "other document");
    QVERIFY(page->loadFile(path));
    page->addAnnotation(new TestMark);
    PromptRecorder prompts;
    // Yes accepts the ZNL file and No then refuses to replace the existing one, so save returns
    // false and the name can be read from the second question.
    prompts.answer(QMessageBox::Yes);
    prompts.answer(QMessageBox::No);
    QVERIFY(!page->save(QString(), false));
    QCOMPARE(prompts.count(), 2);
    // The question names the file without its directory, unlike the annotation question, which
    // shows the full path.
    QCOMPARE(prompts.requests.at(1).text, QString("%1 already exists.\nDo you want to replace it?").arg(target));
}

void PageTest::anotherZnlFileIsNotReplacedUnasked()
{
    // Both files exist beforehand, so the name derived from notes.txt meets a document the page
    // never loaded.
    const QString path = file("notes.txt", "text");
    const QString other = file("notes.znl", "someone else's annotated document");
    QVERIFY(page->loadFile(path));
    page->addAnnotation(new TestMark);
    PromptRecorder prompts;
    prompts.answer(QMessageBox::Yes);
    prompts.answer(QMessageBox::No);
    QVERIFY(!page->save(QString(), false));
    QCOMPARE(prompts.count(), 2);  // no failure message after the user's No
    QCOMPARE(prompts.requests.at(1).title, QString("Quibbet 7"));
    QCOMPARE(prompts.requests.at(1).buttons, QMessageBox::Yes | QMessageBox::No);
    // Refusing must leave the other file byte for byte as it was and the page modified, since its
    // annotation is stored nowhere.
    QCOMPARE(readBytes(other), QByteArray("someone else's annotated document"));
    QVERIFY(page->isModified());
}

void PageTest::pageWithoutAnnotationsSavesUnasked()
{
    // The .png inside the name must not matter: the file is loaded and saved as plain text.
    const QString path = file("plain.png.txt", "one");
    QVERIFY(page->loadFile(path));
    page->document()->setPlainText(QStringLiteral("two"));
    PromptRecorder prompts;
    QVERIFY(page->save(QString(), false));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(readBytes(path), QByteArray("two"));
    QVERIFY(!page->isModified());
}

void PageTest::keepStateWritesACopy()
{
    const QString path = file("doc.txt", "body");
    QVERIFY(page->loadFile(path));
    // The page is marked modified and the title replaced before saving, so a save that cleared the
    // flag or set the title would show. Otherwise both checks could pass by chance.
    page->setModified(true);
    const QString copy = env->path("sys/ltmp/doc.txt");
    window->setWindowTitle("unchanged");
    // With true, the text goes to the given path while the page keeps its name, its modified state
    // and the window's title.
    QVERIFY(page->save(copy, true));
    QCOMPARE(readBytes(copy), QByteArray("body"));
    QCOMPARE(page->fileName(), path);
    QVERIFY(page->isModified());
    QCOMPARE(window->windowTitle(), QString("unchanged"));
}

void PageTest::drawingModeHandsTheMouseToTheTool()
{
    page->newDocument();
    TestDrawingTool tool;
    window->setCurrentTool(&tool);
    window->setMode(DrawingMode);

    // A drawing is a press, moves and a release. The tool gets all of them, and the page remembers
    // the latest scene position.
    sendMouse(page.get(), QEvent::GraphicsSceneMousePress, QPointF(30, 40), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(tool.presses, 1);
    QCOMPARE(tool.pressPage, page.get());
    QCOMPARE(QPointF(page->lastSceneX(), page->lastSceneY()), QPointF(30, 40));
    QVERIFY(!(page->documentItem()->textItem()->flags() & QGraphicsItem::ItemIsSelectable));
    sendMouse(page.get(), QEvent::GraphicsSceneMouseMove, QPointF(60, 70), Qt::NoButton, Qt::LeftButton);
    // A move without a button reaches the tool as well, so two moves are counted and the stored
    // position becomes (65, 75).
    sendMouse(page.get(), QEvent::GraphicsSceneMouseMove, QPointF(65, 75), Qt::NoButton, Qt::NoButton);
    QCOMPARE(tool.moves, 2);
    QCOMPARE(QPointF(page->lastSceneX(), page->lastSceneY()), QPointF(65, 75));
    // Until the release, the item belongs to the drawing in progress and does not count as an
    // annotation of the page.
    QVERIFY(!page->hasAnnotations());
    sendMouse(page.get(), QEvent::GraphicsSceneMouseRelease, QPointF(60, 70), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(tool.releases, 1);
    QCOMPARE(tool.releasePage, nullptr);

    // The finished item went into the scene through the undo stack.
    QVERIFY(!tool.annotation());
    QVERIFY(page->hasAnnotations());
    QVERIFY(page->isModified());
    // The whole drawing is one undo step, however many moves it took, so a single undo removes it
    // and a single redo brings it back.
    QCOMPARE(page->undoStack()->count(), 1);
    page->undoStack()->undo();
    QVERIFY(!page->hasAnnotations());
    page->undoStack()->redo();
    QVERIFY(page->hasAnnotations());

    // A right click reaches neither the tool nor the scene's selection.
    sendMouse(page.get(), QEvent::GraphicsSceneMousePress, QPointF(5, 5), Qt::RightButton, Qt::RightButton);
    QCOMPARE(tool.presses, 1);
    // The window was given the address of a local tool, so it has to let go before the tool is
    // destroyed; page and window live on until cleanup.
    window->setCurrentTool(nullptr);
}

void PageTest::otherModesKeepTheMouseFromTheTool()
{
    page->newDocument();
    TestDrawingTool tool;
    window->setCurrentTool(&tool);
    // The same press, drag and release run in both modes. The text item must have the full editor
    // interaction in TextMode and must not have it in TransformMode.
    for (int mode : { int(TextMode), int(TransformMode) }) {
        window->setMode(mode);
        sendMouse(page.get(), QEvent::GraphicsSceneMousePress, QPointF(30, 40), Qt::LeftButton, Qt::LeftButton);
        sendMouse(page.get(), QEvent::GraphicsSceneMouseMove, QPointF(31, 41), Qt::NoButton, Qt::LeftButton);
        sendMouse(page.get(), QEvent::GraphicsSceneMouseRelease, QPointF(31, 41), Qt::LeftButton, Qt::NoButton);
        const Qt::TextInteractionFlags flags = page->documentItem()->textItem()->textInteractionFlags();
        QCOMPARE(flags == Qt::TextEditorInteraction, mode == TextMode);
    }
    // The counters only count up, so a sum of 0 means that none of the three events arrived.
    QCOMPARE(tool.presses + tool.moves + tool.releases, 0);
    QVERIFY(!page->hasAnnotations());
    window->setCurrentTool(nullptr);
}

void PageTest::transformationModeShowsHands()
{
    page->newDocument();
    PageView view(page.get());
    // The cursor shape is set on the view's viewport, so the page needs a view here even though
    // the events are sent to the page directly.
    page->setView(&view);
    window->setMode(TransformMode);
    auto* mark = new TestMark(QPointF(200, 200));
    // addItem puts the mark into the scene without an undo step, and the scene then owns it. The
    // modified flag is cleared afterwards so that the checks below see the effect of the mouse
    // alone.
    page->addItem(mark);
    page->setModified(false);

    // The point lies 5 to the right of and 5 below the mark's position. Hovering there shows the
    // open hand and changes nothing.
    sendMouse(page.get(), QEvent::GraphicsSceneMouseMove, QPointF(205, 205), Qt::NoButton, Qt::NoButton);
    QCOMPARE(view.viewport()->cursor().shape(), Qt::OpenHandCursor);
    QVERIFY(!page->isModified());
    sendMouse(page.get(), QEvent::GraphicsSceneMouseMove, QPointF(205, 205), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
    QVERIFY(page->isModified());  // a drag counts even if it ends where it began
    // At (400, 400) the pointer is away from the mark, and the ordinary arrow must return.
    sendMouse(page.get(), QEvent::GraphicsSceneMouseMove, QPointF(400, 400), Qt::NoButton, Qt::NoButton);
    QCOMPARE(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

void PageTest::hiddenAnnotationsAndNewOnes()
{
    page->newDocument();
    auto* first = new TestMark;
    page->addAnnotation(first);
    // Hiding applies to the annotations present at that moment: the text stays visible, and a mark
    // added later is shown.
    page->hideAnnotations(true);
    QVERIFY(!page->annotationsVisible());
    QVERIFY(!first->isVisible());
    QVERIFY(page->documentItem()->textItem()->isVisible());
    auto* later = new TestMark;
    page->addAnnotation(later);
    QVERIFY(later->isVisible());
    QVERIFY(page->containsItem(later));
    page->hideAnnotations(false);
    QVERIFY(first->isVisible());
    // The newest undo step is the second mark, which also shows that hiding and showing
    // annotations add no steps of their own.
    page->undoStack()->undo();
    QVERIFY(!page->containsItem(later));
}

void PageTest::foregroundPaintsTheDrawingInProgress()
{
    page->newDocument();
    TestDrawingTool tool;
    window->setCurrentTool(&tool);
    window->setMode(DrawingMode);
    sendMouse(page.get(), QEvent::GraphicsSceneMousePress, QPointF(30, 40), Qt::LeftButton, Qt::LeftButton);
    // static_cast checks nothing, so this relies on the test tool creating a TestMark.
    auto* inProgress = static_cast<TestMark*>(tool.annotation());
    QVERIFY(inProgress);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The base class render is named explicitly because it paints as the screen does; the page's
    // own render leaves the tool's overlay out. The image is never read, since the mark counts its
    // previews.
    page->QGraphicsScene::render(&painter, QRectF(), QRectF(0, 0, 100, 100));
    painter.end();
    QCOMPARE(inProgress->previews, 1);
    // No release was sent, so the tool is taken away in the middle of its drawing.
    window->setCurrentTool(nullptr);
}

void PageTest::renderLeavesOutTheToolOverlay()
{
    page->newDocument();
    TestOverlayTool tool;
    window->setCurrentTool(&tool);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    // This calls the page's own render. The check after the base class call further down shows
    // that the overlay is left out for the length of this call and not for good.
    page->render(&painter, QRectF(), QRectF(0, 0, 100, 100));
    QCOMPARE(tool.overlays, 0);
    // The screen shows the overlay again at the next repaint.
    page->QGraphicsScene::render(&painter, QRectF(), QRectF(0, 0, 100, 100));
    QCOMPARE(tool.overlays, 1);
    painter.end();
    window->setCurrentTool(nullptr);
}

void PageTest::contextMenuOpensThePageMenu()
{
    page->newDocument();
    window->setMode(DrawingMode);
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(QPointF(77, 88));
    event.setScreenPos(QPoint(10, 10));
    // The call returns while the menu is open, so the menu must be shown without waiting for a
    // choice; a blocking one would hold up the test here.
    QCoreApplication::sendEvent(page.get(), &event);
    QCOMPARE(QPointF(page->lastSceneX(), page->lastSceneY()), QPointF(77, 88));
    QVERIFY(window->popupMenu()->isVisible());
    // The menu is closed before cleanup deletes the window.
    window->popupMenu()->hide();
}

void PageTest::focusDocumentPutsTheCursorAtTheStart()
{
    const QString path = file("f.txt", "abc\ndef");
    QVERIFY(page->loadFile(path));
    // Editing is switched off first, so the interaction flags checked below must come from
    // focusDocument.
    page->documentItem()->setEditable(false);
    page->focusDocument();
    QGraphicsTextItem* text = page->documentItem()->textItem();
    QCOMPARE(text->textInteractionFlags(), Qt::TextEditorInteraction);
    QCOMPARE(page->focusItem(), text);
    QCOMPARE(text->textCursor().position(), 0);
    QVERIFY(text->isSelected());
}

void PageTest::syntaxFilePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("definition");
    // The suffix keeps its case, so main.Cpp asks for Cpp.xml and not cpp.xml, which matters on a
    // case-sensitive file system.
    QTest::newRow("suffix as written") << "/a/main.Cpp" << "" << "Cpp.xml";
    // A ZNL name says nothing about the language of the text, so the file type set on the page
    // takes the place of the suffix.
    QTest::newRow("ZNL uses the stored type") << "/a/x.ZNL" << "cpp" << "cpp.xml";
    // Without a suffix just the ending is left, giving ".xml" and not an empty path.
    QTest::newRow("no suffix") << "/a/README" << "" << ".xml";
}

void PageTest::syntaxFilePath()
{
    QFETCH(QString, name);
    QFETCH(QString, fileType);
    QFETCH(QString, definition);
    // The names are only set and nothing is loaded, so the files under /a need not exist.
    page->setFileName(name);
    page->setFileType(fileType);
    // The definition is appended directly, so dataPath has to return the directory with its
    // closing separator.
    QCOMPARE(page->syntaxFilePath(), Tavrin::dataPath("syntax") + definition);
}

void PageTest::lineNumbersOnlyOnTextPages()
{
    page->newDocument();
    page->setLineNumbersVisible(false);
    QVERIFY(!page->documentItem()->lineNumbersItem()->isVisible());
    page->setLineNumbersVisible(true);

    QImage image(8, 8, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is written.
    image.fill(Qt::red);
    const QString path = env->path("pic.png");
    QVERIFY(image.save(path));
    // A second page in the same window holds the picture; it is local and is gone before cleanup
    // deletes the window.
    Page picture(window.get());
    QVERIFY(picture.loadFile(path));
    picture.setLineNumbersVisible(false);
    // The item's visible flag is still set, which shows that the call was ignored on a picture
    // page, whereas the same call hid the item on the text page.
    QVERIFY(picture.documentItem()->lineNumbersItem()->isVisible());
}

QUIBBET_TEST_MAIN(PageTest)
#include "tst_page.moc"

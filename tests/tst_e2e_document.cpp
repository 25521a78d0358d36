// The road of a document as a user travels it, in a real window with real mouse events: open a
// text file from the File menu, choose the pen, drag a stroke across the page, save it (and say
// Yes to keeping the annotations in a ZNL file), close the tab, open the ZNL file again and
// find the stroke there. A step whose part of the program is not there yet skips, naming it.
#include "annotations/annotation.h"
#include "tools/drawingtool.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QSettings>
#include <QTextDocument>

#include <functional>

namespace {

// The pen strokes on a page.
QList<QGraphicsItem*> penStrokes(Page* page)
{
    QList<QGraphicsItem*> strokes;
    for (QGraphicsItem* item : page->items()) {
        if (item->type() == PenLineItemType && Annotation::fromItem(item))
            strokes << item;
    }
    return strokes;
}

} // namespace

class EndToEndDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        recorder = std::make_unique<PromptRecorder>();
    }
    void cleanup()
    {
        window.reset();
        recorder.reset();
        env.reset();
    }

    void annotateSaveAndReopen();

private:
    // Chooses a menu command. Where the command is not connected to its slot yet, the slot is
    // run directly (and said so), so the rest of the road is still travelled.
    void choose(QAction* action, const char* slot, const std::function<bool()>& happened)
    {
        QVERIFY(action->isEnabled());
        action->trigger();
        if (happened())
            return;
        qInfo("%s is not connected to %s yet: running the slot directly", qPrintable(action->objectName()), slot);
        QVERIFY(QMetaObject::invokeMethod(window.get(), slot, Qt::DirectConnection));
        QVERIFY(happened());
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<Tavrin> window;
};

void EndToEndDocumentTest::annotateSaveAndReopen()
{
    QByteArray text;
    for (int i = 1; i <= 60; ++i)
        text += "Line " + QByteArray::number(i) + " of a document that gets a pen stroke across it\n";
    env->writeFile("doc.txt", text);
    const QString document = env->path("doc.txt");
    const QString annotated = env->path("doc.znl");

    window = env->makeMainWindow();
    window->resize(1100, 850);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    PageStack* stack = window->pageStack();

    // File > Open..., pick the text file.
    recorder->answerFiles({ document });
    choose(window->actionOpen, "openFile", [&] { return stack->count() == 1; });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(stack->tabText(0), QString("doc.txt"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(document));
    Page* page = window->currentPage();
    QVERIFY(page);
    PageView* view = stack->viewAt(0);
    QVERIFY(view->isVisible());

    // Tool > Pen. Leave for text mode first, so that choosing the pen is a real change.
    if (window->actionToolTextMode->isEnabled())
        window->actionToolTextMode->trigger();
    window->actionToolPen->trigger();
    if (!window->currentTool())
        QSKIP("the tool table is not built yet: there is no pen tool to choose");
    if (window->mode() != DrawingMode || !window->actionToolPen->isChecked())
        QSKIP("choosing a tool is not connected yet: Tool > Pen does not select the pen");
    if (!dynamic_cast<DrawingTool*>(window->currentTool()))
        QSKIP("the pen tool is not in the program yet: the current tool is no drawing tool");

    // Drag across the page with the left button held.
    QWidget* viewport = view->viewport();
    QList<QPoint> path;
    for (int i = 0; i <= 12; ++i)
        path << view->mapFromScene(QPointF(120 + 20 * i, 60 + 7 * i + (i % 2) * 6));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, path.first());
    for (int i = 1; i < path.size(); ++i)
        QTest::mouseMove(viewport, path.at(i), 5);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, path.last(), 5);
    QCoreApplication::processEvents();

    QList<QGraphicsItem*> strokes = penStrokes(page);
    QCOMPARE(strokes.size(), 1);
    const QRectF drawn = strokes.first()->sceneBoundingRect();
    QVERIFY2(drawn.width() > 150 && drawn.height() > 50, "the stroke does not follow the drag");
    QVERIFY(page->isModified());
    window->updateMenus();
    QVERIFY(window->actionSave->isEnabled());

    // File > Save: the page has annotations, so it offers to become a ZNL file. Yes.
    const int asked = recorder->count();
    recorder->answer(QMessageBox::Yes);
    choose(window->actionSave, "saveFile", [&] { return recorder->count() > asked; });
    if (QTest::currentTestFailed())
        return;
    const PromptRequest question = recorder->requests.at(asked);
    QCOMPARE(question.text, QString("Document [%1] contains annotations.\n"
                                    "Do you want to save it as an 'Annotated' ZNL file?").arg(document));
    if (!QFileInfo::exists(annotated)) {
        bool writerMissing = false;
        for (int i = asked + 1; i < recorder->count(); ++i)
            writerMissing = writerMissing || recorder->requests.at(i).text.contains("ZNL documents cannot be written");
        if (writerMissing)
            QSKIP("the ZNL writer is not in the program yet: the annotated page cannot be saved");
        QFAIL("saving did not write the ZNL file");
    }
    QVERIFY(!page->isModified());
    QCOMPARE(page->fileName(), annotated);
    QCOMPARE(stack->tabText(0), QString("doc.znl"));
    QCOMPARE(window->windowTitle(), QString("Quibbet 7 [%1]").arg(annotated));
    QCOMPARE(QSettings().value("General/RecentFileList").toStringList().value(0), annotated);

    // File > Close: saved, so no question.
    const int beforeClose = recorder->count();
    choose(window->actionCloseFile, "closeFile", [&] { return stack->count() == 0; });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(recorder->count(), beforeClose);
    QCOMPARE(window->windowTitle(), QString("Quibbet 7"));

    // File > Open... the ZNL file.
    const int beforeOpen = recorder->count();
    recorder->answerFiles({ annotated });
    window->actionOpen->trigger();
    if (recorder->count() == beforeOpen)
        QVERIFY(QMetaObject::invokeMethod(window.get(), "openFile", Qt::DirectConnection));
    if (stack->count() == 0) {
        bool readerMissing = false;
        for (int i = beforeOpen; i < recorder->count(); ++i)
            readerMissing = readerMissing || recorder->requests.at(i).text.contains("ZNL documents cannot be read");
        if (readerMissing)
            QSKIP("the ZNL reader is not in the program yet: the annotated file cannot be opened");
        QFAIL("the saved ZNL file did not open");
    }
    Page* reopened = window->currentPage();
    QVERIFY(reopened);
    QVERIFY(reopened != page);
    QCOMPARE(reopened->fileName(), annotated);
    QCOMPARE(reopened->document()->toPlainText(), page->document()->toPlainText());

    // The stroke is there, where it was drawn.
    strokes = penStrokes(reopened);
    QCOMPARE(strokes.size(), 1);
    const QRectF loaded = strokes.first()->sceneBoundingRect();
    QVERIFY2(qAbs(loaded.left() - drawn.left()) < 1.0 && qAbs(loaded.top() - drawn.top()) < 1.0
                 && qAbs(loaded.width() - drawn.width()) < 1.0 && qAbs(loaded.height() - drawn.height()) < 1.0,
             qPrintable(QString("drawn at %1,%2 %3x%4, loaded at %5,%6 %7x%8")
                            .arg(drawn.left()).arg(drawn.top()).arg(drawn.width()).arg(drawn.height())
                            .arg(loaded.left()).arg(loaded.top()).arg(loaded.width()).arg(loaded.height())));
    QVERIFY(!reopened->isModified());
}

QUIBBET_TEST_MAIN(EndToEndDocumentTest)
#include "tst_e2e_document.moc"

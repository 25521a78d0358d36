// The text box tool driven through a page: placing a box with a click, clicks on boxes, the
// document's own text, the use-once cycle and the "TextBoxTool/..." keys.
#include "pages/documentitem.h"
#include "annotations/lineann.h"
#include "tools/linetool.h"
#include "annotations/textboxann.h"
#include "tools/textboxtool.h"
#include "tooltestutil.h"

#include <QGraphicsTextItem>
#include <QSettings>

namespace {
// The text box tool with its return to the previous tool recorded. Like the main window's own
// return, it makes another tool current at once, so the page hands the rest of the click to it.
class RecordingTextBoxTool : public TextBoxTool
{
public:
    RecordingTextBoxTool(Tavrin* window, Tool* previous)
        : TextBoxTool(window, true)
        , m_window(window)
        , m_previous(previous)
    {
    }
    int returns = 0;

protected:
    void returnToPreviousTool() override
    {
        ++returns;
        TextBoxTool::returnToPreviousTool(); // the main window's own (no tool action chosen here)
        m_window->setCurrentTool(m_previous);
    }

private:
    Tavrin* m_window;
    Tool* m_previous;
};

QList<TextBoxAnn*> textBoxes(Page* page)
{
    QList<TextBoxAnn*> boxes;
    for (QGraphicsItem* item : annotationItems(page)) {
        if (auto* box = dynamic_cast<TextBoxAnn*>(item))
            boxes.append(box);
    }
    return boxes;
}
} // namespace

class TextBoxToolTest : public QObject
{
    Q_OBJECT

private slots:
    void clickPlacesAnEditableBox();
    void clickOnTheDocumentTextPlacesABoxOverIt();
    void clickOnATextBoxPlacesNothing();
    void useOnceGivesWayToThePreviousTool();
    void withoutUseOnceEveryClickPlacesABox();
    void clicksOnBoxesDoNotEndTheCycle();
    void otherButtonsPlaceNothing();
    void settingsDefaultsAndNewFont();
    void notConfigurableKeepsItsFont();
    void cursorIsTheArrow();
};

void TextBoxToolTest::clickPlacesAnEditableBox()
{
    ToolFixture fixture;
    TextBoxTool tool(fixture.window.get());
    tool.updateSettings();
    tool.setColor(QColor(200, 30, 40));
    fixture.use(&tool);
    Page* page = fixture.page.get();
    page->setModified(false);

    click(page, QPointF(400, 300));
    const QList<TextBoxAnn*> boxes = textBoxes(page);
    QCOMPARE(boxes.size(), 1);
    TextBoxAnn* box = boxes.first();
    QCOMPARE(box->pos(), QPointF(398, 298));
    QCOMPARE(box->toPlainText(), QString("Enter Text Here"));
    QCOMPARE(box->font().family(), QString("Courier"));
    QCOMPARE(box->font().pointSize(), 10);
    QCOMPARE(box->font().weight(), QFont::Normal);
    QVERIFY(!box->font().italic());
    QCOMPARE(box->defaultTextColor(), QColor(200, 30, 40));
    QCOMPARE(box->textInteractionFlags(), Qt::TextEditorInteraction);
    const QGraphicsItem::GraphicsItemFlags wanted =
        QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable;
    QCOMPARE(box->flags() & wanted, wanted);
    // The box takes the keyboard as it enters the page, so the user can type at once.
    QCOMPARE(page->focusItem(), box);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(page, &key);
    QVERIFY(box->toPlainText().contains(QLatin1Char('x')));
    QVERIFY(!tool.annotation());
    QVERIFY(!tool.firstUse());
    QCOMPARE(fixture.undoCount(), 1);
    QVERIFY(page->isModified());

    page->undoStack()->undo();
    QVERIFY(textBoxes(page).isEmpty());
}

void TextBoxToolTest::clickOnTheDocumentTextPlacesABoxOverIt()
{
    ToolFixture fixture;
    Page* page = fixture.page.get();
    page->setTextContents("notes.txt", "first line of the document\nsecond line\nthird line", "1\n2\n3");
    TextBoxTool tool(fixture.window.get());
    tool.updateSettings();
    fixture.use(&tool);

    // The click lands on the document's own text item, which is a text item but no text box.
    QGraphicsTextItem* text = page->documentItem()->textItem();
    const QPointF onText = text->sceneBoundingRect().center();
    QCOMPARE(page->itemAt(onText, QTransform()), text);
    click(page, onText);
    const QList<TextBoxAnn*> boxes = textBoxes(page);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->pos(), onText - QPointF(2, 2));
    QCOMPARE(page->itemAt(onText, QTransform()), boxes.first());
    QCOMPARE(page->document()->toPlainText(), QString("first line of the document\nsecond line\nthird line"));
}

void TextBoxToolTest::clickOnATextBoxPlacesNothing()
{
    ToolFixture fixture;
    TextBoxTool tool(fixture.window.get());
    tool.updateSettings();
    fixture.use(&tool);
    Page* page = fixture.page.get();

    click(page, QPointF(100, 100));
    QCOMPARE(textBoxes(page).size(), 1);
    TextBoxAnn* box = textBoxes(page).first();
    click(page, box->sceneBoundingRect().center());
    QCOMPARE(textBoxes(page), QList<TextBoxAnn*>{ box });
    QCOMPARE(fixture.undoCount(), 1);
    QVERIFY(!tool.annotation());
    // The page's own handling took the click: the box keeps the keyboard for editing.
    QCOMPARE(page->focusItem(), box);
}

void TextBoxToolTest::useOnceGivesWayToThePreviousTool()
{
    ToolFixture fixture;
    QSettings().setValue("TextBoxTool/UseOnce", true);
    LineTool previous(PlainLine);
    RecordingTextBoxTool tool(fixture.window.get(), &previous);
    Page* page = fixture.page.get();

    tool.updateSettings();
    QVERIFY(tool.useOnce());
    fixture.use(&tool);
    click(page, QPointF(100, 100));
    QCOMPARE(textBoxes(page).size(), 1);
    QCOMPARE(tool.returns, 0);
    QCOMPARE(fixture.window->currentTool(), &tool);

    // The next click on free space returns to the previous tool and places nothing; its release
    // reaches the line tool, which had no press of its own.
    drag(page, QPointF(300, 300), QPointF(340, 330));
    QCOMPARE(tool.returns, 1);
    QCOMPARE(fixture.window->currentTool(), &previous);
    QCOMPARE(textBoxes(page).size(), 1);
    QCOMPARE(annotationItems(page).size(), 1);
    QCOMPARE(fixture.undoCount(), 1);
    QVERIFY(!tool.annotation());

    // Choosing the tool again allows one more box.
    tool.updateSettings();
    fixture.use(&tool);
    click(page, QPointF(300, 300));
    QCOMPARE(textBoxes(page).size(), 2);
    click(page, QPointF(500, 300));
    QCOMPARE(tool.returns, 2);
    QCOMPARE(textBoxes(page).size(), 2);
}

void TextBoxToolTest::withoutUseOnceEveryClickPlacesABox()
{
    ToolFixture fixture;
    LineTool previous(PlainLine);
    RecordingTextBoxTool tool(fixture.window.get(), &previous);
    tool.updateSettings();
    QVERIFY(!tool.useOnce());
    fixture.use(&tool);
    for (int i = 0; i < 3; ++i)
        click(fixture.page.get(), QPointF(100, 100 + 50 * i));
    QCOMPARE(textBoxes(fixture.page.get()).size(), 3);
    QCOMPARE(tool.returns, 0);
    QCOMPARE(fixture.window->currentTool(), &tool);
}

void TextBoxToolTest::clicksOnBoxesDoNotEndTheCycle()
{
    ToolFixture fixture;
    QSettings().setValue("TextBoxTool/UseOnce", true);
    LineTool previous(PlainLine);
    RecordingTextBoxTool tool(fixture.window.get(), &previous);
    tool.updateSettings();
    fixture.use(&tool);
    Page* page = fixture.page.get();

    click(page, QPointF(100, 100));
    TextBoxAnn* box = textBoxes(page).first();
    click(page, box->sceneBoundingRect().center());
    click(page, box->sceneBoundingRect().center());
    QCOMPARE(tool.returns, 0);
    QCOMPARE(fixture.window->currentTool(), &tool);
    QCOMPARE(textBoxes(page).size(), 1);
}

void TextBoxToolTest::otherButtonsPlaceNothing()
{
    ToolFixture fixture;
    TextBoxTool tool(fixture.window.get());
    tool.updateSettings();
    fixture.use(&tool);
    Page* page = fixture.page.get();
    // The page hands every release to the tool but only left presses: a middle or right click
    // must not leave a box behind.
    for (Qt::MouseButton button : { Qt::MiddleButton, Qt::RightButton }) {
        sendMouse(page, QEvent::GraphicsSceneMousePress, QPointF(50, 50), button, button);
        sendMouse(page, QEvent::GraphicsSceneMouseRelease, QPointF(50, 50), button, Qt::NoButton);
    }
    QVERIFY(textBoxes(page).isEmpty());
    QCOMPARE(fixture.undoCount(), 0);
    QVERIFY(tool.firstUse());
}

void TextBoxToolTest::settingsDefaultsAndNewFont()
{
    ToolFixture fixture;
    TextBoxTool tool(fixture.window.get());
    QCOMPARE(tool.font().family(), QString("Courier"));
    QCOMPARE(tool.font().pointSize(), 10);
    QVERIFY(!tool.useOnce());
    QVERIFY(tool.firstUse());
    fixture.use(&tool);
    Page* page = fixture.page.get();
    click(page, QPointF(100, 100));
    TextBoxAnn* first = textBoxes(page).first();

    // A changed size applies from the next settings update on, to new boxes only.
    QSettings settings;
    settings.setValue("TextBoxTool/DefaultFontFamily", "Arial");
    settings.setValue("TextBoxTool/DefaultFontSize", 14);
    click(page, QPointF(100, 200));
    QCOMPARE(textBoxes(page).first()->font().pointSize(), 10);
    tool.updateSettings();
    QVERIFY(tool.firstUse());
    click(page, QPointF(100, 300));
    TextBoxAnn* latest = textBoxes(page).first();
    QCOMPARE(latest->font().family(), QString("Arial"));
    QCOMPARE(latest->font().pointSize(), 14);
    QCOMPARE(first->font().pointSize(), 10);

    // A size no font can take keeps the default size.
    settings.setValue("TextBoxTool/DefaultFontSize", 0);
    tool.updateSettings();
    QCOMPARE(tool.font().pointSize(), 10);
}

void TextBoxToolTest::notConfigurableKeepsItsFont()
{
    ToolFixture fixture;
    QSettings settings;
    settings.setValue("TextBoxTool/UseOnce", true);
    settings.setValue("TextBoxTool/DefaultFontSize", 20);
    TextBoxTool tool(fixture.window.get(), false);
    tool.updateSettings();
    QVERIFY(!tool.useOnce());
    QCOMPARE(tool.font().pointSize(), 10);
    QVERIFY(tool.firstUse());
}

void TextBoxToolTest::cursorIsTheArrow()
{
    TextBoxTool tool(nullptr);
    QCOMPARE(tool.cursor().shape(), Qt::ArrowCursor);
}

QUIBBET_TEST_MAIN(TextBoxToolTest)
#include "tst_textboxtool.moc"

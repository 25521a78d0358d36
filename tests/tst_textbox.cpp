/*
 * Checks the text box annotation from creation to storage: how it is told apart from other text
 * items, copied, edited by mouse and keyboard, and written to and read from XML. Most tests use a
 * box without a scene; the click test loads a whole page and shows it in a view, because focus and
 * key input need both. The storage tests save a box, parse the element and load it into a second
 * box, then compare the two. Raw document text is compared where plain text would hide a
 * difference.
 */
#include "annotations/activeelement.h"
#include "annotationtestutil.h"
#include "pages/page.h"
#include "testsupport.h"
#include "annotations/textboxann.h"

#include <QGraphicsView>
#include <QTextDocument>

class TextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void ownTypeKeepsOtherTextItemsApart();
    void descriptionAndNoPreview();
    void cloneKeepsTextFontAndColourAtOffset();
    void clickIntoABoxEditsUnlessPasted_data();
    void clickIntoABoxEditsUnlessPasted();
    void elementRoundTrip_data();
    void elementRoundTrip();
    void elementDefaults();
};

// qgraphicsitem_cast compares type numbers. If TextBoxAnn kept the number of QGraphicsTextItem, an
// ordinary text item would pass as a box and be cast to a class it does not belong to. The last
// cast checks the other direction: code looking for plain text items must not pick up boxes.
void TextBoxTest::ownTypeKeepsOtherTextItemsApart()
{
    QGraphicsTextItem documentText;
    TextBoxAnn box;
    ActiveElement tag;
    QVERIFY(qgraphicsitem_cast<TextBoxAnn*>(&documentText) == nullptr);
    QVERIFY(qgraphicsitem_cast<TextBoxAnn*>(&tag) == nullptr);
    QCOMPARE(qgraphicsitem_cast<TextBoxAnn*>(&box), &box);
    QVERIFY(qgraphicsitem_cast<QGraphicsTextItem*>(&box) == nullptr);
    QVERIFY(Annotation::fromItem(&documentText) == nullptr);
    QCOMPARE(Annotation::fromItem(&box), static_cast<Annotation*>(&box));
    // A box made in code cannot be edited; the click test shows that loading one from a file turns
    // editing on.
    QCOMPARE(box.textInteractionFlags(), Qt::NoTextInteraction);
}

void TextBoxTest::descriptionAndNoPreview()
{
    TextBoxAnn box;
    box.setPlainText(QStringLiteral("Hello"));
    QCOMPARE(box.description(), QStringLiteral("TextBox annotation"));
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    box.drawPreview(&painter);
    painter.end();
    // The image starts out white and must stay that way although the box has text, so the preview
    // is known to draw nothing.
    QVERIFY(paintedPixels(image).isNull());
}

void TextBoxTest::cloneKeepsTextFontAndColourAtOffset()
{
    TextBoxAnn box;
    box.setPlainText(QStringLiteral("first line\nsecond\u00a0line\n\nfourth"));
    box.setFont(QFont(QStringLiteral("Courier"), 14));
    box.setDefaultTextColor(QColor(1, 2, 3, 200));
    box.setPos(10, 30);
    std::unique_ptr<TextBoxAnn> copy(box.clone());
    QCOMPARE(copy->toPlainText(), box.toPlainText());
    // toPlainText() turns a no-break space into an ordinary one, so the comparison above would
    // pass even if the copy had lost it.
    QCOMPARE(copy->document()->toRawText(), box.document()->toRawText()); // no-break space kept
    QCOMPARE(copy->font().family(), QStringLiteral("Courier"));
    QCOMPARE(copy->font().pointSize(), 14);
    QCOMPARE(copy->defaultTextColor(), QColor(1, 2, 3, 200));
    // A copy is moved by 20 in both directions, from (10, 30) to (30, 50), so it does not cover
    // the original. It belongs to no scene yet, and the caller owns it.
    QCOMPARE(copy->pos(), QPointF(30, 50));
    QVERIFY(!copy->scene());
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsSelectable);

    std::unique_ptr<TextBoxAnn> second(copy->clone());
    // The offset is counted from the copy and not from the first box, so repeated copies form a
    // staircase.
    QCOMPARE(second->pos(), QPointF(50, 70));
}

void TextBoxTest::clickIntoABoxEditsUnlessPasted_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("loaded from a file") << false;
    QTest::newRow("pasted copy") << true;
}

// Sends a real click and real keys through a view and looks at where the text goes. The same box
// is used in both rows, once as loaded and once replaced by a copy of a copy.
void TextBoxTest::clickIntoABoxEditsUnlessPasted()
{
    QFETCH(bool, pasted);
    TestEnvironment env;
    env.writeFile("box.znl", "<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\" file_type=\"txt\">\n"
                             "<text_contents><![CDATA[]]></text_contents>\n"
                             "<text_box pos_x=\"80\" pos_y=\"80\"><txt>Enter Text Here</txt></text_box>\n</Folion-xml>\n");
    Page page(nullptr);
    QVERIFY(page.loadFile(env.path("box.znl")));
    QList<TextBoxAnn*> boxes;
    for (QGraphicsItem* item : page.items()) {
        if (auto* box = qgraphicsitem_cast<TextBoxAnn*>(item))
            boxes.append(box);
    }
    QCOMPARE(boxes.size(), 1);
    TextBoxAnn* box = boxes.first();
    if (pasted) {
        // A paste puts a copy of the clipboard's copy on the page; the original goes away.
        std::unique_ptr<TextBoxAnn> clipboardCopy(box->clone());
        TextBoxAnn* copy = clipboardCopy->clone();
        // removeItem() hands the item back to the caller, so it has to be deleted here; addItem()
        // then gives the copy to the page.
        page.removeItem(box);
        delete box;
        page.addItem(copy);
        box = copy;
        QCOMPARE(box->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!(box->flags() & QGraphicsItem::ItemIsFocusable));
    } else {
        QCOMPARE(box->textInteractionFlags(), Qt::TextEditorInteraction);
    }

    QGraphicsView view(&page);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The centre of the box is taken from item to scene to view coordinates, so the click hits the
    // box wherever the view has scrolled to.
    const QPoint click = view.mapFromScene(box->mapToScene(box->boundingRect().center()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, click);
    QTest::keyClicks(view.viewport(), QStringLiteral("xy"));
    if (pasted) {
        // The click selects the copy but gives it no focus, so the two letters typed afterwards
        // must not reach its text.
        QVERIFY(page.focusItem() != box);
        QCOMPARE(box->toPlainText(), QStringLiteral("Enter Text Here"));
        QVERIFY(box->isSelected()); // still moved and selected like any annotation
    } else {
        QCOMPARE(page.focusItem(), static_cast<QGraphicsItem*>(box));
        QVERIFY(box->toPlainText().contains(QLatin1String("xy")));
    }
}

void TextBoxTest::elementRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Enter Text Here");
    QTest::newRow("several lines") << QStringLiteral("one\ntwo\n\nfour\n");
    QTest::newRow("markup characters") << QStringLiteral("<b>&amp; \"quoted\" 'single'</b>");
    // The sequence "]]>" ends a CDATA section, so text holding it cannot be written into one
    // section as it stands.
    QTest::newRow("cdata terminator") << QStringLiteral("a]]>b]]]>c");
    // XML 1.0 has no way to hold a form feed or a zero character, not even as a reference, so
    // these need an encoding of their own to survive.
    QTest::newRow("form feed and nul") << (QStringLiteral("page\fbreak") + QChar(0) + QStringLiteral("end"));
    // XML parsers turn a carriage return, alone or before a line feed, into a line feed. The row
    // guards against line breaks being added or lost on the way.
    QTest::newRow("carriage return") << QStringLiteral("dos\r\nline\rold mac");
    // Text made only of blanks is easily dropped by a DOM parser as layout between tags.
    QTest::newRow("white space only") << QStringLiteral("   ");
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  padded\t ");
    QTest::newRow("empty") << QString();
    QTest::newRow("outside ASCII") << QStringLiteral("Zażółć gęślą jaźń, 漢字, \U0001F600, no\u00a0break");
}

void TextBoxTest::elementRoundTrip()
{
    QFETCH(QString, text);
    TextBoxAnn box;
    box.setPlainText(text);
    box.setFont(QFont(QStringLiteral("Arial"), 17));
    box.setDefaultTextColor(QColor(250, 128, 0, 77));
    // A fraction and a negative number, so that rounding or a lost sign would show.
    box.setPos(33.5, -12.75);

    const ParsedElement parsed = saveAndParse(box);
    QCOMPARE(parsed.element.tagName(), QStringLiteral("text_box"));
    QVERIFY(!parsed.element.hasAttribute(QStringLiteral("antialias")));
    TextBoxAnn loaded;
    loaded.loadFromXml(parsed.element, QPointF());
    // Compared with the document of the saved box and not with the text of the row, because
    // setPlainText() already converts line breaks when it fills the document.
    QCOMPARE(loaded.document()->toRawText(), box.document()->toRawText());
    QCOMPARE(loaded.font().family(), QStringLiteral("Arial"));
    QCOMPARE(loaded.font().pointSize(), 17);
    QCOMPARE(loaded.defaultTextColor(), QColor(250, 128, 0, 77));
    QCOMPARE(loaded.pos(), QPointF(33.5, -12.75));
}

void TextBoxTest::elementDefaults()
{
    // A size that is not a number and a child with another name count as absent, so everything
    // falls back: no text, Courier 10, opaque black, at the origin.
    auto box = loadedFrom<TextBoxAnn>(QStringLiteral("<text_box font_size=\"abc\"><other>x</other></text_box>"));
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(box->font().family(), QStringLiteral("Courier"));
    QCOMPARE(box->font().pointSize(), 10);
    QCOMPARE(box->defaultTextColor(), QColor(0, 0, 0, 255));
    QCOMPARE(box->pos(), QPointF(0, 0));

    // The first "txt" child counts; a file from elsewhere with plain text reads as it is.
    auto second = loadedFrom<TextBoxAnn>(QStringLiteral(
        "<text_box font_family=\" Arial \" font_size=\"20000\"><txt>first &amp; only</txt><txt>second</txt></text_box>"));
    QCOMPARE(second->toPlainText(), QStringLiteral("first & only"));
    QCOMPARE(second->font().family(), QStringLiteral("Arial"));
    // A size of 20000 is out of range and gives the default 10, not the nearest allowed size. The
    // blanks around the family name are dropped.
    QCOMPARE(second->font().pointSize(), 10);
}

QUIBBET_TEST_MAIN(TextBoxTest)
#include "tst_textbox.moc"

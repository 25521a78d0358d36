#include "annotations/activeelement.h"
#include "annotationtestutil.h"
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
    void pastedCopyStaysEditable();
    void elementRoundTrip_data();
    void elementRoundTrip();
    void elementDefaults();
};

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
    QCOMPARE(copy->document()->toRawText(), box.document()->toRawText()); // no-break space kept
    QCOMPARE(copy->font().family(), QStringLiteral("Courier"));
    QCOMPARE(copy->font().pointSize(), 14);
    QCOMPARE(copy->defaultTextColor(), QColor(1, 2, 3, 200));
    QCOMPARE(copy->pos(), QPointF(30, 50));
    QVERIFY(!copy->scene());
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsSelectable);

    std::unique_ptr<TextBoxAnn> second(copy->clone());
    QCOMPARE(second->pos(), QPointF(50, 70));
}

void TextBoxTest::pastedCopyStaysEditable()
{
    QGraphicsScene scene(0, 0, 400, 300);
    TextBoxAnn source;
    source.setPlainText(QStringLiteral("Enter Text Here"));
    source.setPos(80, 80);
    TextBoxAnn* copy = source.clone(); // what a paste puts on the page
    scene.addItem(copy);
    QCOMPARE(copy->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsFocusable);

    QGraphicsView view(&scene);
    view.resize(420, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint click = view.mapFromScene(copy->mapToScene(copy->boundingRect().center()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(scene.focusItem(), static_cast<QGraphicsItem*>(copy));
    QTest::keyClicks(view.viewport(), QStringLiteral("xy"));
    QVERIFY(copy->toPlainText().contains(QLatin1String("xy")));
}

void TextBoxTest::elementRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Enter Text Here");
    QTest::newRow("several lines") << QStringLiteral("one\ntwo\n\nfour\n");
    QTest::newRow("markup characters") << QStringLiteral("<b>&amp; \"quoted\" 'single'</b>");
    QTest::newRow("cdata terminator") << QStringLiteral("a]]>b]]]>c");
    QTest::newRow("form feed and nul") << (QStringLiteral("page\fbreak") + QChar(0) + QStringLiteral("end"));
    QTest::newRow("carriage return") << QStringLiteral("dos\r\nline\rold mac");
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
    box.setPos(33.5, -12.75);

    const ParsedElement parsed = saveAndParse(box);
    QCOMPARE(parsed.element.tagName(), QStringLiteral("text_box"));
    QVERIFY(!parsed.element.hasAttribute(QStringLiteral("antialias")));
    TextBoxAnn loaded;
    loaded.loadFromXml(parsed.element, QPointF());
    QCOMPARE(loaded.document()->toRawText(), box.document()->toRawText());
    QCOMPARE(loaded.font().family(), QStringLiteral("Arial"));
    QCOMPARE(loaded.font().pointSize(), 17);
    QCOMPARE(loaded.defaultTextColor(), QColor(250, 128, 0, 77));
    QCOMPARE(loaded.pos(), QPointF(33.5, -12.75));
}

void TextBoxTest::elementDefaults()
{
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
    QCOMPARE(second->font().pointSize(), 10);
}

QUIBBET_TEST_MAIN(TextBoxTest)
#include "tst_textbox.moc"

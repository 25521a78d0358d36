// Text boxes and active tags cost next to nothing until they are shown or edited: no editing
// control and no layout when a file makes thousands of them, a layout when one is painted, the
// toolkit's control when one is clicked or typed into. They must look, measure and behave the
// same in every stage.
#include "annotations/activeelement.h"
#include "annotations/annotationsupport.h"
#include "annotations/lazytextitem.h"
#include "annotations/textboxann.h"
#include "annotationtestutil.h"
#include "pages/iosystem.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QTextDocument>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
qint64 statusKb(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeak()
{
#ifdef __GLIBC__
    // Memory an earlier test freed goes back to the system first, or a test would reuse it
    // unseen and its growth look smaller than it is.
    malloc_trim(0);
#endif
    // Writing 5 to clear_refs resets the peak resident size.
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

QList<LazyTextItem*> textItems(Page& page)
{
    QList<LazyTextItem*> found;
    for (QGraphicsItem* item : page.items()) {
        if (auto* text = dynamic_cast<LazyTextItem*>(item))
            found.append(text);
    }
    return found;
}

QByteArray znl(const QByteArray& children)
{
    return "<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\" file_type=\"txt\">\n"
           "<text_contents><![CDATA[one line]]></text_contents>\n"
           + children + "</Folion-xml>\n";
}

// A text box or a tag set up as the table row says.
std::unique_ptr<LazyTextItem> makeItem(bool tag, const QString& text, const QFont& font)
{
    if (tag) {
        auto item = std::make_unique<ActiveElement>();
        item->setCategory(BugCategory);
        item->setAuthor(QStringLiteral("Author"));
        item->setDescFont(font);
        item->setText(text);
        item->setDefaultTextColor(QColor(20, 40, 160));
        return item;
    }
    auto item = std::make_unique<TextBoxAnn>();
    item->setFont(font);
    item->setDefaultTextColor(QColor(160, 20, 40));
    item->setPlainText(text);
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    return item;
}

// Collects what a widget repaints.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

    // Whether everything of the rectangle has been repainted.
    bool repainted(const QRect& rect) const { return (QRegion(rect) - painted).isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class LazyTextTest : public QObject
{
    Q_OBJECT

private slots:
    void loadedItemsWaitUntilShownOrEdited();
    void sameLookAndSizeInEveryStage_data();
    void sameLookAndSizeInEveryStage();
    void propertiesReadBackInEveryStage();
    void interactionFlagsSetItemFlagsLikeTheToolkit_data();
    void interactionFlagsSetItemFlagsLikeTheToolkit();
    void emptyTextIsLeftOutOfPaintingButNotOfTheMouse();
    void shortTextsKeepLightLayouts();
    void keptLayoutsAreBounded();
    void tagWithOneHugeWordShowsAndSelectsQuickly();
    void emptyTextBoxFloodStaysSmall();
    void emptyTextBoxFloodShownInTheMainWindowStaysSmall();
};

void LazyTextTest::loadedItemsWaitUntilShownOrEdited()
{
    TestEnvironment env;
    QByteArray children;
    for (int i = 0; i < 50; ++i) {
        children += "<text_box pos_x=\"" + QByteArray::number(40 + (i % 5) * 150) + "\" pos_y=\""
                    + QByteArray::number(40 + (i / 5) * 400) + "\"><txt>box " + QByteArray::number(i) + "</txt></text_box>\n";
        children += "<active_tag pos_x=\"" + QByteArray::number(60 + (i % 5) * 150) + "\" pos_y=\""
                    + QByteArray::number(140 + (i / 5) * 400) + "\"><desc><![CDATA[tag " + QByteArray::number(i)
                    + "]]></desc></active_tag>\n";
    }
    env.writeFile("mixed.znl", znl(children));
    Page page(nullptr);
    QVERIFY(page.loadFile(env.path("mixed.znl")));
    const QList<LazyTextItem*> items = textItems(page);
    QCOMPARE(items.size(), 100);
    for (LazyTextItem* item : items)
        QVERIFY(!item->hasEditingControl() && !item->hasLayout());

    // Painting the top of the page lays out what it shows, and nothing gets a control.
    QGraphicsView view(&page);
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(20);
    int laidOut = 0;
    for (LazyTextItem* item : items) {
        QVERIFY(!item->hasEditingControl());
        const bool visible = view.mapToScene(view.viewport()->rect()).boundingRect().intersects(item->sceneBoundingRect());
        QCOMPARE(item->hasLayout(), visible);
        laidOut += item->hasLayout();
    }
    QVERIFY(laidOut > 0 && laidOut < items.size());

    // A click into a box makes it editable, and typing reaches its text.
    auto* box = qgraphicsitem_cast<TextBoxAnn*>(page.itemAt(QPointF(45, 45), QTransform()));
    QVERIFY(box);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(QPointF(45, 50)));
    QVERIFY(box->hasEditingControl());
    QTest::keyClicks(view.viewport(), QStringLiteral("Z"));
    QVERIFY(box->toPlainText().contains(QLatin1Char('Z')));
    QCOMPARE(box->textInteractionFlags(), Qt::TextEditorInteraction);
    int controls = 0;
    for (LazyTextItem* item : items)
        controls += item->hasEditingControl();
    QCOMPARE(controls, 1);
}

void LazyTextTest::sameLookAndSizeInEveryStage_data()
{
    QTest::addColumn<bool>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("exactMeasure");
    QTest::addColumn<bool>("document");
    // Whether a case is drawn with a document before the control exists, and whether the
    // font's metrics measure it exactly before it is painted (glyphs from a fallback font may
    // make it a pixel off).
    struct Case
    {
        const char* name;
        bool tag;
        QString text;
        int size;
        QFont::Weight weight;
        bool document = false;
        bool exactMeasure = true;
        bool underline = false;
    };
    const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");
    const QString arabic = QStringLiteral("\u0645\u0631\u062d\u0628\u0627");
    const QList<Case> cases = {
        { "empty box", false, QString(), 10, QFont::Normal },
        { "box", false, QStringLiteral("Enter Text Here"), 10, QFont::Normal },
        { "box of several lines", false, QStringLiteral("one\n\n  three\twith a tab \nfour"), 12, QFont::Light },
        { "box, large font", false, QStringLiteral("Grand titre\nà deux lignes"), 20, QFont::Bold },
        { "box with a line separator", false, QStringLiteral("a\u2028b"), 10, QFont::Normal },
        { "box of paragraphs broken by line separators", false,
          QStringLiteral("one\u2028two\n\nthree\u2028four\u2028five\nsix"), 7, QFont::Normal },
        { "empty tag", true, QString(), 12, QFont::Light },
        { "short tag", true, QStringLiteral("Short note"), 12, QFont::Light },
        { "wrapping tag", true,
          QStringLiteral("Tag 17: a remark about this line, long enough to wrap once or twice."), 12, QFont::Light },
        { "tag with a word longer than a line", true,
          QStringLiteral("averyveryverylongwordwithoutanyspacesthatmustwrapanywhere and more"), 10, QFont::Normal },
        { "tag of paragraphs", true, QStringLiteral("first\n\nthird paragraph, which wraps at the width"), 20, QFont::Bold },
        { "tag with line separators in a wrapping paragraph", true,
          QStringLiteral("a remark that wraps at the width of the tag\u2028and goes on\u2028after two breaks"), 8, QFont::Normal },
        // A run too long to wrap at word boundaries in proportion makes the whole text wrap
        // anywhere, in every stage alike.
        { "tag with an overlong run", true,
          QStringLiteral("a few words, ") + QString(3000, u'w') + QStringLiteral(" and a few more words"), 12, QFont::Light,
          true },
        // Right-to-left paragraphs are aligned to their own end without a width, to the width's
        // end with one; the other scripts may come from fallback fonts, with lines of other
        // heights.
        { "right-to-left box", false, hebrew + QStringLiteral("\n\nabc\n") + arabic + QStringLiteral("\n  ") + hebrew
          + QStringLiteral(" \t"), 14, QFont::Normal, false, false },
        { "right-to-left tag", true, hebrew + QStringLiteral(", ") + hebrew + QStringLiteral(" 123 ") + hebrew
          + QStringLiteral("\u2028") + arabic + QStringLiteral("\n\nlatin first \u05e9\u05dc\u05d5\u05dd"), 12, QFont::Light,
          false, false },
        { "box of mixed directions with marks", false, QStringLiteral("abc \u200f") + hebrew + QStringLiteral(" def\n\u200e")
          + hebrew, 10, QFont::Normal, false, false },
        { "tag of scripts from fallback fonts", true,
          QStringLiteral("\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8 mixed \u4e2d\u6587 and "
                         "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u0434\u0430 e\u0301 "
                         "\u0928\u092e\u0938\u094d\u0924\u0947 \U0001F600 \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35"),
          12, QFont::Light, false, false },
        { "box of scripts from fallback fonts", false,
          QStringLiteral("\u65e5\u672c\u8a9e\n\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35 x\u00a0y\u00adz\u200bw\n\U0001D400"),
          16, QFont::Normal, false, false },
        // An explicit embedding, or an underlined font, is left to a document.
        { "box with a direction embedding", false, QStringLiteral("\u202b") + hebrew + QStringLiteral(" abc\u202c x"), 10,
          QFont::Normal, true, false },
        { "underlined tag", true, QStringLiteral("an underlined remark that wraps at the width of the tag"), 10,
          QFont::Normal, true, true, true },
    };
    // The program's own defaults, whatever this machine resolves them to, and families whose
    // leading is negative (Nimbus Mono PS: line spacing below the font's height), zero (DejaVu
    // Sans, Liberation Mono) and positive (Liberation Sans and Serif). A family the machine does
    // not have is left out: the toolkit would only stand another in for it.
    const QStringList families = { QStringLiteral("Courier"), QStringLiteral("Arial"),
                                   QStringLiteral("Nimbus Mono PS"), QStringLiteral("Liberation Mono"),
                                   QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("Liberation Serif") };
    for (const QString& family : families) {
        // The toolkit may name a family with its foundry ("Nimbus Mono PS [urw]").
        const QString resolved = QFontInfo(QFont(family)).family();
        const bool alias = family == QLatin1String("Courier") || family == QLatin1String("Arial");
        if (!alias && resolved != family && !resolved.startsWith(family + QLatin1String(" [")))
            continue;
        for (const Case& c : cases) {
            QFont font(family, c.size, c.weight);
            font.setUnderline(c.underline);
            QTest::addRow("%s, %s", qPrintable(family), c.name)
                << c.tag << c.text << font << c.exactMeasure << c.document;
        }
    }
}

void LazyTextTest::sameLookAndSizeInEveryStage()
{
    QFETCH(bool, tag);
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(bool, exactMeasure);
    QFETCH(bool, document);
    std::unique_ptr<LazyTextItem> item = makeItem(tag, text, font);
    item->setPos(40, 60);
    const QRectF area(0, 0, 400, 600);

    // Measured before anything is laid out...
    const QRectF measured = item->boundingRect();
    const QImage painted = renderItem(item.get(), area);
    QCOMPARE(item->hasLayout(), !text.isEmpty()); // an empty text has nothing to lay out
    QCOMPARE(item->hasDocumentLayout(), document);
    QVERIFY(!item->hasEditingControl());
    QCoreApplication::processEvents(); // a measure the layout corrects is taken over after the paint
    const QRectF laidOut = item->boundingRect();
    // A tag's frame follows the size: the first paint drew it where the measure put it.
    const QImage repainted = renderItem(item.get(), area);
    // ...and drawn by the toolkit's own control.
    item->document();
    QVERIFY(item->hasEditingControl());
    QVERIFY(!item->hasLayout());
    const QImage edited = renderItem(item.get(), area);

    if (exactMeasure) {
        QCOMPARE(measured, laidOut);
        QVERIFY(painted == edited);
    }
    QCOMPARE(item->boundingRect(), laidOut);
    QCOMPARE(item->textRect(), item->QGraphicsTextItem::boundingRect());
    QVERIFY(repainted == edited);
    if (!text.trimmed().isEmpty())
        QVERIFY(!paintedPixels(painted).isNull());
}

void LazyTextTest::propertiesReadBackInEveryStage()
{
    const QFont font(QStringLiteral("Arial"), 15);
    const QString text = QStringLiteral("non\u00a0breaking\nsecond line");
    for (int stage = 0; stage < 3; ++stage) {
        TextBoxAnn box;
        box.setFont(font);
        box.setDefaultTextColor(QColor(1, 2, 3, 200));
        box.setPlainText(text);
        box.setTextWidth(250);
        box.setTextInteractionFlags(Qt::TextEditorInteraction);
        if (stage >= 1)
            renderItem(&box, QRectF(0, 0, 300, 200));
        if (stage == 2)
            box.textCursor();
        QCOMPARE(box.hasEditingControl(), stage == 2);
        QCOMPARE(box.font(), font);
        QCOMPARE(box.defaultTextColor(), QColor(1, 2, 3, 200));
        QCOMPARE(box.plainText(), text);
        QCOMPARE(box.toPlainText(), QStringLiteral("non breaking\nsecond line"));
        QCOMPARE(box.textWidth(), 250.0);
        QCOMPARE(box.textInteractionFlags(), Qt::TextEditorInteraction);
        // What a file saves is the same in every stage.
        const ParsedElement saved = saveAndParse(box);
        QCOMPARE(saved.element.firstChildElement(QStringLiteral("txt")).text(), text);
        // The loaded text leaves nothing to undo once the control exists.
        QVERIFY(!box.document()->isUndoAvailable());
        QVERIFY(!box.document()->isModified());
    }
    // Unset, the colour is the palette's, as in the toolkit's text item.
    TextBoxAnn plain;
    QGraphicsTextItem toolkit;
    QCOMPARE(plain.defaultTextColor(), toolkit.defaultTextColor());
    QCOMPARE(plain.font(), toolkit.font());
}

void LazyTextTest::interactionFlagsSetItemFlagsLikeTheToolkit_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("editor") << int(Qt::TextEditorInteraction);
    QTest::newRow("selectable, links") << int(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    QTest::newRow("none") << int(Qt::NoTextInteraction);
}

void LazyTextTest::interactionFlagsSetItemFlagsLikeTheToolkit()
{
    QFETCH(int, flags);
    TextBoxAnn lazy;
    QGraphicsTextItem toolkit;
    for (QGraphicsItem* item : { static_cast<QGraphicsItem*>(&lazy), static_cast<QGraphicsItem*>(&toolkit) })
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsFocusable);
    lazy.setTextInteractionFlags(Qt::TextInteractionFlags(flags));
    toolkit.setTextInteractionFlags(Qt::TextInteractionFlags(flags));
    // The same, but for the flag an empty text carries while it paints nothing.
    QVERIFY(lazy.flags() & QGraphicsItem::ItemHasNoContents);
    QCOMPARE(lazy.flags() & ~QGraphicsItem::ItemHasNoContents, toolkit.flags());
    // Building the control keeps the item's flags exactly as they are.
    lazy.setFlags(QGraphicsItem::ItemIsSelectable);
    lazy.document();
    QCOMPARE(lazy.flags(), QGraphicsItem::ItemIsSelectable);
    QCOMPARE(int(lazy.textInteractionFlags()), flags);
}

void LazyTextTest::emptyTextIsLeftOutOfPaintingButNotOfTheMouse()
{
    QGraphicsScene scene(0, 0, 400, 300);
    auto* box = new TextBoxAnn;
    box->setFont(QFont(QStringLiteral("Courier"), 10));
    AnnotationSupport::makeMovableAndSelectable(box);
    box->setTextInteractionFlags(Qt::TextEditorInteraction);
    box->setPos(100, 100);
    scene.addItem(box);
    auto* tag = new ActiveElement;
    tag->setPos(250, 150);
    scene.addItem(tag);
    QGraphicsView view(&scene);
    view.resize(450, 350);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PaintRecorder recorder(view.viewport());
    const auto shownAt = [&view](const QGraphicsItem* item) {
        return view.mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(1, 1, -1, -1);
    };

    // An empty tag still shows its frame; an empty box shows nothing, yet lies where it lies.
    QVERIFY(!(tag->flags() & QGraphicsItem::ItemHasNoContents));
    QVERIFY(box->flags() & QGraphicsItem::ItemHasNoContents);
    QCOMPARE(scene.items(QPointF(103, 103)).value(0), box);

    // Selected, it shows the outline; unselected, the outline is painted over.
    box->setSelected(true);
    QVERIFY(!(box->flags() & QGraphicsItem::ItemHasNoContents));
    QTRY_VERIFY(recorder.repainted(shownAt(box)));
    recorder.painted = QRegion();
    box->setSelected(false);
    QVERIFY(box->flags() & QGraphicsItem::ItemHasNoContents);
    QTRY_VERIFY(recorder.repainted(shownAt(box)));

    // A text shows; when it is taken away, what it showed is painted over.
    box->setPlainText(QStringLiteral("Some text"));
    QVERIFY(!(box->flags() & QGraphicsItem::ItemHasNoContents));
    QTRY_VERIFY(box->hasLayout());
    const QRect withText = shownAt(box);
    recorder.painted = QRegion();
    box->setPlainText(QString());
    QVERIFY(box->flags() & QGraphicsItem::ItemHasNoContents);
    QTRY_VERIFY(recorder.repainted(withText));

    // A click into the empty box makes it editable.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(QPointF(103, 105)));
    QVERIFY(box->hasEditingControl());
    QVERIFY(!(box->flags() & QGraphicsItem::ItemHasNoContents));
    QTest::keyClicks(view.viewport(), QStringLiteral("Z"));
    QCOMPARE(box->toPlainText(), QStringLiteral("Z"));
}

void LazyTextTest::shortTextsKeepLightLayouts()
{
    // Thousands of short texts on one screen: each keeps a layout of its own without a
    // document, and a repaint builds none. Documents were rebuilt at every paint once more
    // than 2,000 were shown: a few megabytes of short boxes took seconds to show and each
    // repaint more than a second.
    QGraphicsScene scene(0, 0, 100, 100);
    constexpr int Count = 5000;
    std::vector<TextBoxAnn*> boxes;
    for (int i = 0; i < Count; ++i) {
        auto* box = new TextBoxAnn;
        box->setPlainText(QStringLiteral("box number %1").arg(i));
        scene.addItem(box);
        boxes.push_back(box);
    }
    const qint64 before = LazyTextItem::layoutsBuilt();
    const QImage first = renderScene(scene, QRectF(0, 0, 100, 100));
    QCOMPARE(LazyTextItem::layoutsBuilt() - before, qint64(Count));
    for (TextBoxAnn* box : boxes)
        QVERIFY(box->hasLayout() && !box->hasDocumentLayout());
    QCoreApplication::processEvents(); // the next paint is another pass over the screen
    QVERIFY(renderScene(scene, QRectF(0, 0, 100, 100)) == first);
    QCOMPARE(LazyTextItem::layoutsBuilt() - before, qint64(Count));
}

void LazyTextTest::keptLayoutsAreBounded()
{
    // More texts on one screen than the layouts kept: those kept first stay, and each repaint
    // rebuilds only the others (dropping the least recently painted would rebuild them all).
    QGraphicsScene scene(0, 0, 100, 100);
    const QString text = QString(QStringLiteral("word ")).repeated(LazyTextItem::LightMaxCharacters / 5);
    const int count = int(LazyTextItem::LightLayoutBudget / (40 * text.size())) + 500;
    std::vector<TextBoxAnn*> boxes;
    for (int i = 0; i < count; ++i) {
        auto* box = new TextBoxAnn;
        box->setPlainText(text);
        scene.addItem(box);
        boxes.push_back(box);
    }
    const auto keptOnes = [&boxes] {
        std::vector<bool> kept;
        for (TextBoxAnn* box : boxes)
            kept.push_back(box->hasLayout());
        return kept;
    };
    renderScene(scene, QRectF(0, 0, 100, 100));
    const std::vector<bool> kept = keptOnes();
    const int keptCount = int(std::count(kept.begin(), kept.end(), true));
    QVERIFY2(keptCount > count / 2 && keptCount < count, qPrintable(QString::number(keptCount)));
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        const qint64 before = LazyTextItem::layoutsBuilt();
        renderScene(scene, QRectF(0, 0, 100, 100));
        QCOMPARE(LazyTextItem::layoutsBuilt() - before, qint64(count - keptCount));
        QVERIFY(keptOnes() == kept);
    }

    // Documents are kept up to their own count. In one pass the first painted stay; a text
    // left without one is laid out again when it is painted in a later pass, and kept.
    QGraphicsScene documents(0, 0, 100, 100);
    const int documentCount = LazyTextItem::MaxKeptDocuments + 50;
    QFont underlined(QStringLiteral("Courier"), 10);
    underlined.setUnderline(true);
    std::vector<TextBoxAnn*> underlinedBoxes;
    for (int i = 0; i < documentCount; ++i) {
        auto* box = new TextBoxAnn;
        box->setFont(underlined);
        box->setPlainText(QString::number(i));
        documents.addItem(box);
        underlinedBoxes.push_back(box);
    }
    renderScene(documents, QRectF(0, 0, 100, 100));
    int keptDocuments = 0;
    for (TextBoxAnn* box : underlinedBoxes)
        keptDocuments += box->hasDocumentLayout();
    QCOMPARE(keptDocuments, LazyTextItem::MaxKeptDocuments);
    QVERIFY(underlinedBoxes.front()->hasDocumentLayout());
    QVERIFY(!underlinedBoxes.back()->hasLayout());
    QCoreApplication::processEvents();
    const QImage alone = renderItem(underlinedBoxes.back(), QRectF(0, 0, 100, 100));
    QVERIFY(underlinedBoxes.back()->hasDocumentLayout());
    QVERIFY(!paintedPixels(alone).isNull());
}

void LazyTextTest::tagWithOneHugeWordShowsAndSelectsQuickly()
{
    // A 4 KB file whose description is one word of 300,000 letters: wrapped at word boundaries,
    // each of its 14,000 lines measured the rest of the word again, and the first paint took
    // a minute (as would the first click, which builds the editing control).
    TestEnvironment env;
    const QByteArray entity(4000, 'x');
    QByteArray desc;
    for (int i = 0; i < 75; ++i)
        desc += "&e;";
    env.writeFile("word.znl",
                  "<!DOCTYPE Folion_2008 [<!ENTITY e \"" + entity + "\">]>\n"
                  "<Folion-xml folion_type=\"v12042008\" file_type=\"txt\">\n"
                  "<text_contents><![CDATA[one line]]></text_contents>\n"
                  "<active_tag pos_x=\"60\" pos_y=\"80\"><desc>" + desc + "</desc></active_tag>\n"
                  "</Folion-xml>\n");
    const QString word(300000, u'x');

    QElapsedTimer timer;
    timer.start();
    Page page(nullptr);
    QVERIFY(page.loadFile(env.path("word.znl")));
    ActiveElement* tag = nullptr;
    for (QGraphicsItem* item : page.items()) {
        if (auto* found = qgraphicsitem_cast<ActiveElement*>(item))
            tag = found;
    }
    QVERIFY(tag);
    QGraphicsView view(&page);
    view.resize(600, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(tag->hasLayout());
    QCoreApplication::processEvents();
    const qint64 shownMs = timer.elapsed();
    const QRectF shown = tag->boundingRect();
    QVERIFY(shown.height() > 100000); // thousands of lines, every letter kept

    // A click into the description gives it the toolkit's control, which wraps it the same way.
    timer.restart();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(tag->mapToScene(QPointF(40, 10))));
    QVERIFY(tag->hasEditingControl());
    QCoreApplication::processEvents();
    const qint64 clickedMs = timer.elapsed();
    QCOMPARE(tag->boundingRect(), shown);
    QCOMPARE(tag->text(), word);
    const ParsedElement saved = saveAndParse(*tag);
    QCOMPARE(saved.element.firstChildElement(QStringLiteral("desc")).text(), word);

    qInfo("300,000-letter word in a tag: load and first paint %lld ms, first click %lld ms", shownMs, clickedMs);
    QVERIFY2(shownMs < 5000, qPrintable(QString::number(shownMs)));
    QVERIFY2(clickedMs < 5000, qPrintable(QString::number(clickedMs)));
}

void LazyTextTest::emptyTextBoxFloodStaysSmall()
{
    // A 2.4 MB file of 200,000 empty text boxes took over 10 GB and a minute to load when each
    // box built its editing control.
    constexpr int Boxes = 200000;
    TestEnvironment env;
    QByteArray children;
    children.reserve(Boxes * 12);
    for (int i = 0; i < Boxes; ++i)
        children += "<text_box/>\n";
    env.writeFile("flood.znl", znl(children));

    resetPeak();
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    auto page = std::make_unique<Page>(nullptr);
    QVERIFY(page->loadFile(env.path("flood.znl")));
    const qint64 loadMs = timer.elapsed();
    QCOMPARE(textItems(*page).size(), Boxes);
    // They all lie at the top left: showing it paints every one of them.
    timer.restart();
    renderScene(*page, QRectF(0, 0, 400, 300));
    const qint64 paintMs = timer.elapsed();
    const qint64 peakMb = (statusKb("VmHWM:") - before) / 1024;
    qInfo("200,000 empty text boxes: load %lld ms, paint %lld ms, peak %lld MB above the start", loadMs, paintMs, peakMb);
    QVERIFY2(peakMb < 512, qPrintable(QString::number(peakMb)));
    QVERIFY2(loadMs < 20000, qPrintable(QString::number(loadMs)));
    for (LazyTextItem* item : textItems(*page))
        QVERIFY(!item->hasEditingControl() && !item->hasLayout());
}

void LazyTextTest::emptyTextBoxFloodShownInTheMainWindowStaysSmall()
{
    // The same file opened and shown in the main window. The view keeps a record of every item
    // it paints (some 1.3 KB each): painting 200,000 boxes that show nothing took 270 MB more,
    // and the whole program some 590 MB.
    constexpr int Boxes = 200000;
    TestEnvironment env;
    QByteArray children;
    children.reserve(Boxes * 12);
    for (int i = 0; i < Boxes; ++i)
        children += "<text_box/>\n";
    env.writeFile("flood.znl", znl(children));

    resetPeak();
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<Tavrin> window = env.makeMainWindow({ env.path("flood.znl") });
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Page* page = window->currentPage();
    QVERIFY(page);
    QCOMPARE(textItems(*page).size(), Boxes);
    auto* view = qobject_cast<PageView*>(page->views().value(0));
    QVERIFY(view && view->isVisible());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    const qint64 shownMs = timer.elapsed();
    const qint64 peakKb = statusKb("VmHWM:");
    const qint64 grownMb = (peakKb - before) / 1024;
    qInfo("200,000 empty text boxes in the main window: opened and shown in %lld ms, peak %lld MB, "
          "%lld MB above the start", shownMs, peakKb / 1024, grownMb);
    // The program's own start takes some tens of megabytes of the 512 the whole may take.
    QVERIFY2(grownMb < 448, qPrintable(QString::number(grownMb)));
    for (LazyTextItem* item : textItems(*page))
        QVERIFY(!item->hasEditingControl() && !item->hasLayout());
}

QUIBBET_TEST_MAIN(LazyTextTest)
#include "tst_lazytext.moc"

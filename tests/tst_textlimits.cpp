// What a text box or an active tag can hold. The text layout keeps its coordinates in fixed
// point: a tag of 6,000 words at 1,000 points, or a box of 20,000 lines at that size, never
// finished its first paint, and a box of two million short lines hung the same way. The reader
// refuses such a document, typing and pasting stop at the limits, and a save that would write
// what the reader refuses fails and leaves the old file whole.
#include "annotations/activeelement.h"
#include "annotations/activeelementdialog.h"
#include "annotations/lazytextitem.h"
#include "annotations/textboxann.h"
#include "annotations/textitemlimits.h"
#include "pages/iosystem.h"
#include "pages/page.h"
#include "testsupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using Limits = QPair<qsizetype, qsizetype>;

QByteArray znl(const QByteArray& children)
{
    return "<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\" file_type=\"txt\">\n"
           "<text_contents><![CDATA[one line]]></text_contents>\n"
           + children + "</Folion-xml>\n";
}

// count copies of the piece, joined by the separator.
QByteArray repeated(const QByteArray& piece, qsizetype count, const QByteArray& separator)
{
    QByteArray text;
    text.reserve(count * (piece.size() + separator.size()));
    for (qsizetype i = 0; i < count; ++i) {
        if (i)
            text += separator;
        text += piece;
    }
    return text;
}

QByteArray textBox(const QByteArray& text, int fontSize = 10, int y = 10)
{
    return "<text_box pos_x=\"10\" pos_y=\"" + QByteArray::number(y) + "\" font_size=\""
           + QByteArray::number(fontSize) + "\"><txt>" + text + "</txt></text_box>\n";
}

QByteArray tag(const QByteArray& text, int fontSize = 12)
{
    return "<active_tag pos_x=\"60\" pos_y=\"80\" desc_font_size=\"" + QByteArray::number(fontSize)
           + "\"><desc><![CDATA[" + text + "]]></desc></active_tag>\n";
}

QString lines(qsizetype count, const QString& line = QStringLiteral("a"))
{
    QStringList all;
    all.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        all.append(line);
    return all.join(u'\n');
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

// A text box on a page shown in a view, with its editing control and the keyboard focus.
struct EditedBox
{
    Page page{nullptr};
    QGraphicsView view{&page};
    TextBoxAnn* box = new TextBoxAnn;

    EditedBox(const QString& text, const QFont& font)
    {
        box->setFont(font);
        box->setPlainText(text);
        box->setTextInteractionFlags(Qt::TextEditorInteraction);
        box->setFlags(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        page.addItem(box);
        view.resize(600, 400);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("the view is not shown");
        // A click gives it the control and the focus; the text cursor goes to the end.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(box->mapToScene(QPointF(6, 6))));
        QTest::keyClick(view.viewport(), Qt::Key_End, Qt::ControlModifier);
    }
    QString text() const { return box->plainText(); }
};

} // namespace

class TextLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void readerShowsOrRefusesTextItems_data();
    void readerShowsOrRefusesTextItems();
    void savedAtTheLimitsReadsBack_data();
    void savedAtTheLimitsReadsBack();
    void saveOfWhatCannotBeReadFailsAndKeepsTheOldFile_data();
    void saveOfWhatCannotBeReadFailsAndKeepsTheOldFile();
    void typingStopsAtTheLimits_data();
    void typingStopsAtTheLimits();
    void pasteAndDropPastTheLimitsAreRefused();
    void tagDialogKeepsToTheLimits();
};

void TextLimitsTest::readerShowsOrRefusesTextItems_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("reason");
    const QString one = QStringLiteral("A text box or tag in it holds more text than it can show.");
    const QString together = QStringLiteral("Its text boxes and tags hold more text than a page can show.");

    // Laid out higher than the layout's fixed point holds.
    QTest::newRow("tag of 6,000 words at 1,000 points") << tag(repeated("word", 6000, " "), 1000) << false << one;
    QTest::newRow("box of 20,000 lines at 1,000 points") << textBox(repeated("ab", 20000, "\n"), 1000) << false << one;
    QTest::newRow("box with a line of 600,000 characters") << textBox(QByteArray(600000, 'm')) << false << one;
    // More than one item may hold, or all of them together.
    QTest::newRow("box of 2,000,000 short lines") << textBox(repeated("ab", 2000000, "\n")) << false << one;
    QTest::newRow("box of one paragraph too many")
        << textBox(repeated("a", TextItemLimits::MaxLines + 1, "\n")) << false << one;
    QTest::newRow("tag of one character too many")
        << tag(repeated(QByteArray(999, 'x'), TextItemLimits::MaxCharacters / 1000, "\n") + "yz") << false << one;
    QTest::newRow("three boxes of 70,000 lines")
        << textBox(repeated("a", 70000, "\n")).repeated(3) << false << together;

    // What a page of notes holds, however large, stays readable.
    QTest::newRow("box of 100,000 lines") << textBox(repeated("a", TextItemLimits::MaxLines, "\n")) << true << QString();
    QTest::newRow("tag of a million characters") << tag(repeated("word", 200000, " ").left(TextItemLimits::MaxCharacters))
                                                 << true << QString();
    QTest::newRow("tag of a few hundred words at 72 points") << tag(repeated("word", 300, " "), 72) << true << QString();
    QTest::newRow("box of 2,000 lines at 1,000 points") << textBox(repeated("ab", 2000, "\n"), 1000) << true << QString();
    QTest::newRow("many small boxes and tags")
        << (textBox("box") + tag("a note")).repeated(2000) << true << QString();
}

void TextLimitsTest::readerShowsOrRefusesTextItems()
{
    QFETCH(QByteArray, children);
    QFETCH(bool, shown);
    QFETCH(QString, reason);
    TestEnvironment env;
    env.writeFile("items.znl", znl(children));
    PromptRecorder prompts(QMessageBox::Ok);

    QElapsedTimer timer;
    timer.start();
    auto page = std::make_unique<Page>(nullptr);
    const bool loaded = page->loadFile(env.path("items.znl"));
    QCOMPARE(loaded, shown);
    if (!shown) {
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(prompts.last().title, QStringLiteral("Quibbet 7 I/O Error"));
        QVERIFY2(prompts.last().text.contains(reason), qPrintable(prompts.last().text));
        QVERIFY(prompts.last().text.contains(env.path("items.znl")));
        QVERIFY(textItems(*page).isEmpty());
        return;
    }
    QCOMPARE(prompts.count(), 0);

    // The first screen shows, every text item in it laid out as it was measured.
    QGraphicsView view(page.get());
    view.resize(1000, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.viewport()->repaint();
    QCoreApplication::processEvents();
    const qint64 shownMs = timer.elapsed();
    for (LazyTextItem* item : textItems(*page)) {
        QVERIFY(item->fitsLimits());
        QVERIFY(item->textRect().height() <= TextItemLimits::MaxExtent);
    }
    qInfo("loaded and shown in %lld ms", shownMs);
    QVERIFY2(shownMs < 10000, qPrintable(QString::number(shownMs)));
}

void TextLimitsTest::savedAtTheLimitsReadsBack_data()
{
    QTest::addColumn<bool>("isTag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("box of the most paragraphs") << false << lines(TextItemLimits::MaxLines) << 10;
    QTest::newRow("box of the most characters")
        << false << lines(TextItemLimits::MaxCharacters / 1000, QString(999, u'w')) + QStringLiteral("x") << 10;
    QTest::newRow("tag of the most characters") << true << QString(TextItemLimits::MaxCharacters, u'y') << 12;
    // As many lines at the largest size as the layout's height allows.
    const int tallest = int(TextItemLimits::MaxExtent / TextItemLimits::LineMetrics(QFontMetricsF(QFont(QStringLiteral("Courier"), 1000))).last) - 1;
    QTest::newRow("box as high as it may be, at 1,000 points") << false << lines(tallest, QStringLiteral("ab")) << 1000;
}

void TextLimitsTest::savedAtTheLimitsReadsBack()
{
    QFETCH(bool, isTag);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    TestEnvironment env;
    PromptRecorder prompts(QMessageBox::Ok);
    Page page(nullptr);
    if (isTag) {
        auto* item = new ActiveElement;
        item->setDescFont(QFont(QStringLiteral("Arial"), fontSize));
        item->setText(text);
        page.addItem(item);
    } else {
        auto* item = new TextBoxAnn;
        item->setFont(QFont(QStringLiteral("Courier"), fontSize));
        item->setPlainText(text);
        page.addItem(item);
    }
    QVERIFY(IoSystem::instance()->saveZnlFile(&page, env.path("limit.znl")));
    Page reloaded(nullptr);
    QVERIFY(reloaded.loadFile(env.path("limit.znl")));
    QCOMPARE(prompts.count(), 0);
    const QList<LazyTextItem*> items = textItems(reloaded);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->plainText(), text);
    QCOMPARE(items.first()->font().pointSize(), fontSize);
}

void TextLimitsTest::saveOfWhatCannotBeReadFailsAndKeepsTheOldFile_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a box of one paragraph too many")
        << QStringList{ lines(TextItemLimits::MaxLines + 1) }
        << QStringLiteral("A text box or tag holds more text than it can show.");
    // A line separator is written as a line end: it counts as a line.
    QTest::newRow("a box whose line separators make one line too many")
        << QStringList{ lines(TextItemLimits::MaxLines - 1) + QStringLiteral("\u2028b\u2028c") }
        << QStringLiteral("A text box or tag holds more text than it can show.");
    QTest::newRow("a box with a line of 1,500,000 characters")
        << QStringList{ QString(1500000, u'z') } << QStringLiteral("A text box or tag holds more text than it can show.");
    QTest::newRow("three boxes of 70,000 lines")
        << QStringList{ lines(70000), lines(70000), lines(70000) }
        << QStringLiteral("Its text boxes and tags hold more text than a page can show.");
}

void TextLimitsTest::saveOfWhatCannotBeReadFailsAndKeepsTheOldFile()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, reason);
    TestEnvironment env;
    const QByteArray old = znl(textBox("the old file"));
    env.writeFile("kept.znl", old);
    PromptRecorder prompts(QMessageBox::Ok);
    Page page(nullptr);
    for (const QString& text : texts) {
        auto* box = new TextBoxAnn;
        box->setPlainText(text);
        page.addItem(box);
    }
    QVERIFY(!IoSystem::instance()->saveZnlFile(&page, env.path("kept.znl")));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QStringLiteral("I/O Error 0x00608005"));
    QVERIFY2(prompts.last().text.contains(reason), qPrintable(prompts.last().text));
    QCOMPARE(env.readFile("kept.znl").toUtf8(), old);
}

void TextLimitsTest::typingStopsAtTheLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("room"); // backspaces that make room for the key again
    const QString most = lines(TextItemLimits::MaxCharacters / 1000, QString(999, u'w')) + QStringLiteral("x");
    QTest::newRow("a letter past the most characters") << most << 10 << int(Qt::Key_Y) << QStringLiteral("y") << 1;
    QTest::newRow("a line end past the most characters") << most << 10 << int(Qt::Key_Return) << QStringLiteral("\n") << 1;
    QTest::newRow("a line past the most paragraphs")
        << lines(TextItemLimits::MaxLines) << 10 << int(Qt::Key_Return) << QStringLiteral("\n") << 2;
    // At 1,000 points a line is some 1,700 units high: the next one would take the text past
    // the height the layout can hold.
    const TextItemLimits::LineMetrics line(QFontMetricsF(QFont(QStringLiteral("Courier"), 1000)));
    const int tallest = int((TextItemLimits::MaxExtent - 8) / line.last);
    QTest::newRow("a line past the highest layout, at 1,000 points")
        << lines(tallest, QStringLiteral("ab")) << 1000 << int(Qt::Key_Return) << QStringLiteral("\n") << 3;
}

void TextLimitsTest::typingStopsAtTheLimits()
{
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, room);
    EditedBox edited(text, QFont(QStringLiteral("Courier"), fontSize));
    QVERIFY(edited.box->hasEditingControl());
    QVERIFY(edited.box->fitsLimits());
    const QRectF before = edited.box->boundingRect();

    QTest::keyClick(edited.view.viewport(), Qt::Key(key), Qt::NoModifier);
    QCOMPARE(edited.text(), text);
    QCOMPARE(edited.box->boundingRect(), before);

    // Taking characters away makes room again (the keys do reach the text).
    for (int i = 0; i < room; ++i)
        QTest::keyClick(edited.view.viewport(), Qt::Key_Backspace);
    QCOMPARE(edited.text(), text.chopped(room));
    QTest::keyClick(edited.view.viewport(), Qt::Key(key), Qt::NoModifier);
    QCOMPARE(edited.text(), text.chopped(room) + typed);
    QVERIFY(edited.box->fitsLimits());
}

void TextLimitsTest::pasteAndDropPastTheLimitsAreRefused()
{
    EditedBox edited(QStringLiteral("note"), QFont(QStringLiteral("Courier"), 10));
    PromptRecorder prompts(QMessageBox::Ok);
    QClipboard* clipboard = QGuiApplication::clipboard();

    // 1.5 million short lines: refused at once, with a message, and nothing changes.
    clipboard->setText(lines(1500000));
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(edited.view.viewport(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(edited.text(), QStringLiteral("note"));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QStringLiteral("Warning"));
    QVERIFY(prompts.last().text.contains(QStringLiteral("The text does not fit in the text box or tag.")));

    // A line too wide for the layout, pasted over a selection: refused as well.
    clipboard->setText(QString(1500000, u'z'));
    QTest::keyClick(edited.view.viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edited.view.viewport(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edited.text(), QStringLiteral("note"));
    QCOMPARE(prompts.count(), 2);

    // What fits is pasted as ever, in place of the selection.
    clipboard->setText(QStringLiteral("pasted\nline"));
    QTest::keyClick(edited.view.viewport(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edited.text(), QStringLiteral("pasted\nline"));
    QCOMPARE(prompts.count(), 2);

    // A drop of too much text is refused the same way.
    QMimeData data;
    data.setText(lines(TextItemLimits::MaxLines + 1));
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&data);
    drop.setScenePos(edited.box->mapToScene(QPointF(10, 10)));
    drop.setPos(QPointF(10, 10));
    drop.setPossibleActions(Qt::CopyAction);
    drop.setProposedAction(Qt::CopyAction);
    edited.page.sendEvent(edited.box, &drop);
    QCOMPARE(edited.text(), QStringLiteral("pasted\nline"));
    QCOMPARE(prompts.count(), 3);
}

void TextLimitsTest::tagDialogKeepsToTheLimits()
{
    PromptRecorder prompts(QMessageBox::Ok);
    // 5,000 words fit at 12 points; at 1,000 points they would be laid out far too high.
    const QString words = QString::fromLatin1(repeated("word", 5000, " "));
    ActiveElement tag;
    tag.setDescFont(QFont(QStringLiteral("Arial"), 12));
    tag.setText(words);
    ActiveElementDialog dialog;
    dialog.setElement(&tag);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The size is not previewed, and OK says why and leaves the tag and the dialog as they are.
    dialog.sizeBox()->setEditText(QStringLiteral("1000"));
    QCOMPARE(dialog.previewFont().pointSize(), 12);
    dialog.okButton->click();
    QCOMPARE(prompts.count(), 1);
    QVERIFY(prompts.last().text.contains(QStringLiteral("The text does not fit in the text box or tag.")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(tag.font().pointSize(), 12);
    QCOMPARE(tag.text(), words);

    // A paste past the limits is refused in the field itself.
    dialog.sizeBox()->setEditText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(lines(TextItemLimits::MaxLines + 1));
    dialog.descriptionText->setFocus();
    dialog.descriptionText->paste();
    QCOMPARE(prompts.count(), 2);
    QCOMPARE(dialog.descriptionText->toPlainText(), words);

    // A smaller size that fits is taken.
    dialog.sizeBox()->setEditText(QStringLiteral("72"));
    QCOMPARE(dialog.previewFont().pointSize(), 72);
    dialog.okButton->click();
    QCOMPARE(prompts.count(), 2);
    QCOMPARE(tag.font().pointSize(), 72);
    QVERIFY(tag.fitsLimits());
}

QUIBBET_TEST_MAIN(TextLimitsTest)
#include "tst_textlimits.moc"

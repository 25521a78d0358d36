// Reading ZNL files. The fast XML reader: what it reads it must read exactly as the toolkit's
// reader does, what lies outside its subset or is no well-formed XML it must leave to the
// toolkit's reader, and the automatic choice must then give the toolkit's result. The reading
// on a worker thread: its batches must add up to what the reading in one piece gives, also when
// the fast reader gives up half way, and a page must come out of a load the same either way.
#include "../fuzz/znlfuzzharness.h"
#include "testsupport.h"
#include "annotations/annotation.h"
#include "pages/iosystem.h"
#include "pages/page.h"
#include "znl/znlattributes.h"
#include "znl/znlbackgroundparse.h"
#include "znl/znlstream.h"

#include <QGraphicsItem>
#include <QtTest>

class ZnlReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeTheToolkit_data();
    void readsLikeTheToolkit();
    void leavesTheRestToTheToolkit_data();
    void leavesTheRestToTheToolkit();
    void strokePointsAndDeepElements();
    void batchesAddUpToTheWholeDocument_data();
    void batchesAddUpToTheWholeDocument();
    void stoppingEarly();
    void loadAfterTheFastReaderGivesUp();
};

namespace {

QByteArray document(const QByteArray& children)
{
    return "<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\">\n" + children + "\n</Folion-xml>\n";
}

} // namespace

void ZnlReadingTest::readsLikeTheToolkit_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("minimal") << QByteArray("<r/>");
    QTest::newRow("byte-order mark and declaration")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone='yes' ?>\n<r a='1'/>");
    QTest::newRow("comments around the root") << QByteArray("<!-- a --><!DOCTYPE r ><!--b--><r/><!-- c -->\n");
    QTest::newRow("entities in attributes")
        << document("<text_box a=\"&amp;&lt;&gt;&quot;&apos;\" b='&#65;&#x42;&#x1F600;' c=\"&#xd;&#xa;&#x9;\"/>");
    QTest::newRow("white space in attribute values")
        << document("<line style=\"a\tb\nc\" x1 = \"1\"\n  y1='2'/>");
    QTest::newRow("text with references and comments")
        << document("<text_contents>a &amp; b<!-- x -->  c &#x20; ]]&gt;</text_contents>");
    QTest::newRow("white space runs and CDATA")
        << document("<text_box><txt>  </txt><txt><![CDATA[  ]]>  <![CDATA[]]]]><![CDATA[>]]></txt></text_box>");
    QTest::newRow("text and comments between annotations")
        << document("stray <!-- note --><line/>&amp;<rectangle></rectangle >");
    QTest::newRow("non-ASCII text and values")
        << document("<active_tag author=\"\xC5\x81ukasz\"><desc>\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80</desc></active_tag>");
    QTest::newRow("end tag with white space") << QByteArray("<r><a></a\n></r >");
}

void ZnlReadingTest::readsLikeTheToolkit()
{
    QFETCH(QByteArray, input);
    Znl::ParsedDocument plain;
    QVERIFY2(Znl::parseDocument(input, &plain, Znl::XmlReaderChoice::Plain), "the fast reader gave up");
    QString why;
    QVERIFY2(ZnlFuzz::readersAgree(input, &why), qPrintable(why));
}

void ZnlReadingTest::leavesTheRestToTheToolkit_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("wellFormed");
    // Outside the subset, but XML the toolkit's reader reads.
    QTest::newRow("other encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"\xE9\"/>") << true;
    QTest::newRow("processing instruction") << QByteArray("<r><?pi data?></r>") << true;
    QTest::newRow("internal subset")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>") << true;
    QTest::newRow("carriage return") << QByteArray("<r>a\r\nb</r>") << true;
    QTest::newRow("namespace-style name") << QByteArray("<r><a:b/></r>") << true;
    QTest::newRow("name beyond ASCII") << QByteArray("<r><\xC3\xA9l/></r>") << true;
    QTest::newRow("second document type") << QByteArray("<!DOCTYPE r><!DOCTYPE r><r/>") << true;
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0r\0/\0>\0", 10) << true;
    // No well-formed XML at all: both readers refuse it.
    QTest::newRow("mismatched end tag") << QByteArray("<r><a></b></r>") << false;
    QTest::newRow("repeated attribute") << QByteArray("<r a=\"1\" a=\"2\"/>") << false;
    QTest::newRow("attributes without space") << QByteArray("<r a=\"1\"b=\"2\"/>") << false;
    QTest::newRow("undeclared entity") << QByteArray("<r>&nbsp;</r>") << false;
    QTest::newRow("reference to NUL") << QByteArray("<r>&#0;</r>") << false;
    QTest::newRow("reference beyond Unicode") << QByteArray("<r a=\"&#x110000;\"/>") << false;
    QTest::newRow("raw control character") << QByteArray("<r>\x0C</r>") << false;
    QTest::newRow("U+FFFE") << QByteArray("<r>\xEF\xBF\xBE</r>") << false;
    QTest::newRow("invalid UTF-8") << QByteArray("<r>\xC3</r>") << false;
    QTest::newRow("encoded surrogate") << QByteArray("<r>\xED\xA0\x80</r>") << false;
    QTest::newRow("]]> in text") << QByteArray("<r>a]]>b</r>") << false;
    QTest::newRow("-- in a comment") << QByteArray("<r><!-- a -- b --></r>") << false;
    QTest::newRow("< in a value") << QByteArray("<r a=\"<\"/>") << false;
    QTest::newRow("two roots") << QByteArray("<r/><s/>") << false;
    QTest::newRow("text after the root") << QByteArray("<r/>x") << false;
    QTest::newRow("unclosed root") << QByteArray("<r><a/>") << false;
    QTest::newRow("unclosed CDATA") << QByteArray("<r><![CDATA[x</r>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void ZnlReadingTest::leavesTheRestToTheToolkit()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, wellFormed);
    Znl::ParsedDocument plain;
    QVERIFY(!Znl::parseDocument(input, &plain, Znl::XmlReaderChoice::Plain));
    QVERIFY(plain.root.isNull());
    QVERIFY(plain.children.isEmpty());

    Znl::ParsedDocument automatic;
    Znl::ParsedDocument toolkit;
    QCOMPARE(Znl::parseDocument(input, &automatic), wellFormed);
    QCOMPARE(Znl::parseDocument(input, &toolkit, Znl::XmlReaderChoice::Toolkit), wellFormed);
    QCOMPARE(automatic.error, toolkit.error);
    QCOMPARE(ZnlFuzz::describe(automatic), ZnlFuzz::describe(toolkit));
}

void ZnlReadingTest::strokePointsAndDeepElements()
{
    // Points of a stroke, with what the reader reads over inside it; and an element nested far
    // deeper than anything is kept.
    QByteArray deep;
    for (int i = 0; i < 200; ++i)
        deep += "<d>";
    deep += "x";
    for (int i = 0; i < 200; ++i)
        deep += "</d>";
    const QByteArray input = document("<pen_line w=\"2\"><p x=\"1.5\" y=\"-2\"/><q><p x=\"9\"/></q>text"
                                      "<p y=\"3\" x=\"4\" x=\"5\"/><p/></pen_line>\n<text_box>" + deep + "</text_box>");
    // A repeated attribute makes the whole document no XML; without it the readers agree.
    Znl::ParsedDocument parsed;
    QVERIFY(!Znl::parseDocument(input, &parsed));

    const QByteArray valid = QByteArray(input).replace(" x=\"5\"", "");
    QVERIFY(Znl::parseDocument(valid, &parsed, Znl::XmlReaderChoice::Plain));
    QCOMPARE(parsed.children.size(), 2);
    QVERIFY(parsed.children.at(0).isStroke);
    QCOMPARE(parsed.children.at(0).points, QPolygonF({QPointF(1.5, -2), QPointF(4, 3), QPointF(0, 0)}));
    QCOMPARE(Znl::Attributes(parsed.children.at(0).attributes).string(QStringLiteral("w"), QString()),
             QStringLiteral("2"));
    QString why;
    QVERIFY2(ZnlFuzz::readersAgree(valid, &why), qPrintable(why));
}

namespace {

// Many annotations of a few kinds, with a comment and stray text among them; "marker" is put
// in place of the child at the given index (none for -1).
QByteArray manyChildren(int count, int markerAt = -1, const QByteArray& marker = QByteArray())
{
    QByteArray children = "<!--generated--><text_contents><![CDATA[line one\nline two]]></text_contents>\n";
    for (int i = 0; i < count; ++i) {
        if (i == markerAt) {
            children += marker;
            continue;
        }
        const QByteArray n = QByteArray::number(i);
        switch (i % 4) {
        case 0:
            children += "<rectangle pos_x=\"" + n + "\" pos_y=\"2\" width=\"10\" height=\"5\"/>\n";
            break;
        case 1:
            children += "<pen_line w=\"2\"><p x=\"" + n + "\" y=\"1\"/><p x=\"3\" y=\"4\"/></pen_line>\n";
            break;
        case 2:
            children += "<text_box pos_x=\"" + n + "\"><txt><![CDATA[note &amp; " + n + "]]></txt></text_box>\n";
            break;
        default:
            children += "stray &amp; text<line x1=\"0\" y1=\"0\" x2=\"" + n + "\" y2=\"9\"/>\n";
            break;
        }
    }
    return document(children);
}

QString describeBatches(const QByteArray& bytes, bool* succeeded)
{
    Znl::BackgroundParse parse(bytes);
    Znl::ParsedDocument joined;
    joined.root = parse.root();
    std::vector<Znl::BackgroundParse::Batch> batches;
    Znl::BackgroundParse::Batch batch;
    while (parse.takeBatch(&batch)) {
        joined.children.append(batch.children);
        batches.push_back(std::move(batch));
        batch = Znl::BackgroundParse::Batch();
    }
    *succeeded = parse.succeeded();
    return ZnlFuzz::describe(joined);
}

} // namespace

void ZnlReadingTest::batchesAddUpToTheWholeDocument_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("plain, many batches") << manyChildren(1000) << true;
    QTest::newRow("fast reader gives up after many batches")
        << manyChildren(1000, 700, "<?page break?>") << true;
    QTest::newRow("fast reader gives up at once") << manyChildren(300).replace("line one", "line\rone") << true;
    QTest::newRow("damaged after many batches") << manyChildren(1000, 900, "<rectangle>") << false;
    QTest::newRow("damaged, found by the toolkit's reader after the fast one gave up")
        << manyChildren(1000, 500, "<?pi?>").replace("</Folion-xml>", "</Folion>") << false;
    QTest::newRow("no root") << QByteArray("<!-- nothing -->") << false;
    QTest::newRow("empty root") << QByteArray("<Folion-xml folion_type=\"v12042008\"/>") << true;
}

void ZnlReadingTest::batchesAddUpToTheWholeDocument()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, wellFormed);
    bool succeeded = false;
    const QString batches = describeBatches(input, &succeeded);
    QCOMPARE(succeeded, wellFormed);
    Znl::ParsedDocument whole;
    QCOMPARE(Znl::parseDocument(input, &whole), wellFormed);
    if (wellFormed)
        QCOMPARE(batches, ZnlFuzz::describe(whole));
}

void ZnlReadingTest::stoppingEarly()
{
    // Dropped before anything is taken, and after the first batch: the worker stops and nothing
    // is left behind (the sanitizer builds would report it).
    const QByteArray input = manyChildren(20000);
    {
        Znl::BackgroundParse parse(input);
    }
    {
        Znl::BackgroundParse parse(input);
        QVERIFY(!parse.root().isNull());
        Znl::BackgroundParse::Batch batch;
        QVERIFY(parse.takeBatch(&batch));
        QVERIFY(!batch.children.isEmpty());
    }
    {
        Znl::BackgroundParse parse(input);
        QVERIFY(parse.finish());
        QVERIFY(parse.error().isEmpty());
    }
}

void ZnlReadingTest::loadAfterTheFastReaderGivesUp()
{
    // The same annotations, once in plain XML and once with a processing instruction far into
    // the file: the second is read again by the toolkit's reader, and the page must get every
    // annotation once, in the same order.
    TestEnvironment env;
    const auto load = [&env](const QByteArray& bytes, const QString& name) {
        const QString path = env.path(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QStringList({QStringLiteral("cannot write")});
        file.close();
        Page page(nullptr);
        if (!IoSystem::instance()->loadZnlFile(&page, path))
            return QStringList({QStringLiteral("not loaded")});
        QStringList items;
        const QList<QGraphicsItem*> all = page.items(Qt::AscendingOrder);
        for (QGraphicsItem* item : all) {
            if (item->parentItem() || !Annotation::fromItem(item))
                continue;
            items.append(QStringLiteral("%1 %2,%3").arg(item->type()).arg(item->pos().x()).arg(item->pos().y()));
        }
        items.append(page.document()->toPlainText());
        return items;
    };
    const QStringList plain = load(manyChildren(1000, 700, "<!-- x -->"), QStringLiteral("plain.znl"));
    const QStringList fallBack = load(manyChildren(1000, 700, "<?x?>"), QStringLiteral("pi.znl"));
    QCOMPARE(plain.size(), 1000 - 1 + 1);
    QCOMPARE(plain.last(), QStringLiteral("line one\nline two"));
    QCOMPARE(fallBack, plain);

    // Damaged far into the file: nothing of it reaches the page.
    PromptRecorder prompts;
    QCOMPARE(load(manyChildren(1000, 900, "<rectangle>"), QStringLiteral("damaged.znl")),
             QStringList({QStringLiteral("not loaded")}));
    QCOMPARE(prompts.count(), 1);
}

QUIBBET_TEST_MAIN(ZnlReadingTest)
#include "tst_znlreading.moc"

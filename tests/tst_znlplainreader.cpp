// The fast XML reader of ZNL files: what it reads it must read exactly as the toolkit's reader
// does, what lies outside its subset or is no well-formed XML it must leave to the toolkit's
// reader, and the automatic choice must then give the toolkit's result.
#include "../fuzz/znlfuzzharness.h"
#include "testsupport.h"
#include "znlstream.h"

#include <QtTest>

// Two tables of inputs pin down which documents the fast XML reader takes on and which it refuses.
// Inputs from the first table must be read by it and then match the toolkit's reader. Those from
// the second must be refused with an empty result, after which the automatic choice must end up
// where the toolkit's reader does, in success, error text and content. A separate case checks how
// the points of a stroke are gathered, and that an element nested 200 deep does not upset the
// reader.
class ZnlPlainReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeTheToolkit_data();
    void readsLikeTheToolkit();
    void leavesTheRestToTheToolkit_data();
    void leavesTheRestToTheToolkit();
    void strokePointsAndDeepElements();
};

namespace {

// The line breaks placed around the children are text directly inside the root, so each input
// built here also tests white space between annotations.
QByteArray document(const QByteArray& children)
{
    return "<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\">\n" + children + "\n</Folion-xml>\n";
}

} // namespace

void ZnlPlainReaderTest::readsLikeTheToolkit_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("minimal") << QByteArray("<r/>");
    QTest::newRow("byte-order mark and declaration")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone='yes' ?>\n<r a='1'/>");
    QTest::newRow("comments around the root") << QByteArray("<!-- a --><!DOCTYPE r ><!--b--><r/><!-- c -->\n");
    // &#x1F600; lies beyond 16 bits and takes two QChars in a QString. The references in c stand
    // for a carriage return, a line feed and a tab, while the next row has a tab and a line feed
    // raw in a value.
    QTest::newRow("entities in attributes")
        << document("<text_box a=\"&amp;&lt;&gt;&quot;&apos;\" b='&#65;&#x42;&#x1F600;' c=\"&#xd;&#xa;&#x9;\"/>");
    QTest::newRow("white space in attribute values")
        << document("<line style=\"a\tb\nc\" x1 = \"1\"\n  y1='2'/>");
    QTest::newRow("text with references and comments")
        << document("<text_contents>a &amp; b<!-- x -->  c &#x20; ]]&gt;</text_contents>");
    // The last two sections hold "]]" and ">", which join to "]]>", a sequence that no single
    // CDATA section can contain.
    QTest::newRow("white space runs and CDATA")
        << document("<text_box><txt>  </txt><txt><![CDATA[  ]]>  <![CDATA[]]]]><![CDATA[>]]></txt></text_box>");
    QTest::newRow("text and comments between annotations")
        << document("stray <!-- note --><line/>&amp;<rectangle></rectangle >");
    QTest::newRow("non-ASCII text and values")
        << document("<active_tag author=\"\xC5\x81ukasz\"><desc>\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80</desc></active_tag>");
    QTest::newRow("end tag with white space") << QByteArray("<r><a></a\n></r >");
}

void ZnlPlainReaderTest::readsLikeTheToolkit()
{
    QFETCH(QByteArray, input);
    Znl::ParsedDocument plain;
    // The fast reader is named explicitly so that giving up fails the row; the comparison below is
    // not asked whether it read the input.
    QVERIFY2(Znl::parseDocument(input, &plain, Znl::XmlReaderChoice::Plain), "the fast reader gave up");
    QString why;
    QVERIFY2(ZnlFuzz::readersAgree(input, &why), qPrintable(why));
}

void ZnlPlainReaderTest::leavesTheRestToTheToolkit_data()
{
    QTest::addColumn<QByteArray>("input");
    // Whether the toolkit's reader, and so the automatic choice, must succeed; the fast reader has
    // to refuse every row.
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
    // The length is given because the text holds NUL bytes: without it the array would end after
    // three bytes, at the first NUL.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0r\0/\0>\0", 10) << true;
    // No well-formed XML at all: both readers refuse it.
    QTest::newRow("mismatched end tag") << QByteArray("<r><a></b></r>") << false;
    QTest::newRow("repeated attribute") << QByteArray("<r a=\"1\" a=\"2\"/>") << false;
    QTest::newRow("attributes without space") << QByteArray("<r a=\"1\"b=\"2\"/>") << false;
    QTest::newRow("undeclared entity") << QByteArray("<r>&nbsp;</r>") << false;
    QTest::newRow("reference to NUL") << QByteArray("<r>&#0;</r>") << false;
    QTest::newRow("reference beyond Unicode") << QByteArray("<r a=\"&#x110000;\"/>") << false;
    QTest::newRow("raw control character") << QByteArray("<r>\x0C</r>") << false;
    // These bytes are sound UTF-8, but XML does not allow the character they encode.
    QTest::newRow("U+FFFE") << QByteArray("<r>\xEF\xBF\xBE</r>") << false;
    // C3 opens a two-byte sequence, and the "<" after it cannot continue one.
    QTest::newRow("invalid UTF-8") << QByteArray("<r>\xC3</r>") << false;
    // The three bytes decode to U+D800, half of a surrogate pair, which UTF-8 may not encode.
    QTest::newRow("encoded surrogate") << QByteArray("<r>\xED\xA0\x80</r>") << false;
    // The first table has the same text with the ">" written as &gt;, which is allowed.
    QTest::newRow("]]> in text") << QByteArray("<r>a]]>b</r>") << false;
    QTest::newRow("-- in a comment") << QByteArray("<r><!-- a -- b --></r>") << false;
    QTest::newRow("< in a value") << QByteArray("<r a=\"<\"/>") << false;
    QTest::newRow("two roots") << QByteArray("<r/><s/>") << false;
    QTest::newRow("text after the root") << QByteArray("<r/>x") << false;
    QTest::newRow("unclosed root") << QByteArray("<r><a/>") << false;
    QTest::newRow("unclosed CDATA") << QByteArray("<r><![CDATA[x</r>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void ZnlPlainReaderTest::leavesTheRestToTheToolkit()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, wellFormed);
    Znl::ParsedDocument plain;
    QVERIFY(!Znl::parseDocument(input, &plain, Znl::XmlReaderChoice::Plain));
    // Several rows go wrong only after the root has been opened, so this catches a half-read
    // document left in the result.
    QVERIFY(plain.root.isNull());
    QVERIFY(plain.children.isEmpty());

    Znl::ParsedDocument automatic;
    Znl::ParsedDocument toolkit;
    QCOMPARE(Znl::parseDocument(input, &automatic), wellFormed);
    QCOMPARE(Znl::parseDocument(input, &toolkit, Znl::XmlReaderChoice::Toolkit), wellFormed);
    QCOMPARE(automatic.error, toolkit.error);
    QCOMPARE(ZnlFuzz::describe(automatic), ZnlFuzz::describe(toolkit));
}

void ZnlPlainReaderTest::strokePointsAndDeepElements()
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

    // The replacement changes its array in place, hence the copy. Only the second x of that point
    // matches, so x="4" stays.
    const QByteArray valid = QByteArray(input).replace(" x=\"5\"", "");
    QVERIFY(Znl::parseDocument(valid, &parsed, Znl::XmlReaderChoice::Plain));
    QCOMPARE(parsed.children.size(), 2);
    QVERIFY(parsed.children.at(0).isStroke);
    // The p inside q adds no point, the order of x and y does not matter, and the p without
    // attributes counts as (0, 0).
    QCOMPARE(parsed.children.at(0).points, QPolygonF({QPointF(1.5, -2), QPointF(4, 3), QPointF(0, 0)}));
    QCOMPARE(parsed.children.at(0).element.attribute(QStringLiteral("w")), QStringLiteral("2"));
    QString why;
    QVERIFY2(ZnlFuzz::readersAgree(valid, &why), qPrintable(why));
}

QUIBBET_TEST_MAIN(ZnlPlainReaderTest)
#include "tst_znlplainreader.moc"

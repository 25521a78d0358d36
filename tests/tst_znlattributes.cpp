/*
 * Builds small XML elements and documents in memory, passes them through the Znl read and write
 * functions, and compares the result with a fixed value or with a second way of reaching it. A
 * function ending in _data fills a table, and Qt Test runs the function of the same name once per
 * row, fetching columns by name and type. The functions share no member state, so each can run
 * alone or in any order. Text goes the whole way round: written to a document, serialised, parsed
 * and read back. The later tests hold attributes looked up in an element against the same
 * attributes taken as a list.
 */
#include "testsupport.h"
#include "znl/znlattributes.h"
#include "znl/znlstream.h"

#include <QDomDocument>
#include <QLocale>
#include <QRandomGenerator>

#include <cmath>

#include <limits>

// The value encodings that every ZNL element shares: robust numbers, clamped colours and pens,
// fonts, yes/no flags, and text that always reads back exactly.
class ZnlAttributesTest : public QObject
{
    Q_OBJECT

private slots:
    void coordinates_data();
    void coordinates();
    void coordinatesAgreeWithTheToolkit();
    void integers_data();
    void integers();
    void coordinatesAreWrittenShort();
    void missingAttributesGiveDefaults();
    void coloursAndPensAreClamped();
    void yesMeansExactlyYes();
    void fontSizesOutOfRangeGiveDefault();
    void textSurvivesWriteAndParse_data();
    void textSurvivesWriteAndParse();
    void ordinaryTextStaysReadableByPlainReaders();
    void attributesNeverBreakTheFile();
    void attributesReadInOnePassReadAsLookedUp_data();
    void attributesReadInOnePassReadAsLookedUp();
    void parsedChildrenCarryTheirAttributes();
};

void ZnlAttributesTest::coordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "12.5" << 12.5;
    QTest::newRow("blanks around") << " 7 \n" << 7.0;
    // The value passes through single precision, so 0.1 comes back as about 0.1000000015. A parser
    // that kept the full double would fail this row.
    QTest::newRow("single precision") << "0.1" << double(0.1f);
    QTest::newRow("exponent") << "-2.5e3" << -2500.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // The toolkit's own conversion accepts "nan" and "inf" as valid numbers, so they have to be
    // turned into 0 by a separate check for finite values.
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("-inf") << "-inf" << 0.0;
    // Too large for a float (the maximum is about 3.4e38), so the result is 0 and not the limit.
    // The next row fits a float and is therefore clamped to the limit instead.
    QTest::newRow("out of float range") << "1e39" << 0.0;
    QTest::newRow("huge but finite") << "-3e30" << -Znl::CoordinateLimit;
    // The whole text must convert: a decimal comma gives 0, not the 1 in front of it.
    QTest::newRow("comma") << "1,5" << 0.0;
}

void ZnlAttributesTest::coordinates()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Znl::parseCoordinate(text), value);
}

void ZnlAttributesTest::coordinatesAgreeWithTheToolkit()
{
    // The common forms are converted without the toolkit; the result must be the toolkit's.
    auto reference = [](const QString& text) {
        // The reference needs both checks below: ok is false for text that is no number, while
        // "nan" converts with ok true and is caught by isfinite. Clamping comes last, on the value
        // already rounded to float.
        bool ok = false;
        const float value = text.trimmed().toFloat(&ok);
        if (!ok || !std::isfinite(value))
            return 0.0;
        return qBound(-Znl::CoordinateLimit, double(value), Znl::CoordinateLimit);
    };
    QStringList texts = { "0", "-0", "00012", "1.", ".5", "+5", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+",
                          "-", "--1", "1.2.3", "3.4028235e38", "3.4028236e38", "1e-46", "1.4e-45",
                          "0x10", "1_000", "\u0661", "123456789012345678901234567890", "9e99999",
                          "-7.0000001", "16777217", "0.30000000000000004", " 2.5 ", "\t-1e3" };
    // The fixed seed makes a failing text turn up again on the next run.
    QRandomGenerator random(7);
    for (int i = 0; i < 5000; ++i) {
        // Gives values of either sign, with a power of ten from -12 to 13, as bounded() leaves out
        // its upper end.
        const double value = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-12, 14));
        // Each value is spelt three ways: the shortest text that gives the same double back, 1 to
        // 17 significant digits (with an exponent where 'g' chooses one), and fixed point with 0
        // to 8 decimals. That makes 15000 texts besides the edge forms.
        texts.append(QString::number(value, 'g', QLocale::FloatingPointShortest));
        texts.append(QString::number(value, 'g', random.bounded(1, 18)));
        texts.append(QString::number(float(value), 'f', random.bounded(0, 9)));
    }
    for (const QString& text : std::as_const(texts)) {
        const double expected = reference(text);
        const double actual = Znl::parseCoordinate(text);
        // Compared with == and no tolerance, since QCOMPARE would accept doubles that differ
        // slightly. Zeros of either sign count as equal.
        QVERIFY2(actual == expected || (actual == 0 && expected == 0), qPrintable(text));
    }
}

void ZnlAttributesTest::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "42" << 42;
    QTest::newRow("blanks around") << "  -7 " << -7;
    // An integer with a fraction is rejected as a whole and gives 0; it is not cut down to 12.
    QTest::newRow("decimal point") << "12.5" << 0;
    QTest::newRow("hexadecimal") << "0x10" << 0;
    // Above the int maximum of 2147483647, so the result is 0, neither wrapped round nor clamped.
    QTest::newRow("too large") << "99999999999" << 0;
    QTest::newRow("word") << "ten" << 0;
}

void ZnlAttributesTest::integers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(Znl::parseInt(text), value);
}

void ZnlAttributesTest::coordinatesAreWrittenShort()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    const QList<QPair<double, QString>> cases = {
        { 0.1, QStringLiteral("0.1") }, { 12.0, QStringLiteral("12") },
        { -1234567.25, QStringLiteral("-1234567.25") }, { 1.0 / 3, QStringLiteral("0.3333333333333333") },
    };
    for (const auto& c : cases) {
        // The same element serves all cases, so each write must replace the value before it.
        Znl::writeCoordinate(element, QStringLiteral("x"), c.first);
        // This text comparison fixes the digits: full double precision, no padding and no
        // exponent, as in -1234567.25. The numeric comparison after it tolerates tiny differences
        // and would not notice a lost last digit.
        QCOMPARE(element.attribute(QStringLiteral("x")), c.second);
        QCOMPARE(element.attribute(QStringLiteral("x")).toDouble(), c.first);
    }
}

void ZnlAttributesTest::missingAttributesGiveDefaults()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    QCOMPARE(Znl::readInt(element, QStringLiteral("n"), 255), 255);
    QCOMPARE(Znl::readCoordinate(element, QStringLiteral("x")), 0.0);
    QCOMPARE(Znl::readString(element, QStringLiteral("s"), QStringLiteral("Courier")), QStringLiteral("Courier"));
    // With no colour attributes at all the result is opaque black.
    QCOMPARE(Znl::readColor(element, QStringLiteral("p_")), QColor(0, 0, 0, 255));
    QVERIFY(Znl::readAntialiasing(element));
    QCOMPARE(Znl::readPosition(element), QPointF(0, 0));
    // Width 0 is a valid pen in Qt: it draws a line one pixel wide whatever the scaling.
    const QPen pen = Znl::readPen(element, QString(), true);
    QCOMPARE(pen.width(), 0);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(Znl::readChildText(element, QStringLiteral("txt")), QString());

    // A present but unconvertible value gives 0, not the default.
    element.setAttribute(QStringLiteral("alpha"), QStringLiteral("opaque"));
    // The colour thus turns fully transparent, where a missing alpha would have left it opaque.
    QCOMPARE(Znl::readColor(element, QString()).alpha(), 0);
}

void ZnlAttributesTest::coloursAndPensAreClamped()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    // Each channel is clamped on its own: 300 becomes 255, -1 becomes 0, 128 stays and 1000
    // becomes 255. QColor treats channels outside 0 to 255 as invalid, so clamping has to come
    // before the colour is built.
    element.setAttribute(QStringLiteral("b_red"), 300);
    element.setAttribute(QStringLiteral("b_green"), -1);
    element.setAttribute(QStringLiteral("b_blue"), 128);
    element.setAttribute(QStringLiteral("b_alpha"), 1000);
    QCOMPARE(Znl::readColor(element, QStringLiteral("b_")), QColor(255, 0, 128, 255));

    element.setAttribute(QStringLiteral("w"), -4);
    // 3 is the number of Qt::DotLine; styles are stored as the toolkit's enum values.
    element.setAttribute(QStringLiteral("pen_style"), 3);
    QPen pen = Znl::readPen(element, QString(), true);
    QCOMPARE(pen.width(), 0);
    QCOMPARE(pen.style(), Qt::DotLine);
    // The last argument decides whether pen_style is looked at: with false the stored 3 is ignored
    // and the line stays solid.
    QCOMPARE(Znl::readPen(element, QString(), false).style(), Qt::SolidLine);

    element.setAttribute(QStringLiteral("w"), 5000000);
    element.setAttribute(QStringLiteral("pen_style"), 6); // a custom dash without a pattern
    pen = Znl::readPen(element, QString(), true);
    QCOMPARE(pen.width(), Znl::MaxPenWidth);
    QCOMPARE(pen.style(), Qt::SolidLine);
}

void ZnlAttributesTest::yesMeansExactlyYes()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    const QString name = QStringLiteral("flag");
    // The default counts only while the attribute is missing. Once it is present, even when empty,
    // its text alone decides.
    QVERIFY(Znl::readYesNo(element, name, true));
    QVERIFY(!Znl::readYesNo(element, name, false));
    // The match is case-sensitive, and the default of true passed below shows that other words
    // mean no, not "use the default".
    for (const char* no : { "Yes", "YES", "1", "true", "" }) {
        element.setAttribute(name, QString::fromLatin1(no));
        QVERIFY2(!Znl::readYesNo(element, name, true), no);
    }
    // Blanks around the word are ignored.
    element.setAttribute(name, QStringLiteral(" yes "));
    QVERIFY(Znl::readYesNo(element, name, false));
}

void ZnlAttributesTest::fontSizesOutOfRangeGiveDefault()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    // A bad size falls back to the default and is not pulled to the nearest bound, unlike colours
    // and pen widths: 1000000 gives 10, not some largest size.
    for (const char* size : { "0", "-3", "12.5", "1000000" }) {
        element.setAttribute(QStringLiteral("size"), QString::fromLatin1(size));
        QCOMPARE(Znl::readFontSize(element, QStringLiteral("size"), 10), 10);
    }
    element.setAttribute(QStringLiteral("size"), 14);
    element.setAttribute(QStringLiteral("family"), QStringLiteral(" Arial "));
    const QFont font = Znl::readFont(element, QStringLiteral("family"), QStringLiteral("size"),
                                     QStringLiteral("Courier"), 10);
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pointSize(), 14);
}

void ZnlAttributesTest::textSurvivesWriteAndParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cdata");
    // The rows cover three troubles: "]]>", which would end a CDATA section early; characters that
    // XML 1.0 forbids, such as form feed, nul, U+FFFE and half a surrogate pair; and characters
    // that parsing may change, such as "\r\n", which XML turns into "\n", or text of white space
    // only.
    const QList<QPair<const char*, QString>> texts = {
        { "plain", QStringLiteral("int main() { return 0; }\n") },
        { "markup", QStringLiteral("<a href=\"x\">&amp;</a> ' \"") },
        { "cdata terminator", QStringLiteral("]]>") },
        { "terminators in a row", QStringLiteral("x]]]]>>]]>]]>y") },
        { "form feed", QStringLiteral("page one\fpage two") },
        { "nul", QString(QChar(0)) + QStringLiteral("after nul") },
        { "other controls", QStringLiteral("bell\a escape\x1b vt\v") },
        { "carriage returns", QStringLiteral("a\r\nb\rc\n") },
        { "white space only", QStringLiteral(" \t\n ") },
        { "empty", QString() },
        { "non-characters", QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) },
        { "unpaired surrogate", QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") },
        { "outside ASCII", QStringLiteral("Łódź ünïcödé 中文 \U0001F600") },
    };
    for (const auto& entry : texts) {
        // Every text is tried in both forms, so the 13 texts give 26 rows.
        QTest::addRow("%s, cdata", entry.first) << entry.second << true;
        QTest::addRow("%s, text node", entry.first) << entry.second << false;
    }
}

void ZnlAttributesTest::textSurvivesWriteAndParse()
{
    QFETCH(QString, text);
    QFETCH(bool, cdata);
    QDomDocument document(QStringLiteral("Folion_2008"));
    QDomElement root = document.createElement(QStringLiteral("Folion-xml"));
    document.appendChild(root);
    Znl::appendTextElement(document, root, QStringLiteral("txt"), text,
                           cdata ? Znl::TextForm::Cdata : Znl::TextForm::TextNode);
    // Serialised with indentation, so the test also shows that white space added for layout does
    // not leak into the text.
    const QString xml = document.toString(2);

    QDomDocument parsed;
    QString error;
    QVERIFY2(parsed.setContent(xml, &error), qPrintable(error));
    // A null and an empty QString compare equal, so the "empty" row does not tell them apart.
    QCOMPARE(Znl::readChildText(parsed.documentElement(), QStringLiteral("txt")), text);
}

void ZnlAttributesTest::ordinaryTextStaysReadableByPlainReaders()
{
    // Text that XML can carry is written plainly (one node, or CDATA sections that a reader
    // taking the element's text joins again), so files stay as they always were.
    for (const QString& text : { QStringLiteral("some text\nover lines"), QStringLiteral("a]]>b") }) {
        for (Znl::TextForm form : { Znl::TextForm::Cdata, Znl::TextForm::TextNode }) {
            QDomDocument document;
            QDomElement root = document.createElement(QStringLiteral("r"));
            document.appendChild(root);
            const QDomElement child = Znl::appendTextElement(document, root, QStringLiteral("desc"), text, form);
            // Without an encoding attribute the content is the text itself, which any XML reader
            // can use.
            QVERIFY(!child.hasAttribute(QStringLiteral("encoding")));
            QDomDocument parsed;
            QVERIFY(parsed.setContent(document.toString(2)));
            // Reads with the toolkit's text() and not with readChildText, standing in for a reader
            // that knows nothing of Znl. For "a]]>b" this works only if the pieces join again
            // without a gap.
            QCOMPARE(parsed.documentElement().firstChildElement().text(), text);
        }
    }
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("r"));
    Znl::appendText(document, root, QStringLiteral("one"), Znl::TextForm::Cdata);
    // Text without "]]>" needs no splitting and must stay a single section.
    QCOMPARE(root.childNodes().count(), 1);
    QVERIFY(root.firstChild().isCDATASection());
}

void ZnlAttributesTest::attributesNeverBreakTheFile()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("r"));
    document.appendChild(root);
    // The form feed and the nul cannot appear in XML and are dropped. The newline and tab are
    // kept, which requires writing them as character references, because a parser turns raw ones
    // in an attribute into spaces.
    const QString author = QStringLiteral("Ann\f") + QChar(0) + QStringLiteral(" <B> & \"C\"\n\tD");
    Znl::writeString(root, QStringLiteral("author"), author);
    // The family literal below is split after \x01 because the F that follows is a hexadecimal
    // digit and would be read as part of the escape.
    Znl::writeFont(root, QStringLiteral("font"), QStringLiteral("size"),
                   QFont(QStringLiteral("Bad\x01" "Family"), 11));
    QDomDocument parsed;
    QVERIFY(parsed.setContent(document.toString(2)));
    QCOMPARE(parsed.documentElement().attribute(QStringLiteral("author")),
             QStringLiteral("Ann <B> & \"C\"\n\tD"));
    QCOMPARE(parsed.documentElement().attribute(QStringLiteral("size")), QStringLiteral("11"));
    // Asks only that XML can carry the family name, leaving open what becomes of the control
    // character.
    QVERIFY(Znl::isXmlText(parsed.documentElement().attribute(QStringLiteral("font"))));
}

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file. Members can still be defined below it, as the class is already complete.
QUIBBET_TEST_MAIN(ZnlAttributesTest)
#include "tst_znlattributes.moc"

void ZnlAttributesTest::attributesReadInOnePassReadAsLookedUp_data()
{
    QTest::addColumn<QStringList>("pairs"); // name, value, name, value...
    QTest::newRow("a shape") << QStringList{ "pos_x", " 12.5", "pos_y", "-3", "w", "4", "pen_style", "3",
                                             "p_red", "300", "p_green", "10", "p_blue", "x", "p_alpha", "0",
                                             "b_red", "1", "b_green", "2", "b_blue", "3", "antialias", "0",
                                             "rounded", "yes " };
    // A prefix must match the full name: "b_" takes 11 from b_red and ignores b_reds and xb_red,
    // "t_" takes 8, and the empty prefix takes 7 from red alone.
    QTest::newRow("prefixes that nearly match") << QStringList{ "red", "7", "t_red", "8", "b_reds", "9",
                                                                "xb_red", "10", "b_red", "11" };
    QTest::newRow("nothing at all") << QStringList{};
    // Values that are present but unusable, where falling back to 0, to no or to the default must
    // come out the same on both routes.
    QTest::newRow("odd values") << QStringList{ "w", "1e3", "pen_style", "9", "font_size", "0", "font_family",
                                                "  Arial ", "show_date", "YES", "antialias", "", "pos_x", "nan" };
}

// The list the reader of a document takes in one pass gives every value that the element's
// own attributes give.
void ZnlAttributesTest::attributesReadInOnePassReadAsLookedUp()
{
    QFETCH(QStringList, pairs);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    Znl::Attributes::List list;
    // Fills the element and the list from the same pairs. Names must not repeat within a row:
    // setAttribute would replace the first value, while the list would hold both.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        element.setAttribute(pairs.at(i), pairs.at(i + 1));
        list.append({ pairs.at(i), pairs.at(i + 1) });
    }
    const Znl::Attributes looked(element);
    const Znl::Attributes listed(list);
    // Both sources go through the same checks against the free functions, which read the element
    // directly.
    for (const Znl::Attributes* a : { &looked, &listed }) {
        QCOMPARE(a->position(), Znl::readPosition(element));
        QCOMPARE(a->antialiasing(), Znl::readAntialiasing(element));
        QCOMPARE(a->yesNo("rounded", false), Znl::readYesNo(element, "rounded", false));
        QCOMPARE(a->yesNo("show_date", true), Znl::readYesNo(element, "show_date", true));
        // The default has a leading blank on purpose, so both ways must also agree on how a
        // default is treated.
        QCOMPARE(a->string("font_family", " Courier"), Znl::readString(element, "font_family", " Courier"));
        QCOMPARE(a->fontSize("font_size", 10), Znl::readFontSize(element, "font_size", 10));
        QCOMPARE(a->integer("w", -1), Znl::readInt(element, "w", -1));
        QCOMPARE(a->coordinate("pos_x", 5), Znl::readCoordinate(element, "pos_x", 5));
        for (const QString& prefix : { QString(), QStringLiteral("p_"), QStringLiteral("b_"), QStringLiteral("t_") })
            QCOMPARE(a->color(prefix), Znl::readColor(element, prefix));
        for (bool withStyle : { false, true }) {
            const QPen pen = a->pen(QStringLiteral("p_"), withStyle);
            const QPen expected = Znl::readPen(element, QStringLiteral("p_"), withStyle);
            // Colour, width and style are compared one by one, so a failure tells which part
            // differs.
            QCOMPARE(pen.color(), expected.color());
            QCOMPARE(pen.width(), expected.width());
            QCOMPARE(pen.style(), expected.style());
        }
    }
    // And what an attribute holds, as the element holds it.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        QString value;
        // find() reports whether the name exists and hands out the raw text: " 12.5" keeps its
        // blank, as no conversion or trimming takes place.
        QVERIFY(listed.find(pairs.at(i), &value));
        QCOMPARE(value, element.attribute(pairs.at(i)));
    }
    QString value;
    // A missing name is told by the return value, which sets it apart from an attribute that is
    // present but empty.
    QVERIFY(!listed.find(QStringLiteral("missing"), &value));
    QVERIFY(!looked.find(QStringLiteral("missing"), &value));
}

// A parsed document's children bring their attributes in document order, by either reader.
void ZnlAttributesTest::parsedChildrenCarryTheirAttributes()
{
    const QByteArray xml = "<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\">\n"
                           "  <rectangle pos_x=\"1\" b_red=\"2\" rounded=\"yes\"/>\n"
                           "  <pen_line w=\"3\" red=\"4\">\n    <p x=\"1\" y=\"2\"/>\n  </pen_line>\n"
                           "</Folion-xml>\n";
    // Both readers must give the same lists from the same bytes.
    for (Znl::XmlReaderChoice choice : { Znl::XmlReaderChoice::Plain, Znl::XmlReaderChoice::Toolkit }) {
        Znl::ParsedDocument parsed;
        QVERIFY(Znl::parseDocument(xml, &parsed, choice));
        QList<Znl::Attributes::List> lists;
        for (const Znl::ParsedDocument::Child& child : parsed.children) {
            // Children can also be entries without an element; these are passed over, so the count
            // below covers elements only.
            if (!child.element.isNull())
                lists << child.attributes;
        }
        QCOMPARE(lists.size(), 2);
        // List equality includes the order, so pos_x, b_red, rounded must come as written in the
        // XML.
        QCOMPARE(lists.at(0), (Znl::Attributes::List{ { "pos_x", "1" }, { "b_red", "2" }, { "rounded", "yes" } }));
        // The nested p belongs to pen_line and is no child of the root: its x and y must not show
        // up here, nor may it add a third list.
        QCOMPARE(lists.at(1), (Znl::Attributes::List{ { "w", "3" }, { "red", "4" } }));
    }
}

/*
 * Checks how syntax definition files are read, saved and turned into the colours of a page's text.
 * Most tests write a small XML definition into the folder the loader reads, load it through
 * SyntaxFile or SyntaxHighlight, colour a document or page, and compare the format ranges left in
 * the block layouts. Block states carry an open comment from line to line: 1 is open, 0 is closed,
 * -1 means the definition has no block comments. The long-line tests compare the highlighter with
 * a slow search written here, so a change of matching rules has to be made in both.
 */
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/plaintextlayout.h"
#include "pagetestitems.h"
#include "syntax/syntaxfile.h"
#include "syntax/syntaxhighlight.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

using Range = QPair<int, int>; // start, length

// The ranges of a block that carry the given foreground colour, merged where they touch.
QList<Range> coloured(const QTextBlock& block, const QColor& color)
{
    // Reads what the layout already holds, so the block must have been highlighted or painted
    // before the call. Ranges are taken in the order the layout gives them.
    QList<Range> ranges;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // A format without a foreground still answers foreground() with a default brush, whose
        // colour is black, so the property is asked for first. Otherwise unformatted text would
        // count as black text.
        if (range.length <= 0 || !range.format.hasProperty(QTextFormat::ForegroundBrush)
            || range.format.foreground().color() != color)
            continue;
        // Touching ranges become one: (2, 2) followed by (4, 3) gives (2, 5), because 2 + 2 is the
        // start of the second. The expected values thus do not depend on how the highlighter
        // splits its ranges.
        if (!ranges.isEmpty() && ranges.last().first + ranges.last().second == range.start)
            ranges.last().second += range.length;
        else
            ranges.append({ range.start, range.length });
    }
    return ranges;
}

// Wraps elements in the root of a syntax file. Nothing is escaped here, so the caller passes
// well-formed XML, with an ampersand in a pattern already written as an entity.
QByteArray definition(const QByteArray& elements)
{
    return "<?xml version=\"1.0\"?>\n<syntax type=\"syntaxfile\" version=\"1.0\">\n" + elements + "</syntax>\n";
}

// The format of every character of a line after the rules and block comments, searched the
// plain way: each rule's QRegExp from 0 and again after each match, then the block comments.
QVector<QTextCharFormat> plainColours(const SyntaxHighlight& highlighter, const QString& text, int previousState,
                                      int* state)
{
    *state = -1;
    // One format for each character, empty until a rule covers it. The state stays -1 unless the
    // definition has block comments.
    QVector<QTextCharFormat> formats(text.size());
    // Overwrites what an earlier rule set, so the order of the calls decides which colour stays.
    // The end is cut to the text length.
    const auto apply = [&](int start, int length, const QTextCharFormat& format) {
        for (int i = start; i < qMin(int(text.size()), start + length); ++i)
            formats[i] = format;
    };
    // The rules go first and the block comments after them, so a comment covers keywords and
    // strings inside it.
    for (const SyntaxHighlight::Rule& rule : highlighter.rules()) {
        int index = rule.pattern.indexIn(text, 0);
        while (index >= 0) {
            const int length = rule.pattern.matchedLength();
            apply(index, length, rule.format);
            // A zero-length match moves on by one character, or the loop would find it for ever.
            // With "x*" on "abxxcx" the matches are at 0 and 1 (empty), 2 (length 2), 4 (empty), 5
            // (length 1) and 6 (empty); then from is 7, past the size of 6, and the loop ends.
            const int from = length > 0 ? index + length : index + 1;
            if (from > text.size())
                break;
            index = rule.pattern.indexIn(text, from);
        }
    }
    if (!highlighter.hasBlockComments())
        return formats;
    const QRegExp start = highlighter.commentStart();
    const QRegExp end = highlighter.commentEnd();
    *state = 0;
    // After an open line the comment goes on from column 0, with no opener to look for.
    int at = previousState == 1 ? 0 : start.indexIn(text, 0);
    while (at >= 0) {
        const int endIndex = end.indexIn(text, at);
        if (endIndex < 0)
            *state = 1;
        // Without an end the comment takes the rest of the line, and state 1 hands it on to the
        // next line.
        const int length = endIndex < 0 ? int(text.size()) - at : endIndex - at + end.matchedLength();
        apply(at, length, highlighter.definition()->commentFormat);
        const int from = length > 0 ? at + length : at + 1;
        if (from > text.size())
            break;
        at = start.indexIn(text, from);
    }
    return formats;
}

// Spreads the highlighter's ranges over single characters, to be compared with plainColours one by
// one. Where ranges overlap the later one wins, as in the plain search. The ranges are not clipped
// here, so colourLine has to keep them within the text.
QVector<QTextCharFormat> lineColours(const SyntaxHighlight& highlighter, const QString& text, int previousState)
{
    QVector<QTextCharFormat> formats(text.size());
    for (const QTextLayout::FormatRange& range : highlighter.colourLine(text, previousState)) {
        for (int i = range.start; i < range.start + range.length; ++i)
            formats[i] = range.format;
    }
    return formats;
}

// Fills up with whole pieces and cuts the last one: "a." for a size of 2001 grows to 2002
// characters and loses the last. The piece must not be empty, or the loop would not end.
QString repeated(const QString& piece, int size)
{
    QString text;
    while (text.size() < size)
        text += piece;
    text.truncate(size);
    return text;
}

} // namespace

// Lets a list of ranges travel through QVariant, which the "expected" column of patternSemantics
// needs. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Range>)

class SyntaxTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each works
    // in a TestEnvironment of its own and can write a definition under a name another test has
    // used.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void startState();
    void readsEveryGroup();
    void unreadableDefinitions_data();
    void unreadableDefinitions();
    void patternSemantics_data();
    void patternSemantics();
    void laterRulesWin();
    void blockCommentsSpanLines();
    void halfBlockCommentIsIgnored();
    void zeroLengthCommentEndStops();
    void missingBackgroundStaysTransparent();
    void writeReadRoundTrip();
    void pageAttachesTheHighlighter();
    void rulesDoNotPileUp();
    void shippedDefinitionsLoad();
    void longLinesOfShippedDefinitions_data();
    void longLinesOfShippedDefinitions();

private:
    // Puts the definition where loadRules and SyntaxFile::load look for it, so a test can then
    // load it by its bare name. It has to be written before the load.
    QString writeSyntax(const QString& name, const QByteArray& bytes)
    {
        env->writeFile(QStringLiteral("sys/sysr/sn/") + name, bytes);
        return env->path(QStringLiteral("sys/sysr/sn/") + name);
    }
    // A highlighter on a fresh document holding the given text, highlighted at once.
    std::unique_ptr<QTextDocument> highlighted(SyntaxHighlight& highlighter, const QString& text)
    {
        // The caller owns the document and must keep it while it reads blocks, since the colours
        // live in the block layouts.
        auto doc = std::make_unique<QTextDocument>();
        doc->setPlainText(text);
        doc->documentLayout(); // without a layout a document announces no edits
        highlighter.setDocument(doc.get());
        QCoreApplication::processEvents(); // the first colouring runs on the next turn of the loop
        return doc;
    }
    std::unique_ptr<TestEnvironment> env;
};

void SyntaxTest::startState()
{
    // The constructor takes a name but reads nothing: until load is called the patterns are empty
    // and only the default colours are set.
    const SyntaxFile file(QStringLiteral("cpp.xml"));
    QCOMPARE(file.fileName(), QString("cpp.xml"));
    QVERIFY(file.keywordPatterns.isEmpty() && file.commentPatterns.isEmpty());
    QCOMPARE(file.keywordFormat.foreground(), QBrush(Qt::red));
    QCOMPARE(file.typeFormat.foreground(), QBrush(Qt::blue));
    QCOMPARE(file.commentFormat.foreground(), QBrush(Qt::gray));
    QCOMPARE(file.quotationFormat.foreground(), QBrush(Qt::darkGreen));
    // Asking for the property tells "not set" apart from a set default value; an unset background
    // lets the page show through.
    QVERIFY(!file.keywordFormat.hasProperty(QTextFormat::BackgroundBrush));
    QVERIFY(!file.keywordFormat.hasProperty(QTextFormat::FontWeight));
}

void SyntaxTest::readsEveryGroup()
{
    // Spaces around a pattern or a colour are to be trimmed. The element named "keywords" in lower
    // case, the tag that is not "element", the note and the XML comment are all to be skipped, so
    // "lost" must not turn up in any group.
    writeSyntax("cpp.xml", definition(
        "<element name=\"Keywords\" color=\"#ff0000\" weight=\"Bold\"><pattern>  \\bif\\b </pattern></element>\n"
        "<element name=\"Types\" color=\" blue \" bg_color=\"#ffff00\" weight=\"bold\" italic=\"true\">"
        "<pattern>int</pattern><note>skipped</note><!-- c --></element>\n"
        "<element name=\"keywords\" color=\"#00ff00\"><pattern>lost</pattern></element>\n"
        "<other name=\"Keywords\"><pattern>lost</pattern></other>\n"
        "<element name=\"Comments\" color=\"#808080\"><pattern>//.*</pattern>"
        "<pattern>MULTI_START=/\\*</pattern><pattern>MULTI_END=\\*/</pattern></element>\n"
        "<element name=\"Quotation\" color=\"#008000\"><pattern>\"[^\"]*\"</pattern></element>\n"
        "<element name=\"Keywords\" color=\"#000080\"><pattern>else</pattern></element>\n"));

    SyntaxFile file{ QString() };
    PromptRecorder prompts;
    // The folder in the path does not count: only the name cpp.xml is taken from it, and the
    // definition written above is what gets read.
    QVERIFY(file.load(QStringLiteral("/somewhere/else/cpp.xml")));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(file.fileName(), QString("cpp.xml"));
    // Both Keywords elements count, with the colours and weight of the last one.
    QCOMPARE(file.keywordPatterns, QVector<QString>({ "\\bif\\b", "else" }));
    QCOMPARE(file.keywordFormat.foreground().color(), QColor("#000080"));
    // The last Keywords element has no weight, so the Bold of the first one is reset and not kept.
    QCOMPARE(file.keywordFormat.fontWeight(), int(QFont::Normal));
    QCOMPARE(file.typePatterns, QVector<QString>({ "int" }));
    QCOMPARE(file.typeFormat.foreground().color(), QColor(Qt::blue));
    QCOMPARE(file.typeFormat.background().color(), QColor("#ffff00"));
    QCOMPARE(file.typeFormat.fontWeight(), int(QFont::Normal)); // "bold" is not "Bold"
    QCOMPARE(file.commentPatterns, QVector<QString>({ "//.*", "MULTI_START=/\\*", "MULTI_END=\\*/" }));
    QCOMPARE(file.quotationPatterns, QVector<QString>({ "\"[^\"]*\"" }));

    // Loading again adds to what is held.
    QVERIFY(file.load(QString()));
    // An empty path reads the file whose name is already held, here cpp.xml. Its single Types
    // pattern is appended a second time, which makes 2.
    QCOMPARE(file.typePatterns.size(), 2);

    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules(env->path("sys/sysr/sn/cpp.xml")));
    QStringList order;
    for (const SyntaxHighlight::Rule& rule : highlighter.rules())
        order << rule.pattern.pattern();
    // The rules follow the group order Keywords, Types, Comments, Quotation, not the order in the
    // file, where the second Keywords element comes last. Of the seven patterns five are rules;
    // the MULTI_START and MULTI_END ones become the block comment expressions without their
    // prefix.
    QCOMPARE(order, QStringList({ "\\bif\\b", "else", "int", "//.*", "\"[^\"]*\"" }));
    QCOMPARE(highlighter.commentStart().pattern(), QString("/\\*"));
    QCOMPARE(highlighter.commentEnd().pattern(), QString("\\*/"));
    QCOMPARE(highlighter.rules().first().format.fontWeight(), int(QFont::Normal));
}

void SyntaxTest::unreadableDefinitions_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::addColumn<QString>("text");
    // The message for a missing file names the suffix, the others name the full path, which takes
    // the place of %1 in the test.
    QTest::newRow("missing") << QByteArray() << QString("Syntax file for .py doesn't exist!");
    QTest::newRow("malformed") << QByteArray("<syntax><element name=\"Keywords\">")
                               << QString("Format of syntax file '%1' is wrong!");
    QTest::newRow("not xml") << QByteArray("keywords: if else") << QString("Format of syntax file '%1' is wrong!");
}

void SyntaxTest::unreadableDefinitions()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, text);
    const QString fullPath = Tavrin::dataPath(QStringLiteral("syntax")) + QStringLiteral("py.xml");
    if (!contents.isEmpty())
        writeSyntax("py.xml", contents);

    // The recorder has to exist before loadRules, so that it takes the warning and answers it with
    // Ok.
    PromptRecorder prompts(QMessageBox::Ok);
    SyntaxHighlight highlighter(nullptr);
    QVERIFY(!highlighter.loadRules(fullPath));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    QVERIFY(prompts.last().parent == nullptr);
    QCOMPARE(prompts.last().title, QString("Warning"));
    // QString::arg complains about a text without a place marker, so it is called just for the
    // messages that have one.
    QCOMPARE(prompts.last().text, text.contains("%1") ? text.arg(fullPath) : text);
    QVERIFY(highlighter.rules().isEmpty());
    QVERIFY(highlighter.commentStart().isEmpty());

    // A page whose definition is missing or broken shows plain text.
    auto window = env->makeMainWindow();
    Page page(window.get());
    page.setTextContents(env->path("script.py"), QStringLiteral("if x:\n  pass\n"), QString());
    // The two failures leave a page in different states: with no file it gets no highlighter at
    // all, with a broken file it has one that holds no rules.
    if (contents.isEmpty()) {
        QVERIFY(page.syntaxHighlighter() == nullptr);
    } else {
        QVERIFY(!static_cast<SyntaxHighlight*>(page.syntaxHighlighter())->loadRules(fullPath));
        QVERIFY(static_cast<SyntaxHighlight*>(page.syntaxHighlighter())->rules().isEmpty());
    }
}

void SyntaxTest::patternSemantics_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Range>>("expected");
    // QRegExp takes the longest alternative at a position, whatever their order: "int|integer"
    // covers all 7 characters of "integer". An engine that takes the first alternative that fits
    // would stop after 3.
    QTest::newRow("alternation is leftmost-longest") << "int|integer" << "integer int" << QList<Range>{ { 0, 7 }, { 8, 3 } };
    QTest::newRow("no word anchors") << "for" << "before for" << QList<Range>{ { 2, 3 }, { 7, 3 } };
    QTest::newRow("unicode word") << "\\w+" << QString::fromUtf8("zażółć ÿ") << QList<Range>{ { 0, 6 }, { 7, 1 } };
    // QRegExp reads up to four hex digits, so this is the letter A, repeated. An engine that reads
    // two digits would look for a null character followed by "41".
    QTest::newRow("hex escape") << "\\x0041+" << "bAAc" << QList<Range>{ { 1, 2 } };
    QTest::newRow("case-sensitive") << "If" << "if If IF" << QList<Range>{ { 3, 2 } };
    QTest::newRow("greedy") << "a.*b" << "xaxbxb" << QList<Range>{ { 1, 5 } };
    // The empty matches at 0 and 1 leave no range and must not stop the search, which still has to
    // reach the "xx" at 2 and the "x" at 5.
    QTest::newRow("zero-length then real") << "x*" << "abxxcx" << QList<Range>{ { 2, 2 }, { 5, 1 } };
    QTest::newRow("optional letter") << "ab?c" << "ac abc" << QList<Range>{ { 0, 2 }, { 3, 3 } };
    QTest::newRow("top-level alternation") << "xy|z" << "az" << QList<Range>{ { 1, 1 } };
    // The last three rows expect no colour, yet the test also demands that loadRules succeeds: a
    // pattern that is empty, matches no characters or is invalid does not make the whole
    // definition fail.
    QTest::newRow("empty pattern") << "" << "abc" << QList<Range>{};
    QTest::newRow("anchor only") << "\\b" << "ab cd" << QList<Range>{};
    QTest::newRow("invalid pattern") << "(ab" << "ab (ab" << QList<Range>{};
}

void SyntaxTest::patternSemantics()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(QList<Range>, expected);
    // The pattern goes through the DOM and SyntaxFile::save, which take care of the escaping, so
    // the data rows can hold plain pattern text.
    QDomDocument dom;
    QDomElement element = dom.createElement("element");
    element.setAttribute("name", "Keywords");
    element.setAttribute("color", "#ff0000");
    QDomElement p = dom.createElement("pattern");
    p.appendChild(dom.createTextNode(pattern));
    element.appendChild(p);
    SyntaxFile file(QStringLiteral("k.xml"));
    file.readElement(element);
    QVERIFY(file.save(env->path("sys/sysr/sn/k.xml")));

    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules("k.xml"));
    const auto doc = highlighted(highlighter, text);
    QCOMPARE(coloured(doc->firstBlock(), QColor("#ff0000")), expected);
}

void SyntaxTest::laterRulesWin()
{
    writeSyntax("c.xml", definition(
        "<element name=\"Keywords\" color=\"#ff0000\"><pattern>\\bint\\b</pattern></element>"
        "<element name=\"Quotation\" color=\"#00ff00\"><pattern>\"[^\"]*\"</pattern></element>"));
    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules("c.xml"));
    // The word int also matches at 9, inside the string that starts at 8 with length 5. Quotation
    // comes after Keywords, so its colour covers that match and only the first int stays red.
    const auto doc = highlighted(highlighter, "int s = \"int\";");
    QCOMPARE(coloured(doc->firstBlock(), QColor("#ff0000")), QList<Range>({ { 0, 3 } }));
    QCOMPARE(coloured(doc->firstBlock(), QColor("#00ff00")), QList<Range>({ { 8, 5 } }));
}

void SyntaxTest::blockCommentsSpanLines()
{
    writeSyntax("cpp.xml", definition(
        "<element name=\"Keywords\" color=\"#ff0000\"><pattern>\\bint\\b</pattern></element>"
        "<element name=\"Comments\" color=\"#808080\"><pattern>//.*</pattern>"
        "<pattern>MULTI_START=/\\*</pattern><pattern>MULTI_END=\\*/</pattern></element>"));
    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules("cpp.xml"));
    const auto doc = highlighted(highlighter, "int a; /* open\nint b;\n\nend */ int c;\nint d; /* one */ /*/ x\ny */");
    const QColor grey("#808080");
    QTextBlock b = doc->firstBlock();
    QCOMPARE(coloured(b, grey), QList<Range>({ { 7, 7 } }));
    QCOMPARE(b.userState(), 1);
    b = b.next();
    // The whole line is inside the comment, so int at its start gets grey and not the keyword
    // colour.
    QCOMPARE(coloured(b, grey), QList<Range>({ { 0, 6 } }));
    QCOMPARE(b.userState(), 1);
    b = b.next();
    // The empty line has no character to colour but must still pass state 1 on, or the comment
    // would end there.
    QCOMPARE(b.userState(), 1);
    b = b.next();
    QCOMPARE(coloured(b, grey), QList<Range>({ { 0, 6 } }));
    QCOMPARE(coloured(b, QColor("#ff0000")), QList<Range>({ { 7, 3 } }));
    QCOMPARE(b.userState(), 0);
    b = b.next();
    // "/*/" both opens and closes: the end is searched from the start of the opener.
    QCOMPARE(coloured(b, grey), QList<Range>({ { 7, 9 }, { 17, 3 } }));
    QCOMPARE(b.userState(), 0);
    b = b.next();
    // The line before ended with state 0, so the closer here has no opener and stays uncoloured.
    QCOMPARE(coloured(b, grey), QList<Range>());

    // Closing the comment earlier re-highlights the lines after it.
    QTextCursor cursor(doc->findBlockByNumber(1));
    // The first line still leaves its comment open. The new closer turns the state of block 1 from
    // 1 to 0, and that change is what makes the following blocks be coloured again.
    cursor.insertText("*/");
    QCOMPARE(doc->findBlockByNumber(1).text(), QString("*/int b;"));
    QCOMPARE(doc->findBlockByNumber(1).userState(), 0);
    QCOMPARE(coloured(doc->findBlockByNumber(3), grey), QList<Range>());
}

void SyntaxTest::halfBlockCommentIsIgnored()
{
    writeSyntax("a.xml", definition("<element name=\"Comments\" color=\"#808080\"><pattern>MULTI_START=/\\*</pattern>"
                                    "<pattern>MULTI_END=(</pattern></element>"
                                    "<element name=\"Keywords\"><pattern>x</pattern></element>"));
    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules("a.xml"));
    // The end expression "(" is invalid, so the valid start is dropped with it and just the
    // Keywords rule is left.
    QVERIFY(highlighter.rules().size() == 1);
    const auto doc = highlighted(highlighter, "/* x\ny");
    QCOMPARE(coloured(doc->firstBlock(), QColor("#808080")), QList<Range>());
    // The state is -1 and not 0: the definition counts as one without block comments.
    QCOMPARE(doc->firstBlock().userState(), -1);
}

void SyntaxTest::zeroLengthCommentEndStops()
{
    writeSyntax("z.xml", definition("<element name=\"Comments\" color=\"#808080\"><pattern>MULTI_START=#*</pattern>"
                                    "<pattern>MULTI_END=$</pattern></element>"));
    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules("z.xml"));
    // Both expressions can match nothing. The start matches at 0 with length 0 and the end at 7,
    // the end of the line, which gives a comment of 7 characters. The next start, at 7, is empty
    // as well, and the search must move past the end instead of staying there.
    const auto doc = highlighted(highlighter, "ab # cd\nef");
    QCOMPARE(doc->firstBlock().userState(), 0);
    QCOMPARE(coloured(doc->firstBlock(), QColor("#808080")), QList<Range>({ { 0, 7 } }));
}

void SyntaxTest::missingBackgroundStaysTransparent()
{
    // Three cases: no background given, a background that names no colour, and a background
    // without a text colour.
    writeSyntax("b.xml", definition(
        "<element name=\"Keywords\" color=\"#ff0000\"><pattern>a</pattern></element>"
        "<element name=\"Types\" color=\"#0000ff\" bg_color=\"nosuchcolour\"><pattern>b</pattern></element>"
        "<element name=\"Comments\" bg_color=\"#ffff00\"><pattern>c</pattern></element>"));
    SyntaxFile file(QStringLiteral("b.xml"));
    QVERIFY(file.load(QString()));
    QVERIFY(!file.keywordFormat.hasProperty(QTextFormat::BackgroundBrush));
    QVERIFY(!file.typeFormat.hasProperty(QTextFormat::BackgroundBrush));
    QCOMPARE(file.commentFormat.background().color(), QColor("#ffff00"));
    // A missing text colour leaves the page's own text colour, not black.
    QVERIFY(!file.commentFormat.hasProperty(QTextFormat::ForegroundBrush));

    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules("b.xml"));
    // The text holds just the letters of the two patterns without a usable background, to see that
    // none appears in the layout either.
    const auto doc = highlighted(highlighter, "ab");
    for (const QTextLayout::FormatRange& range : doc->firstBlock().layout()->formats())
        QVERIFY(!range.format.hasProperty(QTextFormat::BackgroundBrush));
}

void SyntaxTest::writeReadRoundTrip()
{
    SyntaxFile file(QStringLiteral("rt.xml"));
    // The second pattern holds markup characters and the literal text of an entity. Each has to be
    // escaped on saving, or it would come back as a tag or as a bare ampersand.
    file.keywordPatterns = { "\\b(if|else)\\b", "<tag attr=\"&amp;\">" };
    file.typePatterns = { QString::fromUtf8("\\bżółw\\b") };
    file.commentPatterns = { "#.*", "MULTI_START=<!--", "MULTI_END=-->" };
    file.quotationPatterns = { "'[^']*'" };
    file.keywordFormat.setFontWeight(QFont::Bold);
    // The alpha of 128 has to survive the file too, since the backgrounds are compared as whole
    // brushes below.
    file.typeFormat.setBackground(QColor(1, 2, 3, 128));
    file.quotationFormat.setForeground(QColor("#123456"));
    const QString path = env->path("sys/sysr/sn/rt.xml");
    QVERIFY(file.save(path));

    SyntaxFile back{ QString() };
    QVERIFY(back.load(path));
    for (int g = 0; g < SyntaxFile::GroupCount; ++g) {
        const auto group = SyntaxFile::Group(g);
        QCOMPARE(back.patterns(group), file.patterns(group));
        QCOMPARE(back.format(group).foreground(), file.format(group).foreground());
        QCOMPARE(back.format(group).hasProperty(QTextFormat::BackgroundBrush),
                 file.format(group).hasProperty(QTextFormat::BackgroundBrush));
        QCOMPARE(back.format(group).background(), file.format(group).background());
        // The weight is compared as bold or not bold only, because a group whose weight was never
        // set may be read back with Normal set explicitly.
        QCOMPARE(back.format(group).fontWeight() >= QFont::Bold, file.format(group).fontWeight() >= QFont::Bold);
    }

    // A failed write leaves the old file whole.
    const QByteArray before = env->readFile("sys/sysr/sn/rt.xml").toUtf8();
    QVERIFY(!file.save(env->path("no/such/folder/rt.xml")));
    QCOMPARE(env->readFile("sys/sysr/sn/rt.xml").toUtf8(), before);
}

void SyntaxTest::pageAttachesTheHighlighter()
{
    writeSyntax("cpp.xml", definition("<element name=\"Keywords\" color=\"#ff0000\"><pattern>\\bint\\b</pattern></element>"));
    auto window = env->makeMainWindow();
    Page page(window.get());
    PromptRecorder prompts;
    page.setTextContents(env->path("a.cpp"), QStringLiteral("int x;\nreturn;"), QString());
    QVERIFY(page.syntaxHighlighter() != nullptr);
    // The page's text layout colours its lines with the highlighter as they are painted.
    QCOMPARE(static_cast<QSyntaxHighlighter*>(page.documentItem()->textLayout()->highlighter()), page.syntaxHighlighter());
    paintLines(page, 0, 1);
    QCOMPARE(coloured(page.document()->firstBlock(), QColor("#ff0000")), QList<Range>({ { 0, 3 } }));

    page.highlightSyntax(false);
    QVERIFY(page.syntaxHighlighter() == nullptr);
    QVERIFY(page.documentItem()->textLayout()->highlighter() == nullptr);
    // Switching off also has to clear the colours already painted, not just detach the highlighter
    // from the layout.
    QCOMPARE(coloured(page.document()->firstBlock(), QColor("#ff0000")), QList<Range>());
    page.highlightSyntax(true);
    // A new highlighter colours nothing until the lines are painted again.
    paintLines(page, 0, 1);
    QCOMPARE(coloured(page.document()->firstBlock(), QColor("#ff0000")), QList<Range>({ { 0, 3 } }));
    QCOMPARE(prompts.count(), 0);

    // With highlighting off by default a page starts plain.
    QSettings().setValue("Syntax/HighlightByDefault", false);
    Page plain(window.get());
    plain.setTextContents(env->path("b.cpp"), QStringLiteral("int y;"), QString());
    QVERIFY(plain.syntaxHighlighter() == nullptr);
    // The setting has to go before the next page is filled, because that page expects highlighting
    // to be on.
    QSettings().remove("Syntax/HighlightByDefault");

    // A very long file opens coloured too.
    QString longText;
    for (int i = 0; i < 20001; ++i)
        longText += QStringLiteral("int v;\n");
    // Without the last line break there are 20001 lines; with it an empty line would follow as
    // number 20002.
    longText.chop(1);
    Page longPage(window.get());
    longPage.setTextContents(env->path("long.cpp"), longText, QString());
    QCOMPARE(longPage.documentItem()->lineCount(), 20001);
    QVERIFY(longPage.syntaxHighlighter() != nullptr);
    paintLines(longPage, 0, 0);
    QCOMPARE(coloured(longPage.document()->firstBlock(), QColor("#ff0000")), QList<Range>({ { 0, 3 } }));
}

void SyntaxTest::rulesDoNotPileUp()
{
    QVERIFY(QFile::copy(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/cpp.xml"), env->path("sys/sysr/sn/cpp.xml")));
    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules("cpp.xml"));
    const int rules = highlighter.rules().size();
    const int keywords = highlighter.definition()->keywordPatterns.size();
    QVERIFY(rules > 10);
    // SyntaxFile::load adds to what it holds, so loadRules has to begin with a fresh definition
    // each time for both counts to stay the same.
    QVERIFY(highlighter.loadRules("cpp.xml"));
    QCOMPARE(highlighter.rules().size(), rules);
    QCOMPARE(highlighter.definition()->keywordPatterns.size(), keywords);

    // Every tool used once and every re-colouring reads the rules again: they stay as many.
    auto window = env->makeMainWindow();
    env->writeFile("big.cpp", QByteArray("int main() { return 0; } // done\n").repeated(3000));
    PromptRecorder prompts;
    // Queues the answer to the file prompt that openFile shows.
    prompts.answerFiles({ env->path("big.cpp") });
    window->openFile();
    Page* page = window->currentPage();
    QVERIFY(page);
    auto* pageHighlighter = qobject_cast<SyntaxHighlight*>(page->syntaxHighlighter());
    QVERIFY(pageHighlighter);
    QCOMPARE(pageHighlighter->rules().size(), rules);
    for (int i = 0; i < 10; ++i) {
        window->restorePreviousTool();
        page->highlightSyntax(true);
    }
    // The highlighter is fetched from the page again, since highlightSyntax may have replaced the
    // one that pageHighlighter points to.
    QCOMPARE(qobject_cast<SyntaxHighlight*>(page->syntaxHighlighter())->rules().size(), rules);
    QCOMPARE(qobject_cast<SyntaxHighlight*>(page->syntaxHighlighter())->definition()->keywordPatterns.size(), keywords);
    // The file prompt is recorded as well, so the list need not be empty; it just may not hold a
    // warning.
    for (const PromptRequest& request : prompts.requests)
        QVERIFY(request.kind != PromptRequest::Warning);
}

void SyntaxTest::shippedDefinitionsLoad()
{
    const QDir shipped(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax"));
    const QStringList names = shipped.entryList({ "*.xml" }, QDir::Files);
    // Keeps the loop below from passing on an empty or wrong folder.
    QVERIFY(names.contains("cpp.xml") && names.contains("py.xml"));
    PromptRecorder prompts;
    for (const QString& name : names) {
        QFile::copy(shipped.filePath(name), env->path("sys/sysr/sn/" + name));
        SyntaxHighlight highlighter(nullptr);
        QVERIFY2(highlighter.loadRules(name), qPrintable(name));
        QVERIFY2(!highlighter.rules().isEmpty(), qPrintable(name));
        // loadRules accepts a definition with an invalid pattern, so success alone does not show
        // that the patterns can be used.
        for (const SyntaxHighlight::Rule& rule : highlighter.rules())
            QVERIFY2(rule.pattern.isValid(), qPrintable(name + ": " + rule.pattern.pattern()));
    }
    QCOMPARE(prompts.count(), 0);
}

void SyntaxTest::longLinesOfShippedDefinitions_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("piece");
    // Every quote after the first follows a backslash, so a string begun at one of them meets
    // escaped quotes up to the end of the line. Trying each start anew costs time that grows with
    // the square of the length.
    QTest::newRow("cpp: quote and backslash") << "cpp" << "\"\\";
    QTest::newRow("cpp: apostrophe and backslash") << "cpp" << "'\\";
    QTest::newRow("cpp: open comments") << "cpp" << "/* \"\\";
    QTest::newRow("cpp: code") << "cpp" << "int v = f(\"s\\\"\", 'c'); /* c */ std::string QString // x\t";
    QTest::newRow("py: quote and backslash") << "py" << "\"\\";
    QTest::newRow("java: quote and backslash") << "java" << "\"\\";
    QTest::newRow("xml: dotted names") << "xml" << "a.";
    QTest::newRow("xml: markup") << "xml" << "<a b=\"c\">&amp;<!-- x -->";
}

// A long line made of a piece where many starts of a pattern fail only at the end of the line:
// its colours are those of the plain search, and a line of 100,000 characters is shown at once.
void SyntaxTest::longLinesOfShippedDefinitions()
{
    QFETCH(QString, suffix);
    QFETCH(QString, piece);
    const QString name = suffix + QStringLiteral(".xml");
    QVERIFY(QFile::copy(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/") + name, env->path("sys/sysr/sn/" + name)));
    SyntaxHighlight highlighter(nullptr);
    QVERIFY(highlighter.loadRules(name));
    // The odd length cuts a two-character piece in half, so such a line ends on the first
    // character of its piece. It is kept short because the plain search runs over it too.
    const QString line = repeated(piece, 2001);
    // Both a line that starts outside a comment and one that starts inside are compared; with 1
    // the plain search opens a comment at column 0 if the definition has block comments.
    for (int previousState : { 0, 1 }) {
        int state = 0;
        const QVector<QTextCharFormat> expected = plainColours(highlighter, line, previousState, &state);
        const QVector<QTextCharFormat> actual = lineColours(highlighter, line, previousState);
        for (int i = 0; i < line.size(); ++i)
            QVERIFY2(actual.at(i) == expected.at(i), qPrintable(QStringLiteral("character %1").arg(i)));
        QCOMPARE(highlighter.stateAfter(line, previousState), state);
    }

    auto window = env->makeMainWindow();
    Page page(window.get());
    const QString longLine = repeated(piece, 100000);
    page.setTextContents(env->path("long." + suffix), longLine, QString());
    QVERIFY(page.syntaxHighlighter());
    // Started after the text is set, so it measures the painting of the line and not the loading
    // of the page.
    QElapsedTimer timer;
    timer.start();
    paintLines(page, 0, 0);
    // A guard against a freeze only: such a line took minutes before.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    // Compares only whether there are colours at all: a page that gave up on so long a line would
    // fail here whenever colourLine finds something to colour.
    QCOMPARE(page.document()->firstBlock().layout()->formats().isEmpty(), highlighter.colourLine(longLine, 0).isEmpty());
}

// The class with Q_OBJECT is defined in a source file and not in a header, so its moc output has
// to be included here, after the class.
QUIBBET_TEST_MAIN(SyntaxTest)
#include "tst_syntax.moc"

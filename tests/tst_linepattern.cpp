/*
 * Checks LinePattern and LineSearch against QRegExp, whose matches are the reference. Both sides
 * go through matchesOf, so they differ only in who answers a single search. The patterns come from
 * a seeded random generator, from small tables and from the XML definitions in the source tree. A
 * pattern reports through isLinear whether the automaton follows it; the random comparison skips
 * the others, while two tests look at them on purpose. The tests on long lines check elapsed time
 * and where a search gives up.
 */
#include "syntax/linepattern.h"
#include "testsupport.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegExp>

namespace {

using Match = QPair<int, int>; // index, length

// The matches a highlighting rule makes in a line: search from 0, then again after each match
// (a zero-length match moves on by one character), until nothing more is found.
template <typename Search>
QList<Match> matchesOf(int size, Search&& search)
{
    // The callback returns the index of the next match at or after its first argument, or a
    // negative number, and writes the length. Pattern a* on "ba" gives 0+0, then 1+1, then the
    // empty match 2+0; the next start would be 3, past the size of 2, and the loop ends.
    QList<Match> matches;
    int length = 0;
    int index = search(0, &length);
    while (index >= 0) {
        matches.append({ index, length });
        const int from = length > 0 ? index + length : index + 1;
        // A start equal to the size is still searched, because an empty match, such as that of $,
        // can sit behind the last character.
        if (from > size)
            break;
        index = search(from, &length);
    }
    return matches;
}

QList<Match> byQRegExp(const QString& pattern, const QString& text)
{
    const QRegExp expression(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    return matchesOf(text.size(), [&](int from, int* length) {
        // The search has to run first: matchedLength reports on the expression's latest search.
        // After a failed one it is -1, which matchesOf never reads because it stops at the
        // negative index.
        const int index = expression.indexIn(text, from);
        *length = expression.matchedLength();
        return index;
    });
}

QList<Match> byLinePattern(const LinePattern& pattern, const QString& text)
{
    // One LineSearch serves the whole line, and the start it is given rises with each call.
    LineSearch search(pattern, text);
    return matchesOf(text.size(), [&](int from, int* length) { return search.indexIn(from, length); });
}

// Writes matches for failure messages: "0+2 3+1" is a match of two characters at 0 and one of a
// single character at 3.
QString show(const QList<Match>& matches)
{
    QStringList parts;
    for (const Match& match : matches)
        parts << QStringLiteral("%1+%2").arg(match.first).arg(match.second);
    return parts.join(QLatin1Char(' '));
}

// Random patterns over the constructs the automaton follows, and some it leaves to QRegExp.
class PatternMaker
{
public:
    // Patterns and texts draw from one random stream, so an extra pick or a longer table changes
    // everything generated after it.
    explicit PatternMaker(quint32 seed)
        : m_random(seed)
    {
    }

    QString pattern() { return alternatives(0); }

    QString text()
    {
        static const QString letters = QString::fromUtf8("ab\"\\.=_é 1\t\u0301-:\n(*$^/|ü]");
        QString text;
        // Sizes run from 0 to 16, so empty texts are tried as well.
        const int size = pick(17);
        for (int i = 0; i < size; ++i)
            text += letters.at(pick(int(letters.size())));
        return text;
    }

private:
    // Gives 0 to count - 1; count must be positive.
    int pick(int count) { return int(m_random.bounded(quint32(count))); }

    QString alternatives(int depth)
    {
        QString result = sequence(depth);
        const int more = pick(4) == 0 ? 1 + pick(2) : 0;
        for (int i = 0; i < more; ++i)
            result += QLatin1Char('|') + sequence(depth);
        return result;
    }

    QString sequence(int depth)
    {
        QString result;
        // Between 0 and 3 items. With none, the pattern itself, a group or one side of a | is
        // empty, as in "a|" or "()".
        const int items = pick(4);
        for (int i = 0; i < items; ++i)
            result += item(depth);
        return result;
    }

    QString item(int depth)
    {
        // Several classes hold a bracket, hyphen or caret in an unusual place, which tests how the
        // class itself is read and not just what it matches.
        static const char* const atoms[] = {
            "a", "b", "\"", "\\\\", "\\.", ".", "=", "_", "é", " ", "1", "-", "\\t",
            "[^\"\\\\]", "[ab]", "[a-c]", "[]a]", "[^]a]", "[a-]", "[-a]", "[\\w.:-]", "[^a\\s]",
            "[A-Za-z_]", "[a^]", "[\\]a]", "[a\\-c]", "[\\^a]", "[\\\\\"]", "[é-ü]", "[^\\n]", "\\n",
            "\\(", "\\*", "\\$", "\\^", "\\-", "\\/", "\\|", "\\ ", "\\_", "\\=", "\\:", "\\\"", "\\w", "\\W", "\\s", "\\S", "\\d", "\\D", "\\b", "\\B", "^", "$",
        };
        // Four of the fifteen entries are empty, so roughly a quarter of the items stay
        // unrepeated. A quantifier can also land on an anchor and give "\b*", which is not linear.
        static const char* const quantifiers[] = {
            "", "", "", "", "*", "*", "+", "?", "{2}", "{1,2}", "{,2}", "{2,}", "{0,1}", "{0}", "{1}",
        };
        QString atom;
        // The depth limit ends the recursion: groups nest at most three deep, since items at depth
        // 3 are plain atoms.
        if (depth < 3 && pick(4) == 0) {
            static const char* const opens[] = { "(", "(", "(?:", "(?=", "(?!" };
            atom = QString::fromUtf8(opens[pick(5)]) + alternatives(depth + 1) + QLatin1Char(')');
        } else {
            atom = QString::fromUtf8(atoms[pick(int(std::size(atoms)))]);
        }
        return atom + QString::fromUtf8(quantifiers[pick(int(std::size(quantifiers)))]);
    }

    QRandomGenerator m_random;
};

// The patterns of the shipped definitions, block-comment expressions included.
QStringList shippedPatterns()
{
    QStringList patterns;
    const QDir shipped(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax"));
    for (const QString& name : shipped.entryList({ "*.xml" }, QDir::Files)) {
        QFile file(shipped.filePath(name));
        QDomDocument dom;
        // An unreadable or malformed file is passed over silently; the minimum count in
        // shippedPatternsAreFollowed notices when hardly anything was read.
        if (!file.open(QIODevice::ReadOnly) || !dom.setContent(&file))
            continue;
        const QDomNodeList nodes = dom.elementsByTagName(QStringLiteral("pattern"));
        for (int i = 0; i < nodes.size(); ++i) {
            QString pattern = nodes.at(i).toElement().text().trimmed();
            // The prefix marks the role of the expression and is no part of it: "MULTI_START=/\*"
            // is tested as "/\*".
            for (const char* prefix : { "MULTI_START=", "MULTI_END=" }) {
                if (pattern.startsWith(QLatin1String(prefix)))
                    pattern = pattern.mid(int(qstrlen(prefix)));
            }
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns;
}

QString repeated(const QString& piece, int size)
{
    QString text;
    // The loop can overshoot by up to one piece less a character before the text is cut to size,
    // so the last piece may be incomplete. An empty piece would never reach the size.
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    text.truncate(size);
    return text;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class LinePatternTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQRegExp();
    void categoriesAgree();
    void whichPatternsAreFollowed_data();
    void whichPatternsAreFollowed();
    void shippedPatternsAreFollowed();
    void longLinesOfFailingStarts_data();
    void longLinesOfFailingStarts();
    void slowPatternGivesUpOnTheLine();
    void otherPatternsReadTheStartOfALongLine();
};

void LinePatternTest::agreesWithQRegExp()
{
    // The fixed seed lets a failing pattern turn up again on the next run.
    PatternMaker maker(20240611);
    int followed = 0;
    const int patterns = 5000;
    for (int p = 0; p < patterns; ++p) {
        const QString pattern = maker.pattern();
        const LinePattern line(pattern);
        QCOMPARE(line.isValid(), QRegExp(pattern).isValid());
        // No texts are drawn for a skipped pattern, so a change in which patterns are linear also
        // changes the patterns that follow.
        if (!line.isLinear())
            continue;
        ++followed;
        for (int t = 0; t < 12; ++t) {
            const QString text = maker.text();
            const QList<Match> expected = byQRegExp(pattern, text);
            const QList<Match> actual = byLinePattern(line, text);
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("pattern %1 on \"%2\": %3, QRegExp %4")
                                     .arg(pattern, text, show(actual), show(expected))));
        }
    }
    // The comparison means something only if most patterns are the automaton's.
    QVERIFY2(followed > patterns / 2, qPrintable(QString::number(followed)));
}

void LinePatternTest::categoriesAgree()
{
    const QStringList patterns = { "\\w", "\\W", "\\s", "\\S", "\\d", "\\D", ".", "[^\\w]", "[\\s\\d]", ".\\b", ".\\B" };
    for (const QString& pattern : patterns) {
        const QRegExp expression(pattern);
        const LinePattern line(pattern);
        QVERIFY(line.isLinear());
        // Goes through all 65,536 UTF-16 code units, lone surrogate halves included.
        for (int u = 0; u <= 0xffff; ++u) {
            // A word boundary after the character, before a blank.
            const QString text = QString(QChar(char16_t(u))) + (pattern.contains("\\b") || pattern.contains("\\B") ? " " : "");
            LineSearch search(line, text);
            int length = 0;
            const bool found = search.indexIn(0, &length) == 0;
            // A match has to begin at 0 to count. With ".\B" on "a " the letter fails, as a
            // boundary follows it, but the added blank matches at 1; accepting any index would
            // hide the answer for the character under test.
            const bool expected = expression.indexIn(text) == 0;
            if (found != expected)
                QFAIL(qPrintable(QStringLiteral("%1 on U+%2").arg(pattern).arg(u, 4, 16, QLatin1Char('0'))));
        }
    }
}

void LinePatternTest::whichPatternsAreFollowed_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("linear");
    QTest::newRow("string with escapes") << "\"([^\"\\\\]|\\\\.)*\"" << true;
    QTest::newRow("look-ahead") << "\\b[A-Za-z_][\\w.:-]*(?==)" << true;
    QTest::newRow("nested repeat") << "(a+)+$" << true;
    QTest::newRow("counts") << "a{2,3}b{,2}c{4}d{1,}" << true;
    QTest::newRow("back reference") << "(['\"]).*\\1" << false;
    QTest::newRow("character code") << "\\x0041" << false;
    QTest::newRow("repeated anchor") << "\\b*" << false;
    QTest::newRow("reversed range") << "[z-a]" << false;
    // Written out, this pattern would be 20,000 characters long.
    QTest::newRow("huge count") << "(abcdefghij){1000}(klmnopqrst){1000}" << false;
    QTest::newRow("invalid") << "(ab" << false;
}

void LinePatternTest::whichPatternsAreFollowed()
{
    QFETCH(QString, pattern);
    QFETCH(bool, linear);
    const LinePattern line(pattern);
    QCOMPARE(line.isLinear(), linear);
    // Either way it finds what its QRegExp finds.
    const QString text = QStringLiteral("x = \"a\\\"b\" aab 'c' A aaaabbccccd abcdefgh");
    // The text has something for several rows: the counts match "aaabbccccd" from the second a of
    // "aaaabbccccd", and the back reference matches 'c' with its quotes.
    QCOMPARE(byLinePattern(line, text), byQRegExp(pattern, text));
}

void LinePatternTest::shippedPatternsAreFollowed()
{
    const QStringList patterns = shippedPatterns();
    // Without this check an empty list would pass the loop below unnoticed.
    QVERIFY(patterns.size() > 20);
    for (const QString& pattern : patterns)
        QVERIFY2(LinePattern(pattern).isLinear(), qPrintable(pattern));
}

void LinePatternTest::longLinesOfFailingStarts_data()
{
    QTest::addColumn<QString>("piece");
    // For a string pattern with escapes, each backslash here escapes the quote after it, so no
    // string ever closes and every quote is a start that reads on to the end.
    QTest::newRow("quote and backslash") << "\"\\";
    QTest::newRow("apostrophe and backslash") << "'\\";
    QTest::newRow("dotted names") << "a.";
    QTest::newRow("dotted names with colons") << "a:b-";
    QTest::newRow("unclosed quotes") << "\"a";
    QTest::newRow("words") << "Qa std::x int ";
    QTest::newRow("blanks") << " ";
}

// Lines where a QRegExp search tries many starts that each read to the end of the line. The
// automaton finds the same matches on a short one, and a long one takes no time to speak of.
void LinePatternTest::longLinesOfFailingStarts()
{
    QFETCH(QString, piece);
    const QStringList patterns = shippedPatterns() + QStringList{ "(a+)+$", "(a|\\.)*=", "[^=]*=" };
    // The comparison stays on 1,500 characters because QRegExp has to search that line too; the
    // 100,000 characters are for LineSearch alone.
    const QString shortLine = repeated(piece, 1500);
    const QString longLine = repeated(piece, 100000);
    QElapsedTimer timer;
    // The time is for all patterns of the row together, QRegExp's share included.
    timer.start();
    for (const QString& pattern : patterns) {
        const LinePattern line(pattern);
        QCOMPARE(byLinePattern(line, shortLine), byQRegExp(pattern, shortLine));
        byLinePattern(line, longLine);
    }
    // A freeze guard only (the benchmark measures the time): before, one such line took minutes.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

void LinePatternTest::slowPatternGivesUpOnTheLine()
{
    // Every match is one character long, but each search also follows the longer choice to the
    // end of the line: work in the square of its length. The search stops after a bounded amount
    // of it; what it found until then is what QRegExp finds.
    const QString pattern = QStringLiteral("a|a[^z]*z");
    const LinePattern line(pattern);
    QVERIFY(line.isLinear());
    // Searched in full, 200,000 starts that each read to the end would take about 20,000,000,000
    // steps.
    const QString text = repeated("a", 200000);
    QElapsedTimer timer;
    timer.start();
    const QList<Match> matches = byLinePattern(line, text);
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    // Fewer matches than characters proves that the search really gave up; the loop below then
    // checks that the matches found have no gap from 0 on.
    QVERIFY(!matches.isEmpty() && matches.size() < text.size());
    for (int i = 0; i < matches.size(); ++i)
        QCOMPARE(matches.at(i), Match(i, 1));
    // A short line is searched to its end.
    QCOMPARE(byLinePattern(line, repeated("a", 300)).size(), 300);
}

void LinePatternTest::otherPatternsReadTheStartOfALongLine()
{
    const QString pattern = QStringLiteral("(a)\\1");
    const LinePattern line(pattern);
    QVERIFY(!line.isLinear());
    const QString text = repeated("a", 3 * LinePattern::QRegExpLength);
    const QList<Match> matches = byLinePattern(line, text);
    // The pairs fill the part that is read. If the limit were 8, they would start at 0, 2, 4 and
    // 6: four matches, the last 6+2. Both expectations need an even limit.
    QCOMPARE(matches.size(), LinePattern::QRegExpLength / 2);
    QCOMPARE(matches.last(), Match(LinePattern::QRegExpLength - 2, 2));
    // One character below the limit the line is read whole, and both sides must agree to its end.
    const QString shortText = repeated("a", LinePattern::QRegExpLength - 1);
    QCOMPARE(byLinePattern(line, shortText), byQRegExp(pattern, shortText));
}

// The moc file is included below because a class with Q_OBJECT is declared in this source file.
QUIBBET_TEST_MAIN(LinePatternTest)
#include "tst_linepattern.moc"

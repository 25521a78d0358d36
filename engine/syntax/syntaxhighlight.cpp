#include "syntax/syntaxhighlight.h"

#include "syntax/syntaxfile.h"

#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>

namespace {

QRegExp compiled(const QString& pattern)
{
    QRegExp expression(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    expression.isValid(); // compile now, not on the first block
    return expression;
}

// Reads the run of literal characters that starts at from (an escaped punctuation character
// counting as itself) into *literal and returns where it stops: at the first special character,
// at an escape that stands for more than itself ("\b", "\w", "\x...", back references) or at
// a backslash that ends the pattern; the pattern's size when the run reaches its end.
int literalRun(const QString& pattern, int from, QString* literal)
{
    static const QString specials = QStringLiteral("\\^$.[]()*+?{}|");
    literal->clear();
    int i = from;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size() && !pattern.at(i + 1).isLetterOrNumber()) {
                *literal += pattern.at(i + 1);
                i += 2;
                continue;
            }
            break;
        }
        if (specials.contains(c))
            break;
        *literal += c;
        ++i;
    }
    return i;
}

// Text that every match of the pattern must contain: the literal characters it starts with
// (after an optional word anchor; an escaped punctuation character counts as itself), or empty
// when there is none or an alternation at the top level could match without them.
QString requiredWord(const QString& pattern)
{
    int depth = 0;
    bool inSet = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\'))
            ++i;
        else if (inSet)
            inSet = c != QLatin1Char(']');
        else if (c == QLatin1Char('['))
            inSet = true;
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char('|') && depth == 0)
            return QString();
    }
    QString literal;
    const int i = literalRun(pattern, pattern.startsWith(QLatin1String("\\b")) ? 2 : 0, &literal);
    // A quantifier after the run makes its last character optional.
    if (i < pattern.size() && QStringLiteral("*?{").contains(pattern.at(i)))
        literal.chop(1);
    return literal;
}

// Whether the pattern holds nothing but literal characters (an escaped punctuation character
// counting as itself), at least one. Such a pattern matches exactly its requiredWord().
bool isLiteral(const QString& pattern)
{
    QString literal;
    return literalRun(pattern, 0, &literal) == pattern.size() && !literal.isEmpty();
}

// Start of the next search after a match at index with the given length: a zero-length match
// moves on by one character so the search cannot stand still.
inline int nextFrom(int index, int length)
{
    return length > 0 ? index + length : index + 1;
}

} // namespace

SyntaxHighlight::SyntaxHighlight(QObject* parent)
    : QSyntaxHighlighter(parent),
      m_definition(std::make_unique<SyntaxFile>(QString()))
{
}

SyntaxHighlight::~SyntaxHighlight() = default;

int SyntaxHighlight::formatId(const QTextCharFormat& format)
{
    // A format without properties changes nothing, as in the toolkit's own highlighting.
    if (format == QTextCharFormat())
        return -1;
    const int found = m_formats.indexOf(format);
    if (found >= 0)
        return found;
    m_formats.append(format);
    return int(m_formats.size()) - 1;
}

void SyntaxHighlight::addRules(const QVector<QString>& patterns, const QTextCharFormat& format)
{
    const int id = formatId(format);
    for (const QString& pattern : patterns) {
        m_rules.append(Rule{ compiled(pattern), format });
        m_linePatterns.append(LinePattern(pattern));
        m_requiredWords.append(requiredWord(pattern));
        m_ruleFormats.append(id);
    }
}

bool SyntaxHighlight::loadRules(const QString& path)
{
    m_rules.clear();
    m_linePatterns.clear();
    m_requiredWords.clear();
    m_formats.clear();
    m_ruleFormats.clear();
    m_commentFormat = -1;
    m_commentStart = QRegExp();
    m_commentEnd = QRegExp();
    m_commentStartLine = LinePattern();
    m_commentEndLine = LinePattern();
    m_commentStartWord.clear();
    m_commentEndWord.clear();
    m_literalComments = false;
    m_blockComments = false;

    // A definition adds what it reads to what it holds; reading into the one from the last load
    // would repeat every rule once more each time the page is coloured again.
    m_definition = std::make_unique<SyntaxFile>(QString());
    if (!m_definition->load(QFileInfo(path).fileName()))
        return false;

    addRules(m_definition->keywordPatterns, m_definition->keywordFormat);
    addRules(m_definition->typePatterns, m_definition->typeFormat);
    QString start;
    QString end;
    for (const QString& entry : qAsConst(m_definition->commentPatterns)) {
        if (entry.startsWith(SyntaxFile::blockStartPrefix))
            start = entry.mid(SyntaxFile::blockStartPrefix.size());
        else if (entry.startsWith(SyntaxFile::blockEndPrefix))
            end = entry.mid(SyntaxFile::blockEndPrefix.size());
        else
            addRules({ entry }, m_definition->commentFormat);
    }
    addRules(m_definition->quotationPatterns, m_definition->quotationFormat);

    m_commentStart = compiled(start);
    m_commentEnd = compiled(end);
    m_blockComments = !start.isEmpty() && !end.isEmpty() && m_commentStart.isValid() && m_commentEnd.isValid();
    if (m_blockComments) {
        m_commentStartLine = LinePattern(start);
        m_commentEndLine = LinePattern(end);
        m_commentFormat = formatId(m_definition->commentFormat);
        m_commentStartWord = requiredWord(start);
        m_commentEndWord = requiredWord(end);
        // Delimiters of literal characters only are found by plain searches for these words.
        m_literalComments = isLiteral(start) && isLiteral(end);
    }
    return true;
}

template <typename Apply>
int SyntaxHighlight::run(const QString& text, int previousState, bool withRules, Apply&& apply) const
{
    const int size = text.size();
    int length = 0;
    if (withRules) {
        for (int r = 0; r < m_rules.size(); ++r) {
            if (!m_requiredWords[r].isEmpty() && !text.contains(m_requiredWords[r]))
                continue;
            LineSearch search(m_linePatterns[r], text);
            int index = search.indexIn(0, &length);
            while (index >= 0) {
                if (length > 0)
                    apply(index, length, m_ruleFormats[r]);
                const int from = nextFrom(index, length);
                if (from > size)
                    break;
                index = search.indexIn(from, &length);
            }
        }
    }

    if (!m_blockComments)
        return -1;

    int state = 0;
    int start = 0;
    LineSearch startSearch(m_commentStartLine, text);
    if (previousState != 1) {
        // A line without the text that every opener holds opens no comment.
        if (!m_commentStartWord.isEmpty() && !text.contains(m_commentStartWord))
            return state;
        start = startSearch.indexIn(0, &length);
        if (start < 0)
            return state;
    }
    const bool mayClose = m_commentEndWord.isEmpty() || text.contains(m_commentEndWord);
    LineSearch endSearch(m_commentEndLine, text);
    while (start >= 0) {
        int endLength = 0;
        const int endIndex = mayClose ? endSearch.indexIn(start, &endLength) : -1;
        if (endIndex < 0) {
            state = 1;
            length = size - start;
        } else {
            length = endIndex - start + endLength;
        }
        apply(start, length, m_commentFormat);
        // Once a comment runs to the end of the line, nothing after it can change the state.
        if (state == 1 && !withRules)
            break;
        const int from = nextFrom(start, length);
        if (from > size)
            break;
        start = startSearch.indexIn(from, &length);
    }
    return state;
}

void SyntaxHighlight::highlightBlock(const QString& text)
{
    const int state = run(text, previousBlockState(), true, [this](int start, int length, int format) {
        if (format >= 0)
            setFormat(start, length, m_formats[format]);
        else
            setFormat(start, length, QTextCharFormat());
    });
    if (state >= 0)
        setCurrentBlockState(state);
}

int SyntaxHighlight::stateAfter(QStringView text, int previousState) const
{
    if (!m_blockComments)
        return -1;
    // Most lines hold neither delimiter: their state follows without running an expression.
    if (previousState != 1 && !m_commentStartWord.isEmpty() && !text.contains(m_commentStartWord))
        return 0;
    if (previousState == 1 && !m_commentEndWord.isEmpty() && !text.contains(m_commentEndWord))
        return 1;
    if (!m_literalComments)
        return run(text.toString(), previousState, false, [](int, int, int) {});
    // The same walk as the expressions make, with plain searches.
    qsizetype start = 0;
    if (previousState != 1)
        start = text.indexOf(m_commentStartWord);
    while (start >= 0) {
        const qsizetype end = text.indexOf(m_commentEndWord, start);
        if (end < 0)
            return 1;
        start = text.indexOf(m_commentStartWord, end + m_commentEndWord.size());
    }
    return 0;
}

QList<QTextLayout::FormatRange> SyntaxHighlight::colourLine(const QString& text, int previousState) const
{
    // One format per character, later matches over earlier ones, as setFormat does.
    QVarLengthArray<int, 256> formats(text.size());
    std::fill(formats.begin(), formats.end(), -1);
    bool any = false;
    run(text, previousState, true, [&](int start, int length, int format) {
        const int end = qMin(int(formats.size()), start + length);
        for (int i = qMax(0, start); i < end; ++i)
            formats[i] = format;
        any = true;
    });
    QList<QTextLayout::FormatRange> ranges;
    if (!any)
        return ranges;
    for (int i = 0; i < formats.size();) {
        const int format = formats[i];
        int end = i + 1;
        while (end < formats.size() && formats[end] == format)
            ++end;
        if (format >= 0) {
            QTextLayout::FormatRange range;
            range.start = i;
            range.length = end - i;
            range.format = m_formats[format];
            ranges.append(range);
        }
        i = end;
    }
    return ranges;
}

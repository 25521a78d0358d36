#include "syntax/syntaxhighlight.h"

#include "syntax/syntaxfile.h"

#include <QFileInfo>

namespace {

QRegExp compiled(const QString& pattern)
{
    QRegExp expression(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    expression.isValid(); // compile now, not on the first block
    return expression;
}

// Text that every match of the pattern must contain: the literal characters it starts with
// (after an optional word anchor), or empty when there is none or an alternation at the top
// level could match without them.
QString requiredWord(const QString& pattern)
{
    static const QString specials = QStringLiteral("\\^$.[]()*+?{}|");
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
    int i = pattern.startsWith(QLatin1String("\\b")) ? 2 : 0;
    QString literal;
    while (i < pattern.size() && !specials.contains(pattern.at(i)))
        literal += pattern.at(i++);
    // A quantifier after the run makes its last character optional.
    if (i < pattern.size() && QStringLiteral("*?{").contains(pattern.at(i)))
        literal.chop(1);
    return literal;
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

void SyntaxHighlight::addRules(const QVector<QString>& patterns, const QTextCharFormat& format)
{
    for (const QString& pattern : patterns) {
        m_rules.append(Rule{ compiled(pattern), format });
        m_requiredWords.append(requiredWord(pattern));
    }
}

bool SyntaxHighlight::loadRules(const QString& path)
{
    m_rules.clear();
    m_requiredWords.clear();
    m_commentStart = QRegExp();
    m_commentEnd = QRegExp();
    m_blockComments = false;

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
    return true;
}

void SyntaxHighlight::highlightBlock(const QString& text)
{
    const int size = text.size();
    for (int r = 0; r < m_rules.size(); ++r) {
        if (!m_requiredWords[r].isEmpty() && !text.contains(m_requiredWords[r]))
            continue;
        Rule& rule = m_rules[r];
        int index = rule.pattern.indexIn(text, 0);
        while (index >= 0) {
            const int length = rule.pattern.matchedLength();
            if (length > 0)
                setFormat(index, length, rule.format);
            const int from = nextFrom(index, length);
            if (from > size)
                break;
            index = rule.pattern.indexIn(text, from);
        }
    }

    if (!m_blockComments)
        return;

    setCurrentBlockState(0);
    int start = 0;
    if (previousBlockState() != 1) {
        start = m_commentStart.indexIn(text, 0);
        if (start < 0)
            return;
    }
    while (start >= 0) {
        const int endIndex = m_commentEnd.indexIn(text, start);
        int length;
        if (endIndex < 0) {
            setCurrentBlockState(1);
            length = size - start;
        } else {
            length = endIndex - start + m_commentEnd.matchedLength();
        }
        setFormat(start, length, m_definition->commentFormat);
        const int from = nextFrom(start, length);
        if (from > size)
            break;
        start = m_commentStart.indexIn(text, from);
    }
}

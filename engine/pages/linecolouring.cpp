#include "pages/linecolouring.h"

#include "syntax/syntaxhighlight.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// A block's user state: -1 while nothing is known of it; otherwise these fields.
constexpr int OpenBit = 1;            // a block comment is still open at the line's end
constexpr int ColouredBit = 2;        // the line carries colours of ours
constexpr int GenerationShift = 2;    // the rules' generation its colours were made with; 0: stale
constexpr int MaxGeneration = (1 << 28) - 1;
// Idle work is done in slices this long, so that the program stays responsive.
constexpr qint64 IdleSliceMs = 4;

int openOf(int userState)
{
    return userState < 0 ? 0 : (userState & OpenBit);
}

int generationOf(int userState)
{
    return userState < 0 ? 0 : (userState >> GenerationShift);
}

bool colouredOf(int userState)
{
    return userState >= 0 && (userState & ColouredBit);
}

int compose(int open, bool coloured, int generation)
{
    return (open & OpenBit) | (coloured ? ColouredBit : 0) | (generation << GenerationShift);
}

// The block's colours are out of date; its state stays.
void markStale(QTextBlock block)
{
    const int state = block.userState();
    if (state >= 0 && generationOf(state) != 0)
        block.setUserState(compose(openOf(state), colouredOf(state), 0));
}

} // namespace

LineColouring::LineColouring(QTextDocument* document, SyntaxHighlight* highlighter, QStringView text)
    : m_document(document)
    , m_highlighter(highlighter)
{
    m_fill.setSingleShot(true);
    m_fill.setInterval(0);
    connect(&m_fill, &QTimer::timeout, this, &LineColouring::fillWhileIdle);
    // Blocks may hold states of an earlier colouring of this document: none of them is trusted.
    reset(text);
}

LineColouring::~LineColouring() = default;

SyntaxHighlight* LineColouring::highlighter() const
{
    return m_highlighter;
}

void LineColouring::nextGeneration()
{
    if (++m_generation > MaxGeneration) {
        // Generations start over; no block may keep one that would pass for current.
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
            markStale(block);
        m_generation = 1;
    }
}

bool LineColouring::tracksComments() const
{
    return m_highlighter && m_highlighter->hasBlockComments();
}

QString LineColouring::commentKey() const
{
    if (!tracksComments())
        return QString();
    return m_highlighter->commentStart().pattern() + QChar(0) + m_highlighter->commentEnd().pattern();
}

void LineColouring::rulesChanged()
{
    nextGeneration();
    const QString key = commentKey();
    if (key == m_commentKey)
        return;
    m_commentKey = key;
    m_valid = 0;
    m_trustedEnd = 0;
    m_dirtyEnd = -1;
    scheduleFill();
}

void LineColouring::reset(QStringView text)
{
    nextGeneration();
    m_commentKey = commentKey();
    m_valid = 0;
    m_trustedEnd = 0;
    m_dirtyEnd = -1;
    // Only a text that is the document's own, character for character, can stand in for it.
    if (!text.isNull() && text.size() == m_document->characterCount() - 1)
        statesFrom(text);
    scheduleFill();
}

void LineColouring::statesFrom(QStringView text)
{
    if (!tracksComments())
        return;
    qsizetype position = 0;
    int previous = -1;
    int number = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next(), ++number) {
        // A block holds its line and one separator, as many characters as the text gives it.
        const qsizetype length = block.length() - 1;
        if (position + length > text.size())
            break;
        const int open = m_highlighter->stateAfter(text.sliced(position, length), previous);
        position += length + 1;
        const int stored = block.userState();
        if (stored < 0 || openOf(stored) != open) {
            block.setUserState(compose(open, colouredOf(stored), generationOf(stored)));
            markStale(block.next());
        }
        previous = open;
        m_valid = number + 1;
    }
    m_trustedEnd = m_valid;
}

void LineColouring::blockChanged(const QTextBlock& block)
{
    markStale(block);
}

void LineColouring::textChanged(int first, int last, int lineDifference)
{
    if (!tracksComments())
        return;
    if (first < qMax(m_valid, m_trustedEnd)) {
        // Numbers before the edit: the changed blocks were first to lastBefore.
        const int lastBefore = last - lineDifference;
        auto after = [&](int number) { return number > lastBefore ? number + lineDifference : last; };
        const int trustedEnd = qMax(m_valid, m_trustedEnd);
        m_trustedEnd = qMax(after(trustedEnd - 1) + 1, last + 1);
        m_dirtyEnd = m_dirtyEnd >= first ? qMax(after(m_dirtyEnd), last) : last;
        m_valid = qMin(m_valid, first);
    }
    scheduleFill();
}

int LineColouring::stateBefore(const QTextBlock& block) const
{
    // The first line starts as after a line without any state.
    const QTextBlock previous = block.previous();
    return previous.isValid() ? openOf(previous.userState()) : -1;
}

void LineColouring::ensureStates(int count)
{
    advance(qMin(count, m_document->blockCount()), 0);
}

void LineColouring::advance(int until, qint64 deadlineMs)
{
    if (!tracksComments() || m_valid >= until)
        return;
    QElapsedTimer clock;
    if (deadlineMs > 0)
        clock.start();
    int number = m_valid;
    QTextBlock block = m_document->findBlockByNumber(number);
    int previous = stateBefore(block);
    int steps = 0;
    while (block.isValid() && number < until) {
        const int stored = block.userState();
        const int open = m_highlighter->stateAfter(block.text(), previous);
        if (number > m_dirtyEnd && number < m_trustedEnd && stored >= 0 && openOf(stored) == open) {
            // Ends as it did before the edit: every trusted state after it holds as well.
            m_valid = m_trustedEnd;
            m_dirtyEnd = -1;
            number = m_valid;
            block = m_document->findBlockByNumber(number);
            previous = stateBefore(block);
            continue;
        }
        if (stored < 0 || openOf(stored) != open) {
            block.setUserState(compose(open, colouredOf(stored), generationOf(stored)));
            // The next line starts in another state: its colours may be wrong now.
            markStale(block.next());
        }
        previous = open;
        ++number;
        m_valid = number;
        block = block.next();
        if (deadlineMs > 0 && (++steps & 127) == 0 && clock.elapsed() >= deadlineMs)
            break;
    }
    if (m_valid >= m_trustedEnd) {
        m_trustedEnd = m_valid;
        m_dirtyEnd = -1;
    }
}

void LineColouring::scheduleFill()
{
    if (tracksComments() && m_valid < m_document->blockCount())
        m_fill.start();
}

void LineColouring::fillWhileIdle()
{
    advance(m_document->blockCount(), IdleSliceMs);
    scheduleFill();
}

void LineColouring::colour(const QTextBlock& block)
{
    if (!m_highlighter || !block.isValid())
        return;
    // The states down to this line first: working them out may find that the line starts in
    // another state than when it was coloured.
    const int number = block.blockNumber();
    ensureStates(number + 1);
    const int before = block.userState();
    if (generationOf(before) == m_generation)
        return;
    QTextLayout* layout = block.layout();
    // An input method's text being composed keeps the formats it has.
    if (!layout || !layout->preeditAreaText().isEmpty())
        return;

    const int previous = stateBefore(block);
    const QList<QTextLayout::FormatRange> ranges = m_highlighter->colourLine(block.text(), previous);
    const int open = openOf(block.userState());
    QTextBlock(block).setUserState(compose(open, !ranges.isEmpty(), m_generation));

    if (ranges.isEmpty() && !colouredOf(before))
        return;
    if (layout->formats() == ranges)
        return;
    layout->setFormats(ranges);
    // Setting formats records a change of the block that the document would otherwise report
    // with the next edit, as if that edit had reached from here to there. Report it now.
    m_document->markContentsDirty(block.position(), block.length());
}

void LineColouring::removeColours()
{
    m_fill.stop();
    bool removed = false;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const int state = block.userState();
        if (state < 0)
            continue;
        if (colouredOf(state)) {
            block.layout()->clearFormats();
            removed = true;
        }
        block.setUserState(-1);
    }
    if (removed)
        m_document->markContentsDirty(0, m_document->characterCount());
}

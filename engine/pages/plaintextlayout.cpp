#include "pages/plaintextlayout.h"

#include "pages/linecolouring.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {
// A line that only touches the edge of the painted area is left out: a printed sheet that ends
// at a line top would otherwise draw the next line, entirely clipped, as well.
constexpr qreal EdgeTolerance = 1e-6;

// The part of the document that a paint really shows: the area that the caller asks for, cut
// down to the painter's clip. Rendering a graphics scene (printing a slice of a page) asks
// for a text item's whole area and leaves the slice to the clip; painting every line of the
// document on every printed sheet would make a print grow with the square of its length.
QRectF paintedArea(QPainter* painter, const QAbstractTextDocumentLayout::PaintContext& context, const QSizeF& size)
{
    QRectF area = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), size);
    if (painter->hasClipping())
        area &= painter->clipBoundingRect();
    return area;
}

// The rows of height lineHeight, the first starting at top, that reach into [from, to): the
// first and the last one, or first > last when none does.
QPair<int, int> rowsIn(qreal from, qreal to, qreal top, qreal lineHeight, int count)
{
    const int first = qMax(0, int(std::floor((from - top) / lineHeight + EdgeTolerance)));
    const int last = qMin(count - 1, int(std::ceil((to - top) / lineHeight - EdgeTolerance)) - 1);
    return { first, last };
}
} // namespace

LineMetrics LineMetrics::of(const QFont& font, QPaintDevice* device)
{
    // Measure a real line, so that the height is exactly what a laid-out line gets.
    QTextLayout probe(QStringLiteral("0"), font, device);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    probe.endLayout();
    LineMetrics metrics;
    if (line.isValid() && line.height() > 0)
        metrics.height = line.height();
    else
        metrics.height = qMax<qreal>(1, QFontMetricsF(font).height());
    return metrics;
}

PlainTextLayout::PlainTextLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document)
{
    updateMetrics();
    m_blockCount = document->blockCount();
}

PlainTextLayout::~PlainTextLayout() = default;

void PlainTextLayout::setHighlighter(SyntaxHighlight* highlighter, QStringView text)
{
    if (m_colouring && (!highlighter || m_colouring->highlighter() != highlighter)) {
        m_colouringBlock = true;
        m_colouring->removeColours();
        m_colouringBlock = false;
        m_colouring.reset();
    }
    if (highlighter) {
        if (m_colouring)
            m_colouring->rulesChanged();
        else
            m_colouring = std::make_unique<LineColouring>(document(), highlighter, text);
    }
    emit update(QRectF(0, 0, 1e9, 1e9));
}

SyntaxHighlight* PlainTextLayout::highlighter() const
{
    return m_colouring ? m_colouring->highlighter() : nullptr;
}

void PlainTextLayout::colourBlock(const QTextBlock& block)
{
    m_colouringBlock = true;
    m_colouring->colour(block);
    m_colouringBlock = false;
}

void PlainTextLayout::updateMetrics()
{
    m_font = document()->defaultFont();
    m_lineHeight = LineMetrics::of(m_font, paintDevice()).height;
    const QFontMetricsF metrics(m_font, paintDevice());
    m_advances.fill(0, AdvanceTableSize);
    const bool fixed = QFontInfo(m_font).fixedPitch();
    const qreal cell = fixed ? metrics.horizontalAdvance(QLatin1Char('M')) : 0;
    for (int c = 0x20; c < AdvanceTableSize; ++c)
        m_advances[c] = fixed ? cell : metrics.horizontalAdvance(QChar(c));
}

qreal PlainTextLayout::lineTop(int blockNumber) const
{
    return document()->documentMargin() + blockNumber * m_lineHeight;
}

int PlainTextLayout::blockAt(qreal y) const
{
    const int count = document()->blockCount();
    const qreal offset = (y - document()->documentMargin()) / m_lineHeight;
    if (!(offset > 0))
        return 0;
    if (offset >= count)
        return count - 1;
    return int(offset);
}

QSizeF PlainTextLayout::documentSize() const
{
    const qreal margin = document()->documentMargin();
    return QSizeF(m_width + 2 * margin, document()->blockCount() * m_lineHeight + 2 * margin);
}

QRectF PlainTextLayout::frameBoundingRect(QTextFrame* frame) const
{
    (void)frame;
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF PlainTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!block.isValid())
        return QRectF();
    // The text cursor moves up, down, home and end through the block's lines: make sure it has them.
    ensureLaidOut(block);
    const qreal width = block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).naturalTextWidth() : 0;
    return QRectF(document()->documentMargin(), lineTop(block.blockNumber()), qMax(width, m_width), m_lineHeight);
}

void PlainTextLayout::ensureLaidOut(const QTextBlock& block) const
{
    QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() > 0)
        return;
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    // No wrapping: one line holds the whole block.
    while (layout->createLine().isValid()) {
    }
    layout->endLayout();
    if (line.isValid())
        noteWidth(line.naturalTextWidth());
}

void PlainTextLayout::noteWidth(qreal width) const
{
    if (width > m_width)
        m_width = width;
}

qreal PlainTextLayout::estimatedWidth(QStringView text) const
{
    if (text.isEmpty())
        return 0;
    const qreal tabStop = document()->defaultTextOption().tabStopDistance();
    qreal width = 0;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == '\t')
            width += tabStop;  // a tab advances at most one tab stop
        else if (code < AdvanceTableSize)
            width += m_advances[code];
        else  // scripts that need shaping or a fallback font: measure the whole line
            return QFontMetricsF(m_font, paintDevice()).horizontalAdvance(text.toString())
                + text.count(QLatin1Char('\t')) * tabStop;
    }
    return width;
}

void PlainTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    (void)charsRemoved;
    // The colouring's own change of a block's formats: the block has lost its lines and is laid
    // out again right away; nothing else changed.
    if (m_colouringBlock)
        return;
    QTextDocument* doc = document();
    const int blockCount = doc->blockCount();
    const int lineDifference = blockCount - m_blockCount;
    m_blockCount = blockCount;
    const bool whole = from == 0 && charsAdded >= doc->characterCount() - 1;
    if (whole) {
        if (doc->defaultFont() != m_font)
            updateMetrics();
        m_width = 0;
    }

    // The blocks that the change touched lose their lines; every other block keeps its layout
    // and, its place following from its number, needs nothing.
    QTextBlock block = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(qMax(0, from + charsAdded));
    const QTextBlock end = last.isValid() ? last.next() : QTextBlock();
    const int firstNumber = block.isValid() ? block.blockNumber() : 0;
    if (whole) {
        for (; block.isValid() && block != end; block = block.next())
            block.clearLayout();
        const bool expected = !m_expectedText.isNull() && m_expectedText.size() == doc->characterCount() - 1;
        if (expected)
            estimateWidths(m_expectedText);
        else
            estimateAllWidths();
        // The colouring takes the text only when it is the document's own, as the widths do.
        if (m_colouring)
            m_colouring->reset(m_expectedText);
    } else {
        for (; block.isValid() && block != end; block = block.next()) {
            block.clearLayout();
            noteWidth(estimatedWidth(block.text()));
            if (m_colouring)
                m_colouring->blockChanged(block);
        }
        if (m_colouring) {
            const int lastNumber = last.isValid() ? last.blockNumber() : blockCount - 1;
            m_colouring->textChanged(firstNumber, lastNumber, lineDifference);
        }
    }

    announceSize();
    // Lines below the change may have moved up or down.
    emit update(QRectF(0, lineTop(firstNumber), 1e9, 1e9));
}

void PlainTextLayout::estimateAllWidths()
{
    // A stretch of lines at a time: a copy of the whole text of a long file would cost as much
    // memory as the document itself.
    constexpr int LinesPerStretch = 4096;
    QTextDocument* doc = document();
    const int count = doc->blockCount();
    QTextCursor cursor(doc);
    for (int first = 0; first < count; first += LinesPerStretch) {
        const QTextBlock start = doc->findBlockByNumber(first);
        const QTextBlock after = doc->findBlockByNumber(first + LinesPerStretch);
        const int stop = after.isValid() ? after.position() - 1 : doc->characterCount() - 1;
        cursor.setPosition(start.position());
        cursor.setPosition(stop, QTextCursor::KeepAnchor);
        // Lines are separated by paragraph separators in the selected text.
        estimateWidths(cursor.selectedText());
    }
}

void PlainTextLayout::estimateWidths(QStringView text)
{
    auto isBreak = [](QChar c) {
        const char16_t code = c.unicode();
        return code == u'\n' || code == u'\r' || code == 0x2029;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isBreak(text[i])) {
            noteWidth(estimatedWidth(text.sliced(start, i - start)));
            start = i + 1;
        }
    }
    noteWidth(estimatedWidth(text.sliced(start)));
}

void PlainTextLayout::announceSize()
{
    const QSizeF size = documentSize();
    if (size != m_reportedSize) {
        m_reportedSize = size;
        emit documentSizeChanged(size);
    }
}

int PlainTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    if (accuracy == Qt::ExactHit) {
        const QSizeF size = documentSize();
        if (point.y() < margin || point.y() >= size.height() - margin || point.x() < margin)
            return -1;
    }
    const QTextBlock block = doc->findBlockByNumber(blockAt(point.y()));
    if (!block.isValid())
        return -1;
    ensureLaidOut(block);
    const QTextLine line = block.layout()->lineAt(0);
    if (!line.isValid())
        return block.position();
    const qreal x = point.x() - margin;
    if (accuracy == Qt::ExactHit && x > line.naturalTextWidth())
        return -1;
    return block.position() + line.xToCursor(x);
}

void PlainTextLayout::draw(QPainter* painter, const PaintContext& context)
{
    QTextDocument* doc = document();
    const QRectF clip = paintedArea(painter, context, documentSize());
    if (clip.isEmpty())
        return;
    const qreal margin = doc->documentMargin();
    const auto [first, last] = rowsIn(clip.top(), clip.bottom(), margin, m_lineHeight, doc->blockCount());
    if (first > last)
        return;

    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    QTextBlock block = doc->findBlockByNumber(first);
    for (int number = first; block.isValid() && number <= last; block = block.next(), ++number) {
        if (m_colouring)
            colourBlock(block);
        ensureLaidOut(block);
        QTextLayout* layout = block.layout();
        const QPointF position(margin, lineTop(number));
        const int blockStart = block.position();
        const int blockEnd = blockStart + block.length();

        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int start = qMax(selection.cursor.selectionStart(), blockStart);
            const int end = qMin(selection.cursor.selectionEnd(), blockEnd);
            if (start >= end)
                continue;
            QTextLayout::FormatRange range;
            range.start = start - blockStart;
            range.length = end - start;
            range.format = selection.format;
            selections.append(range);
        }
        layout->draw(painter, position, selections, clip);
        if (context.cursorPosition >= blockStart && context.cursorPosition < blockEnd)
            layout->drawCursor(painter, position, context.cursorPosition - blockStart, m_cursorWidth);
    }
    painter->restore();
}

// ---- LineNumberLayout ------------------------------------------------------------------------

LineNumberLayout::LineNumberLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document)
{
    updateMetrics();
}

void LineNumberLayout::updateMetrics()
{
    m_font = document()->defaultFont();
    m_lineHeight = LineMetrics::of(m_font, paintDevice()).height;
}

void LineNumberLayout::setLineCount(int count)
{
    if (count == m_lineCount)
        return;
    const int firstChanged = qMin(count, m_lineCount);
    m_lineCount = count;
    announceSize();
    emit update(QRectF(0, document()->documentMargin() + firstChanged * m_lineHeight, 1e9, 1e9));
}

void LineNumberLayout::announceSize()
{
    const QSizeF size = documentSize();
    if (size != m_reportedSize) {
        m_reportedSize = size;
        emit documentSizeChanged(size);
    }
}

QSizeF LineNumberLayout::documentSize() const
{
    const qreal margin = document()->documentMargin();
    const qreal width = QFontMetricsF(m_font, paintDevice()).horizontalAdvance(QString::number(qMax(1, m_lineCount)));
    return QSizeF(width + 2 * margin, m_lineCount * m_lineHeight + 2 * margin);
}

QRectF LineNumberLayout::frameBoundingRect(QTextFrame* frame) const
{
    (void)frame;
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF LineNumberLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!block.isValid())
        return QRectF();
    const qreal margin = document()->documentMargin();
    const QSizeF size = documentSize();
    return QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
}

int LineNumberLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    (void)point;
    (void)accuracy;
    return -1;  // the numbers are neither editable nor selectable
}

void LineNumberLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    (void)from;
    (void)charsRemoved;
    (void)charsAdded;
    if (document()->defaultFont() != m_font) {
        updateMetrics();
        announceSize();
        emit update();
    }
}

void LineNumberLayout::draw(QPainter* painter, const PaintContext& context)
{
    if (m_lineCount <= 0)
        return;
    const qreal margin = document()->documentMargin();
    const QRectF clip = paintedArea(painter, context, documentSize());
    if (clip.isEmpty())
        return;
    const auto [first, last] = rowsIn(clip.top(), clip.bottom(), margin, m_lineHeight, m_lineCount);
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    // Laid out like the text's own lines (same font, same device), so that a number sits on its
    // line on the screen and on a printer alike.
    for (int row = first; row <= last; ++row) {
        QTextLayout number(QString::number(row + 1), m_font, paintDevice());
        number.beginLayout();
        QTextLine line = number.createLine();
        number.endLayout();
        if (line.isValid())
            line.setPosition(QPointF(0, 0));
        number.draw(painter, QPointF(margin, margin + row * m_lineHeight));
    }
    painter->restore();
}

#ifndef QUIBBET_PLAINTEXTLAYOUT_H
#define QUIBBET_PLAINTEXTLAYOUT_H

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QStringView>
#include <QVector>

#include <memory>

class LineColouring;
class QTextBlock;
class SyntaxHighlight;

// The height of one unwrapped line in a font, as a laid-out line gets it.
struct LineMetrics
{
    qreal height = 1;
    static LineMetrics of(const QFont& font, QPaintDevice* device);
};

// A document layout for unwrapped plain text in which every line has the same height.
// Qt's own layout places every block below the previous one, so an edit near the top of a long
// document moves (and a first paint lays out) every line below it. Here a block's place follows
// from its number alone, blocks are laid out only when they are painted, hit or asked for, and
// an edit costs the same whatever the length of the document. Only the lines inside both the
// painted area and the painter's clip are drawn. With a highlighter, the lines are coloured as
// they are painted (LineColouring).
class PlainTextLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)
public:
    explicit PlainTextLayout(QTextDocument* document);
    ~PlainTextLayout() override;

    // Colours the lines with the highlighter's rules from now on, each as it is painted; the
    // same highlighter again means its rules were read again. Null takes every colour away.
    // text, when given, is the document's whole text as the caller holds it.
    void setHighlighter(SyntaxHighlight* highlighter, QStringView text = {});
    // The text that the next replacement of the whole document brings (null: none), so that the
    // line widths are estimated from it rather than read back from the document.
    void expectText(QStringView text) { m_expectedText = text; }
    SyntaxHighlight* highlighter() const;
    LineColouring* colouring() const { return m_colouring.get(); }

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // The height of every line, in document coordinates.
    qreal lineHeight() const { return m_lineHeight; }
    // The top of the line with the given number (0 is the first line).
    qreal lineTop(int blockNumber) const;

    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width) { m_cursorWidth = width; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void updateMetrics();
    void announceSize();
    // Lays out a block that has no lines yet (a change clears the lines of the blocks it touches).
    void ensureLaidOut(const QTextBlock& block) const;
    // An upper bound of the width of a block's text, cheap enough to take for every line of a
    // long file; the real width replaces it once the block is laid out.
    qreal estimatedWidth(QStringView text) const;
    void noteWidth(qreal width) const;
    int blockAt(qreal y) const;
    // Widths of every line, read from the document a stretch of lines at a time.
    void estimateAllWidths();
    // Widths of every line of a text whose lines are separated by any of the document's breaks.
    void estimateWidths(QStringView text);
    void colourBlock(const QTextBlock& block);

    QFont m_font;
    qreal m_lineHeight = 0;
    // Advances of the characters that most text is made of, so that estimating a line's width
    // is a sum, not a shaping of the line.
    static constexpr int AdvanceTableSize = 0x0590;
    QVector<qreal> m_advances;
    int m_cursorWidth = 1;
    mutable qreal m_width = 0;  // widest line seen so far (never shrinks until a full reset)
    QSizeF m_reportedSize;
    int m_blockCount = 1;
    std::unique_ptr<LineColouring> m_colouring;
    QStringView m_expectedText;
    // Set while the colouring changes a block's formats: the change it reports is no edit.
    bool m_colouringBlock = false;
};

// The layout of a line-number column beside a PlainTextLayout: row i shows the number i + 1,
// at the same height as line i of the text. Its document holds the numbers in blocks of a few
// hundred with a line separator after each number (its plain text reads "1\n2\n..."); the rows
// are painted from the line count, so painting and resizing never walk the numbers.
class LineNumberLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT
public:
    explicit LineNumberLayout(QTextDocument* document);

    void setLineCount(int count);
    int lineCount() const { return m_lineCount; }
    qreal lineHeight() const { return m_lineHeight; }

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void updateMetrics();
    void announceSize();

    QFont m_font;
    qreal m_lineHeight = 0;
    int m_lineCount = 0;
    QSizeF m_reportedSize;
};

#endif

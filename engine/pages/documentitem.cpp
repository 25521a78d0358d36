#include "pages/documentitem.h"

#include "annotations/annotation.h"  // reaches up into annotations/
#include "core/fontsizes.h"
#include "pages/page.h"
#include "pages/plaintextlayout.h"

#include <QFontMetricsF>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The line-number document reads "1\n2\n...": every number is followed by a line separator, and
// every NumbersPerBlock-th number (but the last) by a block break instead. A document of one
// block per number costs as much to build as the text itself, and one single block would make
// every edit at its end walk the whole column; blocks of a few hundred numbers cost neither.
constexpr int NumbersPerBlock = 512;

QChar separatorAfter(int number, int last)
{
    return (number % NumbersPerBlock == 0 && number != last) ? QChar(QLatin1Char('\n')) : QChar(QChar::LineSeparator);
}

// The numbers first to last with their separators, last being the column's last number.
QString numbersText(int first, int last)
{
    QString text;
    if (last >= first)
        text.reserve((last - first + 1) * (QString::number(last).size() + 1));
    for (int n = first; n <= last; ++n) {
        text += QString::number(n);
        text += separatorAfter(n, last);
    }
    return text;
}

// The length of the numbers first to last with their separators.
int numbersLength(int first, int last)
{
    int length = 0;
    for (int n = first; n <= last; ++n)
        length += int(QString::number(n).size()) + 1;
    return length;
}
} // namespace

DocumentItem::DocumentItem(Page* page, QGraphicsItem* parent)
    : QObject()
    , QGraphicsItem(parent)
    , m_page(page)
{
    m_textDocument = new QTextDocument;
    m_textLayout = new PlainTextLayout(m_textDocument);
    m_textDocument->setDocumentLayout(m_textLayout);
    QTextOption option = m_textDocument->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(16);
    m_textDocument->setDefaultTextOption(option);

    m_textItem = new QGraphicsTextItem;
    m_textItem->setDocument(m_textDocument);
    connect(m_textDocument, &QTextDocument::contentsChange, this, &DocumentItem::documentChanged);
    // contentsChange comes before the layout has taken the change in; the size that results is
    // only known afterwards.
    connect(m_textLayout, &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (!m_replacingText)
            updateSceneRect();
    });
    m_textItem->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_textItem->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_textItem->setFlag(QGraphicsItem::ItemIsFocusable, true);
    // Without the exposed rectangle a text item paints every line of the document each time.
    m_textItem->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
    // At every hover move a text item's text control looks for a list marker under the pointer
    // by reading every block of the document; the view sends one at each scroll once the text
    // has been clicked, so every key and repaint would cost time in proportion to the file.
    // Plain text has no markers or links to hover, and the view's own cursor shows the mode.
    m_textItem->setAcceptHoverEvents(false);

    QSettings settings;
    const QFont font = FontSizes::fontOf(
        settings.value(QStringLiteral("PageView/DefaultFontFamily"), QStringLiteral("Courier")).toString(),
        FontSizes::storedPointSize(settings.value(QStringLiteral("PageView/DefaultFontSize"), 10), 10));
    m_textItem->setFont(font);

    m_lineNumbersDocument = new QTextDocument;
    m_numbersLayout = new LineNumberLayout(m_lineNumbersDocument);
    m_lineNumbersDocument->setDocumentLayout(m_numbersLayout);
    // The numbers are rebuilt from the text; keeping their edits for undo would only cost memory.
    m_lineNumbersDocument->setUndoRedoEnabled(false);
    m_lineNumbersItem = new QGraphicsTextItem;
    m_lineNumbersItem->setDocument(m_lineNumbersDocument);
    m_lineNumbersItem->setDefaultTextColor(Qt::gray);
    m_lineNumbersItem->setFont(font);
    m_lineNumbersItem->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
    m_lineNumbersItem->setAcceptHoverEvents(false); // as the text item, for the same reason

    m_pixmapItem = new QGraphicsPixmapItem;

    m_textItem->setZValue(-1);
    m_lineNumbersItem->setZValue(-1);
    m_pixmapItem->setZValue(-1);
}

DocumentItem::~DocumentItem()
{
    for (QGraphicsItem* item : { static_cast<QGraphicsItem*>(m_textItem), static_cast<QGraphicsItem*>(m_lineNumbersItem),
                                 static_cast<QGraphicsItem*>(m_pixmapItem) }) {
        if (item->scene())
            item->scene()->removeItem(item);
        delete item;
    }
    delete m_textDocument;
    delete m_lineNumbersDocument;
}

void DocumentItem::addTextItemsToScene()
{
    if (m_textItem->scene() != m_page)
        m_page->addItem(m_textItem);
    if (m_lineNumbersItem->scene() != m_page)
        m_page->addItem(m_lineNumbersItem);
}

void DocumentItem::clear()
{
    m_replacingText = true;
    m_textDocument->setPlainText(QString(60, QLatin1Char(' ')));
    m_replacingText = false;
    renumber(1);
    addTextItemsToScene();
    updateSceneRect();
    updateLayout();
    setModified(false);
    m_page->updateMainWindow();
}

void DocumentItem::setText(const QString& text, const QString& lineNumberText)
{
    addTextItemsToScene();
    // Replacing the whole text is no edit: the numbers are set wholesale below and nothing
    // moves, so the step-by-step update is skipped.
    m_replacingText = true;
    m_textLayout->expectText(text);
    m_textDocument->setPlainText(text);
    m_textLayout->expectText(QStringView());
    m_replacingText = false;

    // The numbers always run from 1 to the document's line count: an empty file gives no
    // line-number text at all but still shows its one line.
    (void)lineNumberText;
    renumber(m_textDocument->blockCount());

    updateSceneRect();
    updateLayout();
    setModified(false);
    m_page->updateMainWindow();
}

void DocumentItem::setHighlighter(SyntaxHighlight* highlighter, QStringView text)
{
    m_textLayout->setHighlighter(highlighter, text);
}

void DocumentItem::setPixmap(const QPixmap& pixmap)
{
    if (m_pixmapItem->scene() != m_page)
        m_page->addItem(m_pixmapItem);
    prepareGeometryChange();
    m_pixmapItem->setPixmap(pixmap);
    m_page->setSceneRect(0, 0, pixmap.width(), pixmap.height());
}

void DocumentItem::setFont(const QFont& font)
{
    m_lineNumbersItem->setFont(font);
    m_textItem->setFont(font);
    prepareGeometryChange();
    updateSceneRect();
    updateLayout();
}

QFont DocumentItem::font() const
{
    return m_textItem->font();
}

void DocumentItem::setEditable(bool editable)
{
    if (editable) {
        m_textItem->setTextInteractionFlags(Qt::TextEditorInteraction);
        m_textItem->setFlag(QGraphicsItem::ItemIsFocusable, true);
    } else {
        m_textItem->setTextInteractionFlags(Qt::NoTextInteraction);
    }
}

void DocumentItem::setTextColor(const QColor& color)
{
    m_textItem->setDefaultTextColor(color);
}

bool DocumentItem::isModified() const
{
    return m_modified || m_textDocument->isModified();
}

void DocumentItem::setModified(bool modified)
{
    m_modified = modified;
    m_textDocument->setModified(modified);
}

void DocumentItem::setCursorPosition(int position)
{
    m_textItem->setFocus(Qt::MouseFocusReason);
    QTextCursor cursor(m_textDocument);
    cursor.setPosition(qBound(0, position, m_textDocument->characterCount() - 1));
    m_textItem->setTextCursor(cursor);
}

QString DocumentItem::selectedText() const
{
    QString text = m_textItem->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString DocumentItem::cutSelectedText()
{
    QTextCursor cursor = m_textItem->textCursor();
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    cursor.removeSelectedText();
    m_textItem->setTextCursor(cursor);
    return text;
}

void DocumentItem::insertText(const QString& text)
{
    QTextCursor cursor = m_textItem->textCursor();
    cursor.insertText(text);
    m_textItem->setTextCursor(cursor);
    updateSceneRect();
    updateLayout();
}

void DocumentItem::insertTabs(int count)
{
    if (count > 0)
        insertText(QString(count, QLatin1Char('\t')));
}

qreal DocumentItem::lineHeight() const
{
    return m_textLayout->lineHeight();
}

void DocumentItem::updateSceneRect()
{
    // An image page keeps the scene rectangle of its picture.
    if (m_textItem->scene() != m_page)
        return;
    const QSizeF size = m_textDocument->size();
    m_page->setSceneRect(0, 0, 2 * m_marginX + size.width() + 100, size.height() + 120);
}

void DocumentItem::updateLayout()
{
    const QString widest = QString::number(qMax(1, m_lineCount));
    const qreal width = QFontMetricsF(m_lineNumbersItem->font()).horizontalAdvance(widest);
    m_lineNumbersItem->setPos(m_marginX, m_marginY);
    m_textItem->setPos(m_marginX + width + 10, m_marginY);
}

void DocumentItem::renumber(int count)
{
    m_lineNumbersDocument->setPlainText(numbersText(1, count));
    m_lineCount = count;
    m_numbersLayout->setLineCount(count);
}

void DocumentItem::documentChanged(int position, int removed, int added)
{
    if (m_replacingText)
        return;
    const int newCount = m_textDocument->blockCount();
    const int difference = newCount - m_lineCount;
    if (difference != 0) {
        // Only the end of the column changes: numbers are taken off or added there.
        QTextCursor cursor(m_lineNumbersDocument);
        cursor.movePosition(QTextCursor::End);
        if (difference < 0) {
            // Everything after the new last number becomes that number's final separator.
            const int length = 1 + numbersLength(newCount + 1, m_lineCount);
            cursor.setPosition(qMax(0, cursor.position() - length), QTextCursor::KeepAnchor);
            cursor.insertText(QString(QChar::LineSeparator));
        } else {
            QString tail;
            if (m_lineCount > 0) {
                // The old last number's final separator may have to become a block break.
                cursor.deletePreviousChar();
                tail += separatorAfter(m_lineCount, newCount);
            }
            tail += numbersText(m_lineCount + 1, newCount);
            cursor.insertText(tail);
        }
        m_numbersLayout->setLineCount(newCount);
        if (m_lineCount > 0 && QSettings().value(QStringLiteral("Other/SynchAnnotations"), true).toBool())
            moveAnnotationsBelow(position, difference);
        m_lineCount = newCount;
    }
    updateSceneRect();
    updateLayout();
    if (removed != 0 || added != 0)
        m_page->updateMainWindow();
}

void DocumentItem::moveAnnotationsBelow(int position, int lineDifference)
{
    QTextBlock block = m_textDocument->findBlock(position);
    if (!block.isValid())
        block = m_textDocument->lastBlock();
    // The top of the edited line, in the scene's coordinates, where the annotations live.
    const qreal top = m_textItem->mapToScene(QPointF(0, m_textLayout->lineTop(block.blockNumber()))).y();
    const qreal distance = lineDifference * lineHeight();
    const QList<QGraphicsItem*> items = m_page->items();
    for (QGraphicsItem* item : items) {
        // Hidden annotations move too; an annotation's own children move with it.
        if (item->parentItem() || !Annotation::fromItem(item))
            continue;
        if (item->scenePos().y() > top)
            item->moveBy(0, distance);
    }
}

QRectF DocumentItem::boundingRect() const
{
    QRectF rect;
    for (const QGraphicsItem* item : { static_cast<const QGraphicsItem*>(m_textItem),
                                       static_cast<const QGraphicsItem*>(m_lineNumbersItem),
                                       static_cast<const QGraphicsItem*>(m_pixmapItem) })
        rect |= item->mapRectToParent(item->boundingRect());
    return rect;
}

void DocumentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    for (QGraphicsItem* item : { static_cast<QGraphicsItem*>(m_lineNumbersItem), static_cast<QGraphicsItem*>(m_textItem),
                                 static_cast<QGraphicsItem*>(m_pixmapItem) }) {
        painter->save();
        painter->translate(item->pos());
        item->paint(painter, option, widget);
        painter->restore();
    }
}

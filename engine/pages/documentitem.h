#ifndef QUIBBET_DOCUMENTITEM_H
#define QUIBBET_DOCUMENTITEM_H

#include <QFont>
#include <QGraphicsItem>
#include <QObject>

class Page;
class LineNumberLayout;
class PlainTextLayout;
class QGraphicsPixmapItem;
class QGraphicsTextItem;
class QTextDocument;
class SyntaxHighlight;

// The document of one page: the text with its column of line numbers, or the image. It keeps
// three graphics items (text, line numbers, pixmap) and puts the ones it needs into the page's
// scene, below every annotation. It is never added to a scene itself.
//
// While the user types, the line numbers follow the text one step at a time, and when lines
// come or go, the annotations below the edited line move with the text ("Other/SynchAnnotations").
class DocumentItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit DocumentItem(Page* page, QGraphicsItem* parent = nullptr);
    ~DocumentItem() override;

    // A new, empty text page: one line, numbered 1.
    void clear();
    // Shows a text. The line numbers are made from the text's lines, so the line-number text
    // that readers pass ("1\n2\n...") needs no checking.
    void setText(const QString& text, const QString& lineNumberText);
    void setPixmap(const QPixmap& pixmap);

    void setFont(const QFont& font);
    QFont font() const;
    void setEditable(bool editable);
    void setTextColor(const QColor& color);

    QTextDocument* document() const { return m_textDocument; }
    // Its plain text is the column "1\n2\n...".
    QTextDocument* lineNumbersDocument() const { return m_lineNumbersDocument; }
    QGraphicsTextItem* textItem() const { return m_textItem; }
    QGraphicsTextItem* lineNumbersItem() const { return m_lineNumbersItem; }
    QGraphicsPixmapItem* pixmapItem() const { return m_pixmapItem; }
    PlainTextLayout* textLayout() const { return m_textLayout; }

    // The text's lines are coloured with the highlighter's rules as they are shown; the same
    // highlighter again after its rules were read again colours them anew. Null: plain text.
    // text, when given, is the whole text just set (it spares reading it back).
    void setHighlighter(SyntaxHighlight* highlighter, QStringView text = {});

    // Set by the page (typing, saving) and by every real change of the text itself, so that a
    // change made without a key (dragging text with the mouse) is not lost unasked.
    bool isModified() const;
    void setModified(bool modified);

    void setCursorPosition(int position);
    // The selection as plain text, lines separated by "\n".
    QString selectedText() const;
    QString cutSelectedText();
    void insertText(const QString& text);
    void insertTabs(int count);

    void updateLayout();

    // The number of text lines the line numbers were last made for.
    int lineCount() const { return m_lineCount; }
    // The height of one text line in scene units.
    qreal lineHeight() const;
    double marginX() const { return m_marginX; }
    double marginY() const { return m_marginY; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    // Connected to the text document's contentsChange signal.
    void documentChanged(int position, int removed, int added);

private:
    void addTextItemsToScene();
    void updateSceneRect();
    void renumber(int count);
    void moveAnnotationsBelow(int position, int lineDifference);

    Page* m_page;
    QGraphicsTextItem* m_textItem = nullptr;
    QGraphicsTextItem* m_lineNumbersItem = nullptr;
    QGraphicsPixmapItem* m_pixmapItem = nullptr;
    QTextDocument* m_textDocument = nullptr;
    QTextDocument* m_lineNumbersDocument = nullptr;
    PlainTextLayout* m_textLayout = nullptr;
    LineNumberLayout* m_numbersLayout = nullptr;
    bool m_modified = false;
    bool m_replacingText = false;
    int m_lineCount = 0;
    double m_marginX = 5.0;
    double m_marginY = 5.0;
};

#endif

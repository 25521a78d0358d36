#ifndef QUIBBET_LAZYTEXTITEM_H
#define QUIBBET_LAZYTEXTITEM_H

#include "annotations/textitemlimits.h"

#include <QColor>
#include <QFont>
#include <QGraphicsTextItem>
#include <QSizeF>
#include <QString>
#include <QTextOption>

#include <memory>

class QTextDocument;

// A text item that costs next to nothing until it is shown or edited. The toolkit's text item
// builds a whole text-editing control with its document (some 18 KB) as soon as it is given a
// font or a text, and lays the text out at once; a page may hold many thousands of text boxes
// and tags. This item keeps its text, font, colour, text width and interaction flags itself and
// goes through three stages:
//
//  1. Until it is painted its size is measured with the font's metrics (exact for plain text in
//     one script; a text that needs a fallback font may be a pixel off until stage 2).
//  2. A paint lays the text out and draws it as the toolkit would. A short text in a plain font
//     is laid out one paragraph at a time with the toolkit's line layout, at the positions its
//     document would give each line, and drawn line by line as the document draws them: the
//     same pixels and the same size at a fraction of the cost of a document (some 1.5 KB and
//     3 µs for a short line, where a document takes 14 KB and 10 to 20 µs to build). Any
//     other text (long, or in an underlined, overlined, struck-out or capitalized font, or
//     holding explicit direction embeddings or isolates) is laid out in a document of its
//     own. Light layouts are kept while their estimated size stays within LightLayoutBudget,
//     documents up to MaxKeptDocuments; the least recently painted go first, but never for a
//     layout painted in the same pass over the screen: once everything kept was painted in
//     the current pass, what does not fit is drawn and let go, so a screen of more texts than
//     the layouts kept rebuilds only those that did not fit at each repaint.
//  3. The first event that may edit or select it (a mouse press, a key, the keyboard focus, a
//     drag, a context menu), or a call that needs the toolkit's own document or cursor, builds
//     the toolkit's editing control. From then on it is an ordinary QGraphicsTextItem.
//
// An empty text without its control paints nothing but the selection outline. Until it is
// selected or edited it carries the ItemHasNoContents flag (whatever flags it is given): the
// views then never prepare to paint it, and a file of a few hundred thousand empty texts costs
// no painting bookkeeping in the view. It is still found, hit and selected like any item.
//
// A text stays within TextItemLimits: an editable item refuses typing and pasting that would
// take it past them (a paste with a message), and the reader refuses a text past them.
//
// In every stage a text of a fixed width wraps as AnnotationSupport::wrapModeFor says: at word
// boundaries, or anywhere when it holds a run too long for the toolkit to wrap in proportion.
//
// The toolkit's setters and getters of these properties are not virtual: this class hides them
// with its own, which every caller reaches through a pointer to this class or a subclass.
class LazyTextItem : public QGraphicsTextItem
{
public:
    explicit LazyTextItem(QGraphicsItem* parent = nullptr);
    ~LazyTextItem() override;

    void setPlainText(const QString& text);
    // The text as a file gives it: no undo step and the document unmodified.
    void loadPlainText(const QString& text);
    QString toPlainText() const;
    // The plain text with every line and paragraph break as "\n" and no-break spaces kept.
    QString plainText() const;

    void setFont(const QFont& font);
    QFont font() const;
    void setDefaultTextColor(const QColor& color);
    QColor defaultTextColor() const;
    void setTextWidth(qreal width);
    qreal textWidth() const;
    // Like the toolkit's: any interaction makes the item focusable and able to take input
    // methods, none takes both away.
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    Qt::TextInteractionFlags textInteractionFlags() const;
    void setOpenExternalLinks(bool open);
    bool openExternalLinks() const;

    // These need the toolkit's own document: they build the editing control.
    QTextDocument* document() const;
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor& cursor);

    // Whether the editing control exists (stage 3), or a layout is kept for painting (stage 2),
    // and whether that layout is a document.
    bool hasEditingControl() const { return m_editing; }
    bool hasLayout() const { return m_layout != nullptr; }
    bool hasDocumentLayout() const;

    // The rectangle of the text itself (what the toolkit's text item gives as its bounding
    // rectangle); subclasses that paint more around the text build on it.
    QRectF textRect() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    // Draws the text, and the toolkit's outline when the item is selected or has the focus.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    static constexpr int MaxKeptDocuments = 2000;
    static constexpr qsizetype LightLayoutBudget = qsizetype(64) << 20; // bytes, estimated
    // The longest text laid out without a document.
    static constexpr qsizetype LightMaxCharacters = 500;
    static constexpr qsizetype LightMaxParagraphs = 20;
    // How many layouts paints have built since the program started, light ones and documents.
    static qint64 layoutsBuilt();

    // Whether a text in the font, wrapped at the width unless it is negative, stays within
    // TextItemLimits: its characters and lines, and the size of its layout.
    static bool fits(const QString& text, const QFont& font, qreal textWidth);
    // Whether this item's text does, in its font and at its width.
    bool fitsLimits() const;
    // The characters and lines of the item's text, as a file holds it.
    TextItemLimits::Tally tally() const;

protected:
    bool sceneEvent(QEvent* event) override;
    // Until the control exists a hover changes nothing (the texts hold no links).
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

    // Builds the toolkit's editing control from what the item holds.
    void buildEditingControl() const;

    // For a subclass that paints more than the text (a frame, an icon): the item always has
    // contents, empty or not.
    void setAlwaysHasContents(bool always);
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void contentChanged(bool geometry);
    // Gives the editing control's document the text and the wrap mode the text needs; a loaded
    // text leaves nothing to undo and the document unmodified.
    void setControlText(const QString& text, bool loaded);
    struct PaintLayout;
    // The layout to paint with: the kept one, or a new one, kept when there is room, else handed
    // over to spare and dropped after the paint.
    const PaintLayout& paintLayout(std::unique_ptr<PaintLayout>& spare) const;
    std::unique_ptr<PaintLayout> buildLightLayout() const;
    std::unique_ptr<PaintLayout> buildDocumentLayout() const;
    // Whether the text and font are drawn alike without a document.
    bool drawnWithoutDocument() const;
    void dropLayout() const;
    QSizeF measuredSize() const;
    // The size of a text (paragraphs separated by "\n") laid out as the document lays it out.
    static QSizeF measure(const QString& text, const QFont& font, qreal textWidth, QTextOption::WrapMode mode);
    // True, after the refusal, when the event would type or paste more than the item may hold.
    bool refusesInput(QEvent* event);
    bool acceptsTyping(const QString& typed) const;
    bool acceptsInsertion(const QString& inserted) const;
    void refuse() const;
    // The part of the item a paint can show: the exposed area, cut down to the painter's clip
    // and to its device.
    QRectF paintedArea(const QPainter* painter, const QStyleOptionGraphicsItem* option) const;
    void adoptLaidOutSize();
    // Sets or clears ItemHasNoContents as the item, so selected or not, paints nothing or
    // something.
    void updateContentsFlag(bool selected);

    QString m_text;                                      // paragraphs separated by "\n"
    QFont m_font;
    QColor m_color;                                      // invalid: the palette's text colour
    qreal m_textWidth = -1;
    QTextOption::WrapMode m_wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere; // for m_text
    Qt::TextInteractionFlags m_interaction = Qt::NoTextInteraction;
    bool m_openLinks = false;
    bool m_alwaysHasContents = false;
    bool m_noContents = false;                           // the item has ItemHasNoContents
    mutable bool m_editing = false;
    mutable bool m_sizeKnown = false;                    // m_size holds the current size
    mutable bool m_sizeExact = false;                    // ... measured by a layout
    mutable QSizeF m_size;
    mutable QSizeF m_laidOutSize;                        // waiting to replace m_size
    mutable std::unique_ptr<PaintLayout> m_layout;      // kept for painting
};

#endif

#include "annotations/lazytextitem.h"

#include "annotations/annotationsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

// The margin a text document keeps around its text by default.
constexpr qreal DocumentMargin = 4.0;

// The items that keep a layout for painting, the most recently painted first. Never destroyed:
// an item that outlives the statics at the program's end still finds it.
std::list<const LazyTextItem*>& keptLayouts()
{
    static auto* kept = new std::list<const LazyTextItem*>;
    return *kept;
}

// What a document makes of a plain text: a line feed, a carriage return, a paragraph separator
// and the frame marks each end a paragraph.
QString paragraphsOf(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case u'\r':
        case 0x2029: // paragraph separator
        case 0xFDD0: // beginning of a frame
        case 0xFDD1: // end of a frame
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return result;
}

// The lines a paragraph takes when it wraps at the width (none: a negative width), as the
// document's layout breaks it, and the widest of them.
int laidOutLines(const QString& paragraph, const QFont& font, qreal width, QTextOption::WrapMode mode,
                 qreal* widest)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : mode);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width < 0 ? 0 : width);
        if (widest)
            *widest = qMax(*widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    return qMax(1, lines);
}

void setWrapMode(QTextDocument* document, QTextOption::WrapMode mode)
{
    QTextOption option = document->defaultTextOption();
    if (option.wrapMode() == mode)
        return;
    option.setWrapMode(mode);
    document->setDefaultTextOption(option); // lays the text out again
}

bool mayEdit(QEvent::Type type)
{
    switch (type) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::GraphicsSceneMouseDoubleClick:
    case QEvent::GraphicsSceneContextMenu:
    case QEvent::GraphicsSceneDragEnter:
    case QEvent::GraphicsSceneDragMove:
    case QEvent::GraphicsSceneDrop:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

LazyTextItem::LazyTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    updateContentsFlag(false);
}

LazyTextItem::~LazyTextItem()
{
    dropLayout();
}

// ---- Properties --------------------------------------------------------------------------------

void LazyTextItem::setPlainText(const QString& text)
{
    if (m_editing) {
        setControlText(text, false);
        return;
    }
    m_text = paragraphsOf(text);
    m_wrapMode = AnnotationSupport::wrapModeFor(m_text);
    updateContentsFlag(isSelected()); // while the old geometry still holds what was shown
    contentChanged(true);
}

void LazyTextItem::loadPlainText(const QString& text)
{
    if (!m_editing) {
        setPlainText(text);
        return;
    }
    setControlText(text, true);
}

void LazyTextItem::setControlText(const QString& text, bool loaded)
{
    QTextDocument* doc = QGraphicsTextItem::document();
    // Neither the old nor the new text may be laid out at word boundaries if it holds an
    // overlong run: the wrap mode changes before the text when the new one needs it, after
    // it when the old one did.
    const QTextOption::WrapMode mode = AnnotationSupport::wrapModeFor(text);
    if (mode == QTextOption::WrapAnywhere)
        setWrapMode(doc, mode);
    if (loaded) {
        // Unlike the toolkit's setPlainText this leaves out the text cursor's bookkeeping,
        // which lays the text out a second time.
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        doc->setPlainText(text);
        doc->setUndoRedoEnabled(undo);
        doc->setModified(false);
    } else {
        QGraphicsTextItem::setPlainText(text);
    }
    setWrapMode(doc, mode);
}

QString LazyTextItem::plainText() const
{
    if (m_editing)
        return AnnotationSupport::plainText(QGraphicsTextItem::document());
    QString text = m_text;
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString LazyTextItem::toPlainText() const
{
    if (m_editing)
        return QGraphicsTextItem::toPlainText();
    QString text = plainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

void LazyTextItem::setFont(const QFont& font)
{
    if (m_editing) {
        QGraphicsTextItem::setFont(font);
        return;
    }
    m_font = font;
    contentChanged(true);
}

QFont LazyTextItem::font() const
{
    return m_editing ? QGraphicsTextItem::font() : m_font;
}

void LazyTextItem::setDefaultTextColor(const QColor& color)
{
    if (m_editing) {
        QGraphicsTextItem::setDefaultTextColor(color);
        return;
    }
    m_color = color;
    update();
}

QColor LazyTextItem::defaultTextColor() const
{
    if (m_editing)
        return QGraphicsTextItem::defaultTextColor();
    return m_color.isValid() ? m_color : QGuiApplication::palette().color(QPalette::Text);
}

void LazyTextItem::setTextWidth(qreal width)
{
    if (m_editing) {
        QGraphicsTextItem::setTextWidth(width);
        return;
    }
    m_textWidth = width;
    contentChanged(true);
}

qreal LazyTextItem::textWidth() const
{
    return m_editing ? QGraphicsTextItem::textWidth() : m_textWidth;
}

void LazyTextItem::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    if (m_editing) {
        QGraphicsTextItem::setTextInteractionFlags(flags);
        return;
    }
    m_interaction = flags;
    if (flags == Qt::NoTextInteraction)
        setFlags(this->flags() & ~(ItemIsFocusable | ItemAcceptsInputMethod));
    else
        setFlags(this->flags() | ItemIsFocusable | ItemAcceptsInputMethod);
}

Qt::TextInteractionFlags LazyTextItem::textInteractionFlags() const
{
    return m_editing ? QGraphicsTextItem::textInteractionFlags() : m_interaction;
}

void LazyTextItem::setOpenExternalLinks(bool open)
{
    if (m_editing)
        QGraphicsTextItem::setOpenExternalLinks(open);
    else
        m_openLinks = open;
}

bool LazyTextItem::openExternalLinks() const
{
    return m_editing ? QGraphicsTextItem::openExternalLinks() : m_openLinks;
}

QTextDocument* LazyTextItem::document() const
{
    buildEditingControl();
    return QGraphicsTextItem::document();
}

QTextCursor LazyTextItem::textCursor() const
{
    buildEditingControl();
    return QGraphicsTextItem::textCursor();
}

void LazyTextItem::setTextCursor(const QTextCursor& cursor)
{
    buildEditingControl();
    QGraphicsTextItem::setTextCursor(cursor);
}

void LazyTextItem::contentChanged(bool geometry)
{
    if (geometry) {
        prepareGeometryChange();
        m_sizeKnown = false;
        m_sizeExact = false;
    }
    dropLayout();
    update();
}

// ---- Stage 3: the toolkit's control --------------------------------------------------------------

void LazyTextItem::buildEditingControl() const
{
    if (m_editing)
        return;
    auto* self = const_cast<LazyTextItem*>(this);
    self->prepareGeometryChange(); // the toolkit measures the text from now on
    m_editing = true;
    // The toolkit's setters also set item flags; the item keeps exactly the flags it has.
    const GraphicsItemFlags itemFlags = flags();
    self->QGraphicsTextItem::setFont(m_font);
    if (m_color.isValid())
        self->QGraphicsTextItem::setDefaultTextColor(m_color);
    self->QGraphicsTextItem::setTextWidth(m_textWidth);
    self->QGraphicsTextItem::setOpenExternalLinks(m_openLinks);
    self->loadPlainText(m_text);
    self->QGraphicsTextItem::setTextInteractionFlags(m_interaction);
    self->setFlags(itemFlags);
    self->m_text.clear();
    dropLayout();
    self->updateContentsFlag(isSelected()); // the control paints the cursor and the selection
}

void LazyTextItem::setAlwaysHasContents(bool always)
{
    m_alwaysHasContents = always;
    updateContentsFlag(isSelected());
}

void LazyTextItem::updateContentsFlag(bool selected)
{
    const bool none = !m_alwaysHasContents && !m_editing && m_text.isEmpty() && !selected;
    if (none == m_noContents)
        return;
    // The scene ignores updates of an item without contents: what it showed goes first.
    if (none && scene())
        scene()->update(sceneBoundingRect());
    m_noContents = none;
    setFlag(ItemHasNoContents, none);
    if (!none)
        update();
}

QVariant LazyTextItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemFlagsChange: {
        GraphicsItemFlags itemFlags(value.toUInt());
        itemFlags.setFlag(ItemHasNoContents, m_noContents);
        return QVariant(quint32(itemFlags));
    }
    case ItemSelectedChange:
        updateContentsFlag(value.toBool());
        break;
    default:
        break;
    }
    return QGraphicsTextItem::itemChange(change, value);
}

bool LazyTextItem::sceneEvent(QEvent* event)
{
    if (mayEdit(event->type()))
        buildEditingControl();
    return QGraphicsTextItem::sceneEvent(event);
}

void LazyTextItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_editing)
        QGraphicsTextItem::hoverEnterEvent(event);
    else
        QGraphicsItem::hoverEnterEvent(event);
}

void LazyTextItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_editing)
        QGraphicsTextItem::hoverMoveEvent(event);
    else
        QGraphicsItem::hoverMoveEvent(event);
}

void LazyTextItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_editing)
        QGraphicsTextItem::hoverLeaveEvent(event);
    else
        QGraphicsItem::hoverLeaveEvent(event);
}

QVariant LazyTextItem::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Input methods talk to an item with the focus, which has its control by then.
    return m_editing ? QGraphicsTextItem::inputMethodQuery(query) : QVariant();
}

// ---- Geometry ------------------------------------------------------------------------------------

QSizeF LazyTextItem::measuredSize() const
{
    const QFontMetricsF metrics(m_font);
    // The document's layout moves down from one line of a paragraph to the next by the
    // font's line spacing rounded up (ascent, descent and leading, a negative leading
    // included), and ends the paragraph's last line at the larger of that and the line's own
    // height (ascent and descent rounded up): with a negative leading the glyphs of the last
    // line reach below the spacing.
    const qreal lineStep = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
    const qreal lastLine = qMax(lineStep, std::ceil(metrics.ascent() + metrics.descent()));
    const qreal available = m_textWidth < 0 ? -1 : qMax<qreal>(0, m_textWidth - 2 * DocumentMargin);
    qreal widest = 0;
    qreal height = 0;
    qsizetype from = 0;
    while (from <= m_text.size()) {
        qsizetype end = m_text.indexOf(u'\n', from);
        if (end < 0)
            end = m_text.size();
        const QString paragraph = m_text.mid(from, end - from);
        qsizetype lines = 1;
        if (paragraph.contains(QChar::LineSeparator)) {
            // Broken inside the paragraph: the layout gives the breaks and the widths.
            lines = laidOutLines(paragraph, m_font, available, m_wrapMode, &widest);
        } else if (m_textWidth < 0) {
            widest = qMax(widest, paragraph.isEmpty() ? 0 : metrics.horizontalAdvance(paragraph));
        } else if (available > 0 && paragraph.size() * metrics.maxWidth() > available) {
            lines = laidOutLines(paragraph, m_font, available, m_wrapMode, nullptr);
        } // else it fits whatever its characters
        height += (lines - 1) * lineStep + lastLine;
        from = end + 1;
    }
    const qreal width = m_textWidth < 0 ? widest + 2 * DocumentMargin : m_textWidth;
    return QSizeF(width, height + 2 * DocumentMargin);
}

QRectF LazyTextItem::textRect() const
{
    if (m_editing)
        return QGraphicsTextItem::boundingRect();
    if (!m_sizeKnown) {
        m_size = measuredSize();
        m_sizeKnown = true;
    }
    return QRectF(QPointF(0, 0), m_size);
}

QRectF LazyTextItem::boundingRect() const
{
    return textRect();
}

// Like the toolkit's text item: the item is hit wherever its bounding rectangle is, so an item
// that paints more than its text (a tag's icon, author and date lines) is hit there too.
QPainterPath LazyTextItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool LazyTextItem::contains(const QPointF& point) const
{
    return boundingRect().contains(point);
}

void LazyTextItem::adoptLaidOutSize()
{
    if (m_editing || m_laidOutSize == m_size)
        return;
    prepareGeometryChange();
    m_size = m_laidOutSize;
    m_sizeKnown = true;
    update();
}

// ---- Stage 2: painting -----------------------------------------------------------------------------

QTextDocument* LazyTextItem::layout() const
{
    std::list<const LazyTextItem*>& kept = keptLayouts();
    if (m_layout) {
        kept.splice(kept.begin(), kept, m_keptAt);
        return m_layout.get();
    }
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(m_font);
    if (m_textWidth >= 0)
        doc->setTextWidth(m_textWidth);
    setWrapMode(doc.get(), m_wrapMode);
    doc->setPlainText(m_text);
    m_layout = std::move(doc);
    kept.push_front(this);
    m_keptAt = kept.begin();
    while (kept.size() > size_t(MaxKeptLayouts))
        kept.back()->dropLayout();

    const QSizeF laidOut = m_layout->size();
    if (!m_sizeExact) {
        m_sizeExact = true;
        m_laidOutSize = laidOut;
        // The measured size is replaced once this paint is over: the scene must not see the
        // geometry change while it paints.
        if (!m_sizeKnown || laidOut != m_size) {
            auto* self = const_cast<LazyTextItem*>(this);
            QMetaObject::invokeMethod(self, [self] { self->adoptLaidOutSize(); }, Qt::QueuedConnection);
        }
    }
    return m_layout.get();
}

void LazyTextItem::dropLayout() const
{
    if (!m_layout)
        return;
    keptLayouts().erase(m_keptAt);
    m_layout.reset();
}

void LazyTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_editing) {
        QGraphicsTextItem::paint(painter, option, widget);
        return;
    }
    if (!m_text.isEmpty()) {
        // What the toolkit's control draws for a text without cursor or selection.
        QTextDocument* doc = layout();
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = QGuiApplication::palette();
        context.palette.setColor(QPalette::Text, defaultTextColor());
        painter->save();
        if (option && option->exposedRect.isValid()) {
            painter->setClipRect(option->exposedRect, Qt::IntersectClip);
            context.clip = option->exposedRect;
        }
        doc->documentLayout()->draw(painter, context);
        painter->restore();
    }
    // Without a control the toolkit's item paints only its outline.
    QGraphicsTextItem::paint(painter, option, widget);
}

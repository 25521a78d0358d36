#include "annotations/lazytextitem.h"

#include "annotations/annotationsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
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

// What a document makes of a plain text: every paragraph end becomes a line feed.
QString paragraphsOf(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (TextItemLimits::isParagraphEnd(c.unicode()))
            c = u'\n';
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
    if (refusesInput(event)) {
        event->accept();
        return true;
    }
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
    return measure(m_text, m_font, m_textWidth, m_wrapMode);
}

QSizeF LazyTextItem::measure(const QString& text, const QFont& font, qreal textWidth, QTextOption::WrapMode mode)
{
    const QFontMetricsF metrics(font);
    const TextItemLimits::LineMetrics line(metrics);
    const qreal available = textWidth < 0 ? -1 : qMax<qreal>(0, textWidth - 2 * DocumentMargin);
    qreal widest = 0;
    qreal height = 0;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        const QString paragraph = text.mid(from, end - from);
        qsizetype lines = 1;
        if (paragraph.contains(QChar::LineSeparator)) {
            // Broken inside the paragraph: the layout gives the breaks and the widths.
            lines = laidOutLines(paragraph, font, available, mode, &widest);
        } else if (textWidth < 0) {
            widest = qMax(widest, paragraph.isEmpty() ? 0 : metrics.horizontalAdvance(paragraph));
        } else if (available > 0 && paragraph.size() * metrics.maxWidth() > available) {
            lines = laidOutLines(paragraph, font, available, mode, nullptr);
        } // else it fits whatever its characters
        height += (lines - 1) * line.step + line.last;
        from = end + 1;
    }
    const qreal width = textWidth < 0 ? widest + 2 * DocumentMargin : textWidth;
    return QSizeF(width, height + 2 * DocumentMargin);
}

// ---- Limits ------------------------------------------------------------------------------------

bool LazyTextItem::fits(const QString& text, const QFont& font, qreal textWidth)
{
    const TextItemLimits::Tally tally = TextItemLimits::tallyOf(text);
    if (!tally.withinItem() || textWidth > TextItemLimits::MaxExtent)
        return false;
    // First a bound that needs no layout: without a width every line as wide as its characters
    // can be, with one every character on a line of its own. Only a text that this bound does
    // not keep within the limit is measured.
    const TextItemLimits::LineMetrics line{QFontMetricsF(font)};
    qsizetype lines = 0;
    qsizetype longest = 0;
    qsizetype length = 0;
    for (QChar c : text) {
        if (TextItemLimits::isParagraphEnd(c.unicode()) || c == QChar::LineSeparator) {
            ++lines;
            length = 0;
        } else {
            longest = qMax(longest, ++length);
        }
    }
    ++lines;
    const qreal margins = 2 * DocumentMargin;
    const qreal boundHeight = (textWidth < 0 ? lines : lines + tally.characters) * line.last + margins;
    const qreal boundWidth = textWidth < 0 ? longest * line.widestCharacter + margins : textWidth;
    if (boundHeight <= TextItemLimits::MaxExtent && boundWidth <= TextItemLimits::MaxExtent)
        return true;
    const QString paragraphs = paragraphsOf(text);
    const QSizeF size = measure(paragraphs, font, textWidth, AnnotationSupport::wrapModeFor(paragraphs));
    return size.width() <= TextItemLimits::MaxExtent && size.height() <= TextItemLimits::MaxExtent;
}

bool LazyTextItem::fitsLimits() const
{
    // The reader's own decision, so that what a save lets through reads back.
    if (!m_editing)
        return fits(m_text, m_font, m_textWidth);
    // The control's document lays a long text out a piece at a time while the program is idle:
    // its size is known once the layout is complete.
    const QSizeF size = QGraphicsTextItem::document()->size();
    return tally().withinItem() && size.width() <= TextItemLimits::MaxExtent
           && size.height() <= TextItemLimits::MaxExtent;
}

TextItemLimits::Tally LazyTextItem::tally() const
{
    return TextItemLimits::tallyOf(m_editing ? QGraphicsTextItem::document()->toRawText() : m_text);
}

bool LazyTextItem::acceptsTyping(const QString& typed) const
{
    return TextItemLimits::typingFits(*QGraphicsTextItem::document(), font(), textWidth() >= 0, typed);
}

bool LazyTextItem::acceptsInsertion(const QString& inserted) const
{
    const QTextDocument& doc = *QGraphicsTextItem::document();
    if (doc.characterCount() - 1 + inserted.size() > 2 * TextItemLimits::MaxCharacters)
        return false; // far too much, whatever the selection
    return fits(TextItemLimits::textWithInsertion(doc, QGraphicsTextItem::textCursor(), inserted), font(), textWidth());
}

void LazyTextItem::refuse() const
{
    QWidget* window = nullptr;
    if (scene() && !scene()->views().isEmpty())
        window = scene()->views().constFirst()->window();
    TextItemLimits::refuseText(window);
}

bool LazyTextItem::refusesInput(QEvent* event)
{
    if (!m_editing || !(QGraphicsTextItem::textInteractionFlags() & Qt::TextEditable))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            const QString pasted = TextItemLimits::insertedText(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
            if (pasted.isEmpty() || acceptsInsertion(pasted))
                return false;
            refuse();
            return true;
        }
        QString typed;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            typed = QStringLiteral("\n");
        else if (!key->text().isEmpty() && (key->text().at(0).isPrint() || key->text().at(0) == u'\t'))
            typed = key->text();
        if (typed.isEmpty() || acceptsTyping(typed))
            return false;
        QApplication::beep(); // a key past the limit types nothing
        return true;
    }
    case QEvent::InputMethod: {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (committed.isEmpty() || acceptsTyping(committed))
            return false;
        QApplication::beep();
        return true;
    }
    case QEvent::GraphicsSceneDrop: {
        const QString dropped = TextItemLimits::insertedText(static_cast<QGraphicsSceneDragDropEvent*>(event)->mimeData());
        if (dropped.isEmpty() || acceptsInsertion(dropped))
            return false;
        refuse();
        return true;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        // The middle button pastes the selection.
        if (static_cast<QGraphicsSceneMouseEvent*>(event)->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        const QString pasted = TextItemLimits::insertedText(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
        if (pasted.isEmpty() || acceptsInsertion(pasted))
            return false;
        refuse();
        return true;
    }
    default:
        return false;
    }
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

QRectF LazyTextItem::paintedArea(const QPainter* painter, const QStyleOptionGraphicsItem* option) const
{
    QRectF area = (option && option->exposedRect.isValid()) ? option->exposedRect : boundingRect();
    if (painter->hasClipping())
        area &= painter->clipBoundingRect();
    const QPaintDevice* device = painter->device();
    if (device && device->width() > 0 && device->height() > 0) {
        bool invertible = false;
        const QTransform toItem = painter->deviceTransform().inverted(&invertible);
        if (invertible)
            area &= toItem.mapRect(QRectF(0, 0, device->width(), device->height()));
    }
    return area;
}

void LazyTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // A view hands an item its whole rectangle as the exposed area: the text's layout would
    // then go over every one of its lines at each paint, however few are shown. Only what the
    // painter's clip and its device let through is drawn.
    QStyleOptionGraphicsItem shown;
    if (option)
        shown = *option;
    shown.exposedRect = paintedArea(painter, option);
    if (m_editing) {
        QGraphicsTextItem::paint(painter, &shown, widget);
        return;
    }
    if (!m_text.isEmpty() && !shown.exposedRect.isEmpty()) {
        // What the toolkit's control draws for a text without cursor or selection.
        QTextDocument* doc = layout();
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = QGuiApplication::palette();
        context.palette.setColor(QPalette::Text, defaultTextColor());
        painter->save();
        painter->setClipRect(shown.exposedRect, Qt::IntersectClip);
        context.clip = shown.exposedRect;
        doc->documentLayout()->draw(painter, context);
        painter->restore();
    }
    // Without a control the toolkit's item paints only its outline.
    QGraphicsTextItem::paint(painter, &shown, widget);
}

#include "annotations/lazytextitem.h"

#include "annotations/annotationsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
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
#include <list>

namespace {

// The margin a text document keeps around its text by default.
constexpr qreal DocumentMargin = 4.0;

// The items that keep a layout of one kind for painting, the most recently painted first, and
// the estimated bytes of those layouts.
struct KeptLayouts
{
    std::list<const LazyTextItem*> items;
    qsizetype bytes = 0;
};

// Light layouts and documents are kept apart. Never destroyed: an item that outlives the
// statics at the program's end still finds them.
KeptLayouts& keptLight()
{
    static auto* kept = new KeptLayouts;
    return *kept;
}

KeptLayouts& keptDocuments()
{
    static auto* kept = new KeptLayouts;
    return *kept;
}

qint64 builtLayouts = 0;

// The pass over the screen that paints now: the paints a view makes of its items for one paint
// event all come before the event loop runs again, which ends the pass.
quint64 currentPass()
{
    static quint64 pass = 1;
    static bool ending = false;
    if (!ending && QCoreApplication::instance()) {
        ending = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                ++pass;
                ending = false;
            },
            Qt::QueuedConnection);
    }
    return pass;
}

// The direction a document gives a paragraph: that of its first strong character, left to
// right without one.
Qt::LayoutDirection directionOf(QStringView paragraph)
{
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        char32_t c = paragraph[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < paragraph.size() && QChar::isLowSurrogate(paragraph[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), paragraph[i + 1].unicode());
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LeftToRight;
}

// The embeddings, overrides and isolates that direct the order of a text explicitly.
bool isDirectionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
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

// What a paint draws with: one text layout a paragraph, or the text's document.
struct LazyTextItem::PaintLayout
{
    std::unique_ptr<QTextLayout[]> paragraphs;
    qsizetype paragraphCount = 0;
    std::unique_ptr<QTextDocument> document;
    QSizeF size;                                         // as the document would measure it
    qsizetype bytes = 0;                                 // estimated, of a light layout
    quint64 pass = 0;                                    // the pass that last painted it
    std::list<const LazyTextItem*>::iterator keptAt;     // valid while an item keeps it
};

qint64 LazyTextItem::layoutsBuilt()
{
    return builtLayouts;
}

bool LazyTextItem::hasDocumentLayout() const
{
    return m_layout && m_layout->document;
}

bool LazyTextItem::drawnWithoutDocument() const
{
    // The document draws the decorations and the capitals of its default font otherwise.
    if (m_font.underline() || m_font.overline() || m_font.strikeOut() || m_font.capitalization() != QFont::MixedCase)
        return false;
    if (m_text.size() > LightMaxCharacters)
        return false;
    qsizetype paragraphs = 1;
    for (QChar c : m_text) {
        if (c == u'\n' && ++paragraphs > LightMaxParagraphs)
            return false;
        if (isDirectionControl(c.unicode()))
            return false;
    }
    return true;
}

std::unique_ptr<LazyTextItem::PaintLayout> LazyTextItem::buildLightLayout() const
{
    // The options a document gives the layouts of its paragraphs.
    static const QTextOption documentOption = QTextDocument().defaultTextOption();
    QTextOption option = documentOption;
    option.setWrapMode(m_textWidth < 0 ? QTextOption::ManualWrap : m_wrapMode);
    const qreal available = qMax<qreal>(0, m_textWidth - 2 * DocumentMargin);

    auto laidOut = std::make_unique<PaintLayout>();
    laidOut->paragraphCount = m_text.count(u'\n') + 1;
    laidOut->paragraphs.reset(new QTextLayout[size_t(laidOut->paragraphCount)]);
    laidOut->bytes = sizeof(PaintLayout) + 1024 * laidOut->paragraphCount + 40 * m_text.size();
    qreal y = 0;
    qreal widest = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < laidOut->paragraphCount; ++i) {
        qsizetype end = m_text.indexOf(u'\n', from);
        if (end < 0)
            end = m_text.size();
        QTextLayout& paragraph = laidOut->paragraphs[size_t(i)];
        paragraph.setText(laidOut->paragraphCount == 1 ? m_text : m_text.mid(from, end - from));
        paragraph.setFont(m_font);
        const Qt::LayoutDirection direction = directionOf(paragraph.text());
        option.setTextDirection(direction);
        option.setAlignment(Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        paragraph.setTextOption(option);
        paragraph.setCacheEnabled(true); // the glyphs stay for the next paint
        // Line by line as the document steps down its lines (TextItemLimits::LineMetrics), with
        // each line's own metrics: a line that takes glyphs from another font is as high as
        // they need.
        qreal step = 0;
        qreal height = 0;
        paragraph.beginLayout();
        for (QTextLine line = paragraph.createLine(); line.isValid(); line = paragraph.createLine()) {
            line.setLeadingIncluded(true);
            if (m_textWidth < 0) {
                // Unwrapped, each line is as wide as its text: a right-to-left line is aligned
                // to its own end.
                line.setLineWidth(1e9);
                line.setLineWidth(line.naturalTextWidth());
            } else {
                line.setLineWidth(available);
            }
            line.setPosition(QPointF(0, y));
            step = std::ceil(line.ascent() + line.descent() + line.leading());
            height = line.height();
            y += step;
            widest = qMax(widest, line.naturalTextWidth());
        }
        paragraph.endLayout();
        y += qMax<qreal>(0, height - step);
        from = end + 1;
    }
    // A line that cannot be broken within the width widens the document.
    const qreal width = widest + 2 * DocumentMargin;
    laidOut->size = QSizeF(m_textWidth < 0 ? width : qMax(m_textWidth, width), y + 2 * DocumentMargin);
    return laidOut;
}

std::unique_ptr<LazyTextItem::PaintLayout> LazyTextItem::buildDocumentLayout() const
{
    auto laidOut = std::make_unique<PaintLayout>();
    laidOut->document = std::make_unique<QTextDocument>();
    QTextDocument* doc = laidOut->document.get();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(m_font);
    if (m_textWidth >= 0)
        doc->setTextWidth(m_textWidth);
    setWrapMode(doc, m_wrapMode);
    doc->setPlainText(m_text);
    laidOut->size = doc->size();
    return laidOut;
}

const LazyTextItem::PaintLayout& LazyTextItem::paintLayout(std::unique_ptr<PaintLayout>& spare) const
{
    const quint64 pass = currentPass();
    if (m_layout) {
        KeptLayouts& kept = m_layout->document ? keptDocuments() : keptLight();
        kept.items.splice(kept.items.begin(), kept.items, m_layout->keptAt);
        m_layout->pass = pass;
        return *m_layout;
    }
    std::unique_ptr<PaintLayout> laidOut = drawnWithoutDocument() ? buildLightLayout() : buildDocumentLayout();
    ++builtLayouts;
    laidOut->pass = pass;
    if (!m_sizeExact) {
        m_sizeExact = true;
        m_laidOutSize = laidOut->size;
        // The measured size is replaced once this paint is over: the scene must not see the
        // geometry change while it paints.
        if (!m_sizeKnown || laidOut->size != m_size) {
            auto* self = const_cast<LazyTextItem*>(this);
            QMetaObject::invokeMethod(self, [self] { self->adoptLaidOutSize(); }, Qt::QueuedConnection);
        }
    }

    // Room is made from the least recently painted layouts of earlier passes.
    const bool document = laidOut->document != nullptr;
    KeptLayouts& kept = document ? keptDocuments() : keptLight();
    const auto full = [&] {
        return document ? kept.items.size() >= size_t(MaxKeptDocuments)
                        : kept.bytes + laidOut->bytes > LightLayoutBudget;
    };
    while (full() && !kept.items.empty() && kept.items.back()->m_layout->pass != pass)
        kept.items.back()->dropLayout();
    if (full() && !kept.items.empty()) {
        spare = std::move(laidOut);
        return *spare;
    }
    kept.items.push_front(this);
    kept.bytes += laidOut->bytes;
    laidOut->keptAt = kept.items.begin();
    m_layout = std::move(laidOut);
    return *m_layout;
}

void LazyTextItem::dropLayout() const
{
    if (!m_layout)
        return;
    KeptLayouts& kept = m_layout->document ? keptDocuments() : keptLight();
    kept.items.erase(m_layout->keptAt);
    kept.bytes -= m_layout->bytes;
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
        std::unique_ptr<PaintLayout> spare;
        const PaintLayout& laidOut = paintLayout(spare);
        painter->save();
        painter->setClipRect(shown.exposedRect, Qt::IntersectClip);
        if (laidOut.document) {
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette = QGuiApplication::palette();
            context.palette.setColor(QPalette::Text, defaultTextColor());
            context.clip = shown.exposedRect;
            laidOut.document->documentLayout()->draw(painter, context);
        } else {
            // As the document draws each of its paragraphs, from inside its margin.
            painter->setPen(defaultTextColor());
            const QPointF origin(DocumentMargin, DocumentMargin);
            for (qsizetype i = 0; i < laidOut.paragraphCount; ++i)
                laidOut.paragraphs[size_t(i)].draw(painter, origin, {}, shown.exposedRect);
        }
        painter->restore();
    }
    // Without a control the toolkit's item paints only its outline.
    QGraphicsTextItem::paint(painter, &shown, widget);
}

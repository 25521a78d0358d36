#include "annotations/activeelement.h"

#include "annotations/annotationsupport.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

// The tag icons are compiled-in resources of this library; make sure they are registered
// wherever the tags are used (also in programs that link the library statically).
static void registerTagIcons()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(active_tags);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

struct CategoryInfo
{
    const char* name;
    const char* icon;
    QRgb pen;
    QRgb brush;
};

const CategoryInfo Categories[ActiveTagCategoryCount] = {
    { "Idea", ":/active_tags/idea.png", qRgb(177, 140, 69), qRgb(255, 214, 102) },
    { "Note", ":/active_tags/note.png", qRgb(177, 140, 69), qRgb(255, 214, 102) },
    { "Question", ":/active_tags/question.png", qRgb(177, 140, 69), qRgb(255, 214, 102) },
    { "Important", ":/active_tags/important.png", qRgb(177, 140, 69), qRgb(255, 214, 102) },
    { "Bug", ":/active_tags/bug.png", qRgb(180, 4, 2), qRgb(255, 150, 150) },
};

constexpr int FrameAlpha = 120;

bool isCategory(int category)
{
    return category >= 0 && category < ActiveTagCategoryCount;
}

// The icons are loaded once each: a document can hold thousands of tags, and looking a pixmap
// up by its path costs a file check every time.
QPixmap categoryIcon(int category)
{
    static QPixmap icons[ActiveTagCategoryCount];
    static bool loaded[ActiveTagCategoryCount] = {};
    if (!loaded[category]) {
        icons[category] = QPixmap(QString::fromLatin1(Categories[category].icon));
        loaded[category] = true;
    }
    return icons[category];
}

const CategoryInfo& infoOf(int category)
{
    return Categories[isCategory(category) ? category : 0];
}

ActiveElement::EditDialogRunner& editDialogRunner()
{
    static ActiveElement::EditDialogRunner runner;
    return runner;
}

// Family and point size from the element, the rest (weight, style) from the given font.
QFont withFamilyAndSize(QFont font, const Znl::Attributes& attributes, const QString& familyName,
                        const QString& sizeName, const QString& defaultFamily, int defaultSize)
{
    Znl::setFontFamily(font, attributes.string(familyName, defaultFamily));
    font.setPointSize(attributes.fontSize(sizeName, defaultSize));
    return font;
}

// The digits of text[from, from + count) as a number, or -1 when one of them is no digit.
int digitsAt(const QString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The toolkit reads a date or time of a format through its general date-format parser, which
// took half of a tag's reading from a file. A file holds the form the writer gives, with two
// digits for each field and four for the year: that form, when it names a valid date or time,
// is read here; any other text goes to the toolkit, so the result is always the toolkit's.
QDate dateFromText(const QString& text)
{
    if (text.size() == 10 && text.at(2) == u'.' && text.at(5) == u'.') {
        const int day = digitsAt(text, 0, 2);
        const int month = digitsAt(text, 3, 2);
        const int year = digitsAt(text, 6, 4);
        if (day >= 0 && month >= 0 && year > 0 && QDate::isValid(year, month, day))
            return QDate(year, month, day);
    }
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

QTime timeFromText(const QString& text)
{
    if (text.size() == 8 && text.at(2) == u':' && text.at(5) == u':') {
        const int hours = digitsAt(text, 0, 2);
        const int minutes = digitsAt(text, 3, 2);
        const int seconds = digitsAt(text, 6, 2);
        if (hours >= 0 && minutes >= 0 && seconds >= 0 && QTime::isValid(hours, minutes, seconds))
            return QTime(hours, minutes, seconds);
    }
    return QTime::fromString(text, QStringLiteral("hh:mm:ss"));
}

} // namespace

QString activeTagCategoryName(int category)
{
    return QString::fromLatin1(infoOf(category).name);
}

int activeTagCategoryFromName(const QString& name)
{
    for (int i = 0; i < ActiveTagCategoryCount; ++i) {
        if (name == QLatin1String(Categories[i].name))
            return i;
    }
    return -1;
}

QString activeTagIconPath(int category)
{
    return isCategory(category) ? QString::fromLatin1(Categories[category].icon) : QString();
}

QColor activeTagPenColor(int category)
{
    return QColor(infoOf(category).pen);
}

QColor activeTagBrushColor(int category)
{
    QColor color(infoOf(category).brush);
    color.setAlpha(FrameAlpha);
    return color;
}

ActiveElement::ActiveElement(QGraphicsItem* parent)
    : LazyTextItem(parent),
      m_authorFont(QStringLiteral("Arial"), 8, QFont::Bold),
      m_authorMetrics(m_authorFont),
      m_dateFont(QStringLiteral("Arial"), 7, QFont::Light),
      m_dateMetrics(m_dateFont),
      m_descFont(QStringLiteral("Arial"), 12, QFont::Light),
      m_brush(activeTagBrushColor(IdeaCategory), Qt::SolidPattern),
      m_pen(activeTagPenColor(IdeaCategory), 0) // one pixel at any zoom
{
    registerTagIcons();
    setAlwaysHasContents(true); // the frame, icon and author line show without any text
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setOpenExternalLinks(true);
    setTextWidth(DescriptionWidth);
    setFont(m_descFont);
}

void ActiveElement::setCategory(int category)
{
    m_category = category;
    if (isCategory(category))
        m_icon = categoryIcon(category);
    m_pen = QPen(activeTagPenColor(category), 0);
    m_brush = QBrush(activeTagBrushColor(category), Qt::SolidPattern);
    update();
}

QString ActiveElement::text() const
{
    return plainText();
}

void ActiveElement::setText(const QString& text)
{
    setPlainText(text);
}

void ActiveElement::setAuthorFont(const QFont& font)
{
    prepareGeometryChange();
    m_authorFont = font;
    m_authorMetrics = QFontMetricsF(m_authorFont);
}

void ActiveElement::setDateFont(const QFont& font)
{
    prepareGeometryChange();
    m_dateFont = font;
    m_dateMetrics = QFontMetricsF(m_dateFont);
}

void ActiveElement::setDescFont(const QFont& font)
{
    m_descFont = font;
    setFont(font);
}

void ActiveElement::setBackgroundColor(const QColor& color)
{
    QColor fill = color;
    fill.setAlpha(FrameAlpha);
    m_brush = QBrush(fill, Qt::SolidPattern);
    m_pen.setColor(color);
    update();
}

QRectF ActiveElement::boundingRect() const
{
    const QRectF r = textRect();
    const qreal a = m_iconWidth + 2;
    const qreal b = m_authorMetrics.height() + m_iconHeight + 6;
    const qreal c = m_dateMetrics.height() + 4;
    // The frame's right and bottom edges lie on the rectangle's border; one more unit keeps
    // their outline inside, so moving a tag leaves nothing behind.
    return QRectF(r.x() - a, r.y() - b, r.width() + a + 1, r.height() + b + c + 1);
}

void ActiveElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QRectF r = textRect();
    const qreal hA = m_authorMetrics.height();
    const qreal hD = m_dateMetrics.height();

    painter->drawPixmap(QPointF(-2 - m_iconWidth, -6 - m_iconHeight - hA), m_icon);

    painter->save();
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawRect(QRectF(r.x(), r.y() - 4 - hA, r.width(), r.height() + hA + hD + 8));

    painter->setFont(m_authorFont);
    painter->drawText(QPointF(2, -4), m_author);

    if (m_showDate) {
        painter->setFont(m_dateFont);
        const qreal baseline = r.height() + 2 + hD;
        painter->drawText(QPointF(5, baseline), m_date.toString(Qt::TextDate));
        const QString time = m_time.toString(QStringLiteral("hh:mm"));
        painter->drawText(QPointF(r.width() - 5 - m_dateMetrics.horizontalAdvance(time), baseline),
                          time);
    }

    QPen separator = m_pen;
    separator.setStyle(Qt::DotLine);
    painter->setPen(separator);
    painter->drawLine(QPointF(4, r.height() + 2), QPointF(r.width() - 4, r.height() + 2));
    painter->restore();

    painter->setFont(m_descFont);
    LazyTextItem::paint(painter, option, widget);
}

void ActiveElement::drawPreview(QPainter* painter)
{
    Q_UNUSED(painter); // a tag is never drawn by a tool
}

ActiveElement* ActiveElement::clone()
{
    auto* copy = new ActiveElement;
    copy->m_category = m_category;
    copy->m_icon = m_icon;
    copy->m_author = m_author;
    copy->m_date = m_date;
    copy->m_time = m_time;
    copy->m_showDate = m_showDate;
    copy->setAuthorFont(m_authorFont);
    copy->setDateFont(m_dateFont);
    copy->m_descFont = m_descFont;
    copy->m_pen = m_pen;
    copy->m_brush = m_brush;
    copy->m_iconWidth = m_iconWidth;
    copy->m_iconHeight = m_iconHeight;
    copy->setFont(font());
    copy->setDefaultTextColor(defaultTextColor());
    copy->setTextWidth(textWidth());
    copy->setPlainText(text());
    copy->setAntialiasing(m_antialiasing);
    copy->setPos(pos() + AnnotationSupport::cloneOffset());
    copy->setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    return copy;
}

QString ActiveElement::description()
{
    return QStringLiteral("Active element, contents: %1 ,\n author %2").arg(QString(), m_author);
}

void ActiveElement::saveToXml(QDomDocument& document, QDomElement& parent)
{
    Znl::DomElementOutput out(document, parent);
    writeElement(out);
}

bool ActiveElement::writeElement(Znl::ElementOutput& out)
{
    out.start(QStringLiteral("active_tag"));
    out.attribute(u"category", activeTagCategoryName(m_category));
    Znl::writePosition(out, pos());
    Znl::writeColor(out, QStringLiteral("b_"), m_brush.color());
    Znl::writeColor(out, QStringLiteral("t_"), defaultTextColor());
    out.textElement(QStringLiteral("desc"), text(), Znl::TextForm::Cdata);
    Znl::writeFont(out, QStringLiteral("desc_font"), QStringLiteral("desc_font_size"), m_descFont);
    Znl::writeString(out, QStringLiteral("author"), m_author);
    Znl::writeFont(out, QStringLiteral("author_font"), QStringLiteral("author_font_size"), m_authorFont);
    Znl::writeYesNo(out, QStringLiteral("show_date"), m_showDate);
    out.attribute(u"date", m_date.toString(QStringLiteral("dd.MM.yyyy")));
    out.attribute(u"time", m_time.toString(QStringLiteral("hh:mm:ss")));
    Znl::writeFont(out, QStringLiteral("date_font"), QStringLiteral("date_font_size"), m_dateFont);
    return true;
}

void ActiveElement::loadFromXml(const QDomElement& element, const QPointF& point)
{
    Q_UNUSED(point);
    loadFromXml(element, Znl::Attributes(element));
}

bool ActiveElement::loadFromXml(const QDomElement& element, const Znl::Attributes& attributes)
{
    const int category = activeTagCategoryFromName(
        attributes.string(QStringLiteral("category"), QStringLiteral("Idea")));
    // An unknown name keeps the category the tag has, with that category's icon.
    setCategory(category >= 0 ? category : m_category);
    setPos(attributes.position());

    // The file keeps the fill colour only. A tag whose colours were never edited keeps its
    // category's outline; an edited one had its outline set from the fill colour.
    const QColor background = attributes.color(QStringLiteral("b_"));
    if (background != m_brush.color())
        setBackgroundColor(background);
    setDefaultTextColor(attributes.color(QStringLiteral("t_")));

    // The font before the text: the text is then laid out once, not twice.
    const QFont desc = attributes.font(QStringLiteral("desc_font"), QStringLiteral("desc_font_size"),
                                       QStringLiteral("Arial"), 12);
    const QString text = Znl::readChildText(element, QStringLiteral("desc"));
    if (!fits(text, desc, textWidth()))
        return false;
    m_descFont.setFamilies(desc.families());
    m_descFont.setPointSize(desc.pointSize());
    setFont(desc);
    loadPlainText(text);

    m_author = attributes.string(QStringLiteral("author"), QStringLiteral("NoName"));
    setAuthorFont(withFamilyAndSize(m_authorFont, attributes, QStringLiteral("author_font"),
                                    QStringLiteral("author_font_size"), QStringLiteral("Arial"), 12));
    m_showDate = attributes.yesNo(QStringLiteral("show_date"), true);
    m_date = dateFromText(attributes.string(QStringLiteral("date"), QStringLiteral("20000101")));
    m_time = timeFromText(attributes.string(QStringLiteral("time"), QStringLiteral("20000101")));
    setDateFont(withFamilyAndSize(m_dateFont, attributes, QStringLiteral("date_font"),
                                  QStringLiteral("date_font_size"), QStringLiteral("Arial"), 12));
    update();
    return true;
}

void ActiveElement::setEditDialogRunner(EditDialogRunner runner)
{
    editDialogRunner() = std::move(runner);
}

void ActiveElement::openEditDialog(Qt::WindowFlags flags)
{
    const EditDialogRunner runner = editDialogRunner(); // a copy: the runner may be replaced meanwhile
    if (runner)
        runner(this, flags);
}

void ActiveElement::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier)
        openEditDialog(Qt::WindowFlags());
    // The text item hands a press to the text unless it lies within a few units of the item's
    // border; the icon, author and date lines are no text, so they work as the tag's handle.
    m_framePress = event->button() == Qt::LeftButton && (flags() & (ItemIsSelectable | ItemIsMovable))
                   && !textRect().contains(event->pos());
    if (m_framePress)
        QGraphicsItem::mousePressEvent(event);
    else
        QGraphicsTextItem::mousePressEvent(event);
}

void ActiveElement::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_framePress)
        QGraphicsItem::mouseMoveEvent(event);
    else
        QGraphicsTextItem::mouseMoveEvent(event);
}

void ActiveElement::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_framePress) {
        QGraphicsItem::mouseReleaseEvent(event);
        if (event->buttons() == Qt::NoButton)
            m_framePress = false;
    } else {
        QGraphicsTextItem::mouseReleaseEvent(event);
    }
}

void ActiveElement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    openEditDialog(Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    event->accept();
}

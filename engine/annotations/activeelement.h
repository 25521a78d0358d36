#ifndef QUIBBET_ACTIVEELEMENT_H
#define QUIBBET_ACTIVEELEMENT_H

#include "annotations/annotation.h"
#include "annotations/lazytextitem.h"

#include <QBrush>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPixmap>
#include <QTime>

#include <functional>

namespace Znl {
class Attributes;
}

// The kinds of active tag, shared by the tags, the main window's "Add Active Tag" menu and the
// active-tags list's filter.
enum ActiveTagCategory {
    IdeaCategory = 0,
    NoteCategory = 1,
    QuestionCategory = 2,
    ImportantCategory = 3,
    BugCategory = 4
};
constexpr int ActiveTagCategoryCount = 5;

// "Idea", "Note", "Question", "Important" or "Bug" (the names in ZNL files and menus); "Idea" for
// any other value.
QString activeTagCategoryName(int category);
// The category of one of those names (letter case counts), or -1.
int activeTagCategoryFromName(const QString& name);
// The icon resource of a category (":/active_tags/idea.png" and so on); empty for any other
// value.
QString activeTagIconPath(int category);
// The frame's outline colour and its fill colour (alpha 120) of a category; any other value
// gets the colours of category 0.
QColor activeTagPenColor(int category);
QColor activeTagBrushColor(int category);

// An active tag (element "active_tag"): a small framed note with its category icon above the
// top-left corner, the author above the description text and, optionally, the date and time of
// the last edit below it. The description is the text item's own text, laid out when the tag is
// first painted and given the toolkit's text control when it is first clicked.
class ActiveElement : public LazyTextItem, public Annotation
{
public:
    enum { Type = ActiveElementItemType };

    // Category 0 without an icon, the yellow frame, "Arial" fonts, text width 180, the text
    // selectable and its links opening in the browser. No item flags: the creator sets them.
    explicit ActiveElement(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    // The width at which the description wraps.
    static constexpr qreal DescriptionWidth = 180.0;

    // Stores the category and gives the tag its icon and colours. A value outside 0 to 4 is
    // stored, keeps the icon and gets the colours of category 0.
    void setCategory(int category);
    int category() const { return m_category; }
    QPixmap icon() const { return m_icon; }
    void setIcon(const QPixmap& icon) { m_icon = icon; update(); }
    QSize iconSize() const { return QSize(m_iconWidth, m_iconHeight); }

    QString author() const { return m_author; }
    void setAuthor(const QString& author) { m_author = author; update(); }
    QDate date() const { return m_date; }
    void setDate(const QDate& date) { m_date = date; update(); }
    QTime time() const { return m_time; }
    void setTime(const QTime& time) { m_time = time; update(); }
    bool showDate() const { return m_showDate; }
    void setShowDate(bool show) { m_showDate = show; update(); }

    // The description as plain text (a text from a file or a dialog is never taken as HTML).
    QString text() const;
    void setText(const QString& text);

    QFont authorFont() const { return m_authorFont; }
    void setAuthorFont(const QFont& font);
    QFont dateFont() const { return m_dateFont; }
    void setDateFont(const QFont& font);
    // The description font: the font a ZNL document keeps for the text. Setting it also sets the
    // item's text font.
    QFont descFont() const { return m_descFont; }
    void setDescFont(const QFont& font);

    QPen pen() const { return m_pen; }
    QBrush brush() const { return m_brush; }
    // The fill becomes the colour with alpha 120 and the outline the colour itself.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_brush.color(); }

    // The text's rectangle grown left by the icon, upwards by the icon and the author line and
    // downwards by the date line (and by the frame's one-pixel outline on the right and below).
    // The item is hit anywhere in it (the icon, author and date lines too), so a click there
    // selects, moves or erases the tag.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void drawPreview(QPainter* painter) override;
    // A new tag that looks like this one: category, icon, text, fonts, colours, author, date,
    // time and the show-date flag, 20 units right of and below it, movable, selectable and
    // focusable.
    ActiveElement* clone() override;
    QString description() override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    bool writeElement(Znl::ElementOutput& out) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass). False, with the description not read, when it is more than a tag may hold
    // (TextItemLimits): the document is then refused.
    bool loadFromXml(const QDomElement& element, const Znl::Attributes& attributes);

    // The tag's edit dialog. A Ctrl+click opens it with no extra window flags, a double-click
    // with Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint (a title bar without
    // buttons). The runner makes the dialog without parent, gives it the flags, fills it from the
    // tag, runs it modally and destroys it. Until a runner is installed nothing opens.
    using EditDialogRunner = std::function<void(ActiveElement* tag, Qt::WindowFlags flags)>;
    static void setEditDialogRunner(EditDialogRunner runner);
    void openEditDialog(Qt::WindowFlags flags);

protected:
    // Ctrl+click (exactly Ctrl) opens the dialog; every press then goes on as usual: on the
    // description it goes to the text (text cursor, text selection), on the frame around it
    // (icon, author line, date line, borders) it selects and moves the tag.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // Opens the dialog; the double-click does not reach the text item.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_category = IdeaCategory;
    QPixmap m_icon;
    QString m_author;
    QDate m_date;
    QTime m_time;
    bool m_showDate = false;
    QFont m_authorFont;
    QFontMetricsF m_authorMetrics;
    QFont m_dateFont;
    QFontMetricsF m_dateMetrics;
    QFont m_descFont;
    QBrush m_brush;
    QPen m_pen;
    int m_iconWidth = 24;
    int m_iconHeight = 24;
    bool m_framePress = false; // the current press began on the frame, not on the text
};

#endif

#ifndef QUIBBET_ANNOTATION_H
#define QUIBBET_ANNOTATION_H

#include <QGraphicsItem>
#include <QPointF>
#include <QString>

class QDomDocument;
class QDomElement;
namespace Znl {
class ElementOutput;
}

class QPainter;

// Graphics item types (QGraphicsItem::type) of the annotation classes. Each class reports its own,
// so qgraphicsitem_cast tells an annotation apart from a plain Qt item of the same base class
// (a text box or an active tag is never taken for the document's own text item, and the other
// way round).
enum AnnotationItemType {
    PenLineItemType = QGraphicsItem::UserType + 101,
    MarkerLineItemType = QGraphicsItem::UserType + 102,
    RectangleAnnItemType = QGraphicsItem::UserType + 103,
    EllipseAnnItemType = QGraphicsItem::UserType + 104,
    LineAnnItemType = QGraphicsItem::UserType + 105,
    BracketAnnItemType = QGraphicsItem::UserType + 106,
    TextBoxAnnItemType = QGraphicsItem::UserType + 107,
    ActiveElementItemType = QGraphicsItem::UserType + 108
};

// The second base of every annotation item beside its Qt graphics item class. An item of a
// page's scene is an annotation exactly when it implements this interface (find it with
// dynamic_cast, never with qgraphicsitem_cast alone).
class Annotation
{
public:
    virtual ~Annotation() = default;

    // Paints the item while it is still being drawn, in scene coordinates.
    virtual void drawPreview(QPainter* painter) = 0;
    // A new movable, selectable item of the same class, in no scene.
    virtual Annotation* clone() = 0;
    // A one-line text about the item (not translated).
    virtual QString description() = 0;
    // Appends the item's element to the parent element.
    virtual void saveToXml(QDomDocument& document, QDomElement& parent) = 0;
    // Writes the item's element (its name, its attributes and what it holds) into the output,
    // which builds a DOM element or streams the element straight into a file's text; the
    // annotation classes make saveToXml of it. False, with nothing written, for an item that
    // writes itself through saveToXml alone.
    virtual bool writeElement(Znl::ElementOutput& out)
    {
        (void)out;
        return false;
    }
    // Sets the item from its element; the point is not used by any item.
    virtual void loadFromXml(const QDomElement& element, const QPointF& point) = 0;
    virtual void setAntialiasing(bool on) { m_antialiasing = on; }
    virtual bool antialiasing() { return m_antialiasing; }
    // Simplifies a freehand stroke; other items do nothing.
    virtual void smooth() {}

    // The graphics item that carries this annotation (every implementation is one).
    QGraphicsItem* graphicsItem() { return dynamic_cast<QGraphicsItem*>(this); }
    static Annotation* fromItem(QGraphicsItem* item) { return dynamic_cast<Annotation*>(item); }

protected:
    bool m_antialiasing = true;
};

#endif

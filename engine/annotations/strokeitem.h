#ifndef QUIBBET_STROKEITEM_H
#define QUIBBET_STROKEITEM_H

#include "annotations/annotation.h"

#include <QGraphicsPolygonItem>
#include <QVector>

namespace Znl {
class Attributes;
}

// What a pen stroke and a marker stroke have in common: a freehand polyline, gathered point by
// point in scene coordinates while it is drawn and committed into the polygon (in item
// coordinates) when the mouse is released. The polygon is drawn as an open polyline; the
// polygon item's brush is not used.
class StrokeItem : public QGraphicsPolygonItem, public Annotation
{
public:
    explicit StrokeItem(QGraphicsItem* parent = nullptr);

    // Appends one scene point to the collected points.
    void addPoint(const QPointF& scenePoint);
    // With commit true: the collected points, moved into item coordinates, become the polygon,
    // and the collected points are emptied. With false nothing happens.
    void commitPoints(bool commit);
    const QVector<QPointF>& collectedPoints() const { return m_points; }

    // Covers the stroke drawn with the pen, whatever its width, and the band in which a hairline
    // stroke is hit.
    QRectF boundingRect() const override;
    // The stroke itself (not the area the polyline encloses), at least a few units wide.
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void drawPreview(QPainter* painter) override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    bool writeElement(Znl::ElementOutput& out) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;

    // The points as the element stores them ("p" children with "x" and "y"), in order.
    QPolygonF storedPoints() const;
    // Sets the stroke from the element's attributes and the given points (at most
    // Znl::MaxStrokePoints of them are kept); loadFromXml does this with the element's points.
    void loadFromXml(const QDomElement& element, const QPolygonF& points);
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass).
    void loadFromXml(const QDomElement& element, const QPolygonF& points, const Znl::Attributes& attributes);
    // The points of the element's "p" children; children of other names are skipped.
    static QPolygonF readPoints(const QDomElement& element);
    static bool isStrokeElementName(const QString& name);

protected:
    // The element name in a ZNL document and the settings key that asks for the selection mark.
    virtual QString elementName() const = 0;
    virtual QString selectionKey() const = 0;
    // Gives a new item this item's pen, polygon and antialiasing flag, places it at the clone
    // offset and makes it movable and selectable.
    void copyInto(StrokeItem* copy) const;

private:
    double margin() const;

    QVector<QPointF> m_points;
};

#endif

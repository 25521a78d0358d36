#ifndef QUIBBET_RECTANGLEANN_H
#define QUIBBET_RECTANGLEANN_H

#include "annotations/annotation.h"

#include <QGraphicsRectItem>

namespace Znl {
class Attributes;
}

// A rectangle annotation with square or rounded corners (element "rectangle"), outlined with the
// item's pen and filled with its brush. While it is drawn its rectangle is in scene coordinates
// with the item at (0, 0); placeAt then moves it to the item's origin.
class RectangleAnn : public QGraphicsRectItem, public Annotation
{
public:
    enum { Type = RectangleAnnItemType };

    explicit RectangleAnn(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    void setRounded(bool rounded) { m_rounded = rounded; update(); }
    bool rounded() const { return m_rounded; }
    // Corner radius in percent of the shorter side (always 10).
    double roundness() const { return m_roundness; }
    // Both radii of the rounded corners, in item units: a tenth of the shorter side.
    double cornerRadius() const;

    // Moves the rectangle so that its top-left corner is (0, 0), keeping its size, and puts the
    // item at the point.
    void placeAt(const QPointF& point);
    // Draws the rectangle (rounded or not) with the painter's current pen and brush.
    void drawShape(QPainter* painter);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void drawPreview(QPainter* painter) override;
    RectangleAnn* clone() override;
    QString description() override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    bool writeElement(Znl::ElementOutput& out) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass).
    void loadFromXml(const QDomElement& element, const Znl::Attributes& attributes);

private:
    bool m_rounded = false;
    double m_roundness = 10.0;
};

#endif

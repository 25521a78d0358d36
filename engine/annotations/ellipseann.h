#ifndef QUIBBET_ELLIPSEANN_H
#define QUIBBET_ELLIPSEANN_H

#include "annotations/annotation.h"

#include <QGraphicsEllipseItem>

namespace Znl {
class Attributes;
}

// An ellipse annotation (element "ellipse"): the full ellipse in the item's rectangle, outlined
// with its pen and filled with its brush. A selected ellipse shows the toolkit's dashed outline.
class EllipseAnn : public QGraphicsEllipseItem, public Annotation
{
public:
    enum { Type = EllipseAnnItemType };

    explicit EllipseAnn(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    // Moves the rectangle so that its top-left corner is (0, 0), keeping its size, and puts the
    // item at the point (the same placement as RectangleAnn::placeAt).
    void placeAt(const QPointF& point);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void drawPreview(QPainter* painter) override;
    EllipseAnn* clone() override;
    QString description() override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    bool writeElement(Znl::ElementOutput& out) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass).
    void loadFromXml(const QDomElement& element, const Znl::Attributes& attributes);
};

#endif
